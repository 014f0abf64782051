// A radicand typed the English way under the decimal comma (",2N.10"): the window refuses it
// with the tool's message, in its language, calculates nothing and keeps the field's text for
// the correction; a well-formed radicand is read as before.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "WindowTestSupport.h"
#include "engine/RaizQuadrada.h"
#include "ui/teaching/StepByStepWindow.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;

const std::string PointRefusal = "2.5: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','";

class MainWindowRadicandMarks : public MainWindowTest {
protected:
    QLineEdit* Radicand() const { return Find<QLineEdit>("Edit_Valor01"); }
};

TEST_F(MainWindowRadicandMarks, PointUnderTheDecimalCommaIsRefusedAndKept) {
    engine::ConfigLines() = {",2N.10"};
    const std::string before = EditorText();
    testing::MessageBoxCloser boxes;
    TypeInto(Radicand(), QStringLiteral("2.5"));
    Click("Button_Calcular");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{PointRefusal});
    EXPECT_EQ(EditorText(), before) << "nothing is calculated";
    EXPECT_EQ(Radicand()->text(), QStringLiteral("2.5"));
    Reactivate();
    EXPECT_TRUE(Radicand()->hasFocus());

    // Enter in the field, and step by step, refuse it the same way.
    Press(Radicand(), Qt::Key_Return);
    Find<QAction>("MI_PassoAPasso")->trigger();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, PointRefusal));
    EXPECT_EQ(window->findChild<StepByStepWindow*>(QStringLiteral("StepByStepWindow")), nullptr);
    EXPECT_EQ(EditorText(), before);
    EXPECT_EQ(Radicand()->text(), QStringLiteral("2.5"));

    // Practice too: a practice window opening instead is noted and closed, so the test ends.
    bool practiceOpened = false;
    QTimer practiceWatch;
    practiceWatch.setInterval(10);
    QObject::connect(&practiceWatch, &QTimer::timeout, [&practiceOpened] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr) return;
        practiceOpened = true;
        modal->close();
    });
    practiceWatch.start();
    Find<QAction>("MI_Pratica")->trigger();
    EXPECT_FALSE(practiceOpened);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(4, PointRefusal));
    EXPECT_EQ(Radicand()->text(), QStringLiteral("2.5"));
}

TEST_F(MainWindowRadicandMarks, RefusalIsInTheLanguageInForce) {
    engine::ConfigLines() = {",2N.10"};
    i18n::PTraduzir("ES");
    testing::MessageBoxCloser boxes;
    TypeInto(Radicand(), QStringLiteral("2.5"));
    Press(Radicand(), Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{
                  "2.5: '.' agrupa millares en el formato num\xE9rico ,2N.10; el s\xEDmbolo decimal es ','"});
}

TEST_F(MainWindowRadicandMarks, ThousandsAndTheDecimalCommaAreRead) {
    engine::ConfigLines() = {",2N.10"};
    testing::MessageBoxCloser boxes;
    TypeInto(Radicand(), QStringLiteral("1.000"));
    Click("Button_Calcular");
    EXPECT_NE(EditorText().find(engine::RaizQuadrada(1000.0)), std::string::npos);
    EXPECT_EQ(Radicand()->text(), QStringLiteral("1.000,00"));
    TypeInto(Radicand(), QStringLiteral("2,5"));
    Press(Radicand(), Qt::Key_Return);
    EXPECT_NE(EditorText().find(engine::RaizQuadrada(2.5)), std::string::npos);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zelmora::ui
