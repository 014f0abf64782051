/*
 * Turns the values of the dialog's controls into exercise options, those into exercises, and the
 * exercises into PDF files, quiz questions or a document for the caller to open. Options() is the
 * common reading of the controls. The sheet, quiz and document buttons get their exercises from
 * chosenExercises(), which either parses the typed radicands or draws new ones and reports a
 * problem itself; the class set draws its own and uses no typed list. Controls must exist before
 * signals are connected and before the radicand places limit is first shown, which fixes the order
 * in the constructor.
 */
#include "ui/print/ExerciseSheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <random>

#include "base/SameFile.h"
#include "engine/ConfigLines.h"
#include "exercises/ClassSetTexts.h"
#include "exercises/ExerciseSheet.h"
#include "exercises/ExerciseSheetTexts.h"
#include "exercises/GivenRadicands.h"
#include "exercises/RadicandPlaces.h"
#include "i18n/Catalogue.h"
#include "i18n/FileClashTexts.h"
#include "i18n/PaperTexts.h"
#include "i18n/PrintTexts.h"
#include "i18n/QuizTexts.h"
#include "pages/ClassSetPages.h"
#include "pages/ExercisePages.h"
#include "pages/PdfFile.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/FileClashBox.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"
#include "ui/print/PaperChoice.h"
#include "ui/print/PrintDialogs.h"
#include "ui/print/QuizSaveCommand.h"

namespace zelmora::ui {
namespace {

// The range is set before the value because a spin box clamps to the range it has: with Qt's
// default of 0 to 99, a starting value of -1 would turn into 0 and stay there.
QSpinBox* spinBox(QWidget* parent, const char* name, int low, int high, int value) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

// Up to 19 digits always fit the 64 bits of a seed.
std::uint64_t freshSeed() {
    // Two 32-bit draws make the upper and lower halves of 64 bits. The remainder cuts the 20-digit
    // values: 18446744073709551615 becomes 8446744073709551615, which has 19 digits and so passes
    // the seed field's validator.
    std::random_device device;
    return ((static_cast<std::uint64_t>(device()) << 32) | device()) % 10'000'000'000'000'000'000ULL;
}

}  // namespace

ExerciseSheetDialog::ExerciseSheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExerciseSheetDialog"));
    // Has to come first: until then the control pointers used by the connections below are null.
    createControls();
    connect(Button_GravarPDF, &QPushButton::clicked, this, &ExerciseSheetDialog::Button_GravarPDFClick);
    connect(Button_AbrirDocumento, &QPushButton::clicked, this, &ExerciseSheetDialog::Button_AbrirDocumentoClick);
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    // The pair range and the root's places are what the limit is recalculated for. The radicand
    // places box itself is not connected, so lowering its value from within the slot does not call
    // the slot again.
    connect(SpinBox_ParesDe, &QSpinBox::valueChanged, this, &ExerciseSheetDialog::showRadicandPlacesLimit);
    connect(SpinBox_ParesAte, &QSpinBox::valueChanged, this, &ExerciseSheetDialog::showRadicandPlacesLimit);
    connect(SpinBox_CasasRaiz, &QSpinBox::valueChanged, this, &ExerciseSheetDialog::showRadicandPlacesLimit);
    connect(Button_GravarQuiz, &QPushButton::clicked, this, &ExerciseSheetDialog::Button_GravarQuizClick);
    connect(Button_GravarTurma, &QPushButton::clicked, this, &ExerciseSheetDialog::Button_GravarTurmaClick);
    // The starting values were set before the connections existed, so no signal has brought the
    // maximum and its note up to date yet.
    showRadicandPlacesLimit();
}

// Works out how many radicand places the other choices leave room for and puts the result into the
// box's maximum, the label beside it and the box's accessible description.
void ExerciseSheetDialog::showRadicandPlacesLimit() {
    exercises::ExerciseOptions options = Options();
    // The limit is asked for with no places chosen, so that the box's present value cannot
    // influence its own maximum.
    options.radicandPlaces = 0;
    const exercises::RadicandPlacesLimit limit = exercises::MostRadicandPlaces(options);
    // Qt lowers the value along with the maximum: with 6 chosen and a new maximum of 4, the box
    // then holds 4. A later, higher maximum does not bring the 6 back.
    SpinBox_CasasRadicando->setMaximum(limit.most);
    const QString note = QtFromCp1252(exercises::RadicandPlacesNote(limit));
    Label_LimiteCasasRadicando->setText(note);
    // The label is a separate widget, so the note is repeated on the box for a screen reader that
    // has the focus there.
    SpinBox_CasasRadicando->setAccessibleDescription(note);
}

