/*
 * Keeps one paper choice in the user settings and offers it through two controls, a combo box and
 * a checkable submenu. Both carry the paper's name as item data and write through RememberPaper,
 * so the setting is the state they share. The box reads it once, when it is built, while the menu
 * reads it again each time it is about to open. The box gets its captions when built; the menu
 * gets them from ApplyPaperCaptions, which has to run after FillPaperMenu.
 */
#include "ui/print/PaperChoice.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

#include "i18n/PaperTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {
namespace {

const QString paperKey = QStringLiteral("Print/Paper");

// Sets the order of the entries in both the box and the menu.
constexpr base::Paper Papers[] = {base::Paper::A4, base::Paper::Letter};

QString captionOf(base::Paper paper, const i18n::PaperTexts& texts) {
    return QtFromCp1252(paper == base::Paper::Letter ? texts.Letter : texts.A4);
}

// The papers' names are the items' data, so that a test or a caption change never mixes them up.
QString nameOf(base::Paper paper) { return QString::fromLatin1(base::PaperName(paper)); }

}  // namespace

base::Paper RememberedPaper() {
    // A stored name that PaperNamed does not recognise counts as no choice, and the locale
    // decides.
    const QString name = OpenUserSettings()->value(paperKey).toString();
    return base::PaperNamed(name.toStdString()).value_or(base::PaperOfLocale(""));
}

void RememberPaper(base::Paper paper) { OpenUserSettings()->setValue(paperKey, nameOf(paper)); }

QComboBox* NewPaperBox(QWidget* parent) {
    auto* box = Named(new QComboBox(parent), "ComboBox_Papel");
    const i18n::PaperTexts texts = i18n::PaperTextsInForce();
    for (const base::Paper paper : Papers) box->addItem(captionOf(paper, texts), nameOf(paper));
    box->setCurrentIndex(box->findData(nameOf(RememberedPaper())));
    // activated, not currentIndexChanged: only the user's own choice is remembered.
    QObject::connect(box, &QComboBox::activated, box, [box] { RememberPaper(PaperOfBox(*box)); });
    return box;
}

// Data that names no paper gives A4 here, not the locale's paper as in RememberedPaper.
base::Paper PaperOfBox(const QComboBox& box) {
    return base::PaperNamed(box.currentData().toString().toStdString()).value_or(base::Paper::A4);
}

void FillPaperMenu(QMenu& menu) {
    // An action group is exclusive by default, so checking one paper unchecks the other. The menu
    // owns the group.
    auto* group = new QActionGroup(&menu);
    const base::Paper remembered = RememberedPaper();
    for (const base::Paper paper : Papers) {
        // The bare paper name stands in as text until ApplyPaperCaptions replaces it.
        QAction* item = menu.addAction(nameOf(paper));
        item->setObjectName(paper == base::Paper::Letter ? QStringLiteral("MI_PapelCarta")
                                                         : QStringLiteral("MI_PapelA4"));
        item->setData(nameOf(paper));
        item->setCheckable(true);
        item->setChecked(paper == remembered);
        group->addAction(item);
        // Calling setChecked does not emit triggered, so refreshing the check marks below never
        // writes the setting.
        QObject::connect(item, &QAction::triggered, &menu, [paper] { RememberPaper(paper); });
    }
    // The menu may be opened after the dialog changed the paper: it shows the one remembered.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        const QString remembered = nameOf(RememberedPaper());
        for (QAction* item : menu.actions()) item->setChecked(item->data().toString() == remembered);
    });
}

void ApplyPaperCaptions(QMenu& menu) {
    const i18n::PaperTexts texts = i18n::PaperTextsInForce();
    menu.setTitle(QtFromCp1252(texts.MI_Papel));
    // The paper is read from the item's data, not its text, so the captions can be changed again
    // and again. An item whose data names no paper keeps its text.
    for (QAction* item : menu.actions()) {
        const auto paper = base::PaperNamed(item->data().toString().toStdString());
        if (paper) item->setText(captionOf(*paper, texts));
    }
}

}  // namespace zelmora::ui
