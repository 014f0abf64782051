/*
 * Lets the user choose a picture's scale, colours and background, starting from the options passed
 * in. The constructor translates those options into control states, and Options() translates them
 * back by the same item positions. The dialog keeps no copy of its own, so the caller reads
 * Options() after exec() and ignores it when the dialog was cancelled.
 */
#include "ui/picture/PictureExportDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/PictureTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

PictureExportDialog::PictureExportDialog(QWidget* parent, const pictures::PictureOptions& initial) : QDialog(parent) {
    setObjectName(QStringLiteral("PictureExportDialog"));
    const i18n::PictureTexts t = i18n::PictureTextsInForce();
    setWindowTitle(QtFromCp1252(t.DialogTitle));
    SpinBox_Escala = Named(new QDoubleSpinBox(this), "SpinBox_Escala");
    // The range comes before the value, since the box clamps a value to the range in force when it
    // is set.
    SpinBox_Escala->setRange(pictures::MinPictureScale, pictures::MaxPictureScale);
    SpinBox_Escala->setSingleStep(0.25);
    SpinBox_Escala->setValue(initial.scale);
    ComboBox_Cores = Named(new QComboBox(this), "ComboBox_Cores");
    // Options() reads index 1 as dark, so the order of these two items matters.
    ComboBox_Cores->addItems({QtFromCp1252(t.CoresClaras), QtFromCp1252(t.CoresEscuras)});
    ComboBox_Cores->setCurrentIndex(initial.theme == pictures::PictureTheme::Dark ? 1 : 0);
    ComboBox_Fundo = Named(new QComboBox(this), "ComboBox_Fundo");
    // Here index 1 means transparent; a new order would need changes below and in Options().
    ComboBox_Fundo->addItems({QtFromCp1252(t.FundoPreenchido), QtFromCp1252(t.FundoTransparente)});
    ComboBox_Fundo->setCurrentIndex(initial.transparent ? 1 : 0);

    auto* form = new QFormLayout;
    form->addRow(QtFromCp1252(t.Label_Escala), SpinBox_Escala);
    form->addRow(QtFromCp1252(t.Label_Cores), ComboBox_Cores);
    form->addRow(QtFromCp1252(t.Label_Fundo), ComboBox_Fundo);
    auto* save = Named(new QPushButton(QtFromCp1252(t.Button_Gravar), this), "Button_Gravar");
    auto* cancel = Named(new QPushButton(QtFromCp1252(t.Button_Cancelar), this), "Button_Cancelar");
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// The scale comes back as the box holds it, with its default two decimals: an initial 1.333 within
// the range returns as 1.33.
pictures::PictureOptions PictureExportDialog::Options() const {
    pictures::PictureOptions o;
    o.scale = SpinBox_Escala->value();
    o.theme = ComboBox_Cores->currentIndex() == 1 ? pictures::PictureTheme::Dark : pictures::PictureTheme::Light;
    o.transparent = ComboBox_Fundo->currentIndex() == 1;
    return o;
}

}  // namespace zelmora::ui
