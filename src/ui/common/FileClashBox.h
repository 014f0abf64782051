// The box that refuses a file the window must not replace (the open document under an export's
// name, the sheet under the key's); the command ends and the user can try another name.
#pragma once

#include <string>

class QWidget;

namespace zelmora::ui {

// Shows text (cp1252) in a warning box with one OK button when clash is true; returns clash.
bool RefusedAsFileClash(QWidget* parent, bool clash, const std::string& text);

}  // namespace zelmora::ui
