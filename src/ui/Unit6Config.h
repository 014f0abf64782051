// The number-format settings dialog: six controls for the six fields of the number format, a
// live example of a positive and a negative number, checks on the two symbols while they are
// edited, and Save and Exit, which replaces line 1 of CONFIG.INI. It never closes itself: its
// buttons set SettingsDialogOutcome, which the main window polls before closing it.
#pragma once

#include <functional>
#include <string>

#include "settings/SettingsDialogRules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

#include "ui/common/SecondaryWindow.h"

namespace zelmora::ui {

class TForm6 : public SecondaryWindow {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 312;
    static constexpr int DesignHeight = 365;
    // The number of the live example; the negative example shows its negative.
    static constexpr double SampleValue = 123456789.567345;

    // Creates the dialog hidden, translated by the language of LC.INI (language only) and filled
    // from line 1 of CONFIG.INI. It is a window of its own, kept above `mainWindow` and centred on
    // it when first shown.
    explicit TForm6(QWidget* mainWindow = nullptr);

    void PTraduzir(const std::string& code);

    // 0 while undecided, 1 after Save and Exit wrote CONFIG.INI, 2 after Exit, Not Save.
    int SettingsDialogOutcome() const { return SettingsDialogOutcome_; }

private:
    void createControls();
    void createExample(QWidget* page);
    void connectHandlers();
    void setTabOrderChain();

    void FormCreate();
    void ComboBox6_SimboloDChange();
    void ComboBox6_SimboloDExit();
    void ComboBox6_SimboloAChange();
    void ComboBox6_SimboloAExit();
    void ComboBox6_AgrupamentoExit();
    void SpinEdit6_CasasDExit();
    void Button6_SalvarClick();
    void Button6_NSalvarClick();

    settings::SettingsDialogFields fieldsShown() const;
    void showSymbol(QComboBox* box, const std::string& symbol);
    void showItems(QComboBox* box, const std::vector<std::string>& items);
    void showMessages(const std::vector<std::string>& messages);
    void refreshExample();

    int SettingsDialogOutcome_ = 0;
    // Set while the program itself changes a symbol box, whose change checks are for the user.
    bool programChange_ = false;
    settings::SettingsDialogTexts texts_;

    QTabWidget* PageControl6_Configuracoes = nullptr;
    QWidget* TabSheet6_Numerica = nullptr;
    QGroupBox* GroupBox6_Exemplo = nullptr;
    QLabel* Label6_Positivo = nullptr;
    QLineEdit* Edit6_Positivo = nullptr;
    QLabel* Label6_Negativo = nullptr;
    QLineEdit* Edit6_Negativo = nullptr;
    QLabel* Label6_SimboloD = nullptr;
    QComboBox* ComboBox6_SimboloD = nullptr;
    QLabel* Label6_CasasD = nullptr;
    QSpinBox* SpinEdit6_CasasD = nullptr;
    QCheckBox* CheckBox6_OcultarD = nullptr;
    QLabel* Label6_SimboloA = nullptr;
    QComboBox* ComboBox6_SimboloA = nullptr;
    QLabel* Label6_Agrupamento = nullptr;
    QComboBox* ComboBox6_Agrupamento = nullptr;
    QLabel* Label6_Zero = nullptr;
    QComboBox* ComboBox6_Zero = nullptr;
    QPushButton* Button6_Salvar = nullptr;
    QPushButton* Button6_NSalvar = nullptr;
};

}  // namespace zelmora::ui
