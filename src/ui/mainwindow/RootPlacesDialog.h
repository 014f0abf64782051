// Calculation > Root places...: the places of an exact root and the Exact digits option side by
// side, so that the user sees and sets both at once and the dialog never turns the option on
// by itself.
#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace zelmora::ui {

class RootPlacesDialog : public QDialog {
public:
    RootPlacesDialog(int places, bool exactDigits, QWidget* parent);

    int Places() const;
    bool ExactDigits() const;

private:
    QSpinBox* SpinEdit_CasasDaRaiz = nullptr;
    QCheckBox* CheckBox_DigitosExatos = nullptr;
};

}  // namespace zelmora::ui
