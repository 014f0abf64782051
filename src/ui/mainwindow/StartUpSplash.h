// The splash the main window shows during every advertising start-up, one at a time. The first
// one comes right after the main window's first paint, so that the window is on screen as early
// as it can be; at the latest it comes when the advertising start-up begins.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace zelmora::ui {

class TForm2;

class StartUpSplash {
public:
    // `shown` is called after each splash comes on screen.
    explicit StartUpSplash(std::function<void()> shown);
    ~StartUpSplash();
    StartUpSplash(const StartUpSplash&) = delete;
    StartUpSplash& operator=(const StartUpSplash&) = delete;

    // A splash is awaited: it comes after `window`'s first paint, or with ShowAwaited if sooner.
    void AwaitFirstPaint(QWidget* window);
    void ShowAwaited();
    // Closes the splash on screen, if any, and shows a new one.
    void ShowNew();
    // Closes the splash on screen; the awaited one still comes.
    void Close();
    // Closes the splash on screen, and none awaited comes any more.
    void End();
    // Destroys the splash on screen without closing it, for a main window that ends unclosed.
    void Destroy();

    // Where the splash's bar stands; a splash already gone counts as a full bar.
    int ProgressPosition() const;
    // Moves the bar of the splash on screen; nothing when there is none.
    void SetProgressPosition(int position);
    void Advance(int amount);

private:
    std::function<void()> shown_;
    std::unique_ptr<TForm2> splash_;
    bool awaited_ = false;
};

}  // namespace zelmora::ui
