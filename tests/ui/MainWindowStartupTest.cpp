// The main window's start and its secondary windows: the splash at the first show and its end,
// the language dialog that opens by itself and the switch to the language saved in it, the
// settings dialog whose saved format the next calculation uses, the about window's close
// button, and one instance per window however often its command is chosen.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include "MainWindowTestSupport.h"
#include "WindowTestSupport.h"
#include "ads/AdAddresses.h"
#include "base/TextLines.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit6Config.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnlyShown;
using testing_support::ShownWindows;

QString utf8(const char* text) { return QString::fromUtf8(text); }

std::string indexAddressFor(const char* tag) {
    return ads::OnlineIndexAddress(ads::ConfiguredAdBaseAddress(), ads::AdPagePath, tag);
}

class MainWindowStartup : public MainWindowTest {
protected:
    TForm2* Splash() const { return OnlyShown<TForm2>("Form2"); }

    std::vector<QString> MenuTitles() const {
        std::vector<QString> titles;
        for (const char* name : {"MM_Arquivo", "MM_Calculo", "MM_Opcao", "MM_ajuda"}) {
            titles.push_back(Find<QMenu>(name)->title());
        }
        titles.push_back(Find<QAction>("MM_fechar")->text());
        return titles;
    }

    // Picks an entry of a box's list, as with the mouse.
    static void Pick(QComboBox* box, const QString& text) {
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << Cp1252FromQt(text);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Ticks the splash-end timer until it stops; the number of ticks it took.
    int TicksUntilTheSplashEnds() {
        int ticks = 0;
        while (TimerActive("Timer_Fim_Apresentacao") && ticks < 50) {
            FireTimer("Timer_Fim_Apresentacao");
            ++ticks;
        }
        return ticks;
    }

    std::string Config() const { return engine::ConfigLines().empty() ? std::string() : engine::ConfigLines().front(); }
};

TEST_F(MainWindowStartup, FirstShowShowsTheSplashAndStartsTheAdvertisingStartUp) {
    TForm2* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->ProgressPosition(), 0);
    EXPECT_EQ(Find<QLabel>("Label_Publicidade")->text(), QStringLiteral("Advertising:"));
    EXPECT_TRUE(TimerActive("Timer_Ini_Publ"));
    EXPECT_TRUE(Requested().empty()) << "the start-up waits for its timer";
    for (const char* name : {"Form3", "Form4", "Form5", "Form6"}) EXPECT_TRUE(ShownWindows(name).empty()) << name;
}

// No LC.INI and no server: English, the splash fills in ten ticks and closes on the eleventh,
// then the language dialog opens by itself. Saving Portuguese in Brazil turns the main window
// Portuguese at the next poll, shows a Portuguese splash and restarts the advertising for -br.
TEST_F(MainWindowStartup, FirstRunAsksForTheLanguageAndSwitchesToTheSavedOne) {
    EXPECT_EQ(MenuTitles(), (std::vector<QString>{QStringLiteral("File"), QStringLiteral("Calculation"),
                                                  QStringLiteral("Options"), QStringLiteral("Help"),
                                                  QStringLiteral("Close")}));
    EXPECT_TRUE(window->LanguageSetupPending());
    FireTimer("Timer_Ini_Publ");
    EXPECT_EQ(Requested(), std::vector<std::string>{indexAddressFor("-ou-en")});
    EXPECT_FALSE(TimerActive("Timer_Ini_Publ"));
    ASSERT_TRUE(TimerActive("Timer_Fim_Apresentacao"));

    QPointer<TForm2> splash = Splash();
    ASSERT_FALSE(splash.isNull());
    for (int tick = 1; tick <= 10; ++tick) FireTimer("Timer_Fim_Apresentacao");
    EXPECT_EQ(splash->ProgressPosition(), 100);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(ShownWindows("Form4").empty()) << "the dialog waits for the splash";
    FireTimer("Timer_Fim_Apresentacao");
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(TimerActive("Timer_Fim_Apresentacao"));

    QPointer<TForm4> dialog = OnlyShown<TForm4>("Form4");
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Language Options"));
    EXPECT_TRUE(TimerActive("Timer_Fechar_Form4"));
    Pick(testing::Find<QComboBox>(dialog, "ComboBox_Idioma"), utf8("Português"));
    Pick(testing::Find<QComboBox>(dialog, "ComboBox_Pais"), QStringLiteral("Brasil"));
    QTest::mouseClick(testing::Find<QPushButton>(dialog, "Button_Salvar"), Qt::LeftButton);
    EXPECT_EQ(testing::ReadBytes("LC.INI"), std::optional<std::string>("PT\r\nBR\r\n"));
    EXPECT_EQ(Find<QMenu>("MM_Arquivo")->title(), QStringLiteral("File")) << "nothing changes before the poll";

    FireTimer("Timer_Fechar_Form4");
    EXPECT_FALSE(TimerActive("Timer_Fechar_Form4"));
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_EQ(MenuTitles(), (std::vector<QString>{QStringLiteral("Arquivo"), QStringLiteral("Calculo"),
                                                  utf8("Opções"), QStringLiteral("Ajuda"),
                                                  QStringLiteral("Fechar")}));
    EXPECT_FALSE(window->LanguageSetupPending());
    EXPECT_EQ(window->AdLocaleTag(), "-br");
    TForm2* portugueseSplash = Splash();
    ASSERT_NE(portugueseSplash, nullptr);
    EXPECT_EQ(portugueseSplash->ProgressPosition(), 0);
    EXPECT_EQ(testing::Find<QLabel>(portugueseSplash, "Label_Versao")->text(), utf8("Versão 1.0.0.2"));
    EXPECT_TRUE(TimerActive("Timer_Ini_Publ"));

    FireTimer("Timer_Ini_Publ");
    EXPECT_EQ(Requested().back(), indexAddressFor("-br"));
    EXPECT_EQ(TicksUntilTheSplashEnds(), 11);
    EXPECT_TRUE(ShownWindows("Form2").empty());
    EXPECT_TRUE(ShownWindows("Form4").empty()) << "a valid setting asks nothing";
}

