// What the about window, the language dialog, the help window and the settings dialog share as
// windows the main window opens from its menu: each is a window of its own, centred on the main
// window the first time it shows, and tells the main window when it closes, however it is closed
// (its button through the main window's poll, or the title bar).
#pragma once

#include <QWidget>

#include <functional>

namespace zelmora::ui {

class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    SecondaryWindow(QWidget* mainWindow, Qt::WindowFlags flags);
    ~SecondaryWindow() override;

    // Runs whenever the window closes: the main window clears the window's open flag here.
    void SetFormCloseHandler(std::function<void()> handler) { formCloseHandler_ = std::move(handler); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The window's own closing work, done before the main window hears of it.
    virtual void FormClose() {}

private:
    bool centred_ = false;
    std::function<void()> formCloseHandler_;
};

}  // namespace zelmora::ui
