// The number-format settings dialog: opening from the first line of CONFIG.INI, the live
// example, the change and exit checks on the two symbols, Save and Exit, Exit, Not Save, a failed
// write and closing from the title bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <optional>

#include "WindowTestSupport.h"
#include "support/Bytes.h"
#include "settings/SettingsDialogTexts.h"
#include "ui/Unit6Config.h"

namespace zelmora::ui {
namespace {

using testing::Find;
using testing::FreshWorkingDirectory;
using testing::MessageBoxCloser;
using testing::ReadBytes;
using testing::WriteBytes;
using i18n::Language;

using support::cp;

// Runs the real dialog in a folder of its own. open() writes the files, builds the dialog and
// looks up its controls; the tests then act through the widgets and read back the controls, the
// recorded message boxes, the outcome number and CONFIG.INI.
class SettingsDialog : public ::testing::Test {
protected:
    // The files are written before the dialog is built, since it reads them while being
    // constructed; a file not given is not written. Calling this again replaces the dialog and
    // looks up the controls anew.
    void open(const std::optional<std::string>& config, const std::optional<std::string>& lcIni = std::nullopt) {
        if (config) WriteBytes("CONFIG.INI", *config);
        if (lcIni) WriteBytes("LC.INI", *lcIni);
        dialog_.emplace();
        decimal_ = Find<QComboBox>(&*dialog_, "ComboBox6_SimboloD");
        places_ = Find<QSpinBox>(&*dialog_, "SpinEdit6_CasasD");
        hide_ = Find<QCheckBox>(&*dialog_, "CheckBox6_OcultarD");
        grouping_ = Find<QComboBox>(&*dialog_, "ComboBox6_SimboloA");
        pattern_ = Find<QComboBox>(&*dialog_, "ComboBox6_Agrupamento");
        zero_ = Find<QComboBox>(&*dialog_, "ComboBox6_Zero");
        positive_ = Find<QLineEdit>(&*dialog_, "Edit6_Positivo");
        negative_ = Find<QLineEdit>(&*dialog_, "Edit6_Negativo");
        for (QWidget* control : std::initializer_list<QWidget*>{decimal_, places_, hide_, grouping_, pattern_, zero_,
                                                                positive_, negative_}) {
            // A failed ASSERT returns from open() only, not from the calling test.
            ASSERT_NE(control, nullptr);
        }
    }

    // Types into a symbol box as a person does: the old character is selected and replaced.
    static void type(QComboBox* box, const char* text) {
        box->lineEdit()->selectAll();
        // keyClicks with empty text would press nothing, so emptying a box needs the Delete key.
        if (*text == '\0') {
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        } else {
            QTest::keyClicks(box->lineEdit(), QtFromCp1252(text));
        }
    }

    // Types into a box after giving it the focus, then moves on to the next box.
    void typeAndLeave(QComboBox* box, const char* text) {
        // The checks made on leaving need real focus changes, so the dialog has to be shown and
        // active before this is called.
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        type(box, text);
        // places_ serves as the next box; as a spin box it can never be the one passed in.
        testing::MoveFocus(box, places_);
    }

    void click(const char* button) { QTest::mouseClick(Find<QPushButton>(&*dialog_, button), Qt::LeftButton); }

    static std::string text(const QComboBox* box) { return Cp1252FromQt(box->currentText()); }
    static std::vector<std::string> items(const QComboBox* box) {
        std::vector<std::string> all;
        for (int i = 0; i < box->count(); ++i) all.push_back(Cp1252FromQt(box->itemText(i)));
        return all;
    }
    std::string example() const { return Cp1252FromQt(positive_->text()) + " / " + Cp1252FromQt(negative_->text()); }

