// Pictures of the main window for the help pages and for looking at: after a calculation with
// the side panel showing the first shipped tip, and with the language dialog in front of it,
// in each language. They are left beside the test program.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <filesystem>

#include "MainWindowTestSupport.h"
#include "base/TextLines.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/Unit04Idioma.h"

namespace zelmora::ui {
namespace {

namespace fs = std::filesystem;
using testing_support::MainWindowTest;
using testing_support::OnlyShown;

class MainWindowScreenshot : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void BeforeWindow() override {
        fs::copy(fs::path(ZELMORA_DIST_DIR) / "Publ", "Publ", fs::copy_options::recursive);
        base::WriteFileAtomically("LC.INI", std::string(GetParam()) + "\r\nBR\r\n");
    }

    QString File(const char* name) const {
        return QStringLiteral(ZELMORA_SCREENSHOT_DIR "/") + QtFromCp1252(name) + QtFromCp1252(GetParam()) +
               QStringLiteral(".png");
    }
};

TEST_P(MainWindowScreenshot, AfterACalculationWithATipAndWithTheLanguageDialog) {
    FireTimer("Timer_Ini_Publ");
    while (TimerActive("Timer_Fim_Apresentacao")) FireTimer("Timer_Fim_Apresentacao");
    FireTimer("HTML_Publ_Off_Line_Timer");
    ASSERT_FALSE(Find<AdvertisingPanel>("IpHtmlPanel_Publicidade")->ShownFile().empty());
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("39601"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    // From the block's head, where the digit pairs and the first steps stand.
    Editor()->setFocus();
    Editor()->PlaceCaret(0);
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(File("MainWindow")));

    Find<QAction>("MI_Idioma")->trigger();
    TForm4* dialog = OnlyShown<TForm4>("Form4");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_TRUE(window->geometry().contains(dialog->geometry().center()));
    QApplication::processEvents();
    const QRect area = window->frameGeometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(File("MainWindowLanguageDialog")));
}

INSTANTIATE_TEST_SUITE_P(Pictures, MainWindowScreenshot, ::testing::Values("EN", "ES", "PT"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zelmora::ui