TEST_F(MainWindowStartup, LeavingTheDialogWithoutSavingKeepsEnglishAndAsksNoMore) {
    FireTimer("Timer_Ini_Publ");
    EXPECT_EQ(TicksUntilTheSplashEnds(), 11);
    QPointer<TForm4> dialog = OnlyShown<TForm4>("Form4");
    ASSERT_FALSE(dialog.isNull());
    QTest::mouseClick(testing::Find<QPushButton>(dialog, "Button_N_Salvar"), Qt::LeftButton);
    FireTimer("Timer_Fechar_Form4");
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_FALSE(TimerActive("Timer_Fechar_Form4"));
    EXPECT_FALSE(testing::ReadBytes("LC.INI").has_value());
    EXPECT_EQ(Find<QMenu>("MM_Arquivo")->title(), QStringLiteral("File"));
    EXPECT_TRUE(window->LanguageSetupPending());
    EXPECT_TRUE(ShownWindows("Form2").empty());
    EXPECT_FALSE(TimerActive("Timer_Ini_Publ"));
}

// The settings dialog: the saved format reaches the next calculation at the poll; what the
// result already holds keeps the format it was written in.
TEST_F(MainWindowStartup, SavedNumberFormatIsUsedFromTheNextCalculationOn) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    const std::string firstBlock = EditorText().substr(0, EditorText().find(std::string(41, '=')) + 41);
    ASSERT_NE(firstBlock.find("root of 2,00 is 1,41."), std::string::npos);

    Find<QAction>("MI_Config")->trigger();
    QPointer<TForm6> dialog = OnlyShown<TForm6>("Form6");
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Settings"));
    auto* places = testing::Find<QSpinBox>(dialog, "SpinEdit6_CasasD");
    places->setFocus(Qt::MouseFocusReason);
    places->selectAll();
    QTest::keyClicks(places, QStringLiteral("4"));
    QTest::mouseClick(testing::Find<QPushButton>(dialog, "Button6_Salvar"), Qt::LeftButton);
    EXPECT_EQ(testing::ReadBytes("CONFIG.INI"), std::optional<std::string>(",4N.10\r\n"));
    EXPECT_EQ(Config(), ",2N.10") << "the format changes only at the poll";

    FireTimer("Timer_Fechar_Form6");
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_FALSE(TimerActive("Timer_Fechar_Form6"));
    EXPECT_EQ(Config(), ",4N.10");

    Reactivate();
    Click("Button_Calculo_Novo");
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    const std::string both = EditorText();
    EXPECT_EQ(both.substr(0, firstBlock.size()), firstBlock);
    EXPECT_NE(both.find("root of 2,0000 is 1,4100.", firstBlock.size()), std::string::npos) << both;
}

