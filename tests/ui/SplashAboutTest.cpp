// The splash and about windows: their language from LC.INI, the splash's progress bar and
// links, the about window's licence, anchors, close mark and close handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <optional>

#include "WindowTestSupport.h"
#include "base/TextLines.h"
#include "support/Bytes.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit03Sobre.h"
#include "ui/common/ProductLabelControls.h"

namespace zelmora::ui {
namespace {

using testing::Find;
using testing::FreshWorkingDirectory;
using testing::WriteBytes;

// Builds the splash and about windows in a fresh working directory and examines their controls by
// object name. The language comes from an LC.INI in that directory, so a test that wants one
// writes it before it constructs the window. Shown texts are read here in code page 1252 and
// compared with literals passed through cp; a missing control gives a message in place of its
// text, so the comparison fails and names it. Link clicks end in a catcher object instead of a
// browser. The about window's tests keep apart its two ways of closing, the button's mark and the
// close handler.
std::string shownText(const QWidget* window, const char* name) {
    if (const auto* label = Find<QLabel>(window, name)) return Cp1252FromQt(label->text());
    if (const auto* button = Find<QPushButton>(window, name)) return Cp1252FromQt(button->text());
    return "(no control " + std::string(name) + ")";
}

using support::cp;

// A row: the LC.INI the window finds (or none) and texts that show which language it took.
struct LanguageRow {
    const char* name;
    // No value means that no file is written, while an empty string means an empty file; the two
    // are separate cases.
    std::optional<std::string> lcIni;
    const char* Label_Versao;
    const char* Label_Software;
    const char* Label_Pais;
    const char* Button_Fechar;
};

class ProductWindowLanguage : public ::testing::TestWithParam<LanguageRow> {
protected:
    void SetUp() override {
        // Runs before the test body constructs its window, which is when LC.INI has to be in
        // place. The relative name lands in the directory folder_ has already set up.
        if (GetParam().lcIni) WriteBytes("LC.INI", *GetParam().lcIni);
    }
    FreshWorkingDirectory folder_;
};

TEST_P(ProductWindowLanguage, SplashShowsTheLanguageOfLcIni) {
    TForm2 splash;
    EXPECT_EQ(shownText(&splash, "Label_Versao"), cp(GetParam().Label_Versao));
    EXPECT_EQ(shownText(&splash, "Label_Software"), cp(GetParam().Label_Software));
    EXPECT_EQ(shownText(&splash, "Label_Pais"), cp(GetParam().Label_Pais));
}

TEST_P(ProductWindowLanguage, AboutWindowShowsTheLanguageOfLcIni) {
    TForm3 about;
    EXPECT_EQ(shownText(&about, "Label_Versao"), cp(GetParam().Label_Versao));
    EXPECT_EQ(shownText(&about, "Label_Software"), cp(GetParam().Label_Software));
    EXPECT_EQ(shownText(&about, "Label_Pais"), cp(GetParam().Label_Pais));
    EXPECT_EQ(shownText(&about, "Button_Fechar"), cp(GetParam().Button_Fechar));
}

// The language code alone decides the texts: the unknown country XX still gives Spanish, and a
// Spanish row with AR reads the same as the one with XX. Codes are case-sensitive, so "pt" falls
// back to English, and in "Idioma=ES" the part after the equals sign is taken.
const LanguageRow languageRows[] = {
    {"NoFileIsEnglish", std::nullopt, "Release 1.0.0.2", "Zelmora - Square Root", "Produced in Brazil", "Close"},
    {"EmptyFileIsEnglish", std::string(), "Release 1.0.0.2", "Zelmora - Square Root", "Produced in Brazil", "Close"},
    {"SpanishWithUnknownCountryStaysSpanish", std::string("ES\r\nXX\r\n"), "Liberar 1.0.0.2",
     "Zelmora - Square Root (Raíz Cuadrada)", "Producido en Brasil", "Cerrar"},
    {"Portuguese", std::string("PT\r\nBR\r\n"), "Versão 1.0.0.2", "Zelmora - Square Root (Raiz Quadrada)",
     "Produzido no Brasil", "Fechar"},
    {"LowerCaseCodeIsEnglish", std::string("pt\r\nBR\r\n"), "Release 1.0.0.2", "Zelmora - Square Root",
     "Produced in Brazil", "Close"},
    {"ValueAfterTheEqualsSignCounts", std::string("Idioma=ES\r\nPais=AR\r\n"), "Liberar 1.0.0.2",
     "Zelmora - Square Root (Raíz Cuadrada)", "Producido en Brasil", "Cerrar"},
};

// The row names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(LcIni, ProductWindowLanguage, ::testing::ValuesIn(languageRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplashWindow, SpanishLabelsNameTheMakerAndTheDeveloper) {
    FreshWorkingDirectory folder;
    WriteBytes("LC.INI", "ES\r\nXX\r\n");
    TForm2 splash;
    EXPECT_EQ(shownText(&splash, "Label_Idioma1"), cp("Inglés"));
    EXPECT_EQ(shownText(&splash, "Label_Ano_Software"), cp("Año de Desarrollo 2009"));
    // rfind with position 0 looks at the start of the text alone, which makes this a prefix test
    // that leaves the site itself open.
    EXPECT_EQ(shownText(&splash, "Label_Convite").rfind("Visite nuestro sitio web: ", 0), 0u);
    EXPECT_EQ(shownText(&splash, "Label_Desenvolvedor").rfind("Desarrollador: ", 0), 0u);
    // A name has to follow the prefix; the bare heading would have equal length.
    EXPECT_GT(shownText(&splash, "Label_Desenvolvedor").size(), std::string("Desarrollador: ").size());
}

TEST(SplashWindow, BorderlessOnTopWhiteAndFixedSize) {
    FreshWorkingDirectory folder;
    TForm2 splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.size(), QSize(390, 260));
    // The minimum equals the size set at the start, so the window cannot be made smaller than its
    // design.
    EXPECT_EQ(splash.minimumSize(), QSize(390, 260));
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::white));
    const auto* logo = Find<QLabel>(&splash, "Image_logo_Software");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pixmap().size(), QSize(198, 60));
    EXPECT_EQ(Find<QLabel>(&splash, "Image_logo")->pixmap().size(), QSize(133, 40));
}

