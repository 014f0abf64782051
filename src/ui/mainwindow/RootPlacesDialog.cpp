/*
 * Lays out the two settings with OK and Cancel and saves nothing itself: the caller reads Places
 * and ExactDigits after exec returns Accepted.
 */
#include "ui/mainwindow/RootPlacesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "engine/ExactCalculation.h"
#include "i18n/ExactDigitsTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

RootPlacesDialog::RootPlacesDialog(int places, bool exactDigits, QWidget* parent) : QDialog(parent) {
    const i18n::ExactDigitsTexts t = i18n::ExactDigitsTextsInForce();
    setObjectName(QStringLiteral("RootPlacesDialog"));
    setWindowTitle(QtFromCp1252(t.RootPlacesTitle));
    SpinEdit_CasasDaRaiz = Named(new QSpinBox(this), "SpinEdit_CasasDaRaiz");
    // The range comes before the value, because setValue clamps to the range in force, which for a
    // new QSpinBox is 0 to 99.
    SpinEdit_CasasDaRaiz->setRange(0, engine::MaxRootPlaces);
    SpinEdit_CasasDaRaiz->setValue(places);
    CheckBox_DigitosExatos = Named(new QCheckBox(QtFromCp1252(t.MI_DigitosExatos), this), "CheckBox_DigitosExatos");
    CheckBox_DigitosExatos->setChecked(exactDigits);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons only end the dialog with a result; the controls keep their values, so after
    // Cancel the caller must ignore them.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QtFromCp1252(t.RootPlacesLabel), SpinEdit_CasasDaRaiz);
    form->addRow(CheckBox_DigitosExatos);
    form->addRow(buttons);
    SpinEdit_CasasDaRaiz->setFocus();
    // With the number selected, typing replaces it: over a shown 2, typing 5 gives 5 and not 25.
    SpinEdit_CasasDaRaiz->selectAll();
}

int RootPlacesDialog::Places() const { return SpinEdit_CasasDaRaiz->value(); }

bool RootPlacesDialog::ExactDigits() const { return CheckBox_DigitosExatos->isChecked(); }

}  // namespace zelmora::ui
