// The teaching commands of the main window driven through real widgets: the step-by-step view
// and presenter mode, the trials option (remembered), the practice window and the result
// editor's zoom with its gutter.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWheelEvent>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "engine/RaizQuadrada.h"
#include "teaching/PracticeSession.h"
#include "teaching/StepReveal.h"
#include "ui/common/UserSettings.h"
#include "ui/teaching/PracticeWindow.h"
#include "ui/teaching/StepByStepWindow.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;

// Drives the teaching windows with real key, wheel and mouse input and checks them against the
// calculation engine and the teaching library. Step-by-step tests type a radicand in the main
// window, open the view from it and walk through its stages; the whole worksheet at the last stage
// must equal the engine's. Presenter mode is judged by pixel measurements, so the window has to be
// exposed and its events processed first. Practice tests mostly construct the window themselves
// and feed it answers. Remembered options are tested by destroying the main window and building
// another on the same settings, which the fixture clears afterwards.
bool contains(const std::string& text, const char* utf8) {
    return text.find(base::Cp1252FromUtf8(utf8)) != std::string::npos;
}

class TeachingWindows : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        // The trials option and the zoom are stored settings and would otherwise change what later
        // tests see.
        OpenUserSettings()->clear();
    }

    StepByStepWindow* OpenStepByStep(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QString::fromUtf8(radicand));
        Find<QAction>("MI_PassoAPasso")->trigger();
        auto* view = window->findChild<StepByStepWindow*>(QStringLiteral("StepByStepWindow"));
        EXPECT_NE(view, nullptr);
        if (view != nullptr) {
            // Waits until the view is on screen, since key events and pixel measurements need a
            // window that is laid out.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        }
        return view;
    }
    static std::string Rule(StepByStepWindow* view) {
        return Cp1252FromQt(view->findChild<QLabel*>(QStringLiteral("Label_Regra"))->text());
    }
    // Measures the text of each line from its start to its end in pixels. Taking the difference of
    // two x positions cancels the gutter and the sideways scrolling, and the end position leaves
    // out the line break.
    static int WidestLinePixels(ResultEditor* editor) {
        long widest = 0;
        const long lines = editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        for (long line = 0; line < lines; ++line) {
            const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
            // This message takes the position as its second argument; the first is unused, hence
            // the 0UL.
            widest = std::max(widest, editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, end) -
                                          editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, start));
        }
        return static_cast<int>(widest);
    }
    void Save(QWidget* widget, const char* name) {
        QApplication::processEvents();
        // The directory is a string macro joined at compile time. It has to exist already, because
        // saving a picture creates no folders and would fail the check.
        EXPECT_TRUE(widget->grab().save(QStringLiteral(ZELMORA_SCREENSHOT_DIR "/") + QString::fromUtf8(name)));
    }
};

// The radicand as typed, the same number for the engine, and the root digits worked: the integer
// pairs plus two decimals. 39601 has three pairs and gives 5 digits, 2 has one and gives 3.
struct StepCase {
    const char* radicand;
    double value;
    int digits;
};

class StepByStepCounts : public TeachingWindows, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepByStepCounts, KeysWalkThroughEveryStageToTheWholeWorksheet) {
    StepByStepWindow* view = OpenStepByStep(GetParam().radicand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->DigitSteps(), GetParam().digits);
    // Three stages write the pairs, the first digit and its subtraction, each later digit takes
    // four, and two close the calculation. For 39601 that is 3 + 4 × 4 + 2 = 21, for 2 it is 3 + 4
    // × 2 + 2 = 13.
    const int stages = 3 + 4 * (GetParam().digits - 1) + 2;
    ASSERT_EQ(view->StageCount(), stages);
    EXPECT_EQ(view->Stage(), 0);
    EXPECT_TRUE(contains(Rule(view), "pairs of digits"));
    // Stage 0 is already shown, so one key press fewer than there are stages reaches the last.
    for (int i = 1; i < stages; ++i) QTest::keyClick(view, Qt::Key_F8);
    EXPECT_EQ(view->Stage(), stages - 1);
    EXPECT_EQ(view->Editor()->Text(), engine::RaizQuadrada(GetParam().value));
    // A further press at the end stays on the last stage instead of running past it or starting
    // over.
    QTest::keyClick(view, Qt::Key_F8);
    EXPECT_EQ(view->Stage(), stages - 1);
    QTest::keyClick(view, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(view->Stage(), stages - 2);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(view->Stage(), 0);
    // The pairs, the first digit, its subtraction, then the first step after it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_F8);
    EXPECT_TRUE(contains(Rule(view), "Bring down the next pair")) << Rule(view);
    QTest::keyClick(view, Qt::Key_F8);
    EXPECT_TRUE(contains(Rule(view), "Double the root")) << Rule(view);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->Stage(), stages - 1);
}

