#include "ui/mainwindow/ExactDigitsCommands.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QSignalBlocker>

#include <algorithm>

#include "document/CalculationDocument.h"
#include "engine/ExactCalculation.h"
#include "i18n/ExactDigitsTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"
#include "ui/mainwindow/RootPlacesDialog.h"

namespace zelmora::ui {
namespace {

const QString exactDigitsKey = QStringLiteral("Calculation/ExactDigits");
const QString rootPlacesKey = QStringLiteral("Calculation/RootPlaces");

// Once the progress shows, events get in this often, so that the window repaints and Escape
// reaches the progress dialog.
constexpr qint64 EventsEveryMs = 40;

}  // namespace

ExactDigitsCommands::ExactDigitsCommands(QMainWindow* window, QMenu* calculationMenu,
                                         document::CalculationDocument& document)
    : QObject(window), window_(window), document_(document) {
    setObjectName(QStringLiteral("ExactDigitsCommands"));
    calculationMenu->addSeparator();
    MI_DigitosExatos = AddMenuItem(this, calculationMenu, "MI_DigitosExatos", QKeySequence());
    MI_DigitosExatos->setCheckable(true);
    MI_CasasDaRaiz = AddMenuItem(this, calculationMenu, "MI_CasasDaRaiz", QKeySequence());

    const auto settings = OpenUserSettings();
    // The stored value may be anything, so it is clamped: -3 becomes 0, as does text that is no
    // number, and a missing setting gives 2.
    rootPlaces_ = std::clamp(settings->value(rootPlacesKey, 2).toInt(), 0, engine::MaxRootPlaces);
    MI_DigitosExatos->setChecked(settings->value(exactDigitsKey, false).toBool());
    applyToDocument();
    document_.SetWorksheetProgress([this](int done, int total) { return worksheetProgress(done, total); });

    // Connected after the stored state is set, so that restoring the check mark does not run the
    // handler and save the setting again.
    connect(MI_DigitosExatos, &QAction::toggled, this, &ExactDigitsCommands::MI_DigitosExatosClick);
    connect(MI_CasasDaRaiz, &QAction::triggered, this, &ExactDigitsCommands::MI_CasasDaRaizClick);
}

void ExactDigitsCommands::ApplyCaptions() {
    const i18n::ExactDigitsTexts t = i18n::ExactDigitsTextsInForce();
    MI_DigitosExatos->setText(QtFromCp1252(t.MI_DigitosExatos));
    MI_CasasDaRaiz->setText(QtFromCp1252(t.MI_CasasDaRaiz));
}

void ExactDigitsCommands::MI_DigitosExatosClick(bool checked) {
    OpenUserSettings()->setValue(exactDigitsKey, checked);
    applyToDocument();
    if (redraw_) redraw_();
}

// The places and the option are set together, as the dialog shows them.
void ExactDigitsCommands::MI_CasasDaRaizClick() {
    RootPlacesDialog dialog(rootPlaces_, MI_DigitosExatos->isChecked(), window_);
    if (dialog.exec() != QDialog::Accepted) return;
    rootPlaces_ = dialog.Places();
    const auto settings = OpenUserSettings();
    settings->setValue(rootPlacesKey, rootPlaces_);
    settings->setValue(exactDigitsKey, dialog.ExactDigits());
    {
        const QSignalBlocker quiet(MI_DigitosExatos);
        MI_DigitosExatos->setChecked(dialog.ExactDigits());
    }
    applyToDocument();
    if (redraw_) redraw_();
}

void ExactDigitsCommands::applyToDocument() {
    document_.SetExactDigits(MI_DigitosExatos->isChecked() ? std::optional<int>(rootPlaces_) : std::nullopt);
}

// Called while the document writes a worksheet; the first call of a worksheet starts the clock.
bool ExactDigitsCommands::worksheetProgress(int done, int total) {
    if (!sinceStart_.isValid() || done <= 1) {
        closeProgress();
        sinceStart_.start();
        sinceEvents_.start();
    }
    if (!progress_ && sinceStart_.elapsed() >= progressDelayMs_) {
        const i18n::ExactDigitsTexts t = i18n::ExactDigitsTextsInForce();
        progress_ =
            new QProgressDialog(QtFromCp1252(t.ProgressLabel), QtFromCp1252(t.ProgressCancel), 0, total, window_);
        progress_->setObjectName(QStringLiteral("WorksheetProgress"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        // Escape reaches the dialog as a rejection until its cancel shortcut is live; either way
        // the worksheet stops, rather than going on behind a hidden dialog.
        connect(progress_, &QDialog::rejected, progress_, &QProgressDialog::cancel);
        progress_->show();
    }
    if (progress_) {
        progress_->setMaximum(total);
        progress_->setValue(std::min(done, total));
    }
    // Only under the window-modal progress dialog, so that no click starts another calculation
    // in the middle of this one.
    if (progress_ && sinceEvents_.elapsed() >= EventsEveryMs) {
        QApplication::processEvents();
        sinceEvents_.start();
    }
    const bool cancelled = progress_ && progress_->wasCanceled();
    if (cancelled || done >= total) {
        closeProgress();
        sinceStart_.invalidate();
    }
    return !cancelled;
}

void ExactDigitsCommands::closeProgress() {
    if (!progress_) return;
    progress_->close();
    progress_->deleteLater();
}

}  // namespace zelmora::ui
