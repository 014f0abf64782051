/*
 * Builds the number-format dialog, fills it from the lines of CONFIG.INI and writes the
 * number-format line back on saving. The widgets themselves hold the values being edited:
 * fieldsShown gathers them into one SettingsDialogFields, which the symbol checks, the example and
 * saving each take afresh. The settings functions decide about symbols, list texts and saving, and
 * this code carries values between them and the widgets. Editing a symbol runs the message check
 * at once, while leaving its box corrects the symbol and redraws the texts that depend on it.
 * Controls must exist before handlers are connected and before FormCreate fills them.
 */
#include "ui/Unit6Config.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <variant>

#include "base/LinkRuleRead.h"
#include "engine/ConfigLines.h"
#include "engine/NumberFormat.h"
#include "i18n/LanguageSetting.h"
#include "ui/common/EscapeKey.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/Accessibility.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

namespace {

// CustomizeWindowHint switches off the default title-bar buttons, so only the title and the close
// button named here appear; the window has a fixed size and gets no maximise button.
constexpr Qt::WindowFlags dialogFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Qt counts a group box's children from its outer edge; the example's positions are below the title.
constexpr int groupTitleHeight = 16;
// Labels of the page are as high as the box they name, so their text lines up with it.
constexpr int rowHeight = 21;

// The symbols' characters as the choices of both symbol boxes: comma, semicolon, point, blank.
const char* const symbolItems[] = {",", ";", ".", " "};

// The size is in pixels, not points, so that the symbols keep fitting the boxes, whose geometry is
// also fixed in pixels.
QFont symbolFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial Unicode MS"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

// `selected` is an index into symbolItems: 0 starts the box on the comma, 2 on the point. The box
// must be made editable before lineEdit() is used, which is null otherwise. NoInsert keeps a typed
// symbol out of the list when Enter is pressed, and the maximum length holds the text to one
// character.
QComboBox* symbolBox(QWidget* page, const char* name, int selected, int left, int top) {
    QComboBox* box = Named(new QComboBox(page), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : symbolItems) box->addItem(QtFromCp1252(item));
    box->setCurrentIndex(selected);
    box->lineEdit()->setMaxLength(1);
    box->setFont(symbolFont());
    box->setGeometry(left, top, 43, rowHeight);
    return box;
}

// A fixed list, so that the selected item always names a valid field.
QComboBox* fixedList(QWidget* page, const char* name, const std::vector<std::string>& items, int selected,
                     QRect bounds) {
    QComboBox* box = Named(new QComboBox(page), name);
    for (const std::string& item : items) box->addItem(QtFromCp1252(item));
    box->setCurrentIndex(selected);
    box->setGeometry(bounds);
    return box;
}

// Starts at 4 and is 176 wide, so it ends at 180, where the page's boxes begin.
QLabel* rowLabel(QWidget* page, const char* name, int top) {
    QLabel* label = Named(new QLabel(page), name);
    label->setGeometry(4, top, 176, rowHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// `top` counts from below the group's title: 8 becomes 24 and 32 becomes 48. ClickFocus keeps the
// field out of the Tab sequence while still letting the user click into it to select and copy the
// number.
QLineEdit* exampleEdit(QWidget* group, const char* name, int top) {
    QLineEdit* edit = Named(new QLineEdit(group), name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setGeometry(78, top + groupTitleHeight, 132, 20);
    return edit;
}

}  // namespace

// FormCreate runs with the handlers already connected, so filling a symbol box would set off its
// change check if showSymbol did not hold it back.
TForm6::TForm6(QWidget* mainWindow) : SecondaryWindow(mainWindow, dialogFlags) {
    SetObjectName(this, "Form6");
    UseCompactFont(this);
    setFixedSize(DesignWidth, DesignHeight);
    createControls();
    setTabOrderChain();
    connectHandlers();
    EscapeClicks(this, Button6_NSalvar);
    FormCreate();
    Edit6_Positivo->setFocus();
}

void TForm6::createControls() {
    PageControl6_Configuracoes = Named(new QTabWidget(this), "PageControl6_Configuracoes");
    PageControl6_Configuracoes->setGeometry(8, 8, 298, 320);
    // Created without a parent because addTab hands the page to the tab widget, which then owns
    // it. The tab's caption stays empty until PTraduzir sets it.
    TabSheet6_Numerica = Named(new QWidget(), "TabSheet6_Numerica");
    PageControl6_Configuracoes->addTab(TabSheet6_Numerica, QString());
    QWidget* page = TabSheet6_Numerica;

    createExample(page);

    Label6_SimboloD = rowLabel(page, "Label6_SimboloD", 122);
    ComboBox6_SimboloD = symbolBox(page, "ComboBox6_SimboloD", 0, 180, 122);

    Label6_CasasD = rowLabel(page, "Label6_CasasD", 149);
    SpinEdit6_CasasD = Named(new QSpinBox(page), "SpinEdit6_CasasD");
    // The range also bounds values set by the program: setValue turns 0 into 1 and 9 into 7.
    SpinEdit6_CasasD->setRange(1, 7);
    SpinEdit6_CasasD->setValue(2);
    SpinEdit6_CasasD->setGeometry(180, 149, 43, rowHeight);

    CheckBox6_OcultarD = Named(new QCheckBox(page), "CheckBox6_OcultarD");
    CheckBox6_OcultarD->setGeometry(4, 176, 286, rowHeight);

    Label6_SimboloA = rowLabel(page, "Label6_SimboloA", 202);
    ComboBox6_SimboloA = symbolBox(page, "ComboBox6_SimboloA", 2, 180, 202);

    Label6_Agrupamento = rowLabel(page, "Label6_Agrupamento", 229);
    // The item texts are built with the point because the grouping symbol box starts on it;
    // likewise the leading-zero items below use the comma that the decimal box starts on.
    ComboBox6_Agrupamento = fixedList(page, "ComboBox6_Agrupamento", settings::GroupingPatternItems("."), 1,
                                      QRect(180, 229, 98, rowHeight));

    Label6_Zero = rowLabel(page, "Label6_Zero", 258);
    ComboBox6_Zero = fixedList(page, "ComboBox6_Zero", settings::LeadingZeroItems(","), 0, QRect(180, 258, 60, rowHeight));

    // Both buttons belong to the dialog rather than to the tab page, and sit below the tab widget,
    // which ends at 8 + 320 = 328.
    Button6_Salvar = Named(new QPushButton(this), "Button6_Salvar");
    Button6_Salvar->setGeometry(8, 328, 144, 30);
    Button6_NSalvar = Named(new QPushButton(this), "Button6_NSalvar");
    Button6_NSalvar->setGeometry(160, 328, 146, 31);
}

void TForm6::createExample(QWidget* page) {
    GroupBox6_Exemplo = Named(new QGroupBox(page), "GroupBox6_Exemplo");
    GroupBox6_Exemplo->setGeometry(4, 18, 274, 88);
    Label6_Positivo = Named(new QLabel(GroupBox6_Exemplo), "Label6_Positivo");
    Label6_Positivo->setGeometry(7, 8 + groupTitleHeight, 70, 20);
    Edit6_Positivo = exampleEdit(GroupBox6_Exemplo, "Edit6_Positivo", 8);
    Label6_Negativo = Named(new QLabel(GroupBox6_Exemplo), "Label6_Negativo");
    Label6_Negativo->setGeometry(7, 32 + groupTitleHeight, 70, 20);
    Edit6_Negativo = exampleEdit(GroupBox6_Exemplo, "Edit6_Negativo", 32);
}

// Each call places its second widget right after its first, so the pairs must stay in chain order.
// A new control has to be linked between its two neighbours here.
void TForm6::setTabOrderChain() {
    setTabOrder(ComboBox6_SimboloD, SpinEdit6_CasasD);
    setTabOrder(SpinEdit6_CasasD, CheckBox6_OcultarD);
    setTabOrder(CheckBox6_OcultarD, ComboBox6_SimboloA);
    setTabOrder(ComboBox6_SimboloA, ComboBox6_Agrupamento);
    setTabOrder(ComboBox6_Agrupamento, ComboBox6_Zero);
    setTabOrder(ComboBox6_Zero, Button6_Salvar);
    setTabOrder(Button6_Salvar, Button6_NSalvar);
}

void TForm6::connectHandlers() {
    // editTextChanged comes from typing, from picking an item and from setEditText alike, hence
    // the test of programChange_, which lets only the user's edits through.
    connect(ComboBox6_SimboloD, &QComboBox::editTextChanged, this, [this] {
        if (!programChange_) ComboBox6_SimboloDChange();
    });
    connect(ComboBox6_SimboloA, &QComboBox::editTextChanged, this, [this] {
        if (!programChange_) ComboBox6_SimboloAChange();
    });
    OnFocusExit(ComboBox6_SimboloD, [this] { ComboBox6_SimboloDExit(); });
    OnFocusExit(ComboBox6_SimboloA, [this] { ComboBox6_SimboloAExit(); });
    OnFocusExit(ComboBox6_Agrupamento, [this] { ComboBox6_AgrupamentoExit(); });
    // Emitted once the spin edit has put its typed text back within 1 to 7.
    connect(SpinEdit6_CasasD, &QSpinBox::editingFinished, this, &TForm6::SpinEdit6_CasasDExit);
    connect(Button6_Salvar, &QPushButton::clicked, this, &TForm6::Button6_SalvarClick);
    connect(Button6_NSalvar, &QPushButton::clicked, this, &TForm6::Button6_NSalvarClick);
}

// The language comes first so that texts_ is filled before any message can need it.
void TForm6::FormCreate() {
    PTraduzir(i18n::ReadLanguageByRuleA());
    const settings::SettingsDialogFields fields =
        settings::SettingsFieldsFromConfig(base::ReadLinesFileByLinkRule(engine::ConfigFile()));
    showSymbol(ComboBox6_SimboloD, fields.decimalSymbol);
    // Called directly, as no focus has left the box yet: it corrects the loaded symbol and redraws
    // the leading-zero items with it. The example it refreshes still mixes in starting values of
    // the later controls, which is why refreshExample runs again at the end.
    ComboBox6_SimboloDExit();
    SpinEdit6_CasasD->setValue(fields.decimalPlaces);
    CheckBox6_OcultarD->setChecked(fields.hideEmptyDecimals);
    showSymbol(ComboBox6_SimboloA, fields.groupingSymbol);
    ComboBox6_Agrupamento->setCurrentIndex(fields.groupingPattern);
    ComboBox6_Zero->setCurrentIndex(fields.leadingZero);
    refreshExample();
}

// An unknown code changes nothing: captions and texts_ stay as they were. texts_ is kept because
// the symbol checks and saving take their messages from it later.
void TForm6::PTraduzir(const std::string& code) {
    const auto language = i18n::LanguageFromCode(code);
    if (!language) return;
    texts_ = settings::SettingsDialogTextsOf(*language);
    PageControl6_Configuracoes->setTabText(0, QtFromCp1252(texts_.TabSheet6_Numerica));
    GroupBox6_Exemplo->setTitle(QtFromCp1252(texts_.GroupBox6_Exemplo));
    Label6_Positivo->setText(QtFromCp1252(texts_.Label6_Positivo));
    Label6_Negativo->setText(QtFromCp1252(texts_.Label6_Negativo));
    Label6_SimboloD->setText(QtFromCp1252(texts_.Label6_SimboloD));
    Label6_CasasD->setText(QtFromCp1252(texts_.Label6_CasasD));
    CheckBox6_OcultarD->setText(QtFromCp1252(texts_.CheckBox6_OcultarD));
    Label6_SimboloA->setText(QtFromCp1252(texts_.Label6_SimboloA));
    Label6_Agrupamento->setText(QtFromCp1252(texts_.Label6_Agrupamento));
    Label6_Zero->setText(QtFromCp1252(texts_.Label6_Zero));
    Button6_Salvar->setText(QtFromCp1252(texts_.Button6_Salvar));
    Button6_NSalvar->setText(QtFromCp1252(texts_.Button6_NSalvar));
    // Must follow the caption changes above, since the accessible names are copied from the label
    // texts as they stand at this moment.
    NameFieldsByLabels({{Label6_Positivo, Edit6_Positivo},
                        {Label6_Negativo, Edit6_Negativo},
                        {Label6_SimboloD, ComboBox6_SimboloD},
                        {Label6_CasasD, SpinEdit6_CasasD},
                        {Label6_SimboloA, ComboBox6_SimboloA},
                        {Label6_Agrupamento, ComboBox6_Agrupamento},
                        {Label6_Zero, ComboBox6_Zero}});
    // Adds the names of the buttons and the check box, which have no label of their own.
    NameFromCaptions(this);
}

// The edited symbol is passed first and the other one second; ComboBox6_SimboloAChange passes them
// the other way round.
void TForm6::ComboBox6_SimboloDChange() {
    const settings::SettingsDialogFields shown = fieldsShown();
    showMessages(settings::SymbolChangeMessages(shown.decimalSymbol, shown.groupingSymbol, texts_));
}

void TForm6::ComboBox6_SimboloAChange() {
    const settings::SettingsDialogFields shown = fieldsShown();
    showMessages(settings::SymbolChangeMessages(shown.groupingSymbol, shown.decimalSymbol, texts_));
}

// The corrected symbol goes back into the box before the example is refreshed, because
// refreshExample reads the box and not the local variable.
void TForm6::ComboBox6_SimboloDExit() {
    const std::string symbol = settings::CorrectedDecimalSymbol(fieldsShown().decimalSymbol);
    showSymbol(ComboBox6_SimboloD, symbol);
    showItems(ComboBox6_Zero, settings::LeadingZeroItems(symbol));
    refreshExample();
}

// Same steps as for the decimal symbol, but the texts redrawn are those of the grouping patterns.
void TForm6::ComboBox6_SimboloAExit() {
    const std::string symbol = settings::CorrectedGroupingSymbol(fieldsShown().groupingSymbol);
    showSymbol(ComboBox6_SimboloA, symbol);
    showItems(ComboBox6_Agrupamento, settings::GroupingPatternItems(symbol));
    refreshExample();
}

void TForm6::ComboBox6_AgrupamentoExit() { refreshExample(); }

void TForm6::SpinEdit6_CasasDExit() { refreshExample(); }

void TForm6::Button6_SalvarClick() {
    const settings::SettingsSave decision = settings::DecideSettingsSave(fieldsShown(), texts_);
    // A refusal leaves the outcome at 0, so the dialog stays open with the user's entries.
    // Otherwise the decision holds the finished line to write.
    if (const auto* refused = std::get_if<settings::SettingsSaveRefused>(&decision)) {
        ShowMessage(this, refused->message);
        return;
    }
    RunGuarded(this, [&] {
        settings::WriteNumberFormatLine(engine::ConfigFile(), std::get<std::string>(decision));
        // Set only after the write: if writing throws, this is skipped and the outcome still reads
        // as undecided.
        SettingsDialogOutcome_ = 1;
    });
}

void TForm6::Button6_NSalvarClick() { SettingsDialogOutcome_ = 2; }

// Symbols are read from the text, not from the index, since they may be typed or set by
// showSymbol. A cleared box gives no symbol, so users of the result must cope with an empty one.
settings::SettingsDialogFields TForm6::fieldsShown() const {
    settings::SettingsDialogFields fields;
    fields.decimalSymbol = Cp1252FromQt(ComboBox6_SimboloD->currentText());
    fields.decimalPlaces = SpinEdit6_CasasD->value();
    fields.hideEmptyDecimals = CheckBox6_OcultarD->isChecked();
    fields.groupingSymbol = Cp1252FromQt(ComboBox6_SimboloA->currentText());
    fields.groupingPattern = ComboBox6_Agrupamento->currentIndex();
    fields.leadingZero = ComboBox6_Zero->currentIndex();
    return fields;
}

// setEditText emits its signal before it returns, so the flag need only be up around that call. It
// alters the text but leaves the box's current index alone.
void TForm6::showSymbol(QComboBox* box, const std::string& symbol) {
    programChange_ = true;
    box->setEditText(QtFromCp1252(symbol));
    programChange_ = false;
}

// Renames items in place instead of refilling the list, so the selected index survives: pattern 1
// stays selected when its symbol changes. Stops at the shorter of the two lists.
void TForm6::showItems(QComboBox* box, const std::vector<std::string>& items) {
    for (int i = 0; i < box->count() && i < static_cast<int>(items.size()); ++i) {
        box->setItemText(i, QtFromCp1252(items[static_cast<std::size_t>(i)]));
    }
}

void TForm6::showMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) ShowMessage(this, message);
}

void TForm6::refreshExample() {
    const settings::SettingsDialogFields f = fieldsShown();
    // FormatNum takes the grouping symbol before the decimal one. Both are strings, so swapping
    // them would still compile.
    const auto example = [&f](double value) {
        return QtFromCp1252(engine::FormatNum(f.groupingSymbol, f.decimalSymbol, value, f.groupingPattern,
                                              f.decimalPlaces, f.leadingZero, f.hideEmptyDecimals));
    };
    Edit6_Positivo->setText(example(SampleValue));
    Edit6_Negativo->setText(example(-SampleValue));
}

}  // namespace zelmora::ui