    FreshWorkingDirectory folder_;
    MessageBoxCloser boxes_;
    // Declared after folder_ and boxes_, so it is destroyed first: the folder and the recorder
    // outlast the dialog.
    std::optional<TForm6> dialog_;
    // The control pointers from here on belong to the dialog and are valid only while it exists;
    // open() sets them again.
    QComboBox* decimal_ = nullptr;
    QSpinBox* places_ = nullptr;
    QCheckBox* hide_ = nullptr;
    QComboBox* grouping_ = nullptr;
    QComboBox* pattern_ = nullptr;
    QComboBox* zero_ = nullptr;
    QLineEdit* positive_ = nullptr;
    QLineEdit* negative_ = nullptr;
};

// A row: the first line found in CONFIG.INI (none: no file), the controls it gives, the example
// they show, and the line Save and Exit writes without any change.
struct OpeningRow {
    const char* name;
    // Given without its line break, which the test adds.
    std::optional<std::string> firstLine;
    const char* decimal;
    int places;
    bool hidden;
    const char* grouping;
    int pattern;
    int zero;
    std::vector<std::string> zeroItems;
    const char* example;
    // Six characters: decimal symbol, places, S or N for the check box, grouping symbol, pattern
    // index, zero index. So ".4S 21" means a point, 4 places, checked, a space, pattern 2 and zero
    // 1.
    const char* saved;
};

class SettingsDialogOpening : public SettingsDialog, public ::testing::WithParamInterface<OpeningRow> {};

TEST_P(SettingsDialogOpening, ControlsExampleAndUnchangedSave) {
    const OpeningRow& row = GetParam();
    open(row.firstLine ? std::optional<std::string>(*row.firstLine + "\r\n") : std::nullopt);
    EXPECT_EQ(text(decimal_), row.decimal);
    EXPECT_EQ(places_->value(), row.places);
    EXPECT_EQ(hide_->isChecked(), row.hidden);
    EXPECT_EQ(text(grouping_), row.grouping);
    EXPECT_EQ(pattern_->currentIndex(), row.pattern);
    EXPECT_EQ(zero_->currentIndex(), row.zero);
    EXPECT_EQ(items(zero_), row.zeroItems);
    // No rebuilding of the pattern items at opening: they keep the point.
    EXPECT_EQ(items(pattern_), (std::vector<std::string>{"123456789", "123.456.789", "12.34.56.78", "12.34.56.789"}));
    // The rows show one number at different settings: two places round its decimals to 57 and four
    // give 5673, while pattern 2 groups by twos from the right, as in "1 23 45 67 89".
    EXPECT_EQ(example(), row.example);
    // A faulty first line is repaired at opening without a message.
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    // Outcomes seen in these tests: 0 while undecided, 1 after a save, 2 after leaving without
    // saving.
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 0);

    click("Button6_Salvar");
    // Where the row gave no file, saving has to create it.
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(std::string(row.saved) + "\r\n"));
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 1);
}

// The two choices of leading zero, both written with the decimal symbol in force.
const std::vector<std::string> commaZero{"0,73", ",73"};

// The rules that read the line are tabled in the settings room's own tests; these rows show that
// the dialog fills its controls from them and writes back what they decide.
const OpeningRow openingRows[] = {
    {"NoFile", std::nullopt, ",", 2, false, ".", 1, 0, commaZero, "123.456.789,57 / -123.456.789,57", ",2N.10"},
    {"DigitAsDecimalBecomesComma", std::string("52N.10"), ",", 2, false, ".", 1, 0, commaZero,
     "123.456.789,57 / -123.456.789,57", ",2N.10"},
    {"CharactersAfterTheSixthAreDropped", std::string(".4s 21tail"), ".", 4, true, " ", 2, 1, {"0.73", ".73"},
     "1 23 45 67 89.5673 / -1 23 45 67 89.5673", ".4S 21"},
};

