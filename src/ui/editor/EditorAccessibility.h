// QScintilla serves assistive technology by counting the characters from the start of the text
// up to every change, and up to the caret after every update of the view: in a long document
// each click would cost the whole document. While no assistive technology listens, an editor
// linked here sends no change reports and answers accessibility queries with a plain widget
// interface; once assistive technology listens, QScintilla's full text interface takes over.
#pragma once

#include <QAccessible>

class QsciScintillaBase;

namespace zelmora::ui {

class EditorAccessibility : public QAccessible::ActivationObserver {
public:
    explicit EditorAccessibility(QsciScintillaBase* editor);
    ~EditorAccessibility() override;
    EditorAccessibility(const EditorAccessibility&) = delete;
    EditorAccessibility& operator=(const EditorAccessibility&) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    void forgetInterface();

    QsciScintillaBase* editor_;
};

}  // namespace zelmora::ui