// Makes the controls and lays them out, with their texts in the language in force. The texts are
// read once, at construction, so a dialog already open keeps its language.
void ExerciseSheetDialog::createControls() {
    const i18n::PrintTexts t = i18n::PrintTextsInForce();
    const auto text = [](const std::string& cp1252) { return QtFromCp1252(cp1252); };
    QString title = text(t.MI_FolhaExercicios);
    // The menu item's caption serves as the title, without the dots that announce a dialog.
    setWindowTitle(title.remove(QStringLiteral("...")));

    SpinBox_Quantidade = spinBox(this, "SpinBox_Quantidade", 1, exercises::MaxExercises, 10);
    SpinBox_ParesDe = spinBox(this, "SpinBox_ParesDe", 1, exercises::MaxPairs, 1);
    SpinBox_ParesAte = spinBox(this, "SpinBox_ParesAte", 1, exercises::MaxPairs, 2);
    SpinBox_CasasRadicando = spinBox(this, "SpinBox_CasasRadicando", 0, exercises::MaxRadicandPlaces, 0);
    ComboBox_Quadrados = Named(new QComboBox(this), "ComboBox_Quadrados");
    // The order matters: Options() casts the index of the chosen entry straight to PerfectSquares.
    ComboBox_Quadrados->addItems({text(t.QuadradosNenhum), text(t.QuadradosAlguns), text(t.QuadradosTodos)});
    // Below 0 stands for the number format's places; 0 asks for the integer root and remainder.
    SpinBox_CasasRaiz = spinBox(this, "SpinBox_CasasRaiz", -1, exercises::MaxRootPlaces, -1);
    // Qt shows this text in place of the number when the box stands at its minimum, here -1.
    // Changing the minimum would therefore change which value the text stands for.
    SpinBox_CasasRaiz->setSpecialValueText(text(t.CasasRaizDoFormato));
    Edit_Titulo = Named(new QLineEdit(this), "Edit_Titulo");
    Edit_Semente = Named(new QLineEdit(QString::number(freshSeed()), this), "Edit_Semente");
    // Even nineteen nines stay below 18446744073709551615, the largest 64-bit value, so whatever
    // the validator lets in converts without overflow. It also keeps out signs and spaces. While
    // the field is being edited it can still be empty.
    Edit_Semente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), Edit_Semente));
    const exercises::ExerciseSheetTexts s = exercises::ExerciseSheetTextsOf(i18n::LanguageOfTextsInForce());
    CheckBox_MostrarPares = Named(new QCheckBox(text(s.CheckBox_MostrarPares), this), "CheckBox_MostrarPares");
    Memo_Radicandos = Named(new QPlainTextEdit(this), "Memo_Radicandos");
    Memo_Radicandos->setToolTip(text(s.Tip_Radicandos));
    // Tab moves on to the next control instead of putting a tab character into the list.
    Memo_Radicandos->setTabChangesFocus(true);
    Memo_Radicandos->setFixedHeight(Memo_Radicandos->fontMetrics().lineSpacing() * 4);

    // The inner layouts are made without a parent; adding them to the form, or to the outer layout
    // at the end, hands over their ownership.
    auto* pairs = new QHBoxLayout;
    pairs->addWidget(SpinBox_ParesDe);
    pairs->addWidget(new QLabel(text(t.Label_ParesAte), this));
    pairs->addWidget(SpinBox_ParesAte);
    pairs->addStretch();
    auto* form = new QFormLayout;
    form->addRow(text(t.Label_Quantidade), SpinBox_Quantidade);
    form->addRow(text(t.Label_Pares), pairs);
    // Starts empty. showRadicandPlacesLimit() writes into it, so it must be made before the first
    // call.
    Label_LimiteCasasRadicando = Named(new QLabel(this), "Label_LimiteCasasRadicando");
    auto* radicandPlaces = new QHBoxLayout;
    radicandPlaces->addWidget(SpinBox_CasasRadicando);
    radicandPlaces->addWidget(Label_LimiteCasasRadicando);
    radicandPlaces->addStretch();
    form->addRow(text(t.Label_CasasRadicando), radicandPlaces);
    form->addRow(text(t.Label_Quadrados), ComboBox_Quadrados);
    form->addRow(text(t.Label_CasasRaiz), SpinBox_CasasRaiz);
    form->addRow(text(t.Label_Titulo), Edit_Titulo);
    form->addRow(text(t.Label_Semente), Edit_Semente);
    form->addRow(QString(), CheckBox_MostrarPares);
    form->addRow(text(s.Label_Radicandos), Memo_Radicandos);
    const exercises::ClassSetTexts c = exercises::ClassSetTextsOf(i18n::LanguageOfTextsInForce());
    // The class list is read only by the class set button; the other buttons ignore what stands
    // here.
    Memo_ListaTurma = Named(new QPlainTextEdit(this), "Memo_ListaTurma");
    Memo_ListaTurma->setToolTip(text(c.Tip_ListaTurma));
    Memo_ListaTurma->setTabChangesFocus(true);
    Memo_ListaTurma->setFixedHeight(Memo_ListaTurma->fontMetrics().lineSpacing() * 4);
    form->addRow(text(c.Label_ListaTurma), Memo_ListaTurma);
    // The paper of both PDF files, shared with File > Paper.
    ComboBox_Papel = NewPaperBox(this);
    form->addRow(text(i18n::PaperTextsInForce().Label_Papel), ComboBox_Papel);

    Button_GravarPDF = Named(new QPushButton(text(t.Button_GravarPDF), this), "Button_GravarPDF");
    Button_AbrirDocumento = Named(new QPushButton(text(t.Button_AbrirDocumento), this), "Button_AbrirDocumento");
    Button_Fechar = Named(new QPushButton(text(t.Button_Fechar), this), "Button_Fechar");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_GravarPDF);
    buttons->addWidget(Button_AbrirDocumento);
    // Quiz questions for learning platforms.
    const i18n::QuizTexts quiz = i18n::QuizTextsInForce();
    Button_GravarQuiz = Named(new QPushButton(text(quiz.Button_GravarQuiz), this), "Button_GravarQuiz");
    CheckBox_QuizArredondada =
        Named(new QCheckBox(text(quiz.CheckBox_QuizArredondada), this), "CheckBox_QuizArredondada");
    CheckBox_QuizCloze = Named(new QCheckBox(text(quiz.CheckBox_QuizCloze), this), "CheckBox_QuizCloze");
    auto* quizChoices = new QHBoxLayout;
    quizChoices->addWidget(CheckBox_QuizArredondada);
    quizChoices->addWidget(CheckBox_QuizCloze);
    quizChoices->addStretch();
    buttons->addWidget(Button_GravarQuiz);
    Button_GravarTurma = Named(new QPushButton(text(c.Button_GravarTurma), this), "Button_GravarTurma");
    buttons->addWidget(Button_GravarTurma);
    buttons->addStretch();
    buttons->addWidget(Button_Fechar);
    // Given the dialog as its parent, this layout becomes the dialog's own and places all the
    // controls.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(quizChoices);
    layout->addLayout(buttons);
}

