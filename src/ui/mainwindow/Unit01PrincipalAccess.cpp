// The main window's conveniences beside its specified keys and captions: the usual desktop
// shortcuts, the menu bar from the keyboard, and names for screen readers.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "document/RecentDocuments.h"
#include "i18n/Catalogue.h"
#include "ui/common/Accessibility.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/mainwindow/MenuBarKeys.h"
#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"
#include "ui/Unit01Principal.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

// The first key of each item stays the one its menu shows.
void TForm1::addStandardKeys() {
    MI_Abrir->setShortcuts({MI_Abrir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O)});
    MI_SalvarComo->setShortcuts({MI_SalvarComo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // Quits through Close, so that the window ends exactly as when Close is chosen.
    MI_Sair = Named(new QAction(this), "MI_Sair");
    MI_Sair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(MI_Sair);
    connect(MI_Sair, &QAction::triggered, MM_fechar, &QAction::trigger);
    menuBarKeys_ = new MenuBarKeys(this, menuBar());
    menuBarKeys_->setObjectName(QStringLiteral("MenuBarKeys"));
}

void TForm1::applyAddedCaptions() {
    const auto language = i18n::LanguageFromCode(i18n::LanguageInForce()).value_or(i18n::Language::English);
    MM_Recentes->setTitle(QtFromCp1252(document::RecentDocumentsTitle(language)));
    MI_Sair->setText(MM_fechar->text());
    NameFieldsByLabels({{Label_Calculo, ComboBox_Calculo},
                        {Label_Valor01, Edit_Valor01},
                        {Label_Resultado, SynEdit_Resultado},
                        {Label_Publicidade, IpHtmlPanel_Publicidade}});
    NameFromCaptions(this);
    if (!rowFit_) {
        rowFit_.emplace(*anchors_, CalculationRow{ComboBox_Calculo, Button_Calculo_Ir, Button_Calculo_Novo,
                                                  Label_CalculoAtual, Panel_Divisoria->y()});
    }
    rowFit_->Apply();
}

}  // namespace zelmora::ui
