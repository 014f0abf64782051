// The note beside the radicand field when the radicand typed had more decimals than the number
// format keeps: the field's tooltip holds it, and it shows at once under the field.
#pragma once

#include <string>

class QLineEdit;

namespace zelmora::ui {

// Shows the note for the text the field held when it was read (cp1252), if it was rounded; the
// note goes when the field's text changes.
void ShowRadicandRounding(QLineEdit* field, const std::string& typed);

}  // namespace zelmora::ui
