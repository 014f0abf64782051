/*
 * Gives the windows shared helpers for styling, pictures, messages and placement, and turns widget
 * events into calls of plain handlers. A hook is an event filter made as a child of the control it
 * watches, so it dies with the control, and RemoveEventHooks finds it by searching the window's
 * descendants. The hooks only listen: the control still gets the event after the handler has run.
 */
#include "ui/common/WindowParts.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "base/BuildSettings.h"
#include "base/TextLines.h"
#include "i18n/ProductTexts.h"
#include "pages/PageParts.h"
#include "ui/common/QtText.h"

// The resources live in a static library, so they are registered by hand before first use.
static void registerUiResources() { Q_INIT_RESOURCE(ui_resources); }

namespace zelmora::ui {

namespace {

// Turns one kind of event on one control into a call; lives as long as the control.
class EventHook : public QObject {
public:
    using Matches = std::function<bool(QEvent*)>;
    EventHook(QWidget* control, Matches matches, std::function<void()> handler)
        : QObject(control), matches_(std::move(matches)), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    // Returning false passes the event on to the control, so a handler must not delete the control
    // it is hooked to.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && matches_(event)) handler_();
        return false;
    }

private:
    Matches matches_;
    std::function<void()> handler_;
};

bool isLeftClick(QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// A popup list and a switch of windows each send FocusOut with a reason of their own, which is
// filtered out here. A message box counts as a switch of windows, since it takes the focus by
// becoming the active one.
bool isFocusLeavingForAnotherControl(QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

void SetObjectName(QObject* control, const char* name) { control->setObjectName(QtFromCp1252(name)); }

QAction* AddMenuItem(QObject* owner, QMenu* menu, const char* name, QKeySequence shortcut) {
    QAction* item = Named(new QAction(owner), name);
    item->setShortcut(shortcut);
    menu->addAction(item);
    return item;
}

void UseCompactFont(QWidget* window) {
    QFont compact = window->font();
    // A size in pixels does not grow with the screen's logical DPI, as one in points would.
    compact.setPixelSize(11);
    compact.setStretch(QFont::SemiCondensed);
    window->setFont(compact);
}

void MakeBold(QWidget* control) {
    // Changes one attribute of a copy of the current font, so this and SetPixelHeight can be
    // applied to the same control in either order.
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void SetPixelHeight(QWidget* control, int pixels) {
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

void SetTextColour(QWidget* control, QColor colour) {
    QPalette palette = control->palette();
    // Labels draw their text with WindowText and entry fields with Text, so both roles are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

QPixmap MakerLogoPixmap() { return QPixmap::fromImage(pages::MakerLogoImage()); }

QPixmap ProductLogoPixmap() {
    registerUiResources();
    return QPixmap(QStringLiteral(":/zelmora/zelmora-product-logo.png"));
}

void OpenMakerSite() {
    const std::string address = i18n::MakerWebAddress(base::BuildMakerSite);
    QDesktopServices::openUrl(QUrl(QtFromCp1252(address)));
}

QString MultiLineText(const std::string& cp1252) {
    QStringList lines;
    for (const std::string& line : base::SplitLines(cp1252)) lines.append(QtFromCp1252(line));
    return lines.join(QChar(u'\n'));
}

void ShowMessage(QWidget* parent, const std::string& cp1252) {
    QMessageBox box(QMessageBox::NoIcon, parent ? parent->windowTitle() : QString(), MultiLineText(cp1252),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

// A hidden `over` counts as absent, and with no screen either the window stays where it is. A 300
// x 200 frame over one of 800 x 600 at (100, 100) gets its top left corner at (350, 300).
void CentreOn(QWidget* window, const QWidget* over) {
    QRect area;
    if (over && over->isVisible()) {
        area = over->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    // For a window, move() places the corner of the frame, title bar included, which is why frame
    // geometry is used throughout.
    window->move(frame.topLeft());
}

void OnClick(QWidget* control, std::function<void()> handler) {
    new EventHook(control, isLeftClick, std::move(handler));
}

void OnFocusExit(QWidget* control, std::function<void()> handler) {
    new EventHook(control, isFocusLeavingForAnotherControl, std::move(handler));
}

void OnFocusEnter(QWidget* control, std::function<void()> handler) {
    new EventHook(
        control, [](QEvent* event) { return event->type() == QEvent::FocusIn; }, std::move(handler));
}

void RemoveEventHooks(QWidget* window) {
    // The search is recursive because hooks hang below the controls, not the window. It returns a
    // finished list, so deleting hooks while walking it does not disturb the loop.
    for (QObject* child : window->findChildren<QObject*>()) {
        if (dynamic_cast<EventHook*>(child) != nullptr) delete child;
    }
}

}  // namespace zelmora::ui
