// The radicand field tells when the radicand typed was rounded to the number format's places:
// its tooltip and accessible description hold the note until the text changes.
#include <QLineEdit>
#include <QPushButton>

#include "MainWindowTestSupport.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;

class MainWindowRounding : public MainWindowTest {};

TEST_F(MainWindowRounding, RoundedRadicandIsToldBesideTheField) {
    auto* field = Find<QLineEdit>("Edit_Valor01");
    TypeInto(field, QStringLiteral("0,0625"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->toolTip().startsWith(QStringLiteral("The radicand was rounded to 0,06 ")))
        << field->toolTip().toStdString();
    EXPECT_EQ(field->accessibleDescription(), field->toolTip());
    // Leaving the field shows what was worked; the note stays with it.
    QTest::mouseClick(Find<QPushButton>("Button_Calcular"), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("0,06"));
    EXPECT_TRUE(field->toolTip().contains(QStringLiteral("Options > Settings")));

    TypeInto(field, QStringLiteral("2"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->toolTip(), QString());
}

}  // namespace
}  // namespace zelmora::ui
