// Small pieces the windows (splash, about, language and settings dialogs, the main window's
// commands) share: named controls and menu items, fonts and colours, the two logo pictures, the
// maker's web site, the plain message box, centring, and hooks that turn a click or a real loss
// of focus into a call of the window's handler.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QPixmap>
#include <QString>

#include <functional>
#include <string>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace zelmora::ui {

void SetObjectName(QObject* control, const char* name);

template <typename Control>
Control* Named(Control* control, const char* name) {
    SetObjectName(control, name);
    return control;
}

// A new item at the end of `menu`, named for the tests and owned by `owner`.
QAction* AddMenuItem(QObject* owner, QMenu* menu, const char* name, QKeySequence shortcut);

// The windows' bounds leave room for captions in a small dialog font, as the main window uses;
// a desktop's larger default would cut the longer Spanish and Portuguese captions off.
void UseCompactFont(QWidget* window);

void MakeBold(QWidget* control);
void SetPixelHeight(QWidget* control, int pixels);
void SetTextColour(QWidget* control, QColor colour);

// The maker's logo (133 x 40, drawn in code) and the product logo (198 x 60, a PNG resource).
QPixmap MakerLogoPixmap();
QPixmap ProductLogoPixmap();

// Asks the desktop to open the maker's web site; a failure is not reported.
void OpenMakerSite();

// A cp1252 text whose lines may end with CR LF, as Qt shows lines.
QString MultiLineText(const std::string& cp1252);

// A message box with one OK button; the text is cp1252.
void ShowMessage(QWidget* parent, const std::string& cp1252);

// Places a window at the centre of another one, or of the screen when there is none.
void CentreOn(QWidget* window, const QWidget* over);

// Calls the handler when the control is clicked with the left button.
void OnClick(QWidget* control, std::function<void()> handler);

// Calls the handler when the focus leaves the control for another control of the program.
// Opening the control's own list or a message box, or switching windows, is not leaving it.
void OnFocusExit(QWidget* control, std::function<void()> handler);

// Calls the handler when the focus enters the control.
void OnFocusEnter(QWidget* control, std::function<void()> handler);

// Removes every OnClick, OnFocusExit and OnFocusEnter hook of the window's controls.
void RemoveEventHooks(QWidget* window);

}  // namespace zelmora::ui
