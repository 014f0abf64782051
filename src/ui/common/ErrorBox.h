// The application's general error box and the guard every window handler runs in: a failure
// the platform reports (a file that cannot be read or written) ends the command in progress,
// is shown to the user, and the window keeps running. No exception reaches Qt's event loop.
#pragma once

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace zelmora::ui {

void ShowErrorBox(QWidget* parent, const QString& text);

// The text of a failure: what() names the file and the reason, in the system's encoding.
QString ErrorText(const std::exception& failure);
QString UnknownErrorText();

template <typename Handler>
void RunGuarded(QWidget* parent, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        ShowErrorBox(parent, ErrorText(failure));
    } catch (...) {
        ShowErrorBox(parent, UnknownErrorText());
    }
}

}  // namespace zelmora::ui
