// The HTML panels show pages written for a light page: dark text and blue links on white, the
// way a browser shows them. A dark desktop palette must not give their text its light colour
// while the page keeps its own white background.
#pragma once

class QWidget;

namespace zelmora::ui {

void UsePagePalette(QWidget* panel);

}  // namespace zelmora::ui
