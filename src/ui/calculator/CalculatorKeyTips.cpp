/*
 * Works out which keyboard keys belong to a calculator button and puts them in its tooltip. keysOf
 * finds the keys, CalculatorKeyTip puts a translated label before them, and ShowCalculatorKeyTips
 * applies the result to the buttons. Object names are the only link to the dialog, so renaming a
 * button there without changing the table here loses its tip.
 */
#include "ui/calculator/CalculatorKeyTips.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <map>

#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

namespace {

QString keyName(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

// The keys CalculatorDialog::handleKey and the dialog's buttons answer to.
QStringList keysOf(const QString& buttonName) {
    static const QString digitPrefix = QStringLiteral("Calculator_Digit");
    // The digit is the rest of the name: Calculator_Digit7 gives "7", so the digits need no
    // entries in the table.
    if (buttonName.startsWith(digitPrefix)) return {buttonName.mid(digitPrefix.size())};
    const std::map<QString, QStringList> keys{
        {QStringLiteral("Calculator_ClearAll"), {QStringLiteral("C")}},
        {QStringLiteral("Calculator_ClearEntry"), {keyName(Qt::Key_Delete)}},
        {QStringLiteral("Calculator_Backspace"), {keyName(Qt::Key_Backspace)}},
        {QStringLiteral("Calculator_SquareRoot"), {QStringLiteral("R")}},
        {QStringLiteral("Calculator_Divide"), {QStringLiteral("/")}},
        {QStringLiteral("Calculator_Multiply"), {QStringLiteral("*"), QStringLiteral("X")}},
        {QStringLiteral("Calculator_Subtract"), {QStringLiteral("-")}},
        {QStringLiteral("Calculator_Add"), {QStringLiteral("+")}},
        {QStringLiteral("Calculator_ChangeSign"), {keyName(Qt::Key_F9)}},
        {QStringLiteral("Calculator_DecimalPoint"), {QStringLiteral("."), QStringLiteral(",")}},
        {QStringLiteral("Calculator_Equals"), {QStringLiteral("=")}},
        {QStringLiteral("Calculator_OK"), {keyName(Qt::Key_Enter)}},
        {QStringLiteral("Calculator_Cancel"), {keyName(Qt::Key_Escape)}},
    };
    const auto found = keys.find(buttonName);
    // An unknown name gives an empty list, which CalculatorKeyTip turns into an empty tip.
    return found == keys.end() ? QStringList() : found->second;
}

}  // namespace

QString CalculatorKeyTip(const QString& buttonName) {
    const QStringList keys = keysOf(buttonName);
    if (keys.isEmpty()) return {};
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    // The label follows the number of keys: division gives "Key: /", multiplication "Keys: *  X"
    // in English. The language is read at each call, so a tip already set keeps its wording until
    // it is set again.
    const std::string label = keys.size() == 1 ? t("Key: ", "Tecla: ", "Tecla: ") : t("Keys: ", "Teclas: ", "Teclas: ");
    return QtFromCp1252(label) + keys.join(QStringLiteral("  "));
}

void ShowCalculatorKeyTips(QWidget* dialog) {
    // The search is recursive, so it also reaches OK and Cancel inside their button box.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        button->setToolTip(CalculatorKeyTip(button->objectName()));
    }
}

}  // namespace zelmora::ui
