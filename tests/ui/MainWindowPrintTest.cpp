// Printing, PDF export and exercise sheets from the main window, through the real dialogs:
// the print preview, the PDF save dialog with its question before replacing a file, and the
// exercise-sheet dialog writing its two PDF files or opening the exercises as a document.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "engine/RaizQuadrada.h"
#include "exercises/ClassSet.h"
#include "exercises/ExerciseSheet.h"

namespace zelmora::ui {
namespace {

using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// As laid out on the page; the exercise sheets' columns are read in the order they are drawn.
std::string pdfText(const std::string& path, const char* mode = "-layout") {
    // Runs pdftotext with "-" as its output, so the text comes back through the pipe. When the
    // pipe can't be opened the result is empty, and a search for expected words then fails in the
    // calling test. The path stands between single quotes in the shell command, so it must not
    // hold one itself.
    std::string text;
    FILE* pipe = popen(("pdftotext " + std::string(mode) + " '" + path + "' -").c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[4096];
    // fread doesn't end the buffer with a null, so exactly n bytes are appended; a count of 0 ends
    // the loop.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    return text;
}

// The ASSERT leaves only this helper, not the test that called it: a missing button is reported
// with its caption and nothing is clicked.
void PressButton(QWidget* modal, const char* button) {
    QAbstractButton* chosen = ButtonWithText(modal, QtFromCp1252(button));
    ASSERT_NE(chosen, nullptr) << button;
    QTest::mouseClick(chosen, Qt::LeftButton);
}

// Types the name into the save dialog and confirms; `next` answers what opens after it.
void SaveAs(QWidget* modal, const QString& path, QString* objectName, std::function<void(QWidget*)> next) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    *objectName = dialog->objectName();
    // With this suffix a test may type a bare name: "result" is later read back as result.pdf.
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("pdf"));
    // Set before Return is pressed, because the key can bring up the next box at once and its
    // handler must already be waiting.
    if (next) OnNextModal(std::move(next));
    // "fileNameEdit" is the object name inside Qt's own file dialog; a native platform dialog has
    // no such child, and the ASSERT below would stop here.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

// Adds to the shared window fixture a calculation done as a user does it: the radicand typed into
// the field, then F5.
class MainWindowPrint : public MainWindowTest {
protected:
    void Calculate(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QtFromCp1252(radicand));
        QTest::keyClick(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    }
};

TEST_F(MainWindowPrint, ExportAsPdfWritesTheResultAndAsksBeforeReplacing) {
    // Two calculations, with a new one begun between them, so that the PDF must hold the whole
    // document, blocks 1 and 2, and not just the current calculation.
    Calculate("2");
    Click("Button_Calculo_Novo");
    Calculate("39601");
    QString dialogName;
    // Collects the name of the box that follows the save dialog. Comparing the whole string proves
    // that it was the closing message and not the replace question, since result.pdf doesn't exist
    // yet.
    std::string messages;
    const auto okay = [&](QWidget* box) {
        messages += box->objectName().toStdString() + ";";
        PressButton(box, "OK");
    };
    // The handlers capture locals by reference and the checks read them straight after trigger(),
    // which relies on trigger() returning only once the dialogs are closed.
    OnNextModal([&](QWidget* modal) { SaveAs(modal, QtFromCp1252(Path("result")), &dialogName, okay); });
    Find<QAction>("MI_ExportarPDF")->trigger();
    EXPECT_EQ(dialogName, QStringLiteral("SaveDialog_PDF"));
    EXPECT_EQ(messages, "MessageBox;");
    const std::string text = pdfText(Path("result.pdf"));
    EXPECT_NE(text.find("N\u00BA[1] Extraction of square root"), std::string::npos);
    EXPECT_NE(text.find("N\u00BA[2] Extraction of square root"), std::string::npos);
    // 39601 is split into pairs from the decimal comma outwards, so its odd digit count gets a
    // leading zero: 03.96.01, then two pairs of zeros. The root is 199, as 199 x 199 = 39601.
    EXPECT_NE(text.find("03.96.01,00.00 | 199,00"), std::string::npos);

    // Declining the question leaves the file as it was.
    base::WriteFileAtomically(Path("result.pdf"), "earlier");
    std::string question;
    OnNextModal([&](QWidget* modal) {
        SaveAs(modal, QtFromCp1252(Path("result.pdf")), &dialogName, [&](QWidget* box) {
            question = box->objectName().toStdString();
            PressButton(box, "No");
        });
    });
    Find<QAction>("MI_ExportarPDF")->trigger();
    EXPECT_EQ(question, "ReplaceFileBox");
    // Compares the bytes as well as the presence of the file: a missing file gives an empty
    // optional, which also differs from "earlier".
    EXPECT_EQ(base::ReadFileBytes(Path("result.pdf")), std::optional<std::string>("earlier"));
}

// The PDF goes through the program's file writer: a pipe that no program reads at the chosen
// name is refused at once with the writer's reason, and stays a pipe.
TEST_F(MainWindowPrint, ExportAsPdfOntoAPipeNobodyReadsSaysWhy) {
    Calculate("2");
    // Nobody opens the reading end. A plain blocking open for writing would wait for a reader, so
    // a writer that did that would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(Path("pipe.pdf").c_str(), 0600), 0);
    QString dialogName;
    QString error;
    // Limits the last handler to the box of this name, since it is set while the replace question
    // is still on the screen.
    const auto isErrorBox = [](QWidget* modal) { return modal->objectName() == QStringLiteral("ErrorBox"); };
    OnNextModal([&](QWidget* modal) {
        SaveAs(modal, QtFromCp1252(Path("pipe.pdf")), &dialogName, [&](QWidget* question) {
            EXPECT_EQ(question->objectName(), QStringLiteral("ReplaceFileBox"));
            OnNextModal(
                [&](QWidget* box) {
                    error = qobject_cast<QMessageBox*>(box)->text();
                    PressButton(box, "OK");
                },
                isErrorBox);
            PressButton(question, "Yes");
        });
    });
    Find<QAction>("MI_ExportarPDF")->trigger();
    EXPECT_NE(error.toStdString().find("pipe.pdf\": it is a pipe that no program is reading"), std::string::npos)
        << error.toStdString();
    // A writer that put a new regular file in place of the name would fail here.
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.pdf")));
}

TEST_F(MainWindowPrint, PrintPreviewShowsThePagesOfTheResult) {
    // Fourteen digits make seven pairs, a worked result long enough to need a second page.
    Calculate("98765432109876");
    int pages = 0;
    OnNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr) << modal->metaObject()->className();
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        // The count is read before reject(), while the preview and its pages still exist;
        // rejecting it also ends the nested dialog so that trigger() can return.
        pages = widget->pageCount();
        preview->reject();
    });
    Find<QAction>("MI_VisualizarImpressao")->trigger();
    EXPECT_GE(pages, 2);
    EXPECT_EQ(Find<QAction>("MI_Imprimir")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

// One set of choices serves both sides of a test: Choose enters it in the dialog, and optionsOf
// turns it into the options from which the expected exercises are drawn.
struct DialogChoices {
    // perfect is at once the index in the combo box and the value of the PerfectSquares enum. A
    // negative rootPlaces means that no number of root places is given.
    int count, minPairs, maxPairs, places, perfect, rootPlaces;
    const char* seed;
};

void Choose(QWidget* dialog, const DialogChoices& c) {
    dialog->findChild<QSpinBox*>(QStringLiteral("SpinBox_Quantidade"))->setValue(c.count);
    dialog->findChild<QSpinBox*>(QStringLiteral("SpinBox_ParesDe"))->setValue(c.minPairs);
    dialog->findChild<QSpinBox*>(QStringLiteral("SpinBox_ParesAte"))->setValue(c.maxPairs);
    dialog->findChild<QSpinBox*>(QStringLiteral("SpinBox_CasasRadicando"))->setValue(c.places);
    dialog->findChild<QComboBox*>(QStringLiteral("ComboBox_Quadrados"))->setCurrentIndex(c.perfect);
    dialog->findChild<QSpinBox*>(QStringLiteral("SpinBox_CasasRaiz"))->setValue(c.rootPlaces);
    auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("Edit_Titulo"));
    // The same title is set in optionsOf and searched for in the PDFs, so these places must change
    // together.
    title->setText(QStringLiteral("Class 7b, 15 December"));
    auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("Edit_Semente"));
    // The dialog opens with a seed already filled in; selecting it makes the typed digits replace
    // it instead of being added to it.
    seed->selectAll();
    QTest::keyClicks(seed, QString::fromLatin1(c.seed));
}