INSTANTIATE_TEST_SUITE_P(Radicands, StepByStepCounts,
                         ::testing::Values(StepCase{"39601", 39601, 5}, StepCase{"2", 2, 3}));

TEST_F(TeachingWindows, PresenterModeFillsTheScreenInLargeTypeAndEscapeLeavesIt) {
    StepByStepWindow* view = OpenStepByStep("39601");
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 7; ++i) QTest::keyClick(view, Qt::Key_F8);
    Save(view, "StepByStep.png");
    // Taken before F11, so that leaving presenter mode can be checked against the normal zoom.
    const int normalZoom = view->Editor()->ZoomLevel();
    const int normalGutter = view->Editor()->GutterWidth();

    QTest::keyClick(view, Qt::Key_F11);
    QApplication::processEvents();
    EXPECT_TRUE(view->Presenting());
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_GT(view->Editor()->ZoomLevel(), normalZoom);
    EXPECT_GT(normalGutter, 0);
    EXPECT_EQ(view->Editor()->GutterWidth(), 0);  // no line numbers on a projection
    // The widest line fits and the type is as large as the space allows: the width or the
    // height of the part shown is mostly filled.
    QTest::keyClick(view, Qt::Key_End);
    const int widest = WidestLinePixels(view->Editor());
    EXPECT_LE(widest, view->Editor()->viewport()->width());
    const long lineHeight = view->Editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L);
    const long rows = view->Editor()->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    // Either direction may be the one that limits the type size, so filling 70 per cent of one is
    // enough. Multiplying by 7 before dividing by 10 keeps the integer arithmetic close.
    EXPECT_TRUE(widest > view->Editor()->viewport()->width() * 7 / 10 ||
                lineHeight * rows > view->Editor()->viewport()->height() * 7 / 10);
    // Back to stage 7, the stage pictured before presenter mode, so the two screenshots show the
    // same step.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < 7; ++i) QTest::keyClick(view, Qt::Key_F8);
    EXPECT_EQ(view->Editor()->paper(), QColor(Qt::black));
    Save(view, "PresenterDark.png");
    // T switches the colours from black paper to white.
    QTest::keyClick(view, Qt::Key_T);
    EXPECT_EQ(view->Editor()->paper(), QColor(Qt::white));
    QTest::keyClick(view, Qt::Key_F8);
    // 7 + 1 = 8: switching the colours did not move the stage.
    EXPECT_EQ(view->Stage(), 8);
    Save(view, "PresenterLight.png");

    QTest::keyClick(view, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(view->Presenting());
    EXPECT_FALSE(view->isFullScreen());
    EXPECT_EQ(view->Editor()->ZoomLevel(), normalZoom);
    // Escape ends the full screen but does not close the view.
    EXPECT_TRUE(view->isVisible());
}

