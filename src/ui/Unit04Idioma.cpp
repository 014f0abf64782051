/*
 * Builds the dialog in which the user picks the program's language and country, and records how it
 * ended. The constructor creates the controls, then FormCreate fills them from LC.INI and the
 * desktop's locale. A change of language goes through PTraduzir, which retranslates the window and
 * refills the country list; the country text in turn decides which number format and layout are
 * proposed. Proposals exist when the configuration file holds no number format yet. The Save and
 * Don't-save buttons do not close the window here: they leave their result in outcome_.
 */
#include "ui/Unit04Idioma.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <variant>

#include "base/LinkRuleRead.h"
#include "engine/ConfigLines.h"
#include "i18n/CountryTable.h"
#include "i18n/DesktopLocale.h"
#include "i18n/LanguageDialog.h"
#include "settings/FirstStartProposal.h"
#include "settings/SettingsDialogRules.h"
#include "ui/common/Accessibility.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/EscapeKey.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"
#include "ui/mainwindow/LayoutCommands.h"

namespace zelmora::ui {

namespace {

// CustomizeWindowHint drops the default title bar buttons, so the ones wanted are listed. There is
// no maximize button, which suits a window of fixed size.
constexpr Qt::WindowFlags dialogFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// Typing completes to the first matching item, whatever the case; entering selects the text.
QComboBox* editableList(QWidget* window, const char* name) {
    QComboBox* box = Named(new QComboBox(window), name);
    box->setEditable(true);
    // With Qt's default policy, pressing Enter on an unknown text would add it to the list as a
    // new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    QLineEdit* edit = box->lineEdit();
    // The selection waits for the event loop, because a mouse click that gives the focus places
    // the cursor afterwards and would undo it. With the line edit as context, the call is dropped
    // if the edit is gone.
    OnFocusEnter(box, [edit] { QTimer::singleShot(0, edit, &QLineEdit::selectAll); });
    // The line edit keeps the typed letters as typed; the completed text must be the item itself,
    // since Save compares it exactly. The untyped rest stays selected.
    QObject::connect(box->completer(), qOverload<const QString&>(&QCompleter::highlighted), edit,
                     [edit](const QString& item) {
                         // The cursor is read first because setText moves it to the end. With
                         // "bra" typed and the item "Brazil", typed is 3; the text becomes
                         // "Brazil" and the cursor goes back 6 - 3 = 3 places, selecting "zil",
                         // which the next letter typed replaces.
                         const int typed = edit->cursorPosition();
                         edit->setText(item);
                         edit->cursorBackward(true, static_cast<int>(item.size()) - typed);
                     });
    return box;
}

QStringList qtTexts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(QtFromCp1252(text));
    return list;
}

}  // namespace

TForm4::TForm4(QWidget* mainWindow) : SecondaryWindow(mainWindow, dialogFlags) {
    SetObjectName(this, "Form4");
    UseCompactFont(this);
    setFixedSize(DesignWidth, DesignHeight);
    createControls();
    // The signal activated comes from the user's choice and not from setCurrentIndex, so setting
    // the box in FormCreate does not translate the window a second time.
    connect(ComboBox_Idioma, &QComboBox::activated, this, &TForm4::ComboBox_IdiomaSelect);
    OnFocusExit(ComboBox_Idioma, [this] { ComboBox_IdiomaExit(); });
    connect(Button_Salvar, &QPushButton::clicked, this, &TForm4::Button_SalvarClick);
    connect(Button_N_Salvar, &QPushButton::clicked, this, &TForm4::Button_N_SalvarClick);
    EscapeClicks(this, Button_N_Salvar);
    // This is settled before FormCreate, whose call of PTraduzir reaches ComboBox_PaisChange: when
    // proposing_ is true, that method uses the check boxes without testing that they exist.
    proposing_ = settings::NoNumberFormatSaved(base::ReadLinesFileByLinkRule(engine::ConfigFile()));
    if (proposing_) createProposalBoxes();
    FormCreate();
    ComboBox_Pais->setFocus();
}

