// The note beside the radicand field when the radicand typed had more decimals than the number
// format keeps, or more digits than a double holds: the field's tooltip holds it, and it shows
// at once under the field.
#pragma once

#include <optional>
#include <string>

#include "engine/WorksheetLayout.h"

class QLineEdit;

namespace zelmora::ui {

// Shows the note for the text the field held when it was read (cp1252), if the calculation
// options worked it rounded; the note goes when the field's text changes.
void ShowRadicandRounding(QLineEdit* field, const std::string& typed, const std::optional<int>& exactRootPlaces,
                          engine::WorksheetLayout layout);

}  // namespace zelmora::ui
