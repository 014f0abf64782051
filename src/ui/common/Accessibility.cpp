#include "ui/common/Accessibility.h"

#include <QAbstractButton>
#include <QLabel>

namespace zelmora::ui {

QString SpokenCaption(const QString& caption) {
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(QLatin1Char(':'))) spoken.chop(1);
    return spoken.trimmed();
}

void NameFieldsByLabels(std::initializer_list<std::pair<QLabel*, QWidget*>> labelledFields) {
    for (const auto& [label, field] : labelledFields) {
        label->setBuddy(field);
        field->setAccessibleName(SpokenCaption(label->text()));
    }
}

void NameFromCaptions(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) label->buddy()->setAccessibleName(SpokenCaption(label->text()));
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QString caption = SpokenCaption(button->text());
        if (!caption.isEmpty()) button->setAccessibleName(caption);
    }
}

}  // namespace zelmora::ui