// Reads the controls anew at each call and keeps nothing, so two calls agree only as long as no
// control changes in between.
exercises::ExerciseOptions ExerciseSheetDialog::Options() const {
    exercises::ExerciseOptions options;
    options.count = SpinBox_Quantidade->value();
    options.minPairs = SpinBox_ParesDe->value();
    options.maxPairs = SpinBox_ParesAte->value();
    options.radicandPlaces = SpinBox_CasasRadicando->value();
    // A combo box without a selection has the index -1, which is raised to 0, the first entry.
    options.perfect = static_cast<exercises::PerfectSquares>(std::max(0, ComboBox_Quadrados->currentIndex()));
    // At -1 rootPlaces is left as the options start out, which means the number format's places.
    // The test must let 0 through, since 0 is a request of its own: the integer root with its
    // remainder.
    if (SpinBox_CasasRaiz->value() >= 0) options.rootPlaces = SpinBox_CasasRaiz->value();
    options.title = Cp1252FromQt(Edit_Titulo->text());
    options.seed = Edit_Semente->text().toULongLong();  // empty reads as seed 0
    options.showPairs = CheckBox_MostrarPares->isChecked();
    // A list of blanks or line breaks alone counts as no list, and the exercises are then drawn.
    options.givenRadicands = !Memo_Radicandos->toPlainText().trimmed().isEmpty();
    options.layout = layout_;
    // Neither pair box limits the other, so they can hold 5 and 2. Callers get the reduced
    // options, which can therefore differ from what the controls show.
    return exercises::Reduced(options);
}