TEST(SplashWindow, ProgressBarMovesOnlyWhenToldAndStaysWithinItsRange) {
    FreshWorkingDirectory folder;
    TForm2 splash;
    const auto* bar = Find<QProgressBar>(&splash, "ProgressBar_Carregar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(splash.ProgressPosition(), 0);
    splash.SetProgressPosition(33);
    EXPECT_EQ(bar->value(), 33);
    // The splash end timer adds 10 until it finds 100 or more.
    splash.SetProgressPosition(splash.ProgressPosition() + 70);
    // 33 + 70 = 103 is brought down to 100. QProgressBar ignores a value outside its range, so
    // without the limit the bar would stay at 33 and the 100 the timer waits for would not be
    // reached by this step.
    EXPECT_EQ(splash.ProgressPosition(), 100);
    splash.SetProgressPosition(splash.ProgressPosition() + 10);
    EXPECT_EQ(splash.ProgressPosition(), 100);
    splash.SetProgressPosition(-5);
    // Limited at the lower end too: −5 becomes 0 instead of leaving the bar at 100.
    EXPECT_EQ(splash.ProgressPosition(), 0);
}

// Stands in for the desktop's web browser.
class AddressCatcher : public QObject {
    Q_OBJECT

public:
    // Kept in the order of the clicks.
    std::vector<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot that takes a QUrl, and the class needs the moc include at the end of the file.
    void open(const QUrl& address) { opened.push_back(address); }
};

class MakerSiteLinks : public ::testing::Test {
protected:
    void SetUp() override {
        // Both schemes are caught, so that a click opens no real browser whichever of them the
        // link uses.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher_, "open");
    }
    void TearDown() override {
        // The handlers are registered for the whole process, so they are taken out again before
        // the catcher goes with the fixture.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    // The invitation ends with the site; the link opens that site.
    void expectLinksOpenTheInvitedSite(QWidget* window) {
        const std::string invitation = shownText(window, "Label_Convite");
        // Takes the last word of the invitation: after "Visite nuestro sitio web: " comes the
        // host. Without a space, rfind gives npos, npos + 1 wraps to 0 and the whole text is used.
        const std::string site = invitation.substr(invitation.rfind(' ') + 1);
        QTest::mouseClick(Find<QLabel>(window, "Label_Convite"), Qt::LeftButton);
        QTest::mouseClick(Find<QLabel>(window, "Image_logo"), Qt::LeftButton);
        QTest::mouseClick(Find<QLabel>(window, "Label_Software"), Qt::LeftButton);
        // Three clicks but two addresses: the software label is clicked as well to show that it is
        // no link.
        ASSERT_EQ(catcher_.opened.size(), 2u);
        for (const QUrl& address : catcher_.opened) {
            // The host alone is compared, as the invitation shows no scheme.
            EXPECT_EQ(Cp1252FromQt(address.host()), site);
            EXPECT_TRUE(address.scheme() == QStringLiteral("https") || address.scheme() == QStringLiteral("http"));
        }
    }

    FreshWorkingDirectory folder_;
    AddressCatcher catcher_;
};

TEST_F(MakerSiteLinks, SplashLogoAndInvitationOpenTheMakersSite) {
    TForm2 splash;
    splash.show();
    expectLinksOpenTheInvitedSite(&splash);
}

TEST_F(MakerSiteLinks, AboutLogoAndInvitationOpenTheMakersSite) {
    TForm3 about;
    about.show();
    expectLinksOpenTheInvitedSite(&about);
}

// The build's licence is LICENSE's MIT License: the memo and the copyright line say so, and no
// label claims otherwise.
TEST(AboutWindow, LicenceIsTheSameReadOnlyTextInEveryLanguage) {
    QString shownInEnglish;
    for (const char* lcIni : {"EN\r\nBR\r\n", "ES\r\nAR\r\n", "PT\r\nBR\r\n"}) {
        // A new directory for each round, so the LC.INI of the language before is not found again.
        FreshWorkingDirectory folder;
        WriteBytes("LC.INI", lcIni);
        TForm3 about;
        const auto* memo = Find<QPlainTextEdit>(&about, "Memo_Licensa");
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(memo->isReadOnly());
        // Each line of the licence is one block of the memo, so a lost or doubled line break
        // changes the count.
        EXPECT_EQ(memo->document()->blockCount(), static_cast<int>(base::SplitLines(LicenseTextOfThisBuild()).size()));
        EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Permission is hereby granted, free of charge")));
        EXPECT_EQ(Find<QLabel>(&about, "Label_Direito")->text(), QStringLiteral("Copyright \u00A9 2026 Zelmora Team"));
        EXPECT_TRUE(Find<QLabel>(&about, "Label_Distribuicao")->text().contains(QStringLiteral("MIT")));
        EXPECT_EQ(memo->document()->firstBlock().text(), QString());
        EXPECT_EQ(memo->document()->findBlockByNumber(1).text(), QStringLiteral("(English)"));
        EXPECT_EQ(memo->font().pixelSize(), 14);
        // QFontInfo describes the font really in use, whereas QFont would just repeat what was
        // asked for.
        EXPECT_TRUE(QFontInfo(memo->font()).fixedPitch());
        // The first round is the English one and sets the text that the Spanish and Portuguese
        // rounds are compared with.
        if (shownInEnglish.isEmpty()) shownInEnglish = memo->toPlainText();
        EXPECT_EQ(memo->toPlainText(), shownInEnglish);
    }
}

TEST(AboutWindow, CloseButtonOnlyMarksAndTheWindowStaysOpen) {
    FreshWorkingDirectory folder;
    TForm3 about;
    int closeCalls = 0;
    about.SetFormCloseHandler([&closeCalls] { ++closeCalls; });
    about.show();
    EXPECT_FALSE(about.CloseMark());
    QTest::mouseClick(Find<QPushButton>(&about, "Button_Fechar"), Qt::LeftButton);
    // The button sets the mark and nothing else; the window stays visible and the handler is not
    // called, so closing is left to whoever reads the mark.
    EXPECT_TRUE(about.CloseMark());
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(closeCalls, 0);
}

TEST(AboutWindow, ClosingFromTheTitleBarRunsTheCloseHandlerWithoutTheMark) {
    FreshWorkingDirectory folder;
    TForm3 about;
    int closeCalls = 0;
    about.SetFormCloseHandler([&closeCalls] { ++closeCalls; });
    about.show();
    // Stands for the title bar's close. The handler runs once and the mark stays off, which lets
    // an owner tell the two ways apart.
    about.close();
    EXPECT_EQ(closeCalls, 1);
    EXPECT_FALSE(about.CloseMark());
}

TEST(AboutWindow, FocusStartsInTheLicence) {
    FreshWorkingDirectory folder;
    TForm3 about;
    // The application has a focus widget only while one of its windows is active, so the window
    // must be active before the check.
    ASSERT_TRUE(testing::ShowActive(&about));
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(&about, "Memo_Licensa"));
}

TEST(AboutWindow, ControlsFollowTheirAnchorsWhenEnlarged) {
    FreshWorkingDirectory folder;
    TForm3 about;
    EXPECT_EQ(about.minimumSize(), QSize(585, 390));
    about.show();
    // Grows the window by 200 and 100 from its design size; the sums below name the part of the
    // growth that each control takes.
    about.resize(585 + 200, 390 + 100);
    // Lets the resize be worked through before the geometries are read.
    QApplication::processEvents();
    // The memo is tied to all four edges, so it takes both the 200 and the 100 as size.
    EXPECT_EQ(Find<QWidget>(&about, "Memo_Licensa")->geometry(), QRect(2, 144, 579 + 200, 192 + 100));
    // Tied to the bottom left, the button moves down by 100 and keeps its size.
    EXPECT_EQ(Find<QWidget>(&about, "Button_Fechar")->geometry(), QRect(2, 358 + 100, 67, 29));
    // Tied to the top right, the logo moves by 200 and keeps its size.
    EXPECT_EQ(Find<QWidget>(&about, "Image_logo")->geometry(), QRect(448 + 200, 2, 136, 40));
    EXPECT_EQ(Find<QWidget>(&about, "Label_Software")->geometry(), QRect(2, 72, 582 + 200, 16));
    // Moves down with the bottom edge and widens with the right one.
    EXPECT_EQ(Find<QWidget>(&about, "Label_Desenvolvedor")->geometry(), QRect(196, 358 + 100, 388 + 200, 16));
    EXPECT_EQ(Find<QWidget>(&about, "Image_logo_Software")->geometry(), QRect(2, 2, 198, 60));
}

}  // namespace
}  // namespace zelmora::ui

#include "SplashAboutTest.moc"