// The last row also shows that a lower-case s is read as checked and written back as S.
INSTANTIATE_TEST_SUITE_P(FirstLine, SettingsDialogOpening, ::testing::ValuesIn(openingRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialog, SaveAndExitReplacesOnlyTheFirstLine) {
    open(std::string(",2N.10\r\nsecond line\r\n\r\nfourth\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    // The grouping symbol changes first: a point typed as decimal symbol while grouping was still
    // a point would bring up the message on equal symbols.
    typeAndLeave(grouping_, " ");
    typeAndLeave(decimal_, ".");
    places_->setValue(3);
    hide_->setChecked(true);
    pattern_->setCurrentIndex(3);
    zero_->setCurrentIndex(1);
    click("Button6_Salvar");
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    // Point, 3 places, S, space, pattern 3 and zero 1 make ".3S 31"; the later lines stay as they
    // were, the empty one included.
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(".3S 31\r\nsecond line\r\n\r\nfourth\r\n"));
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 1);
    // Saving does not hide the dialog; it only sets the outcome.
    EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(SettingsDialog, EmptySymbolIsReportedAndRefusedAtSave) {
    open(std::string(",2N.10\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    typeAndLeave(decimal_, "");
    const std::string empty = "This field can not be empty.";
    // One message for clearing and leaving together, not one for each.
    EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{empty});
    // With no decimal symbol the choices run together as "073" and "73".
    EXPECT_EQ(items(zero_), (std::vector<std::string>{"073", "73"}));
    click("Button6_Salvar");
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{empty, empty}));
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(",2N.10\r\n"));
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 0);
}

TEST_F(SettingsDialog, BothSymbolsEmptyGiveBothMessagesEqualFirst) {
    open(std::nullopt, std::string("ES\r\n"));
    type(grouping_, "");
    // Both boxes are now empty and therefore equal, so this step adds two messages, the one on
    // equality first. No focus change is involved: the checks run on the change itself.
    type(decimal_, "");
    const settings::SettingsDialogTexts spanish = settings::SettingsDialogTextsOf(Language::Spanish);
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{spanish.Msg_EmptyField, spanish.Msg_EqualSymbols,
                                                        spanish.Msg_EmptyField}));
}

TEST_F(SettingsDialog, EqualSymbolsAreReportedAtOnceButOnlySaveCorrectsThem) {
    open(std::nullopt, std::string("PT\r\nBR\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    typeAndLeave(decimal_, ".");
    // The two spaces before "agrupamento" are part of the expected message.
    EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{cp(
                                  "O símbolo decimal não deve ser igual ao símbolo  agrupamento de dígitos.")});
    EXPECT_EQ(text(decimal_), ".");
    EXPECT_EQ(text(grouping_), ".");
    click("Button6_Salvar");
    // Both symbols were points; saving puts the decimal symbol back to a comma and writes the
    // file, which did not exist before.
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(",2N.10\r\n"));
}