// With the suffix "-key", both "class7.pdf" and "class7" give "class7-key.pdf". The extension is
// compared with its letter case, so "class7.PDF" keeps its ending and gives "class7.PDF-key.pdf".
std::string ExerciseSheetDialog::KeyPathFor(const std::string& sheetPath, const std::string& keySuffix) {
    const std::string extension = ".pdf";
    // The length test guards the subtraction after it, which would wrap around for a path shorter
    // than the extension.
    const bool hasExtension = sheetPath.size() >= extension.size() &&
                              sheetPath.compare(sheetPath.size() - extension.size(), extension.size(), extension) == 0;
    return (hasExtension ? sheetPath.substr(0, sheetPath.size() - extension.size()) : sheetPath) + keySuffix +
           extension;
}

// Asks for the exercises before the file name, so that a faulty list is reported before the user
// has to choose a place. One path is chosen, and the key's path is derived from it. Leaving at any
// step before the first WritePdf writes no file.
void ExerciseSheetDialog::Button_GravarPDFClick() {
    RunGuarded(this, [this] {
        const i18n::PrintTexts texts = i18n::PrintTextsInForce();
        const auto chosen = chosenExercises();
        if (!chosen) return;
        const auto sheetPath = ChoosePdfToSave(this, "SaveDialog_Exercicios", texts.SheetSaveTitle);
        if (!sheetPath) return;
        const std::string keyPath = KeyPathFor(*sheetPath, texts.KeySuffix);
        // A key named as a link to the sheet would leave only the key, which could be handed out.
        const bool keyOverSheet = base::FirstFileClash({{"sheet", *sheetPath}, {"key", keyPath}}).has_value();
        if (RefusedAsFileClash(this, keyOverSheet, i18n::FileClashTextsInForce().KeyOverSheet)) return;
        const exercises::ExerciseOptions options = Options();
        exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(options, *chosen);
        // options.title has been through code page 1252, which lacks many characters. The sheet
        // gets the field's text again as UTF-8, so that those are not lost.
        sheet.titleUtf8 = Edit_Titulo->text().toStdString();
        const i18n::Language language = i18n::LanguageOfTextsInForce();
        const exercises::ExerciseSheetTexts sheetTexts = exercises::ExerciseSheetTextsOf(language);
        // Both files are painted from the same sheet object, so the answers belong to the
        // questions. The student sheet is written first; if writing the key then fails, the sheet
        // is already there.
        pages::WritePdf(
            *sheetPath, texts.SheetHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintStudentSheet(device, sheet, texts, sheetTexts); },
            pages::PdfDate::Fixed, PaperOfBox(*ComboBox_Papel));
        pages::WritePdf(
            keyPath, texts.KeyHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintAnswerKey(device, sheet, texts); },
            pages::PdfDate::Fixed, PaperOfBox(*ComboBox_Papel));
        ShowMessage(this, exercises::SheetsWrittenMessage(*sheetPath, keyPath, language));
    });
}

// The exercises are stored before done() ends exec(), because the caller fetches them through
// Exercises() afterwards. The result 2 differs from QDialog's 0 for rejected and 1 for accepted,
// so closing the dialog is not mistaken for this choice. With no valid exercises the dialog stays
// open.
void ExerciseSheetDialog::Button_AbrirDocumentoClick() {
    auto chosen = chosenExercises();
    if (!chosen) return;
    exercises_ = std::move(*chosen);
    done(OpenAsDocument);
}

// Typed radicands take precedence over drawing. On a problem the error box is shown here and the
// focus moves to the control at fault, so callers need only leave on nullopt.
std::optional<std::vector<exercises::Exercise>> ExerciseSheetDialog::chosenExercises() {
    if (!Options().givenRadicands) {
        // The places are checked for drawn exercises alone; typed radicands bring their own digits
        // and are judged by the parser.
        if (const std::string problem = exercises::RadicandPlacesProblem(Options()); !problem.empty()) {
            ShowErrorBox(this, QtFromCp1252(problem));
            SpinBox_CasasRadicando->setFocus();
            return std::nullopt;
        }
        return exercises::GenerateExercises(Options());
    }
    // Read at each call, so the list is parsed with the decimal symbol now in force, and the
    // message about a bad entry is given the same one.
    const char decimalSymbol = engine::FormatInForce().DecimalSymbol;
    exercises::RadicandList list =
        exercises::ParseRadicandList(Cp1252FromQt(Memo_Radicandos->toPlainText()), decimalSymbol);
    // The list is local and not used again, so its exercises are moved out. Without std::move they
    // would be copied, since a member of a local is not moved implicitly.
    if (list.problem == exercises::RadicandListProblem::None) return std::move(list.exercises);
    ShowErrorBox(this,
                 QtFromCp1252(exercises::RadicandListMessage(list, decimalSymbol, i18n::LanguageOfTextsInForce())));
    Memo_Radicandos->setFocus();
    return std::nullopt;
}

