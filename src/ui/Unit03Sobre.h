// The about window: the splash's product information plus the licence agreement, in the
// language of LC.INI. Its close button only marks that it was pressed; the main window's poll
// then closes and destroys it. Closing it from the title bar tells the main window through the
// close handler it was given.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/mainwindow/ControlAnchors.h"
#include "ui/common/SecondaryWindow.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelmora::ui {

struct ProductLabelControls;

class TForm3 : public SecondaryWindow {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 585;
    static constexpr int DesignHeight = 390;

    // Creates the window hidden, translated by the language of LC.INI (language only). It is a
    // window of its own, kept above `mainWindow` and centred on it when first shown.
    explicit TForm3(QWidget* mainWindow = nullptr);
    ~TForm3() override;

    void PTraduzir(const std::string& code);

    // Set once Button_Fechar was pressed; read by the main window's poll.
    bool CloseMark() const { return closeMark_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void FormCreate();
    void Button_FecharClick();
    void Image_logoClick();
    void Label_ConviteClick();

    bool closeMark_ = false;
    ControlAnchors anchors_;
    std::unique_ptr<ProductLabelControls> labels_;
    QLabel* Image_logo_Software = nullptr;
    QLabel* Image_logo = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label_Licensa = nullptr;
    QPlainTextEdit* Memo_Licensa = nullptr;
    QPushButton* Button_Fechar = nullptr;
};

}  // namespace zelmora::ui
