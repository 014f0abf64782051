#include "ui/common/Accessibility.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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

namespace {

// An editable box is read through its text field: the field carries the box's name, or a
// screen reader would call it by the value it holds.
void nameField(QWidget* field, const QString& name) {
    field->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(field); box != nullptr && box->lineEdit() != nullptr)
        box->lineEdit()->setAccessibleName(name);
}

}  // namespace

void NameFieldsByLabels(std::initializer_list<std::pair<QLabel*, QWidget*>> labelledFields) {
    for (const auto& [label, field] : labelledFields) {
        label->setBuddy(field);
        nameField(field, SpokenCaption(label->text()));
    }
}

void NameFromCaptions(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) nameField(label->buddy(), SpokenCaption(label->text()));
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QString caption = SpokenCaption(button->text());
        if (!caption.isEmpty()) button->setAccessibleName(caption);
    }
}

}  // namespace zelmora::ui
