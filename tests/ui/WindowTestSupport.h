// What the secondary-window tests share: a fresh working directory per test (the windows read
// and write their settings files there), a closer that answers every message box with OK and
// keeps its text, a folder nobody may write to, and finding controls by name.
#pragma once

#include <QDir>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "ui/common/QtText.h"

namespace zelmora::ui::testing {

// Makes a new empty folder the working directory and restores the previous one afterwards.
class FreshWorkingDirectory {
public:
    QString Path() const { return QDir(folder_.Path()).path(); }

private:
    support::ScratchWorkingFolder folder_;
};

// Raw bytes of a file in the working directory; nothing when it does not exist.
using support::ReadBytes;
using support::WriteBytes;

// While it lives, every message box that opens is answered with OK; its text (cp1252, lines
// joined by CR LF as the program wrote them) and its object name are kept in order.
class MessageBoxCloser {
public:
    struct Shown {
        std::string objectName;
        std::string text;
    };

    MessageBoxCloser();
    const std::vector<Shown>& ShownBoxes() const { return shown_; }
    std::vector<std::string> Texts() const;

private:
    void closeOpenBox();

    QTimer timer_;
    std::vector<Shown> shown_;
};

// Makes the working directory read-only for the duration. When the tests run as the superuser,
// who may write anywhere, the effective user is lowered to "nobody" meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path_;
    bool loweredUser_ = false;
};

template <typename Control>
Control* Find(const QWidget* window, const char* name) {
    return window->findChild<Control*>(QtFromCp1252(name));
}

// Shows the window and makes it the active one, so that focus moves as it does for a person.
bool ShowActive(QWidget* window);

// Gives the focus to `from`, then to `to`, as clicking one control after another does.
void MoveFocus(QWidget* from, QWidget* to);

// Processes events until the condition holds or the time has passed.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 2000);

}  // namespace zelmora::ui::testing
