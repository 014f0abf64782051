// The keyboard keys of the calculator's buttons, shown in their tooltips in the language in
// force (key names in Qt's own translation).
#pragma once

#include <QString>

class QWidget;

namespace zelmora::ui {

// "Key: /" for the button of that object name; empty for a button without a key.
QString CalculatorKeyTip(const QString& buttonName);

// Gives every button of the calculator under `dialog` its tooltip.
void ShowCalculatorKeyTips(QWidget* dialog);

}  // namespace zelmora::ui
