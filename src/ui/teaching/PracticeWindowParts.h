// What the practice window adds for the keyboard and for screen readers: the question before
// a practice under way is thrown away, and the names of its history, its end worksheet and its
// feedback line.
#pragma once

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace zelmora::ui {

class ResultEditor;

// Asks whether to leave the practice and lose the answers; true when the learner agrees.
bool ConfirmLeavingPractice(QWidget* parent);

void NamePracticeParts(QWidget* window, QPlainTextEdit* history, ResultEditor* worksheet, QLabel* feedback);

}  // namespace zelmora::ui
