// What the main-window tests share: a fresh working folder per test (the program reads and
// writes its files there), the window shown and active, controls found by name, and modal
// dialogs answered from the test while the window waits for them.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "ui/QtText.h"
#include "ui/ResultEditor.h"
#include "ui/Unit01Principal.h"

namespace zelmora::ui::testing_support {

// Runs `answer` on the next modal window that opens (polling the event loop), once.
inline void OnNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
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

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        i18n::PTraduzir("EN");
        engine::LoadConfigLines();
        window = std::make_unique<TForm1>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        QDir::setCurrent(previousFolder);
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

    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<TForm1> window;
};

}  // namespace zelmora::ui::testing_support