// The head line with the root so far and the step being worked stay whole on screen at every
// stage of a long calculation, measured on the laid-out window.
TEST_F(TeachingWindows, PresenterModeKeepsTheHeadLineAndTheCurrentStepInView) {
    StepByStepWindow* view = OpenStepByStep("39601");
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_F11);
    QApplication::processEvents();
    ResultEditor* editor = view->Editor();
    ResultEditor* head = view->HeadLine();
    // Works out the same stages apart from the window, which gives the expected text and the first
    // line of each step.
    const teaching::Reveal reveal = teaching::RevealCalculation(39601, false);
    for (int stage = 0; stage < view->StageCount(); ++stage) {
        view->ShowStage(stage);
        QApplication::processEvents();
        const teaching::RevealStage& shown = reveal.stages[static_cast<std::size_t>(stage)];
        const base::Lines lines = base::SplitLines(shown.worksheet);
        // The head line, whole and inside the window.
        ASSERT_TRUE(head->isVisible());
        // The first line of the worksheet is shown in an editor of its own, so the main editor
        // starts with the worksheet's second line.
        EXPECT_EQ(head->Text(), lines.front()) << "stage " << stage;
        // The head line's area in the view's own coordinates, so it can be held against the view's
        // rectangle.
        const QRect headArea(head->mapTo(view, QPoint(0, 0)), head->size());
        EXPECT_TRUE(view->rect().contains(headArea)) << "stage " << stage;
        EXPECT_GE(head->viewport()->height(), head->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
        // Every line of the current step lies inside the editor's viewport.
        const long first = static_cast<long>(std::max<std::size_t>(shown.stepFrom, 1)) - 1;
        const long last = static_cast<long>(lines.size()) - 2;
        // The step is one run of lines, so with its first and last line in view the ones between
        // are in view too.
        for (long line : {first, last}) {
            const long position = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            const long y = editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position);
            const long height = editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line);
            // A negative y would mean that the line has scrolled off above the viewport.
            EXPECT_GE(y, 0) << "stage " << stage << " line " << line;
            EXPECT_LE(y + height, editor->viewport()->height()) << "stage " << stage << " line " << line;
        }
        EXPECT_LE(WidestLinePixels(editor), editor->viewport()->width()) << "stage " << stage;
        // Fitting the step must not be bought by shrinking the type to its normal size or below.
        EXPECT_GT(editor->ZoomLevel(), 0) << "stage " << stage;
    }
    Save(view, "PresenterLastStage.png");
}

TEST_F(TeachingWindows, F11FromTheMainWindowOpensPresenterMode) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    // Pressed in the main window's field; the view opens already presenting, with the radicand
    // just typed.
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F11);
    auto* view = window->findChild<StepByStepWindow*>(QStringLiteral("StepByStepWindow"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Presenting());
    EXPECT_EQ(view->StageCount(), 13);
}

TEST_F(TeachingWindows, ShowTheTrialsWritesThemAndIsRemembered) {
    QAction* trials = Find<QAction>("MI_MostrarTentativas");
    EXPECT_FALSE(trials->isChecked());
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    // Kept for the end of the test, where switching the trials off again must give exactly this
    // text.
    const std::string plain = EditorText();
    EXPECT_FALSE(contains(plain, "too big"));

    trials->trigger();
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    // The second digit of the root of 2: 2 − 1 = 1 with 00 brought down is 100, and the doubled
    // root 2 with a 5 gives 25 × 5 = 125, which is more.
    EXPECT_TRUE(contains(EditorText(), "...———....| 25 × 5 = 125 > 100, too big"));
    // The old window is destroyed before the new one is built. Assigning straight away would
    // construct the second while the first still existed, before its destruction could store
    // anything.
    window.reset();
    window = std::make_unique<TForm1>(*http);
    // Looked up again, because the pointer in trials went with the old window.
    EXPECT_TRUE(Find<QAction>("MI_MostrarTentativas")->isChecked());

    Find<QAction>("MI_MostrarTentativas")->trigger();
    // The new window has not been shown yet, and typing needs it visible and active.
    window->show();
    Reactivate();
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    EXPECT_EQ(EditorText(), plain);
}

