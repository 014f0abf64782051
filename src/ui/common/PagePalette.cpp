/*
 * Gives one widget fixed light-page colours in the active, inactive and disabled colour groups,
 * whatever the desktop's palette says.
 */
#include "ui/common/PagePalette.h"

#include <QPalette>
#include <QWidget>

namespace zelmora::ui {

void UsePagePalette(QWidget* panel) {
    // Starts from the widget's present palette, so the roles not set below, such as Highlight,
    // keep their colours.
    QPalette page = panel->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        page.setColor(group, QPalette::Base, Qt::white);
        page.setColor(group, QPalette::Window, Qt::white);
        page.setColor(group, QPalette::Text, group == QPalette::Disabled ? Qt::darkGray : Qt::black);
        page.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? Qt::darkGray : Qt::black);
        page.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xEE));
        page.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
    }
    panel->setPalette(page);
}

}  // namespace zelmora::ui
