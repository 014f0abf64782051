/*
 * Keeps at most one splash alive and lets a pending first one be shown from either of two
 * triggers, the window's first paint or a direct ShowAwaited call. Progress calls pass to the live
 * splash and do nothing without one.
 */
#include "ui/mainwindow/StartUpSplash.h"

#include "ui/Unit02Apresentacao.h"
#include "ui/mainwindow/AfterFirstPaint.h"

namespace zelmora::ui {

namespace {

constexpr int fullBar = 100;

}  // namespace

StartUpSplash::StartUpSplash(std::function<void()> shown) : shown_(std::move(shown)) {}

StartUpSplash::~StartUpSplash() = default;

void StartUpSplash::AwaitFirstPaint(QWidget* window) {
    awaited_ = true;
    new AfterFirstPaint(window, [this] { ShowAwaited(); });
}

void StartUpSplash::ShowAwaited() {
    // Whichever trigger comes first clears the flag, so the later one shows no second splash; End
    // clears it too, which makes a paint callback still to come harmless.
    if (!awaited_) return;
    awaited_ = false;
    ShowNew();
}

void StartUpSplash::ShowNew() {
    Close();
    splash_ = std::make_unique<TForm2>();
    splash_->show();
    shown_();
}

void StartUpSplash::Close() {
    if (!splash_) return;
    splash_->close();
    splash_.reset();
}

void StartUpSplash::End() {
    awaited_ = false;
    Close();
}

void StartUpSplash::Destroy() { splash_.reset(); }

// Without a splash this gives 100.
int StartUpSplash::ProgressPosition() const { return splash_ ? splash_->ProgressPosition() : fullBar; }

void StartUpSplash::SetProgressPosition(int position) {
    if (splash_) splash_->SetProgressPosition(position);
}

void StartUpSplash::Advance(int amount) {
    if (splash_) splash_->SetProgressPosition(splash_->ProgressPosition() + amount);
}

}  // namespace zelmora::ui