TEST_F(TeachingWindows, NewCommandsFollowTheLanguage) {
    window->PTraduzir("ES");
    EXPECT_EQ(Find<QMenu>("MM_Exibir")->title(), QStringLiteral("Ver"));
    EXPECT_EQ(Find<QAction>("MI_MostrarTentativas")->text(), QStringLiteral("Mostrar los intentos"));
    window->PTraduzir("PT");
    EXPECT_EQ(Find<QAction>("MI_PassoAPasso")->text(), QStringLiteral("Passo a passo"));
    EXPECT_EQ(Find<QAction>("MI_Pratica")->text(), QString::fromUtf8("Prática"));
    window->PTraduzir("EN");
    EXPECT_EQ(Find<QAction>("MI_Apresentador")->text(), QStringLiteral("Presenter mode"));
    // Checked after three changes of language, so the shortcuts must have survived the
    // translation.
    EXPECT_EQ(Find<QAction>("MI_PassoAPasso")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Find<QAction>("MI_Apresentador")->shortcut(), QKeySequence(Qt::Key_F11));
}

TEST_F(TeachingWindows, ZoomKeysMoveTheGutterWithTheTextAndTheZoomIsRemembered) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("39601"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    ResultEditor* editor = Editor();
    editor->setFocus();
    const int plainGutter = editor->GutterWidth();
    const long plainHeight = editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L);
    // Four presses of plus and one of the equals key, which zooms in as well, give level 5.
    for (int i = 0; i < 4; ++i) Press(editor, Qt::Key_Plus, Qt::ControlModifier);
    Press(editor, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(editor->ZoomLevel(), 5);
    EXPECT_GT(editor->GutterWidth(), plainGutter);
    EXPECT_GT(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L), plainHeight);
    // The zoom is stored as soon as it changes, while the window is still open.
    EXPECT_EQ(OpenUserSettings()->value(QStringLiteral("ResultEditor/Zoom")).toInt(), 5);

    Press(editor, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(editor->ZoomLevel(), 4);
    Press(editor, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(editor->ZoomLevel(), 0);
    // Back at level 0 the gutter has its first width again, so it follows the zoom both ways.
    EXPECT_EQ(editor->GutterWidth(), plainGutter);

    // An angle of 120 is one notch of a usual wheel; with Ctrl held it counts as one zoom step.
    QWheelEvent wheel(QPointF(50, 50), editor->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor->viewport(), &wheel);
    EXPECT_EQ(editor->ZoomLevel(), 1);
    Press(editor, Qt::Key_Plus, Qt::ControlModifier);

    window.reset();
    window = std::make_unique<TForm1>(*http);
    // One wheel notch and one key press made level 2, and the new window takes it up from the
    // settings.
    EXPECT_EQ(Editor()->ZoomLevel(), 2);
    EXPECT_GT(Editor()->GutterWidth(), plainGutter - 1);
}

class PracticeWindowTest : public TeachingWindows {
protected:
    // keyClicks types into the field as it stands, so a run of answers depends on the practice
    // making room for the next one after each Return.
    void Answer(PracticeWindow& practice, const char* typed) {
        auto* field = practice.findChild<QLineEdit*>(QStringLiteral("Edit_Resposta"));
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
    }
    static QString Text(PracticeWindow& practice, const char* label) {
        return practice.findChild<QLabel*>(QString::fromUtf8(label))->text();
    }
};

TEST_F(PracticeWindowTest, WrongAnswerGetsItsHintAndTheEndShowsWorksheetAndScore) {
    PracticeWindow practice(2, window.get());
    practice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&practice));
    EXPECT_EQ(Text(practice, "Label_Pergunta"), QStringLiteral("Step 1 of 3: first pair 02. Digit of the root?"));
    // Digit 1, its square 1 and the remainder 2 − 1 = 1, which completes the first step.
    for (const char* typed : {"1", "1", "1"}) Answer(practice, typed);
    // Deliberately wrong: 100 stands there, and 25 × 5 = 125 is too much.
    Answer(practice, "5");
    EXPECT_TRUE(
        Text(practice, "Label_Retorno").contains(QString::fromUtf8("25 × 5 = 125 > 100, too big: try one less")));
    EXPECT_TRUE(practice.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Historico"))
                    ->toPlainText()
                    .contains(QStringLiteral(u"5  \u2718")));
    Save(&practice, "Practice.png");
    // Digit 4 with 24 × 4 = 96 leaves 4; bringing down 00 gives 400, where digit 1 with 281 × 1 =
    // 281 leaves 119.
    for (const char* typed : {"4", "96", "4", "1", "281", "119"}) Answer(practice, typed);
    EXPECT_TRUE(practice.Session().Finished());
    EXPECT_EQ(practice.findChild<ResultEditor*>(QStringLiteral("SynEdit_Pratica"))->Text(), engine::RaizQuadrada(2));
    // Three steps were finished, but the second needed another try, so it does not score.
    EXPECT_EQ(Text(practice, "Label_Pontos"), QStringLiteral("Score: 2 of 3 steps right at the first try."));
    Save(&practice, "PracticeEnd.png");
}

