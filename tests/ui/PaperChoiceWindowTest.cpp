// The paper of the window's pages through the real controls: the exercise-sheet dialog's paper
// box and File > Paper, one remembered choice that the PDF files come out on, and no settings
// key until the user has chosen.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

#include "MainWindowTestSupport.h"
#include "base/Paper.h"
#include "support/PdfText.h"
#include "ui/common/UserSettings.h"

namespace zelmora::ui {
namespace {

using pages::test::PdfPaperName;
using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

const QString PaperKey = QStringLiteral("Print/Paper");

// pdfinfo's name of a paper.
std::string pdfName(base::Paper paper) { return paper == base::Paper::Letter ? "letter" : "A4"; }

void PressButton(QWidget* modal, const char* caption) {
    QAbstractButton* button = ButtonWithText(modal, QString::fromLatin1(caption));
    ASSERT_NE(button, nullptr) << caption;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types the name into the save dialog and answers the message that follows with OK.
void SaveAs(QWidget* modal, const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    OnNextModal([](QWidget* box) { PressButton(box, "OK"); });
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path));
    QTest::keyClick(name, Qt::Key_Return);
}

class PaperChoice : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        OpenUserSettings()->clear();
    }
    // The paper File > Paper shows checked as the menu opens.
    std::string checkedInMenu() {
        emit Find<QMenu>("MI_Papel")->aboutToShow();
        if (Find<QAction>("MI_PapelA4")->isChecked()) return "A4";
        if (Find<QAction>("MI_PapelCarta")->isChecked()) return "letter";
        return "none";
    }
};

TEST_F(PaperChoice, DialogsChoiceIsThePaperOfBothFilesAndIsRemembered) {
    ASSERT_FALSE(OpenUserSettings()->contains(PaperKey));
    const base::Paper locale = base::PaperOfLocale("");
    const base::Paper other = locale == base::Paper::A4 ? base::Paper::Letter : base::Paper::A4;
    EXPECT_EQ(checkedInMenu(), pdfName(locale));

    QString shown;
    OnNextModal([&](QWidget* dialog) {
        shown = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox_Papel"))->currentData().toString();
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    EXPECT_EQ(shown, QString::fromLatin1(base::PaperName(locale)));
    EXPECT_FALSE(OpenUserSettings()->contains(PaperKey)) << "only a choice writes the key";

    OnNextModal([&](QWidget* dialog) {
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox_Papel"));
        box->setFocus();
        QTest::keyClick(box, other == base::Paper::Letter ? Qt::Key_Down : Qt::Key_Up);
        OnNextModal([&](QWidget* modal) { SaveAs(modal, Path("sheet")); });
        PressButton(dialog, "Write sheet and key...");
        PressButton(dialog, "Close");
    });
    Find<QAction>("MI_FolhaExercicios")->trigger();
    EXPECT_EQ(PdfPaperName(Path("sheet.pdf")), pdfName(other));
    EXPECT_EQ(PdfPaperName(Path("sheet-key.pdf")), pdfName(other));
    EXPECT_EQ(OpenUserSettings()->value(PaperKey).toString(), QString::fromLatin1(base::PaperName(other)));
    EXPECT_EQ(checkedInMenu(), pdfName(other));

    // A new window starts on the remembered paper; File > Paper changes it for the PDF export.
    window.reset();
    window = std::make_unique<TForm1>(*http);
    window->show();
    Reactivate();
    EXPECT_EQ(checkedInMenu(), pdfName(other));
    Find<QAction>(locale == base::Paper::Letter ? "MI_PapelCarta" : "MI_PapelA4")->trigger();
    EXPECT_EQ(OpenUserSettings()->value(PaperKey).toString(), QString::fromLatin1(base::PaperName(locale)));
    OnNextModal([&](QWidget* modal) { SaveAs(modal, Path("result")); });
    Find<QAction>("MI_ExportarPDF")->trigger();
    EXPECT_EQ(PdfPaperName(Path("result.pdf")), pdfName(locale));
}

TEST_F(PaperChoice, MenuFollowsTheLanguage) {
    window->PTraduzir("ES");
    EXPECT_EQ(Find<QMenu>("MI_Papel")->title(), QStringLiteral("Papel"));
    EXPECT_EQ(Find<QAction>("MI_PapelCarta")->text(), QStringLiteral("Carta"));
    window->PTraduzir("EN");
    EXPECT_EQ(Find<QAction>("MI_PapelCarta")->text(), QStringLiteral("Letter"));
    EXPECT_EQ(Find<QAction>("MI_PapelA4")->text(), QStringLiteral("A4"));
}

}  // namespace
}  // namespace zelmora::ui