TEST_F(MainWindowStartup, SettingsLeftWithoutSavingDoNotReloadTheFormat) {
    Find<QAction>("MI_Config")->trigger();
    QPointer<TForm6> dialog = OnlyShown<TForm6>("Form6");
    ASSERT_FALSE(dialog.isNull());
    // Written by someone else meanwhile: only a save in the dialog makes the window read it.
    base::WriteLinesFile("CONFIG.INI", {".3S,10"});
    QTest::mouseClick(testing::Find<QPushButton>(dialog, "Button6_NSalvar"), Qt::LeftButton);
    FireTimer("Timer_Fechar_Form6");
    EXPECT_TRUE(testing::WaitUntil([&] { return dialog.isNull(); }));
    EXPECT_FALSE(TimerActive("Timer_Fechar_Form6"));
    EXPECT_EQ(Config(), ",2N.10");
}

TEST_F(MainWindowStartup, AboutClosesAtThePollAfterItsCloseButton) {
    Find<QAction>("MI_sobre")->trigger();
    QPointer<TForm3> about = OnlyShown<TForm3>("Form3");
    ASSERT_FALSE(about.isNull());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About the Program"));
    FireTimer("Timer_Fechar_Form3");
    EXPECT_TRUE(about->isVisible()) << "the poll waits for the close button";
    QTest::mouseClick(testing::Find<QPushButton>(about, "Button_Fechar"), Qt::LeftButton);
    EXPECT_TRUE(about->isVisible()) << "the button only marks the window";
    FireTimer("Timer_Fechar_Form3");
    EXPECT_TRUE(testing::WaitUntil([&] { return about.isNull(); }));
    EXPECT_FALSE(TimerActive("Timer_Fechar_Form3"));
}

// ---- One instance per window ----------------------------------------------------------------

struct OpeningRow {
    const char* name;
    const char* menuItem;
    const char* window;
    const char* pollTimer;  // none for the help window
};

class SecondaryWindowOpening : public MainWindowStartup, public ::testing::WithParamInterface<OpeningRow> {
protected:
    QAction* Item() const { return Find<QAction>(GetParam().menuItem); }
    QWidget* Shown() const { return OnlyShown<QWidget>(GetParam().window); }
};

// Chosen again while open, the command gives the open window the focus; closed from its title
// bar, the window clears its flag and the command creates a new one.
TEST_P(SecondaryWindowOpening, OneInstanceFocusedWhileOpenAndAFreshOneAfterClosing) {
    Item()->trigger();
    QPointer<QWidget> first = Shown();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->windowTitle(), Item()->text());
    EXPECT_EQ(first->parentWidget(), window.get());
    if (GetParam().pollTimer != nullptr) {
        EXPECT_TRUE(TimerActive(GetParam().pollTimer));
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));

    Reactivate();
    Item()->trigger();
    EXPECT_EQ(Shown(), first.data());
    EXPECT_EQ(ShownWindows(GetParam().window).size(), 1u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));

    first->close();
    EXPECT_TRUE(ShownWindows(GetParam().window).empty());
    Item()->trigger();
    QWidget* second = Shown();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(testing::WaitUntil([&] { return first.isNull(); })) << "the closed instance is destroyed";
}

INSTANTIATE_TEST_SUITE_P(MainWindow, SecondaryWindowOpening,
                         ::testing::Values(OpeningRow{"About", "MI_sobre", "Form3", "Timer_Fechar_Form3"},
                                           OpeningRow{"Language", "MI_Idioma", "Form4", "Timer_Fechar_Form4"},
                                           OpeningRow{"Settings", "MI_Config", "Form6", "Timer_Fechar_Form6"},
                                           OpeningRow{"Help", "MI_Topicos", "Form5", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the program takes the splash with it, so that no window is left on screen, and no
// advertising start-up follows.
TEST_F(MainWindowStartup, ClosingTheMainWindowAlsoEndsTheSplashAndTheStartUp) {
    QPointer<TForm2> splash = Splash();
    ASSERT_FALSE(splash.isNull());
    ASSERT_TRUE(TimerActive("Timer_Ini_Publ"));
    Find<QAction>("MM_fechar")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(TimerActive("Timer_Ini_Publ"));
}

}  // namespace
}  // namespace zelmora::ui