exercises::ExerciseOptions optionsOf(const DialogChoices& c) {
    exercises::ExerciseOptions o;
    o.count = c.count;
    o.minPairs = c.minPairs;
    o.maxPairs = c.maxPairs;
    o.radicandPlaces = c.places;
    // Holds only while the entries of ComboBox_Quadrados stand in the order of the enum's values.
    o.perfect = static_cast<exercises::PerfectSquares>(c.perfect);
    if (c.rootPlaces >= 0) o.rootPlaces = c.rootPlaces;
    o.title = "Class 7b, 15 December";
    // std::stoull throws when the text doesn't begin with a number, so the seeds in the tests have
    // to be decimal digits.
    o.seed = std::stoull(c.seed);
    return o;
}

TEST_F(MainWindowPrint, ExerciseSheetDialogWritesTheSheetAndItsKey) {
    // Six exercises of one to three pairs, two radicand places, entry 1 of the squares list, three
    // root places and seed 4242.
    const DialogChoices choices{6, 1, 3, 2, 1, 3, "4242"};
    QString dialogName, message;
    bool seedWasFilled = false;
    OnNextModal([&](QWidget* dialog) {
        // Must be read before Choose overwrites the field with the test's seed.
        seedWasFilled = !dialog->findChild<QLineEdit*>(QStringLiteral("Edit_Semente"))->text().isEmpty();
        Choose(dialog, choices);
        OnNextModal([&](QWidget* modal) {
            SaveAs(modal, QtFromCp1252(Path("class7b")), &dialogName, [&](QWidget* box) {
                if (auto* messageBox = qobject_cast<QMessageBox*>(box)) message = messageBox->text();
                PressButton(box, "OK");
            });
        });
        // Comes back only after the save dialog and the message box are answered by the handlers
        // set above. The exercise dialog is still open then and needs its own Close, or trigger()
        // would not return.
        PressButton(dialog, "Write sheet and key...");
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    EXPECT_TRUE(seedWasFilled);
    EXPECT_EQ(dialogName, QStringLiteral("SaveDialog_Exercicios"));

    // The expected sheet is drawn afresh from the same options and seed, so the test depends on
    // equal seeds giving equal exercises.
    const exercises::ExerciseOptions o = optionsOf(choices);
    const exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(o, exercises::GenerateExercises(o));
    // The message names both files.
    EXPECT_TRUE(message.contains(QtFromCp1252(Path("class7b.pdf")))) << message.toStdString();
    EXPECT_TRUE(message.contains(QtFromCp1252(Path("class7b-key.pdf")))) << message.toStdString();
    const std::string sheetText = pdfText(Path("class7b.pdf"), "-raw");
    const std::string keyText = pdfText(Path("class7b-key.pdf"), "-raw");
    for (const exercises::SheetEntry& entry : sheet.entries) {
        EXPECT_NE(sheetText.find(entry.plainRadicand), std::string::npos) << entry.plainRadicand;
        // The worksheet's head line, " 03.96.01,00.00 | 199,00", read without its blanks.
        std::string head = base::Utf8FromCp1252(entry.worksheet.front());
        // Blanks are taken out of both sides because pdftotext sets them by the gaps on the page:
        // " 03.96.01,00.00 | 199,00" becomes "03.96.01,00.00|199,00".
        std::erase(head, ' ');
        std::string key = keyText;
        std::erase(key, ' ');
        EXPECT_NE(key.find(head), std::string::npos) << head;
    }
    EXPECT_NE(sheetText.find("Class 7b, 15 December"), std::string::npos);
}

TEST_F(MainWindowPrint, ClassListGivesOneSheetAPupilAndTheMarkingTable) {
    const DialogChoices choices{3, 1, 2, 0, 0, 0, "31"};
    QString dialogName;
    OnNextModal([&](QWidget* dialog) {
        Choose(dialog, choices);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo_ListaTurma"))
            ->setPlainText(QStringLiteral("Ana\nBruno\n"));
        OnNextModal([&](QWidget* modal) {
            SaveAs(modal, QtFromCp1252(Path("class")), &dialogName, [&](QWidget* box) { PressButton(box, "OK"); });
        });
        PressButton(dialog, "Save class set as PDF...");
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    EXPECT_EQ(dialogName, QStringLiteral("SaveDialog_Turma"));
    // Draws the same class again from the options and names, to know which radicands each pupil's
    // sheet must show.
    const exercises::ClassSet set = exercises::DrawClassSet(optionsOf(choices), {"Ana", "Bruno"});
    const std::string sheetText = pdfText(Path("class.pdf"), "-raw");
    const std::string keyText = pdfText(Path("class-key.pdf"), "-raw");
    EXPECT_NE(sheetText.find("Class 7b, 15 December: Ana"), std::string::npos);
    EXPECT_NE(sheetText.find("Class 7b, 15 December: Bruno"), std::string::npos);
    EXPECT_NE(keyText.find("Marking table"), std::string::npos);
    for (const exercises::PupilSet& pupil : set.pupils)
        for (const exercises::Exercise& exercise : pupil.exercises)
            EXPECT_NE(sheetText.find(base::Utf8FromCp1252(exercises::PlainRadicand(exercise))), std::string::npos)
                << pupil.name << " " << exercise.digits;
}

TEST_F(MainWindowPrint, AllSquaresWithAnOddNumberOfPlacesAreRefusedWithASentence) {
    QString error;
    OnNextModal([&](QWidget* dialog) {
        // One radicand place with every radicand a perfect square can't be met: squaring doubles
        // the decimal places, as 0,5 gives 0,25.
        Choose(dialog, DialogChoices{4, 1, 2, 1, 2, -1, "5"});
        OnNextModal([&](QWidget* box) {
            // If a save dialog opened instead of the refusal, the cast would give null, error
            // would stay empty and the check at the end would fail.
            if (auto* messageBox = qobject_cast<QMessageBox*>(box)) error = messageBox->text();
            PressButton(box, "OK");
        });
        PressButton(dialog, "Write sheet and key...");
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Radicand places: 1 asked with every radicand a perfect square")))
        << error.toStdString();
}

TEST_F(MainWindowPrint, GivenRadicandsReplaceTheDrawAndABadListIsRefused) {
    QString dialogName, error;
    OnNextModal([&](QWidget* dialog) {
        auto* list = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Radicandos"));
        // Line break and semicolon both separate entries while the comma is the decimal symbol, so
        // this reads as 39601, 2,25 and x7, and only x7 is wrong.
        list->setPlainText(QStringLiteral("39601\n2,25;x7"));
        OnNextModal([&](QWidget* box) {
            if (auto* messageBox = qobject_cast<QMessageBox*>(box)) error = messageBox->text();
            PressButton(box, "OK");
        });
        PressButton(dialog, "Write sheet and key...");
        // The dialog stays open after the refusal, so the list is corrected in place and the same
        // button is pressed again.
        list->setPlainText(QStringLiteral("39601\n2,25"));
        // Makes the pupils' sheet print the radicands split into pairs, which the two searches in
        // sheetText expect.
        dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox_MostrarPares"))->setChecked(true);
        OnNextModal([&](QWidget* modal) {
            SaveAs(modal, QtFromCp1252(Path("given")), &dialogName, [](QWidget* box) { PressButton(box, "OK"); });
        });
        PressButton(dialog, "Write sheet and key...");
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    EXPECT_TRUE(error.contains(QStringLiteral("\"x7\""))) << error.toStdString();
    const std::string sheetText = pdfText(Path("given.pdf"), "-raw");
    EXPECT_NE(sheetText.find("1. 03.96.01,00.00"), std::string::npos) << sheetText;
    EXPECT_NE(sheetText.find("2. 02,25.00"), std::string::npos) << sheetText;
    // The key works 2,25 exactly: the perfect square stops after its typed pairs.
    std::string key = pdfText(Path("given-key.pdf"), "-raw");
    std::erase(key, ' ');
    // 1,5 x 1,5 = 2,25, so the head line ends at the pair 25, whereas the sheet prints the same
    // radicand as 02,25.00.
    EXPECT_NE(key.find("02,25|1,5"), std::string::npos) << key;
}

// Runs of blanks made one, as pdftotext spaces the cells of a drawn grid by their gaps.
std::string singleBlanks(const std::string& text) {
    std::string single;
    for (const char c : text)
        if (c != ' ' || single.empty() || single.back() != ' ') single += c;
    return single;
}

// The key follows Calculation > Layout: the box grid of the given radicand, drawn one digit per
// cell; the pupils' sheet is squared paper with the radicand framed and no answer.
TEST_F(MainWindowPrint, KeyIsWrittenInTheLayoutChosen) {
    // The layout has to be chosen before the dialog opens and writes the key.
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    QString dialogName;
    OnNextModal([&](QWidget* dialog) {
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Radicandos"))->setPlainText(QStringLiteral("39601"));
        OnNextModal([&](QWidget* modal) {
            SaveAs(modal, QtFromCp1252(Path("box")), &dialogName, [](QWidget* box) { PressButton(box, "OK"); });
        });
        PressButton(dialog, "Write sheet and key...");
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    Find<QAction>("MI_DisposicaoZelmora")->trigger();  // the choice is remembered for later windows
    const std::string key = singleBlanks(pdfText(Path("box-key.pdf")));
    // The five digits of the radicand are followed on the same row by the root's 1 9 9, one digit
    // to a cell.
    EXPECT_NE(key.find("3 9 6 0 1 1 9 9\n"), std::string::npos) << key;
    EXPECT_EQ(key.find("\\/"), std::string::npos) << key;
    EXPECT_NE(key.find("39601 = 199\u00B2 + 0"), std::string::npos) << key;
    const std::string sheet = singleBlanks(pdfText(Path("box.pdf")));
    // The line break right after the last digit shows that nothing, and so no root, follows the
    // radicand on its row.
    EXPECT_NE(sheet.find(" 3 9 6 0 1\n"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("1 9 9"), std::string::npos) << sheet;
}

TEST_F(MainWindowPrint, ExercisesOpenAsADocumentOfOneCalculationEach) {
    const DialogChoices choices{4, 2, 2, 0, 0, -1, "77"};
    OnNextModal([&](QWidget* dialog) {
        Choose(dialog, choices);
        // No Close is pressed here: opening the document has to end the dialog by itself for
        // trigger() to return.
        PressButton(dialog, "Open as document");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    const std::string text = EditorText();
    for (const exercises::Exercise& e : exercises::GenerateExercises(optionsOf(choices))) {
        // The editor's text is Windows-1252, where the ordinal sign is the single byte BA; the PDF
        // texts above are searched for it in UTF-8.
        const std::string header = "N\xBA[" + std::to_string(e.number) + "] Extraction of square root";
        EXPECT_NE(text.find(header + "\r\n\r\n" + engine::RaizQuadrada(e.value)), std::string::npos) << e.digits;
    }
    EXPECT_EQ(Find<QComboBox>("ComboBox_Calculo")->count(), 5);  // four and the placeholder
}

TEST_F(MainWindowPrint, NewItemsFollowTheLanguage) {
    // The window is already built, so this checks that a change of language reaches existing menu
    // items, and the second call that it can be changed again.
    window->PTraduzir("ES");
    EXPECT_EQ(Find<QAction>("MI_Imprimir")->text(), QStringLiteral("Imprimir..."));
    EXPECT_EQ(Find<QAction>("MI_FolhaExercicios")->text(), QStringLiteral("Hoja de ejercicios..."));
    window->PTraduzir("PT");
    EXPECT_EQ(Find<QAction>("MI_VisualizarImpressao")->text(), QStringLiteral("Visualizar impressão"));
    EXPECT_EQ(Find<QAction>("MI_ExportarPDF")->text(), QStringLiteral("Exportar como PDF..."));
}

}  // namespace
}  // namespace zelmora::ui
