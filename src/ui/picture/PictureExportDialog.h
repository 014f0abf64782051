// The export image dialog: the picture's scale, light or dark colours, and a filled or
// transparent background; the file's format follows the extension chosen after it.
#pragma once

#include <QDialog>

#include "pictures/WorksheetPicture.h"

class QComboBox;
class QDoubleSpinBox;

namespace zelmora::ui {

class PictureExportDialog : public QDialog {
public:
    PictureExportDialog(QWidget* parent, const pictures::PictureOptions& initial);

    pictures::PictureOptions Options() const;

private:
    QDoubleSpinBox* SpinBox_Escala = nullptr;
    QComboBox* ComboBox_Cores = nullptr;
    QComboBox* ComboBox_Fundo = nullptr;
};

}  // namespace zelmora::ui
