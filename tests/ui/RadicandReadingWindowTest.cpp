// One radicand, one worksheet in the window: in the school layouts the radicand typed is worked
// digit for digit, saved with every digit and opened again as it was saved; the note beside the
// field speaks only when the program's own layout works another number.
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>

#include <functional>
#include <string>
#include <utility>

#include "MainWindowTestSupport.h"
#include "base/TextLines.h"
#include "ui/common/UserSettings.h"

namespace zelmora::ui {
namespace {

using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// A file dialog gets the path; a question before it gets No.
void FillPathOrSayNo(const QString& path) {
    // The path is captured by value, because the handler runs after this function has returned.
    OnNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            // The next handler has to be in place before No is clicked, as that click lets the
            // file dialog open. Calling itself again also covers several questions in a row.
            FillPathOrSayNo(path);
            QTest::mouseClick(ButtonWithText(modal, QStringLiteral("No")), Qt::LeftButton);
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

struct WindowRow {
    const char* name;
    const char* typed;
    const char* answer;  // "= root² + remainder" of the school grids
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the raw bytes.
void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.name; }

// Serves both the TEST_P and the TEST_F cases below. GetParam has a value only in the former, so
// the helpers here must not call it.
class RadicandReadingWindow : public MainWindowTest, public ::testing::WithParamInterface<WindowRow> {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        // Cleared after the base teardown, so that settings written while it runs go too and the
        // next test starts from the defaults.
        OpenUserSettings()->clear();
    }
    QLineEdit* Field() { return Find<QLineEdit>("Edit_Valor01"); }
    void Calculate(const char* radicand) {
        TypeInto(Field(), QtFromCp1252(radicand));
        Press(Field(), Qt::Key_F5);
    }
    void SaveAs(const char* name) {
        // Set before the key press, which opens the dialog that this handler fills in.
        FillPathOrSayNo(QtFromCp1252(Path(name)));
        Press(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        Reactivate();
    }
    void Open(const char* name) {
        FillPathOrSayNo(QtFromCp1252(Path(name)));
        Reactivate();
        Editor()->setFocus();
        // Ctrl+A is the open command here, not select all.
        Press(Editor(), Qt::Key_A, Qt::ControlModifier);
        Reactivate();
    }
    static bool Holds(const std::string& text, const std::string& piece) {
        return text.find(piece) != std::string::npos;
    }
};

TEST_P(RadicandReadingWindow, TypedSavedAndOpenedGiveOneWorksheet) {
    const WindowRow& row = GetParam();
    for (const char* layout : {"MI_DisposicaoCaixa", "MI_DisposicaoDivisao"}) {
        Find<QAction>(layout)->trigger();
        Calculate(row.typed);
        const std::string typed = EditorText();
        EXPECT_TRUE(Holds(typed, row.answer)) << layout << ":\n" << typed;
        // The note on lost digits is the field's tool tip, so an empty one means the radicand was
        // worked as typed.
        EXPECT_EQ(Field()->toolTip(), QString()) << layout << ": nothing was rounded";
        SaveAs("reading.zlr_sqr");
        Open("reading.zlr_sqr");
        EXPECT_EQ(EditorText(), typed) << layout << ": the document opened is the one saved";
        EXPECT_EQ(Field()->toolTip(), QString());
        // Puts another worksheet in the editor, so the next layout cannot pass on the text left
        // from this one.
        Calculate("2");
    }
}

// The point groups thousands and the comma marks decimals. Roots are cut to two places and the
// remainder makes up the rest: 1,53² = 2,3409 and 2,345 − 2,3409 = 0,0041; 76,39² = 5835,4321 and
// 5836,369 − 5835,4321 = 0,9369. The byte \xB2 is the raised 2 in code page 1252.
INSTANTIATE_TEST_SUITE_P(Rows, RadicandReadingWindow,
                         ::testing::Values(WindowRow{"MoreDecimals", "2,345", "= 1,53\xB2 + 0,0041"},
                                           WindowRow{"GroupedMoreDecimals", "5.836,369", "= 76,39\xB2 + 0,9369"},
                                           WindowRow{"SixteenDigits", "9999999800000001", "= 99999999\xB2 + 0"},
                                           WindowRow{"SixteenWithDecimals", "34870412123023,18",
                                                     "= 5905117,45\xB2 + 24728,6775"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadicandReadingWindow, TheFieldKeepsTheDigitsAGridWorks) {
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    // Short values are filled up to two decimals, while a third decimal stays. "1.000" is one
    // thousand, so it becomes "1.000,00", and the sixteen-digit number gets its grouping points
    // but no decimals.
    for (const auto& [typed, shown] :
         {std::pair{"2,345", "2,345"}, std::pair{"2", "2,00"}, std::pair{"1.000", "1.000,00"},
          std::pair{"9999999800000001", "9.999.999.800.000.001"}}) {
        TypeInto(Field(), QtFromCp1252(typed));
        Click("Button_Calcular");  // leaving the field writes it as the grid works it
        EXPECT_EQ(Field()->text(), QtFromCp1252(shown)) << typed;
    }
}

TEST_F(RadicandReadingWindow, TheOwnLayoutTellsOfLostDigitsUntilExactDigitsAreOn) {
    Calculate("9999999800000001");
    // Sixteen digits cut to fifteen turn the final 1 into 0. Checking the start and the end of the
    // note leaves the wording between them free.
    EXPECT_TRUE(Field()->toolTip().startsWith(
        QStringLiteral("The radicand has more than 15 significant digits and was worked as 9.999.999.800.000.000,00.")))
        << Field()->toolTip().toStdString();
    EXPECT_TRUE(Field()->toolTip().endsWith(QStringLiteral("switch on Calculation > Exact digits.")));
    Find<QAction>("MI_DigitosExatos")->trigger();
    ASSERT_TRUE(Find<QAction>("MI_DigitosExatos")->isChecked());
    // The first radicand is the one that has just raised the note, so a note left standing would
    // be caught.
    for (const char* typed : {"9999999800000001", "2,345"}) {
        Calculate(typed);
        EXPECT_EQ(Field()->toolTip(), QString()) << typed << ": exact digits keep every digit";
    }
}

}  // namespace
}  // namespace zelmora::ui