void TForm4::createControls() {
    Image_logo = Named(new QLabel(this), "Image_logo");
    Image_logo->setPixmap(MakerLogoPixmap());
    Image_logo->setGeometry(3, 3, 136, 40);

    Label_Idioma = Named(new QLabel(this), "Label_Idioma");
    Label_Idioma->setGeometry(148, 8, 88, 16);

    ComboBox_Idioma = editableList(this, "ComboBox_Idioma");
    // English must stay first: ComboBox_IdiomaExit falls back to index 0 as English.
    for (const i18n::Language language : {i18n::Language::English, i18n::Language::Spanish, i18n::Language::Portuguese}) {
        ComboBox_Idioma->addItem(QtFromCp1252(i18n::LanguageBoxText(language)));
    }
    ComboBox_Idioma->setCurrentIndex(0);
    ComboBox_Idioma->setGeometry(148, 24, 88, 21);

    Label_Pais = Named(new QLabel(this), "Label_Pais");
    Label_Pais->setGeometry(3, 48, 233, 16);

    ComboBox_Pais = editableList(this, "ComboBox_Pais");
    ComboBox_Pais->setGeometry(3, 64, 233, 21);

    Button_Salvar = Named(new QPushButton(this), "Button_Salvar");
    Button_Salvar->setGeometry(3, 88, 114, 28);
    Button_N_Salvar = Named(new QPushButton(this), "Button_N_Salvar");
    Button_N_Salvar->setGeometry(121, 88, 114, 28);

    setTabOrder(ComboBox_Pais, Button_Salvar);
    setTabOrder(Button_Salvar, Button_N_Salvar);
    setTabOrder(Button_N_Salvar, ComboBox_Idioma);
}

// The rows between the country box and the buttons, shown only for a proposal: the window
// grows by each row it shows and keeps its own size when there is none.
void TForm4::createProposalBoxes() {
    CheckBox_Formato = Named(new QCheckBox(this), "CheckBox_Formato");
    CheckBox_Disposicao = Named(new QCheckBox(this), "CheckBox_Disposicao");
    setTabOrder(ComboBox_Pais, CheckBox_Formato);
    setTabOrder(CheckBox_Formato, CheckBox_Disposicao);
    setTabOrder(CheckBox_Disposicao, Button_Salvar);
    // The signal also fires while the user types, so the proposals appear as soon as the text
    // names a known country, without leaving the box.
    connect(ComboBox_Pais, &QComboBox::currentTextChanged, this, &TForm4::ComboBox_PaisChange);
}

void TForm4::placeProposalRows() {
    constexpr int rowTop = 88, rowHeight = 19;
    int rows = 0;
    for (QCheckBox* box : {CheckBox_Formato, CheckBox_Disposicao}) {
        // isHidden tells the box's own state. isVisible would be false for both boxes until the
        // window itself is shown, and FormCreate places the rows before that.
        if (box->isHidden()) continue;
        box->setGeometry(3, rowTop + rows * rowHeight, 233, rowHeight);
        ++rows;
    }
    // The buttons move to the first free row. With one box they go from 88 to 107 and the window
    // grows by 19; with two, to 126 and by 38. With none, both return to their design values.
    for (QPushButton* button : {Button_Salvar, Button_N_Salvar}) button->move(button->x(), rowTop + rows * rowHeight);
    setFixedSize(DesignWidth, DesignHeight + rows * rowHeight);
}

