// F1 in the main window: the help window in the language of LC.INI with the menu item's caption
// as its title, one window however often F1 is pressed, and a fresh one after closing it.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include <filesystem>

#include "MainWindowTestSupport.h"
#include "WindowTestSupport.h"
#include "helpview/HelpTexts.h"
#include "base/TextLines.h"
#include "ui/Unit05Ajuda.h"

namespace zelmora::ui {
namespace {

namespace fs = std::filesystem;
using testing_support::MainWindowTest;
using testing_support::OnlyShown;
using testing_support::ShownWindows;

class MainWindowHelp : public MainWindowTest {
protected:
    // A valid language with an unknown country: the help window speaks Spanish while the main
    // window falls back to English.
    void BeforeWindow() override {
        fs::copy(fs::path(ZELMORA_DIST_DIR) / "help", "help", fs::copy_options::recursive);
        fs::copy_file(fs::path(ZELMORA_DIST_DIR) / "ErroOpenImagem.xpm", "ErroOpenImagem.xpm");
        base::WriteFileAtomically("LC.INI", "ES\r\nXX\r\n");
    }

    TForm5* Help() const { return OnlyShown<TForm5>("Form5"); }
    void PressF1() { Press(Editor(), Qt::Key_F1); }
};

TEST_F(MainWindowHelp, F1OpensOneHelpWindowInTheLanguageOfLcIni) {
    PressF1();
    QPointer<TForm5> help = Help();
    ASSERT_FALSE(help.isNull());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Topics for Help"));
    EXPECT_EQ(help->windowTitle(), Find<QAction>("MI_Topicos")->text());
    EXPECT_EQ(testing::Find<QLabel>(help, "Label_Topico")->text(),
              QtFromCp1252(helpview::HelpTextsFor("ES")->Label_Topico));
    EXPECT_GT(testing::Find<QListWidget>(help, "ListBox_Topico")->count(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));

    Reactivate();
    PressF1();
    EXPECT_EQ(Help(), help.data()) << "the open window takes the focus";
    EXPECT_EQ(window->findChildren<TForm5*>().size(), 1u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));
}

TEST_F(MainWindowHelp, ClosingTheHelpWindowEndsItAndF1OpensAFreshOne) {
    PressF1();
    QPointer<TForm5> first = Help();
    ASSERT_FALSE(first.isNull());
    first->close();
    EXPECT_TRUE(testing::WaitUntil([&] { return first.isNull(); }));
    EXPECT_TRUE(ShownWindows("Form5").empty());

    Reactivate();
    PressF1();
    TForm5* second = Help();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(testing::Find<QLabel>(second, "Label_Topico")->text(),
              QtFromCp1252(helpview::HelpTextsFor("ES")->Label_Topico));
}

// Every key of the window's commands is in the keyboard topic, as the topic's tables write it.
TEST_F(MainWindowHelp, KeyboardTopicNamesEveryKeyOfTheWindow) {
    const auto page = base::ReadFileBytes("help/ShortcutsEN.Html");
    ASSERT_TRUE(page.has_value());
    int keys = 0;
    for (const QAction* action : window->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const std::string text = key.toString(QKeySequence::PortableText).toStdString();
            ++keys;
            const bool listed = page->find("<td class=\"key\">" + text + "<") != std::string::npos ||
                                page->find("<td class=\"key\">" + text + ",") != std::string::npos ||
                                page->find(", " + text + "<") != std::string::npos;
            EXPECT_TRUE(listed) << text << " (" << action->objectName().toStdString() << ")";
        }
    }
    EXPECT_GT(keys, 15);
}

}  // namespace
}  // namespace zelmora::ui
