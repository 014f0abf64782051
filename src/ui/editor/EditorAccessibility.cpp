/*
 * Keeps a shared record of whether assistive technology listens and which editors are linked, and
 * lets it decide which accessibility interface an editor gets. The constructor installs the
 * factory once, links the editor and applies the present state. Each later change of activation
 * sets the editor's change reports and drops its cached interface, so the next query goes through
 * the factories again.
 */
#include "ui/editor/EditorAccessibility.h"

#include <Qsci/qsciscintillabase.h>

#include <QAccessibleWidget>
#include <QSet>

namespace zelmora::ui {

namespace {

struct Listening {
    bool active = QAccessible::isActive();
    QSet<QObject*> linkedEditors;
};

Listening& listening() {
    static Listening state;
    return state;
}

// Asked before QScintilla's own factory, which was installed earlier.
QAccessibleInterface* quietEditorInterface(const QString&, QObject* object) {
    const Listening& state = listening();
    if (state.active || !state.linkedEditors.contains(object)) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

}  // namespace

EditorAccessibility::EditorAccessibility(QsciScintillaBase* editor) : editor_(editor) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(quietEditorInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Must come before the state is applied below: forgetInterface queries the factory, which has
    // to know this editor by then.
    listening().linkedEditors.insert(editor_);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(listening().active);
}

EditorAccessibility::~EditorAccessibility() {
    QAccessible::removeActivationObserver(this);
    listening().linkedEditors.remove(editor_);
}

void EditorAccessibility::accessibilityActiveChanged(bool active) {
    listening().active = active;
    // With a mask of 0 Scintilla sends no modification notifications, so code that waits for
    // SCN_MODIFIED hears nothing in that state.
    const long reported = active ? static_cast<long>(QsciScintillaBase::SC_MODEVENTMASKALL) : 0L;
    editor_->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, reported);
    forgetInterface();
}

// The next query makes the interface that fits the new state.
void EditorAccessibility::forgetInterface() {
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(editor_)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

}  // namespace zelmora::ui