void TForm4::FormCreate() {
    const i18n::LanguageDialogStart start =
        i18n::LanguageDialogStartFrom(base::ReadLinesFileByLinkRule(i18n::LcIniFile()), i18n::DesktopLocaleChoice());
    PTraduzir(std::string(i18n::CodeOf(start.language)));
    ComboBox_Idioma->setCurrentIndex(ComboBox_Idioma->findText(QtFromCp1252(start.languageBoxText)));
    // The country is set after PTraduzir, which empties that box. A name missing from the list of
    // the start language gives index -1, so no country is selected.
    if (!start.countryText.empty()) {
        ComboBox_Pais->setCurrentIndex(
            ComboBox_Pais->findText(QtFromCp1252(start.countryText), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void TForm4::PTraduzir(const std::string& code) {
    const auto language = i18n::LanguageFromCode(code);
    if (!language) return;
    // Set before the country list is refilled, since ComboBox_PaisChange looks up the country's
    // name in language_.
    language_ = *language;
    const i18n::LanguageDialogTexts texts = i18n::LanguageDialogTextsOf(*language);
    setWindowTitle(QtFromCp1252(texts.caption));
    Label_Idioma->setText(QtFromCp1252(texts.Label_Idioma));
    Label_Pais->setText(QtFromCp1252(texts.Label_Pais));
    Button_Salvar->setText(QtFromCp1252(texts.Button_Salvar));
    Button_N_Salvar->setText(QtFromCp1252(texts.Button_N_Salvar));
    NameFieldsByLabels({{Label_Idioma, ComboBox_Idioma}, {Label_Pais, ComboBox_Pais}});
    NameFromCaptions(this);
    ComboBox_Pais->clear();
    ComboBox_Pais->addItems(qtTexts(i18n::CountryNamesAlphabetical(*language)));
    // Qt selects the first item when an empty box is filled. Undoing that keeps a country the user
    // did not choose from being saved.
    ComboBox_Pais->setCurrentIndex(-1);
    ComboBox_Pais->clearEditText();
    ComboBox_PaisChange();
}

// The proposals follow the country shown; a new one is unticked, so that only what the user
// ticked for it is saved.
void TForm4::ComboBox_PaisChange() {
    if (!proposing_) return;
    const auto country = i18n::CountryCodeOfName(Cp1252FromQt(ComboBox_Pais->currentText()), language_);
    const auto format = country ? settings::NumberFormatOfCountry(*country) : std::nullopt;
    const auto layout = country ? settings::SchoolLayoutOfCountry(*country) : std::nullopt;
    // Two countries with the same proposal keep the tick. Text that names no country gives an
    // empty proposal, which differs from a filled one and clears it.
    if (format != proposedFormat_) CheckBox_Formato->setChecked(false);
    if (layout != proposedLayout_) CheckBox_Disposicao->setChecked(false);
    proposedFormat_ = format;
    proposedLayout_ = layout;
    CheckBox_Formato->setHidden(!format);
    CheckBox_Disposicao->setHidden(!layout);
    // Called after both boxes are shown or hidden, as the rows are counted from that state.
    placeProposalRows();
    if (format) CheckBox_Formato->setText(QtFromCp1252(settings::ProposedFormatText(*format, language_)));
    if (layout) CheckBox_Disposicao->setText(QtFromCp1252(settings::ProposedLayoutText(*layout, language_)));
}

void TForm4::ComboBox_IdiomaSelect(int index) {
    if (const auto language = i18n::LanguageOfBoxText(Cp1252FromQt(ComboBox_Idioma->itemText(index)))) {
        PTraduzir(std::string(i18n::CodeOf(*language)));
    }
}

// Leaving the box with a text that is no language puts the window, the country list and the box
// back to English before the message appears. The country chosen so far is cleared with them.
void TForm4::ComboBox_IdiomaExit() {
    if (i18n::LanguageOfBoxText(Cp1252FromQt(ComboBox_Idioma->currentText()))) return;
    PTraduzir(std::string(i18n::CodeOf(i18n::Language::English)));
    ComboBox_Idioma->setCurrentIndex(0);
    ComboBox_Idioma->setEditText(QtFromCp1252(i18n::LanguageBoxText(i18n::Language::English)));
    ShowMessage(this, i18n::Msg_LanguageInvalid());
}

void TForm4::Button_SalvarClick() {
    const i18n::LanguageDialogSave decision = i18n::DecideLanguageDialogSave(
        Cp1252FromQt(ComboBox_Idioma->currentText()), Cp1252FromQt(ComboBox_Pais->currentText()));
    // A refusal leaves outcome_ untouched, so the user can correct the boxes and save again.
    if (const auto* refused = std::get_if<i18n::SaveRefused>(&decision)) {
        ShowMessage(this, refused->message);
        return;
    }
    RunGuarded(this, [&] {
        i18n::WriteLanguageSetting(std::get<i18n::LanguageAndCountry>(decision));
        saveProposals();
        // Set last, so that an exception from either write skips it and the dialog does not count
        // as saved.
        outcome_ = LanguageDialogOutcome::Saved;
    });
}

// Only the ticked proposals of the country shown.
void TForm4::saveProposals() {
    // Without proposals the check boxes were not created, so this test must come before they are
    // used.
    if (!proposing_) return;
    if (proposedFormat_ && CheckBox_Formato->isChecked()) {
        settings::WriteNumberFormatLine(engine::ConfigFile(), *proposedFormat_);
        // Marked after the write, so a failure that throws leaves the flag as it was.
        savedNumberFormat_ = true;
    }
    if (proposedLayout_ && CheckBox_Disposicao->isChecked()) {
        RememberLayout(*proposedLayout_);
        savedLayout_ = true;
    }
}

void TForm4::Button_N_SalvarClick() { outcome_ = LanguageDialogOutcome::LeftWithoutSaving; }

// Closing from the title bar is leaving without saving; a decided outcome stays as it is.
void TForm4::FormClose() {
    if (outcome_ == LanguageDialogOutcome::Unset) outcome_ = LanguageDialogOutcome::LeftWithoutSaving;
}

}  // namespace zelmora::ui
