// The main window's exact digits option: Calculation > Exact digits and Root places..., kept in
// the user's preferences and shown at once on the current calculation, and the progress of long
// worksheets, which keeps the window answering and lets Escape cancel.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QProgressDialog;

namespace zelmora::document {
class CalculationDocument;
}

namespace zelmora::ui {

class ExactDigitsCommands : public QObject {
public:
    // Adds the items to the end of `calculationMenu` and puts the remembered choice into
    // `document`, with the progress of its worksheets. Both must outlive the commands.
    ExactDigitsCommands(QMainWindow* window, QMenu* calculationMenu, document::CalculationDocument& document);

    void ApplyCaptions();

    // Called after the option or the places changed, to show the current calculation anew.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    // How long a worksheet runs before the progress shows (a test shows it at once).
    void SetProgressDelayMs(qint64 delay) { progressDelayMs_ = delay; }

private:
    void MI_DigitosExatosClick(bool checked);
    void MI_CasasDaRaizClick();
    void applyToDocument();
    bool worksheetProgress(int done, int total);
    void closeProgress();

    QMainWindow* window_;
    document::CalculationDocument& document_;
    QAction* MI_DigitosExatos = nullptr;
    QAction* MI_CasasDaRaiz = nullptr;
    std::function<void()> redraw_;
    int rootPlaces_ = 2;
    qint64 progressDelayMs_ = 300;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceEvents_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace zelmora::ui