// Typed radicands count here as they do for the sheet. The two check boxes are read at the click
// and passed beside the options, because Options() does not carry them.
void ExerciseSheetDialog::Button_GravarQuizClick() {
    const auto chosen = chosenExercises();
    if (!chosen) return;
    SaveQuizWithDialog(this, Options(), *chosen, {CheckBox_QuizArredondada->isChecked()},
                       CheckBox_QuizCloze->isChecked());
}

// The class set draws each pupil's exercises, so the list of radicands does not take part.
void ExerciseSheetDialog::Button_GravarTurmaClick() {
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    // The checks run in a fixed order and the first problem found is the one shown: the class
    // list, then the radicand places, then the draw itself.
    const exercises::ClassList list = exercises::ParseClassList(Cp1252FromQt(Memo_ListaTurma->toPlainText()));
    std::string problem = exercises::ClassListMessage(list, language);
    exercises::ExerciseOptions options = Options();
    // Options() sets this as soon as the radicand list holds text, so it is cleared for a set that
    // is drawn in any case.
    options.givenRadicands = false;
    if (problem.empty()) problem = exercises::RadicandPlacesProblem(options);
    // Drawing waits until both checks have passed. Otherwise an empty set stands in, which goes no
    // further because the problem ends the click below.
    const exercises::ClassSet set =
        problem.empty() ? exercises::DrawClassSet(options, list.names) : exercises::ClassSet{};
    // A draw can also come back incomplete; the message then gets the number of names, for example
    // 30 for a class of thirty.
    if (problem.empty() && !set.complete) problem = exercises::TooFewSetsMessage(list.names.size(), language);
    if (!problem.empty()) {
        ShowErrorBox(this, QtFromCp1252(problem));
        Memo_ListaTurma->setFocus();
        return;
    }
    RunGuarded(this, [this, &set] { writeClassSet(set); });
}

// Expects a complete set drawn from the present choices. The drawing is done before this call, so
// the user is asked for a path only when there is something to write.
void ExerciseSheetDialog::writeClassSet(const exercises::ClassSet& set) {
    const i18n::PrintTexts texts = i18n::PrintTextsInForce();
    const auto sheetPath = ChoosePdfToSave(this, "SaveDialog_Turma", texts.SheetSaveTitle);
    if (!sheetPath) return;
    const std::string keyPath = KeyPathFor(*sheetPath, texts.KeySuffix);
    // As for a single sheet, the two paths are compared before anything is written, since the key
    // is written second and would replace the pupils' sheets.
    const bool keyOverSheet = base::FirstFileClash({{"sheet", *sheetPath}, {"key", keyPath}}).has_value();
    if (RefusedAsFileClash(this, keyOverSheet, i18n::FileClashTextsInForce().KeyOverSheet)) return;
    exercises::ExerciseOptions options = Options();
    // The options are read again, so the flag is cleared here as well to match those the set was
    // drawn with.
    options.givenRadicands = false;
    // The sheets come first because the marking table is made from the set and the finished sheets
    // together.
    const std::vector<exercises::ExerciseSheet> sheets = exercises::ClassSheets(options, set);
    const std::vector<exercises::MarkingRow> table = exercises::MarkingTable(set, sheets);
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    const exercises::ExerciseSheetTexts sheetTexts = exercises::ExerciseSheetTextsOf(language);
    const exercises::ClassSetTexts classTexts = exercises::ClassSetTextsOf(language);
    // All the pupils' sheets go into this one file. The key file is painted from the same sheets
    // and adds the table, so both follow one draw.
    pages::WritePdf(
        *sheetPath, texts.SheetHeading,
        [&](QPagedPaintDevice& device) { return pages::PaintClassSheets(device, sheets, texts, sheetTexts); },
        pages::PdfDate::Fixed, PaperOfBox(*ComboBox_Papel));
    pages::WritePdf(
        keyPath, texts.KeyHeading,
        [&](QPagedPaintDevice& device) { return pages::PaintClassKey(device, sheets, table, texts, classTexts); },
        pages::PdfDate::Fixed, PaperOfBox(*ComboBox_Papel));
    ShowMessage(this, exercises::SheetsWrittenMessage(*sheetPath, keyPath, language));
}

}  // namespace zelmora::ui
