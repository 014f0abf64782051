// The exercise-sheet dialog of the Calculation menu: the teacher's choices for a sheet of
// exercises (how many, how large, perfect squares or not, the root's places, a title line and
// the seed that makes the same sheet again, or the radicands themselves, and whether the sheet
// shows their digit pairs). It writes the student sheet and its answer key as two PDF files, or
// a class set (one sheet a pupil of a class list, the key with a marking table), or closes
// asking the main window to open the exercises as a document.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "exercises/ClassSet.h"
#include "exercises/ExerciseGenerator.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelmora::ui {

class ExerciseSheetDialog : public QDialog {
    Q_OBJECT

public:
    // The result of exec() when the exercises are to be opened as a document.
    static constexpr int OpenAsDocument = 2;

    // Texts in the language in force; a new seed each time.
    explicit ExerciseSheetDialog(QWidget* parent = nullptr);

    // The layout of the key's worksheets: the one the window works in.
    void SetLayout(engine::WorksheetLayout layout) { layout_ = layout; }

    // The choices as they stand, reduced to valid ranges.
    exercises::ExerciseOptions Options() const;

    // The exercises chosen when the dialog closed with OpenAsDocument.
    const std::vector<exercises::Exercise>& Exercises() const { return exercises_; }

    // The answer key beside the sheet: "class7.pdf" -> "class7-key.pdf" (suffix of the language).
    static std::string KeyPathFor(const std::string& sheetPath, const std::string& keySuffix);

private:
    void createControls();
    // The radicand places the sheet can show, as the box's maximum and the note beside it.
    void showRadicandPlacesLimit();
    void Button_GravarPDFClick();
    void Button_AbrirDocumentoClick();
    // The radicands given in the list, or else drawn from the seed; nothing, after an error box,
    // when the list holds something that is no radicand.
    std::optional<std::vector<exercises::Exercise>> chosenExercises();
    void Button_GravarQuizClick();
    void Button_GravarTurmaClick();
    // Every pupil's sheet and the key with its marking table, after asking where.
    void writeClassSet(const exercises::ClassSet& set);

    QSpinBox* SpinBox_Quantidade = nullptr;
    QSpinBox* SpinBox_ParesDe = nullptr;
    QSpinBox* SpinBox_ParesAte = nullptr;
    QSpinBox* SpinBox_CasasRadicando = nullptr;
    QLabel* Label_LimiteCasasRadicando = nullptr;
    QComboBox* ComboBox_Quadrados = nullptr;
    QSpinBox* SpinBox_CasasRaiz = nullptr;
    QLineEdit* Edit_Titulo = nullptr;
    QLineEdit* Edit_Semente = nullptr;
    QCheckBox* CheckBox_MostrarPares = nullptr;
    QComboBox* ComboBox_Papel = nullptr;
    engine::WorksheetLayout layout_ = engine::WorksheetLayout::Zelmora;
    QPlainTextEdit* Memo_Radicandos = nullptr;
    QPushButton* Button_GravarPDF = nullptr;
    QPushButton* Button_AbrirDocumento = nullptr;
    QPushButton* Button_GravarQuiz = nullptr;
    QCheckBox* CheckBox_QuizArredondada = nullptr;
    QCheckBox* CheckBox_QuizCloze = nullptr;
    QPlainTextEdit* Memo_ListaTurma = nullptr;
    QPushButton* Button_GravarTurma = nullptr;
    QPushButton* Button_Fechar = nullptr;
    std::vector<exercises::Exercise> exercises_;
};

}  // namespace zelmora::ui
