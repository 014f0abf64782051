// The language dialog: the user picks a language and a country of residence and saves them to
// LC.INI. It never applies the choice nor closes itself: its buttons set an outcome that the
// main window polls, and the main window then closes it and applies a saved setting.
#pragma once

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

#include "ui/common/SecondaryWindow.h"

namespace zelmora::ui {

enum class LanguageDialogOutcome {
    Unset,              // still open and undecided
    Saved,              // LC.INI was written
    LeftWithoutSaving,  // Exit, Not Save, or closed from the title bar
};

class TForm4 : public SecondaryWindow {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 238;
    static constexpr int DesignHeight = 118;

    // Creates the dialog hidden, filled from LC.INI (language and country). It is a window of
    // its own, kept above `mainWindow` and centred on it when first shown.
    explicit TForm4(QWidget* mainWindow = nullptr);

    void PTraduzir(const std::string& code);

    LanguageDialogOutcome Outcome() const { return outcome_; }

private:
    void createControls();
    void FormCreate();
    void FormClose() override;
    void ComboBox_IdiomaSelect(int index);
    void ComboBox_IdiomaExit();
    void Button_SalvarClick();
    void Button_N_SalvarClick();

    LanguageDialogOutcome outcome_ = LanguageDialogOutcome::Unset;
    QLabel* Image_logo = nullptr;
    QLabel* Label_Idioma = nullptr;
    QComboBox* ComboBox_Idioma = nullptr;
    QLabel* Label_Pais = nullptr;
    QComboBox* ComboBox_Pais = nullptr;
    QPushButton* Button_Salvar = nullptr;
    QPushButton* Button_N_Salvar = nullptr;
};

}  // namespace zelmora::ui
