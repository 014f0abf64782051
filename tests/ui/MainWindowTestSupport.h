// What the main-window tests share: a fresh working folder per test (the program reads and
// writes its files there), the window shown and active, controls found by name, and modal
// dialogs answered from the test while the window waits for them. The advertising server is
// unreachable unless a test lends its own client, and the window's timers never fire by
// themselves: a test fires them one tick at a time.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/HttpClient.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "support/ScratchFolder.h"
#include "ui/common/DialogFolder.h"
#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"
#include "ui/Unit01Principal.h"

namespace zelmora::ui::testing_support {

// Runs `answer` on the next modal window that opens (polling the event loop), once; with
// `wanted`, on the next one that it accepts (a box over a dialog that is open already).
inline void OnNextModal(std::function<void(QWidget*)> answer, std::function<bool(QWidget*)> wanted = {}) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer), wanted = std::move(wanted)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || (wanted && !wanted(modal))) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

inline QAbstractButton* ButtonWithText(QWidget* box, const QString& text) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text) return button;
    }
    return nullptr;
}

// Every request fails, as when no server answers; the addresses asked are kept.
class UnreachableServer : public ads::HttpClient {
public:
    ads::HttpResult Get(const std::string& address) override {
        requested.push_back(address);
        return {};
    }
    std::vector<std::string> requested;
};

// Swallows the timer events of the timers it watches: they stay active with their intervals,
// but only the test makes them tick.
class TimerFreezer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Timer || QObject::eventFilter(watched, event);
    }
};

// One tick of a timer, as if its interval had passed.
inline void Fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

// The visible windows of one kind, by object name ("Form2" to "Form6"), whoever owns them.
inline std::vector<QWidget*> ShownWindows(const char* objectName) {
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QtFromCp1252(objectName)) shown.push_back(window);
    }
    return shown;
}

// The one visible window of that kind, or nothing (also when there are several).
template <typename Window>
Window* OnlyShown(const char* objectName) {
    const std::vector<QWidget*> shown = ShownWindows(objectName);
    return shown.size() == 1 ? qobject_cast<Window*>(shown.front()) : nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    // Runs in the test's folder before the window is created: files the window reads at its
    // first show go here, and `http` may be replaced.
    virtual void BeforeWindow() {}

    void SetUp() override {
        i18n::PTraduzir("EN");
        engine::LoadConfigLines();
        // A folder an earlier test chose (even /proc, where listing can block) is not carried over.
        ForgetDialogFolder();
        BeforeWindow();
        window = std::make_unique<TForm1>(*http);
        for (QTimer* timer : window->findChildren<QTimer*>()) timer->installEventFilter(&freezer);
        window->show();
        // The splash comes right after the window's first paint; tests begin with it on screen
        // and the main window active, as a user finds the program.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([] { return !ShownWindows("Form2").empty(); }, 2000));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        http.reset();
        i18n::PTraduzir("EN");
        engine::LoadConfigLines(std::string("no such file"));
    }

    template <typename Control>
    Control* Find(const char* name) const {
        auto* control = window->findChild<Control*>(QtFromCp1252(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    ResultEditor* Editor() const { return Find<ResultEditor>("SynEdit_Resultado"); }
    std::string EditorText() const { return Editor()->Text(); }
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QtFromCp1252(name)).toStdString(); }

    // Puts the focus into a field and replaces its text, as a person does.
    void TypeInto(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // The offscreen platform gives the focus back to no window after a dialog; a desktop does.
    void Reactivate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
    }
    void Click(const char* buttonName) { QTest::mouseClick(Find<QWidget>(buttonName), Qt::LeftButton); }

    void FireTimer(const char* name) { Fire(Find<QTimer>(name)); }
    bool TimerActive(const char* name) const { return Find<QTimer>(name)->isActive(); }
    // The addresses the advertising asked for while no server answered.
    std::vector<std::string> Requested() const {
        const auto* unreachable = dynamic_cast<const UnreachableServer*>(http.get());
        return unreachable != nullptr ? unreachable->requested : std::vector<std::string>{};
    }

    support::ScratchWorkingFolder workingFolder;
    const QDir folder{workingFolder.Path()};
    std::unique_ptr<ads::HttpClient> http = std::make_unique<UnreachableServer>();
    TimerFreezer freezer;
    std::unique_ptr<TForm1> window;
};

}  // namespace zelmora::ui::testing_support
