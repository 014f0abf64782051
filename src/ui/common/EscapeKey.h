// Escape in a window of its own does what its cancel or close button does, as it does in a
// dialog box: the same handler runs, so the window closes the way the button closes it.
#pragma once

class QAbstractButton;
class QWidget;

namespace zelmora::ui {

void EscapeClicks(QWidget* window, QAbstractButton* cancel);

}  // namespace zelmora::ui
