// The language dialog: the user picks a language and a country of residence and saves them to
// LC.INI. It never applies the choice nor closes itself: its buttons set an outcome that the
// main window polls, and the main window then closes it and applies a saved setting. Where
// LC.INI holds no setting it starts from the desktop's locale; while no number format has been
// saved it also offers, each as a box to tick, the country's way of writing numbers and its
// schools' layout, which Save then writes to CONFIG.INI and the preferences.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/WorksheetLayout.h"
#include "i18n/Language.h"

class QCheckBox;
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
    // What Save wrote besides LC.INI, for the main window to put in force.
    bool SavedNumberFormat() const { return savedNumberFormat_; }
    bool SavedLayout() const { return savedLayout_; }

private:
    void createControls();
    void FormCreate();
    void FormClose() override;
    void ComboBox_IdiomaSelect(int index);
    void ComboBox_IdiomaExit();
    void Button_SalvarClick();
    void Button_N_SalvarClick();
    void createProposalBoxes();
    void placeProposalRows();
    void ComboBox_PaisChange();
    void saveProposals();

    LanguageDialogOutcome outcome_ = LanguageDialogOutcome::Unset;
    i18n::Language language_ = i18n::Language::English;
    bool proposing_ = false;
    std::optional<std::string> proposedFormat_;
    std::optional<engine::WorksheetLayout> proposedLayout_;
    bool savedNumberFormat_ = false;
    bool savedLayout_ = false;
    QLabel* Image_logo = nullptr;
    QLabel* Label_Idioma = nullptr;
    QComboBox* ComboBox_Idioma = nullptr;
    QLabel* Label_Pais = nullptr;
    QComboBox* ComboBox_Pais = nullptr;
    QPushButton* Button_Salvar = nullptr;
    QPushButton* Button_N_Salvar = nullptr;
    QCheckBox* CheckBox_Formato = nullptr;
    QCheckBox* CheckBox_Disposicao = nullptr;
};

}  // namespace zelmora::ui
