// The main window's calculation row (list, Go to, Add new, current calculation) at its design
// bounds as long as the texts fit them; a text that does not fit wins: its control grows (the
// list for the text it shows) and pushes the ones after it to the right, and the current
// calculation's caption, when it would run into Add new, breaks into two lines above the divider.
#pragma once

#include <QRect>

class QComboBox;
class QLabel;
class QPushButton;

namespace zelmora::ui {

class ControlAnchors;

struct CalculationRow {
    QComboBox* list;
    QPushButton* goTo;
    QPushButton* addNew;
    QLabel* current;
    int bottomLimit;  // the current calculation's caption ends above this y
};

class CalculationRowFit {
public:
    // Takes the controls' present bounds in `anchors` as their design bounds.
    CalculationRowFit(ControlAnchors& anchors, CalculationRow row);

    // Places the row for its present texts.
    void Apply();

private:
    ControlAnchors& anchors_;
    CalculationRow row_;
    QRect listBounds_, goToBounds_, addNewBounds_, currentBounds_;
};

}  // namespace zelmora::ui
