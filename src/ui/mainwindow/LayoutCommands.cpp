/*
 * Builds a submenu of checkable worksheet layouts and keeps the checked item, the calculation
 * document and the user's preferences in step. Each item carries its layout's name as data, the
 * same name the preferences store, so a chosen item converts straight back to a layout. A choice
 * runs from the item to the document, the preferences and then the redraw callback;
 * ApplyRemembered runs the other way, starting from the preferences.
 */
#include "ui/mainwindow/LayoutCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <string>

#include "document/CalculationDocument.h"
#include "engine/WorksheetLayout.h"
#include "i18n/LayoutTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {
namespace {

const QString layoutKey = QStringLiteral("Calculation/Layout");

// Reads back the name addItem stored in the item; a name LayoutNamed does not know gives Zelmora.
engine::WorksheetLayout layoutOf(const QAction* item) {
    return engine::LayoutNamed(Cp1252FromQt(item->data().toString())).value_or(engine::WorksheetLayout::Zelmora);
}

void describe(QAction* item, const std::string& caption, const std::string& use) {
    item->setText(QtFromCp1252(caption));
    item->setToolTip(QtFromCp1252(use));
    item->setStatusTip(QtFromCp1252(use));
}

}  // namespace

// An unknown name in the preferences reads as the program's own layout.
engine::WorksheetLayout RememberedLayout() {
    const QString name = OpenUserSettings()->value(layoutKey).toString();
    return engine::LayoutNamed(Cp1252FromQt(name)).value_or(engine::WorksheetLayout::Zelmora);
}

void RememberLayout(engine::WorksheetLayout layout) {
    OpenUserSettings()->setValue(layoutKey, QtFromCp1252(std::string(engine::LayoutName(layout))));
}

LayoutCommands::LayoutCommands(QWidget* window, QMenu* calculationMenu, document::CalculationDocument& document)
    : QObject(window), document_(document) {
    // The title stays empty until ApplyCaptions sets it.
    MM_Disposicao = Named(calculationMenu->addMenu(QString()), "MM_Disposicao");
    // QMenu does not show its actions' tooltips unless told to.
    MM_Disposicao->setToolTipsVisible(true);
    layoutGroup_ = new QActionGroup(this);
    const engine::WorksheetLayout remembered = RememberedLayout();
    const auto addItem = [&](const char* name, engine::WorksheetLayout layout) {
        QAction* item = AddMenuItem(this, MM_Disposicao, name, QKeySequence());
        item->setCheckable(true);
        item->setData(QtFromCp1252(std::string(engine::LayoutName(layout))));
        item->setChecked(layout == remembered);
        layoutGroup_->addAction(item);
        return item;
    };
    MI_DisposicaoZelmora = addItem("MI_DisposicaoZelmora", engine::WorksheetLayout::Zelmora);
    MI_DisposicaoCaixa = addItem("MI_DisposicaoCaixa", engine::WorksheetLayout::Box);
    MI_DisposicaoDivisao = addItem("MI_DisposicaoDivisao", engine::WorksheetLayout::Division);
    // Nothing is redrawn here, as SetRedraw can only be called once the object exists.
    document_.SetWorksheetLayout(remembered);
    // The group's triggered signal does not fire on setChecked, so ApplyRemembered can move the
    // check mark without passing through layoutChosen.
    connect(layoutGroup_, &QActionGroup::triggered, this, &LayoutCommands::layoutChosen);
}

void LayoutCommands::ApplyCaptions() {
    MM_Disposicao->setTitle(QtFromCp1252(i18n::CaptionLayoutMenu()));
    describe(MI_DisposicaoZelmora, i18n::CaptionLayoutZelmora(), i18n::LayoutZelmoraUse());
    describe(MI_DisposicaoCaixa, i18n::CaptionLayoutBox(), i18n::LayoutBoxUse());
    describe(MI_DisposicaoDivisao, i18n::CaptionLayoutDivision(), i18n::LayoutDivisionUse());
}

void LayoutCommands::layoutChosen(QAction* item) {
    const engine::WorksheetLayout layout = layoutOf(item);
    // The document takes the layout before redraw_ runs, so that the redraw finds the new one in
    // force.
    document_.SetWorksheetLayout(layout);
    RememberLayout(layout);
    if (redraw_) redraw_();
}

void LayoutCommands::ApplyRemembered() {
    const engine::WorksheetLayout remembered = RememberedLayout();
    // With the layout unchanged, the current calculation is not redrawn.
    if (remembered == document_.WorksheetLayout()) return;
    for (QAction* item : layoutGroup_->actions()) item->setChecked(layoutOf(item) == remembered);
    document_.SetWorksheetLayout(remembered);
    if (redraw_) redraw_();
}

}  // namespace zelmora::ui
