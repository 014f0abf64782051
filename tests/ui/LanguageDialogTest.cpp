// The language dialog: what it shows from LC.INI, choosing and saving a language and country,
// the messages that refuse a save, the language box's exit check, a failed write and the ways
// of leaving the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>

#include "WindowTestSupport.h"
#include "i18n/CountryTable.h"
#include "support/Bytes.h"
#include "i18n/LanguageDialog.h"
#include "ui/Unit04Idioma.h"

namespace zelmora::ui {
namespace {

using testing::Find;
using testing::FreshWorkingDirectory;
using testing::MessageBoxCloser;
using testing::ReadBytes;
using testing::WriteBytes;
using i18n::Language;

using support::cp;

// Tests call open() first: it creates the dialog and fills the two box pointers that the other
// helpers use. Results are read from three places: the dialog itself, the message boxes recorded
// by boxes_, and the bytes of LC.INI in the test's own folder.
class LanguageDialog : public ::testing::Test {
protected:
    // Creates the dialog on an LC.INI of these bytes (none: no file).
    void open(const std::optional<std::string>& lcIni) {
        // The file has to be there before the dialog is constructed, since the dialog takes its
        // starting choice from it.
        if (lcIni) WriteBytes("LC.INI", *lcIni);
        dialog_.emplace();
        languageBox_ = Find<QComboBox>(&*dialog_, "ComboBox_Idioma");
        countryBox_ = Find<QComboBox>(&*dialog_, "ComboBox_Pais");
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // carry on with null boxes.
        ASSERT_NE(languageBox_, nullptr);
        ASSERT_NE(countryBox_, nullptr);
    }