TEST_F(SettingsDialog, DigitAsGroupingSymbolIsPutBackToPointOnLeaving) {
    open(std::string(",2N 10\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    // Opening with a space shows that the point put back later is a fixed default, not the symbol
    // the box held before.
    EXPECT_EQ(text(grouping_), " ");
    typeAndLeave(grouping_, "7");
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    EXPECT_EQ(text(grouping_), ".");
    EXPECT_EQ(items(pattern_), (std::vector<std::string>{"123456789", "123.456.789", "12.34.56.78", "12.34.56.789"}));
    EXPECT_EQ(example(), "123.456.789,57 / -123.456.789,57");
}

TEST_F(SettingsDialog, BlankGroupingRebuildsThePatternsAndTheExample) {
    open(std::nullopt);
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    typeAndLeave(grouping_, " ");
    EXPECT_EQ(items(pattern_), (std::vector<std::string>{"123456789", "123 456 789", "12 34 56 78", "12 34 56 789"}));
    // Refilling the list must not lose the chosen index, here 1, the grouping by threes.
    EXPECT_EQ(pattern_->currentIndex(), 1);
    EXPECT_EQ(example(), "123 456 789,57 / -123 456 789,57");
}

TEST_F(SettingsDialog, MinusAsDecimalSymbolIsPutBackToCommaOnLeaving) {
    // The file gives a point as decimal symbol, so the comma that replaces the minus is the
    // default and not the earlier symbol.
    open(std::string(".2N 10\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    typeAndLeave(decimal_, "-");
    EXPECT_EQ(text(decimal_), ",");
    EXPECT_EQ(items(zero_), commaZero);
    EXPECT_EQ(example(), "123 456 789,57 / -123 456 789,57");
}

TEST_F(SettingsDialog, ExampleChangesOnlyWhenABoxIsLeft) {
    open(std::nullopt);
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    const std::string before = example();
    QTest::mouseClick(hide_, Qt::LeftButton);
    EXPECT_TRUE(hide_->isChecked());
    zero_->setCurrentIndex(1);
    // Neither the check box nor the choice of zero refreshes the example by itself; the refresh
    // waits until a box is left.
    EXPECT_EQ(example(), before);
    places_->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    places_->setValue(5);
    EXPECT_EQ(example(), before);
    testing::MoveFocus(places_, pattern_);
    EXPECT_EQ(example(), "123.456.789,56734 / -123.456.789,56734");
    pattern_->setCurrentIndex(0);
    testing::MoveFocus(pattern_, places_);
    EXPECT_EQ(example(), "123456789,56734 / -123456789,56734");
}

TEST_F(SettingsDialog, PositiveExampleHoldsTheFocusAtFirst) {
    open(std::nullopt);
    EXPECT_EQ(dialog_->minimumSize(), QSize(312, 365));
    EXPECT_EQ(dialog_->maximumSize(), QSize(312, 365));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    EXPECT_EQ(QApplication::focusWidget(), positive_);
    EXPECT_TRUE(positive_->isReadOnly());
    // The box is no Tab stop, so its focus at opening cannot come from the tab order.
    EXPECT_FALSE(positive_->focusPolicy() & Qt::TabFocus);
}

TEST_F(SettingsDialog, PlacesCannotLeaveOneToSeven) {
    open(std::nullopt);
    EXPECT_EQ(places_->minimum(), 1);
    EXPECT_EQ(places_->maximum(), 7);
    // Selects the 2 already there, so that a digit typed next would replace it; the 9 is refused,
    // as the maximum is 7, and the value stays 2.
    QTest::keyClick(places_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(places_, QStringLiteral("9"));
    EXPECT_EQ(places_->value(), 2);
    EXPECT_FALSE(pattern_->isEditable());
    EXPECT_FALSE(zero_->isEditable());
}

// Each box loses the focus, and the places box finishes its editing, while the dialog is being
// destroyed; the dialog's handlers must not run on what is left of it.
TEST_F(SettingsDialog, DestroyedWhileAnyBoxHoldsTheFocusRunsNoHandler) {
    for (const char* name : {"ComboBox6_SimboloD", "SpinEdit6_CasasD", "ComboBox6_SimboloA", "ComboBox6_Agrupamento"}) {
        open(std::nullopt);
        ASSERT_TRUE(testing::ShowActive(&*dialog_));
        QWidget* box = Find<QWidget>(&*dialog_, name);
        ASSERT_NE(box, nullptr) << name;
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // Leaves a typed value not yet finished, so that destruction can end the editing and fire
        // its signal.
        if (box == places_) QTest::keyClicks(places_, QStringLiteral("5"));
        // From here places_ and the other control pointers dangle until open() runs again.
        dialog_.reset();
        // Events still queued get their chance to reach a handler before the check.
        QApplication::processEvents();
        EXPECT_TRUE(boxes_.ShownBoxes().empty()) << name;
    }
}

TEST_F(SettingsDialog, ExitNotSaveWritesNothing) {
    open(std::string(",2N.10\r\n"));
    dialog_->show();
    places_->setValue(4);
    click("Button6_NSalvar");
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 2);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(",2N.10\r\n"));
}

TEST_F(SettingsDialog, ClosingFromTheTitleBarKeepsTheFileAndTheUndecidedOutcome) {
    open(std::string(",2N.10\r\nmore\r\n"));
    int closeCalls = 0;
    // The counter shows that the handler runs exactly once; the outcome stays 0, so the owner can
    // tell a plain close from a decision made with either button.
    dialog_->SetFormCloseHandler([&closeCalls] { ++closeCalls; });
    dialog_->show();
    places_->setValue(4);
    hide_->setChecked(true);
    dialog_->close();
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 0);
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(",2N.10\r\nmore\r\n"));
}

TEST_F(SettingsDialog, FailedWriteIsReportedAndThePreviousFileKept) {
    open(std::string(",2N.10\r\nmore\r\n"));
    dialog_->show();
    places_->setValue(4);
    {
        // Ends with the inner block, so the folder is read-only just for the click.
        testing::ReadOnlyFolder readOnly(folder_.Path());
        click("Button6_Salvar");
    }
    ASSERT_EQ(boxes_.ShownBoxes().size(), 1u);
    EXPECT_EQ(boxes_.ShownBoxes().front().objectName, "ErrorBox");
    EXPECT_NE(boxes_.ShownBoxes().front().text.find("CONFIG.INI"), std::string::npos);
    EXPECT_EQ(dialog_->SettingsDialogOutcome(), 0);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(ReadBytes("CONFIG.INI"), std::optional<std::string>(",2N.10\r\nmore\r\n"));
}

struct TextsRow {
    const char* name;
    // Content of LC.INI: the language on the first line, the country on the second.
    const char* lcIni;
    Language language;
};

class SettingsDialogTexts : public SettingsDialog, public ::testing::WithParamInterface<TextsRow> {};

TEST_P(SettingsDialogTexts, EveryCaptionInTheLanguageOfLcIni) {
    open(std::nullopt, std::string(GetParam().lcIni));
    const settings::SettingsDialogTexts texts = settings::SettingsDialogTextsOf(GetParam().language);
    // Looks for a label first, then for any button, which covers the check box too; the text for a
    // missing control makes the comparison fail readably instead of crashing.
    const auto caption = [this](const char* name) -> std::string {
        if (auto* label = Find<QLabel>(&*dialog_, name)) return Cp1252FromQt(label->text());
        if (auto* button = Find<QAbstractButton>(&*dialog_, name)) return Cp1252FromQt(button->text());
        return "(no control)";
    };
    EXPECT_EQ(Cp1252FromQt(Find<QTabWidget>(&*dialog_, "PageControl6_Configuracoes")->tabText(0)),
              texts.TabSheet6_Numerica);
    EXPECT_EQ(Cp1252FromQt(Find<QGroupBox>(&*dialog_, "GroupBox6_Exemplo")->title()), texts.GroupBox6_Exemplo);
    EXPECT_EQ(caption("Label6_Positivo"), texts.Label6_Positivo);
    EXPECT_EQ(caption("Label6_Negativo"), texts.Label6_Negativo);
    EXPECT_EQ(caption("Label6_SimboloD"), texts.Label6_SimboloD);
    EXPECT_EQ(caption("Label6_CasasD"), texts.Label6_CasasD);
    EXPECT_EQ(caption("CheckBox6_OcultarD"), texts.CheckBox6_OcultarD);
    EXPECT_EQ(caption("Label6_SimboloA"), texts.Label6_SimboloA);
    EXPECT_EQ(caption("Label6_Agrupamento"), texts.Label6_Agrupamento);
    EXPECT_EQ(caption("Label6_Zero"), texts.Label6_Zero);
    EXPECT_EQ(caption("Button6_Salvar"), texts.Button6_Salvar);
    EXPECT_EQ(caption("Button6_NSalvar"), texts.Button6_NSalvar);
}

// Which language LC.INI gives is tabled with the rule itself; two languages show the dialog uses it.
const TextsRow textsRows[] = {
    {"SpanishWhateverTheCountry", "ES\r\nXX\r\n", Language::Spanish},
    {"Portuguese", "PT\r\nBR\r\n", Language::Portuguese},
};

// The Spanish row names XX as its country, which must not affect the language.
INSTANTIATE_TEST_SUITE_P(LcIni, SettingsDialogTexts, ::testing::ValuesIn(textsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares with the caption written out here, not with the text table, so a wrong entry in the
// table would show up.
TEST(SettingsDialogTextsSample, PortugueseLeadingZeroCaption) {
    FreshWorkingDirectory folder;
    WriteBytes("LC.INI", "PT\r\nBR\r\n");
    TForm6 dialog;
    EXPECT_EQ(Cp1252FromQt(Find<QLabel>(&dialog, "Label6_Zero")->text()), cp("Exibir zero à esquerda:"));
    EXPECT_EQ(dialog.size(), QSize(312, 365));
}

}  // namespace
}  // namespace zelmora::ui