TEST_F(PracticeWindowTest, FullStepsAskTheBringingDownAndTheDoubling) {
    PracticeWindow practice(1369, window.get());
    practice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&practice));
    // Ticked before the first answer, so the questions of step 2 are already split up.
    practice.findChild<QCheckBox*>(QStringLiteral("CheckBox_PassosCompletos"))->setChecked(true);
    // The first pair is 13: digit 3, square 9, remainder 4.
    for (const char* typed : {"3", "9", "4"}) Answer(practice, typed);
    EXPECT_TRUE(Text(practice, "Label_Pergunta").startsWith(QStringLiteral("Step 2 of 4: bring down the next pair")));
    // The remainder 4 with the next pair 69 behind it.
    Answer(practice, "469");
    EXPECT_EQ(Text(practice, "Label_Pergunta"), QStringLiteral("Double the root 3 = ?"));
    // Off again, the next step states both, as the plain practice does.
    Answer(practice, "6");
    practice.findChild<QCheckBox*>(QStringLiteral("CheckBox_PassosCompletos"))->setChecked(false);
    // Digit 7 with 67 × 7 = 469 leaves 0, as 1369 is 37².
    for (const char* typed : {"7", "469", "0"}) Answer(practice, typed);
    // Twice the root 37. The question now gives the doubled root instead of asking for it.
    EXPECT_TRUE(Text(practice, "Label_Pergunta").contains(QStringLiteral("doubled root 74")));
}

TEST_F(PracticeWindowTest, NewRadicandKeepsToTheDifficultyChosen) {
    PracticeWindow practice(2, window.get());
    // Set without showing the window: the values and the button's click() need no real mouse
    // events.
    practice.findChild<QSpinBox*>(QStringLiteral("SpinBox_ParesPratica"))->setValue(3);
    practice.findChild<QSpinBox*>(QStringLiteral("SpinBox_CasasPratica"))->setValue(1);
    practice.findChild<QPushButton*>(QStringLiteral("Button_Novo"))->click();
    // Three integer pairs and one decimal pair, worked to the format's two places.
    EXPECT_EQ(practice.Session().StepCount(), 5);
    // The radicand is newly chosen and not known here, so just the 13 characters before it are
    // compared.
    EXPECT_EQ(Text(practice, "Label_Pergunta").left(13), QStringLiteral("Step 1 of 5: "));
}

TEST_F(PracticeWindowTest, MenuTakesTheRadicandInTheField) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("39601"));
    bool seen = false;
    testing_support::OnNextModal([&seen](QWidget* modal) {
        auto* practice = qobject_cast<PracticeWindow*>(modal);
        // Three pairs and two decimals of 39601 make 5 steps. The flag stays false if another
        // window opens or the handler does not run.
        seen = practice != nullptr && practice->Session().StepCount() == 5;
        modal->close();
    });
    Find<QAction>("MI_Pratica")->trigger();
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace zelmora::ui
