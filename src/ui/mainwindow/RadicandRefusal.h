// A radicand whose marks the number format cannot read ("2.5" where "." groups thousands) is
// refused before anything is calculated: the window says why, in its language, and the field
// keeps the text, with the focus back in it for the correction.
#pragma once

class QLineEdit;
class QWidget;

namespace zelmora::ui {

// Whether the field's radicand can be read in the number format in force; no message.
bool RadicandReadable(const QLineEdit* field);

// Shows the refusal over `window` and puts the focus back in the field when the radicand cannot
// be read; says whether it did.
bool RefuseUnreadableRadicand(QWidget* window, QLineEdit* field);

}  // namespace zelmora::ui
