// Names for screen readers. A label names the field it describes (its buddy); a field whose
// label sits elsewhere, or a button, is named from its caption. Run again after every change of
// language, since the names follow the captions.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

namespace zelmora::ui {

// A caption as read aloud: without mnemonic marks and without the colon that ends a label.
QString SpokenCaption(const QString& caption);

// Makes each label the buddy of its field and names the field from the label.
void NameFieldsByLabels(std::initializer_list<std::pair<QLabel*, QWidget*>> labelledFields);

// Names every button and every labelled field under `root` from its caption (fields from the
// label whose buddy they are). Names set by NameFieldsByLabels are kept up to date too.
void NameFromCaptions(QWidget* root);

}  // namespace zelmora::ui