    // Picking an entry from a box's list, as with the mouse.
    static void pick(QComboBox* box, const std::string& text) {
        // The match is exact down to trailing blanks: "Mexico" would not find the entry "Mexico ".
        const int index = box->findText(QtFromCp1252(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << text;
        box->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand. It goes out even when the entry was already the current one.
        emit box->activated(index);
    }

    // Works through key events on the inner line edit, so completion and edit signals behave as
    // they do for a person typing.
    static void type(QComboBox* box, const std::string& text) {
        box->lineEdit()->selectAll();
        box->lineEdit()->del();
        QTest::keyClicks(box->lineEdit(), QtFromCp1252(text));
    }

    void save() { QTest::mouseClick(Find<QPushButton>(&*dialog_, "Button_Salvar"), Qt::LeftButton); }

    std::string language() const { return Cp1252FromQt(languageBox_->currentText()); }
    std::string country() const { return Cp1252FromQt(countryBox_->currentText()); }

    std::vector<std::string> countryItems() const {
        std::vector<std::string> items;
        for (int i = 0; i < countryBox_->count(); ++i) items.push_back(Cp1252FromQt(countryBox_->itemText(i)));
        return items;
    }

    // The order of these members matters: they are destroyed from the bottom up, so the dialog
    // goes first, while boxes_ can still record a message and the folder still exists.
    FreshWorkingDirectory folder_;
    MessageBoxCloser boxes_;
    std::optional<TForm4> dialog_;
    // Both boxes belong to the dialog, so these pointers dangle once dialog_ is reset.
    QComboBox* languageBox_ = nullptr;
    QComboBox* countryBox_ = nullptr;
};

struct OpeningRow {
    const char* name;
    // nullopt means no LC.INI at all, which differs from an empty file.
    std::optional<std::string> lcIni;
    const char* language;
    const char* country;
    const char* caption;
};

class LanguageDialogOpening : public LanguageDialog, public ::testing::WithParamInterface<OpeningRow> {};

// The language and country stand or fall together. With "ES" and "XX" the language code is good
// but the country isn't, so the dialog drops Spanish as well, opens in English with an empty
// country, and shows no message about it.
TEST_P(LanguageDialogOpening, ShowsTheStoredChoiceOnlyWhenLanguageAndCountryAreValid) {
    open(GetParam().lcIni);
    EXPECT_EQ(language(), cp(GetParam().language));
    EXPECT_EQ(country(), cp(GetParam().country));
    EXPECT_EQ(Cp1252FromQt(dialog_->windowTitle()), cp(GetParam().caption));
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::Unset);
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
}

// What the dialog starts from is tabled with the rule in the language room's tests; these rows
// show that the dialog reads LC.INI through it and shows what it gives.
const OpeningRow openingRows[] = {
    {"NoFile", std::nullopt, "English", "", "Language Options"},
    {"PortugueseInBrazil", std::string("PT\r\nBR\r\n"), "Português", "Brasil", "Opções de Idioma"},
    {"UnknownCountry", std::string("ES\r\nXX\r\n"), "English", "", "Language Options"},
};

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(LcIni, LanguageDialogOpening, ::testing::ValuesIn(openingRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageDialog, FixedSizeWithTheCountryBoxFocused) {
    open(std::nullopt);
    EXPECT_EQ(dialog_->minimumSize(), QSize(238, 118));
    EXPECT_EQ(dialog_->maximumSize(), QSize(238, 118));
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    // An editable combo box may hand its focus to its inner line edit, so either widget counts.
    EXPECT_TRUE(QApplication::focusWidget() == countryBox_ || QApplication::focusWidget() == countryBox_->lineEdit());
}

// The dialog opens over the window that owns it, wherever that stands on the screen.
TEST_F(LanguageDialog, OpensCentredOverTheMainWindow) {
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    ASSERT_TRUE(testing::ShowActive(&mainWindow));
    // Guards the test itself: if the small window in the corner covered the middle of the screen,
    // a dialog centred on the screen would pass too.
    ASSERT_FALSE(mainWindow.frameGeometry().contains(QGuiApplication::primaryScreen()->availableGeometry().center()));
    // A separate dialog is used because open() creates one without an owner.
    TForm4 dialog(&mainWindow);
    dialog.show();
    EXPECT_TRUE(mainWindow.frameGeometry().contains(dialog.frameGeometry().center()));
}

TEST_F(LanguageDialog, CountriesAreListedAlphabeticallyInTheLanguageShown) {
    open(std::string("PT\r\nBR\r\n"));
    EXPECT_EQ(countryItems(), i18n::CountryNamesAlphabetical(Language::Portuguese));
    EXPECT_EQ(countryItems().size(), i18n::CountryCount);
}

TEST_F(LanguageDialog, TypingCompletesTheCountryWhateverTheCase) {
    open(std::nullopt);
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    QTest::keyClicks(countryBox_->lineEdit(), QStringLiteral("braz"));
    EXPECT_EQ(country(), "Brazil");
    // Four letters were typed and the completion supplied the last two. They stay selected, so
    // further typing replaces them. The list's capital B also replaced the typed small one, and
    // that full name is what gets saved.
    EXPECT_EQ(countryBox_->lineEdit()->selectedText(), QStringLiteral("il"));
    save();
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    EXPECT_EQ(ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nBR\r\n"));
}

TEST_F(LanguageDialog, PortugueseAndBrazilAreSavedAsTheTwoCodes) {
    open(std::nullopt);
    pick(languageBox_, cp("Português"));
    EXPECT_EQ(Cp1252FromQt(Find<QPushButton>(&*dialog_, "Button_Salvar")->text()), "Salvar e Sair");
    // The country is picked after the language, because changing the language empties the country
    // box and relists it; "Brasil" is found only in the Portuguese names.
    pick(countryBox_, "Brasil");
    save();
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    EXPECT_EQ(ReadBytes("LC.INI"), std::optional<std::string>("PT\r\nBR\r\n"));
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::Saved);
}

TEST_F(LanguageDialog, ListedNameWithItsTrailingBlankIsSaved) {
    open(std::nullopt);
    pick(countryBox_, "Mexico ");
    save();
    EXPECT_EQ(ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nMX\r\n"));
}

TEST_F(LanguageDialog, NameWithoutTheListedTrailingBlankIsRefusedInEnglish) {
    open(std::string("EN\r\nOU\r\n"));
    // setEditText sends no key events, so completion can't step in and supply the listed name with
    // its blank.
    countryBox_->setEditText(QStringLiteral("Mexico"));
    save();
    EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{i18n::LanguageDialogTextsOf(Language::English).Msg_CountryNotListed});
    // The comparison above ties the message to the text table; this one pins the wording, so an
    // accidental change to the table is noticed.
    EXPECT_EQ(boxes_.Texts().front(), "Choose your country of residence, the list or ZZ(Other Countries)");
    EXPECT_EQ(ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nOU\r\n"));
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::Unset);
}

TEST_F(LanguageDialog, ChangingTheLanguageEmptiesTheCountryAndSaveAsksInTheNewLanguage) {
    open(std::string("EN\r\nOU\r\n"));
    pick(languageBox_, cp("Español"));
    // The old country isn't carried over or translated, though OU was a valid choice. Saving now
    // is refused, and the file keeps both old codes.
    EXPECT_EQ(country(), "");
    EXPECT_EQ(countryItems(), i18n::CountryNamesAlphabetical(Language::Spanish));
    EXPECT_EQ(Cp1252FromQt(dialog_->windowTitle()), "Opciones de idioma");
    save();
    EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{cp("Elige tu país de residencia o ZZ(Otros Países)")});
    EXPECT_EQ(ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nOU\r\n"));
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::Unset);
}

TEST_F(LanguageDialog, LeavingAnUnknownLanguageGoesBackToEnglish) {
    open(std::string("PT\r\nBR\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    languageBox_->setFocus(Qt::MouseFocusReason);
    type(languageBox_, "Klingon");
    // Half-typed names must not raise a message, so the check waits until the focus leaves the
    // box.
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    testing::MoveFocus(languageBox_, countryBox_);
    EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{i18n::Msg_LanguageInvalid()});
    // The fallback is English, not the Portuguese the dialog opened with, and it counts as a
    // change of language: the list, the title and the empty country follow.
    EXPECT_EQ(language(), "English");
    EXPECT_EQ(country(), "");
    EXPECT_EQ(countryItems(), i18n::CountryNamesAlphabetical(Language::English));
    EXPECT_EQ(Cp1252FromQt(dialog_->windowTitle()), "Language Options");
}

TEST_F(LanguageDialog, LeavingAKnownLanguageChangesNothing) {
    open(std::string("PT\r\nBR\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    testing::MoveFocus(languageBox_, countryBox_);
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
    // Leaving the box with a valid language must not run the language change again, as that would
    // empty the country.
    EXPECT_EQ(country(), "Brasil");
}

// The language box loses the focus while the dialog is being destroyed; its exit check must not
// run on what is left of the dialog.
TEST_F(LanguageDialog, DestroyedWithAnUnknownLanguageInTheFocusedBoxChecksNothing) {
    open(std::string("PT\r\nBR\r\n"));
    ASSERT_TRUE(testing::ShowActive(&*dialog_));
    languageBox_->setFocus(Qt::MouseFocusReason);
    // Lets pending focus events arrive before typing, so the box really holds the focus when the
    // dialog is destroyed.
    QApplication::processEvents();
    type(languageBox_, "Klingon");
    dialog_.reset();
    // Gives anything queued during the destruction a chance to run, so a delayed check would show
    // up here too.
    QApplication::processEvents();
    EXPECT_TRUE(boxes_.ShownBoxes().empty());
}

TEST_F(LanguageDialog, FailedWriteIsReportedAndTheDialogStaysUndecided) {
    open(std::string("EN\r\nOU\r\n"));
    dialog_->show();
    pick(countryBox_, "Brazil");
    {
        // The inner block limits the read-only folder to the save, leaving the checks on the file
        // outside it.
        testing::ReadOnlyFolder readOnly(folder_.Path());
        save();
    }
    ASSERT_EQ(boxes_.ShownBoxes().size(), 1u);
    EXPECT_EQ(boxes_.ShownBoxes().front().objectName, "ErrorBox");
    EXPECT_NE(boxes_.ShownBoxes().front().text.find("LC.INI"), std::string::npos);
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::Unset);
    // The dialog stays open and Unset, so the user's choice is still there for another try.
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(ReadBytes("LC.INI"), std::optional<std::string>("EN\r\nOU\r\n"));
}

TEST_F(LanguageDialog, ExitNotSaveWritesNothing) {
    open(std::nullopt);
    int closeCalls = 0;
    dialog_->SetFormCloseHandler([&closeCalls] { ++closeCalls; });
    dialog_->show();
    pick(countryBox_, "Brazil");
    QTest::mouseClick(Find<QPushButton>(&*dialog_, "Button_N_Salvar"), Qt::LeftButton);
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::LeftWithoutSaving);
    // The button only records the decision. It neither hides the dialog nor runs the close
    // handler; that is left to the code that reads Outcome().
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(closeCalls, 0);
    EXPECT_EQ(ReadBytes("LC.INI"), std::nullopt);
}

TEST_F(LanguageDialog, ClosingFromTheTitleBarIsLeavingWithoutSaving) {
    open(std::nullopt);
    int closeCalls = 0;
    dialog_->SetFormCloseHandler([&closeCalls] { ++closeCalls; });
    dialog_->show();
    pick(countryBox_, "Brazil");
    dialog_->close();
    // Unlike the exit button, a real close runs the handler, and exactly once.
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::LeftWithoutSaving);
    EXPECT_EQ(ReadBytes("LC.INI"), std::nullopt);
}

TEST_F(LanguageDialog, ClosingAfterSaveKeepsTheSavedOutcome) {
    open(std::nullopt);
    dialog_->show();
    pick(countryBox_, "Brazil");
    save();
    dialog_->close();
    // Closing counts as leaving without saving only while nothing has been decided, so it must not
    // overwrite Saved.
    EXPECT_EQ(dialog_->Outcome(), LanguageDialogOutcome::Saved);
}

}  // namespace
}  // namespace zelmora::ui
