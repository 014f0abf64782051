/*
 * Lets window tests run with nobody at the screen. A repeating timer looks for an open modal
 * message box, notes its name and text and presses OK; it ticks inside the box's own event loop,
 * so a test blocked there gets going again. The folder guard changes permissions, and for the
 * superuser also the effective user of the whole process, until it is destroyed. The focus helpers
 * first make the window active.
 */
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <cstdlib>

#include <unistd.h>


namespace zelmora::ui::testing {

namespace {

constexpr uid_t nobody = 65534;

std::string withCrLf(const QString& text) {
    std::string bytes;
    for (const char c : Cp1252FromQt(text)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

}  // namespace

MessageBoxCloser::MessageBoxCloser() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { closeOpenBox(); });
    timer_.start();
}

std::vector<std::string> MessageBoxCloser::Texts() const {
    std::vector<std::string> texts;
    for (const Shown& box : shown_) texts.push_back(box.text);
    return texts;
}

void MessageBoxCloser::closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // Noted before the answer, since closing the box may destroy it.
    shown_.push_back({Cp1252FromQt(box->objectName()), withCrLf(box->text())});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->done(QMessageBox::Ok);
    }
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(path) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Lowered after the permissions are set, because "nobody" could not change another owner's
    // folder.
    if (geteuid() == 0) loweredUser_ = seteuid(nobody) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The superuser has to be back before the permissions can be restored; going on as "nobody"
    // would spoil later tests.
    if (loweredUser_ && seteuid(0) != 0) std::abort();
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                     QFile::ExeOther);
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window, 2000);
}

void MoveFocus(QWidget* from, QWidget* to) {
    // A message box that just closed may have left no window active.
    if (!from->window()->isActiveWindow()) ShowActive(from->window());
    from->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    to->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

}  // namespace zelmora::ui::testing
