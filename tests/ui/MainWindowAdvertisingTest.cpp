// The advertising panel inside the main window: the shipped pages rotating when no server
// answers, an online start-up against a real server on 127.0.0.1 that fills and closes the
// splash and shows a downloaded page, the language dialog right after an online start-up
// without a setting, and the temporary files emptied when the window closes.
#include <QAction>
#include <QPointer>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

#include "support/LocalServer.h"
#include "MainWindowTestSupport.h"
#include "WindowTestSupport.h"
#include "ads/AdAddresses.h"
#include "ads/Advertising.h"
#include "ads/CurlHttpClient.h"
#include "base/TextLines.h"
#include "support/Bytes.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit04Idioma.h"

namespace zelmora::ui {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::MainWindowTest;
using testing_support::OnlyShown;
using testing_support::ShownWindows;

std::string fileBytes(const std::string& path) { return support::BytesOrMissing(path); }

// Both sides of a picture comparison are converted to RGB32, since QImage's equality also takes
// the pixel format into account.
QImage pictureFile(const std::string& path) {
    const std::string bytes = fileBytes(path);
    QImage picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return picture.convertToFormat(QImage::Format_RGB32);
}

// What the panel draws for the first picture of its page.
QImage firstPicture(const QTextBrowser& panel) {
    // Pictures in a QTextDocument are fragments whose character format is an image format, so the
    // search walks blocks and their fragments in reading order and returns at the first hit.
    for (QTextBlock block = panel.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            // Asks the document for the picture by the name the page gave it, so the result is
            // what the panel resolved and not a second reading of the file.
            const QVariant picture =
                panel.document()->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            return picture.value<QImage>().convertToFormat(QImage::Format_RGB32);
        }
    }
    // A page without a picture gives a null image.
    return {};
}

// Tidies the path by its text alone, without touching the disk: "Publ/./EN/Tip1.html" and
// "Publ/EN/Tip1.html" come out equal.
std::string normalised(const std::string& path) { return fs::path(path).lexically_normal().generic_string(); }

class MainWindowAdvertising : public MainWindowTest {
protected:
    // The folder and the setting have to be in place before the window exists. The paths are
    // relative, so both land in the current directory.
    void BeforeWindow() override {
        fs::copy(fs::path(ZELMORA_DIST_DIR) / "Publ", "Publ", fs::copy_options::recursive);
        if (lcIni) base::WriteFileAtomically("LC.INI", *lcIni);
    }

    AdvertisingPanel* Panel() const { return Find<AdvertisingPanel>("IpHtmlPanel_Publicidade"); }
    std::string Shown() const { return normalised(Panel()->ShownFile()); }

    // Contents of LC.INI. A derived fixture that resets it before the base BeforeWindow runs gets
    // a start without the file.
    std::optional<std::string> lcIni = std::string("EN\r\nBR\r\n");
};

TEST_F(MainWindowAdvertising, WithoutAServerTheShippedPagesOfTheLanguageRotate) {
    FireTimer("Timer_Ini_Publ");
    EXPECT_TRUE(TimerActive("HTML_Publ_Off_Line_Timer"));
    EXPECT_FALSE(TimerActive("HTML_Publ_On_Line_Timer"));
    // Without online pages the splash is still waiting for its own timer; the online start-up
    // below ends it without that timer.
    EXPECT_TRUE(TimerActive("Timer_Fim_Apresentacao"));
    EXPECT_TRUE(Panel()->ShownFile().empty()) << "the first page waits for the first tick";

    FireTimer("HTML_Publ_Off_Line_Timer");
    EXPECT_EQ(Shown(), "Publ/EN/Tip1.html");
    EXPECT_TRUE(Panel()->toPlainText().contains(QStringLiteral("Shortcut keys")));
    EXPECT_EQ(firstPicture(*Panel()), pictureFile("Publ/img/Keys.png"));
    FireTimer("HTML_Publ_Off_Line_Timer");
    EXPECT_EQ(Shown(), "Publ/EN/Tip2.html");
}

// The configured server's address, answered by a server of the test's own on 127.0.0.1
// through the program's libcurl client.
class LoopbackAtConfiguredAddress : public ads::HttpClient {
public:
    // localBase takes the place of the configured base address as plain text, so it has to end the
    // same way, here with a slash.
    explicit LoopbackAtConfiguredAddress(std::string localBase) : localBase_(std::move(localBase)) {}

    ads::HttpResult Get(const std::string& address) override {
        const std::string configured = ads::ConfiguredAdBaseAddress();
        // Only addresses that begin with the configured base are redirected: base +
        // "va01/va01-br.htm" becomes localBase + "va01/va01-br.htm". The pages and the picture
        // already carry the local server's address and pass unchanged.
        if (address.rfind(configured, 0) != 0) return curl_.Get(address);
        return curl_.Get(localBase_ + address.substr(configured.size()));
    }

private:
    std::string localBase_;
    ads::CurlHttpClient curl_{ads::HttpLimits{1000ms, 3000ms, 1024 * 1024}};
};

class MainWindowOnline : public MainWindowAdvertising {
protected:
    // The base step comes first because the served picture is read from the Publ folder it copies.
    // The index gives the number of pages, a blank line and one address per line. The client is
    // replaced here, before the window is built with it.
    void BeforeWindow() override {
        MainWindowAdvertising::BeforeWindow();
        const std::string index = "/zelmora/publ/va01/va01-br.htm";
        server.Serve(index, "2\r\n\r\n" + server.Url("/one.htm") + "\r\n" + server.Url("/two.htm") + "\r\n");
        server.Serve("/one.htm", "<p><img src=\"" + server.Url("/pic.png") + "\"></p><p>First offer</p>");
        server.Serve("/two.htm", "<p>Second offer</p>");
        server.Serve("/pic.png", fileBytes("Publ/img/Format.png"));
        http = std::make_unique<LoopbackAtConfiguredAddress>(server.Url("/zelmora/publ/"));
    }

    ads::testing::LocalServer server;
};

TEST_F(MainWindowOnline, TheSplashFillsWithTheDownloadsAndClosesThenTheirPagesRotate) {
    // A QPointer turns null when the window is deleted, so the later check proves that the splash
    // is gone and not merely hidden.
    QPointer<TForm2> splash = OnlyShown<TForm2>("Form2");
    ASSERT_FALSE(splash.isNull());
    std::vector<int> bar;
    // Connected before the timer fires, because the downloads run and the splash closes within
    // that one call. With two pages each download is worth half the bar: 50, then 100.
    QObject::connect(testing::Find<QProgressBar>(splash, "ProgressBar_Carregar"), &QProgressBar::valueChanged,
                     [&bar](int value) { bar.push_back(value); });

    FireTimer("Timer_Ini_Publ");
    EXPECT_EQ(bar, (std::vector<int>{50, 100}));
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(TimerActive("Timer_Fim_Apresentacao"));
    EXPECT_TRUE(TimerActive("HTML_Publ_On_Line_Timer"));
    EXPECT_FALSE(TimerActive("HTML_Publ_Off_Line_Timer"));
    EXPECT_TRUE(ShownWindows("Form4").empty()) << "a valid setting asks nothing";

    FireTimer("HTML_Publ_On_Line_Timer");
    EXPECT_EQ(Shown(), normalised(ads::PageBufferName(1)));
    EXPECT_TRUE(Panel()->toPlainText().contains(QStringLiteral("First offer")));
    EXPECT_EQ(firstPicture(*Panel()), pictureFile("Publ/img/Format.png"));
    FireTimer("HTML_Publ_On_Line_Timer");
    EXPECT_TRUE(Panel()->toPlainText().contains(QStringLiteral("Second offer")));
    // Showing a page reads the downloaded copy, so the server has still been asked for it only
    // once.
    EXPECT_EQ(server.Hits("/one.htm"), 1);
}

// Closing asks nothing, stops the rotation and leaves every downloaded file empty.
TEST_F(MainWindowOnline, ClosingTheWindowEmptiesTheDownloadedFiles) {
    FireTimer("Timer_Ini_Publ");
    FireTimer("HTML_Publ_On_Line_Timer");
    const std::vector<std::string> pages{ads::PageBufferName(1), ads::PageBufferName(2)};
    // Without this check the later comparison with empty files would also pass if nothing had been
    // downloaded.
    for (const std::string& page : pages) ASSERT_NE(fileBytes(page), "") << page;

    testing::MessageBoxCloser boxes;
    Find<QAction>("MM_fechar")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.ShownBoxes().empty());
    EXPECT_FALSE(TimerActive("HTML_Publ_On_Line_Timer"));
    for (const std::string& page : pages) EXPECT_EQ(fileBytes(page), "") << page;
    std::size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator("Publ/TMP")) {
        // This file came with the copied Publ folder. The files of the run stay in place with size
        // 0, which is why they can still be counted.
        if (entry.path().filename() == "ErroOpenImagePubl.png") continue;
        EXPECT_EQ(fs::file_size(entry.path()), 0u) << entry.path();
        ++pictures;
    }
    EXPECT_EQ(pictures, 3u) << "two pages and one picture";
    EXPECT_NE(fileBytes("Publ/TMP/ErroOpenImagePubl.png"), "") << "shipped files are not the run's";
}

// Scripted answers by address; every other address fails.
class ScriptedServer : public ads::HttpClient {
public:
    ads::HttpResult Get(const std::string& address) override {
        const auto answer = bodies.find(address);
        // An unlisted address gets a default result, which the program has to take as a failed
        // request.
        if (answer == bodies.end()) return {};
        return {true, 200, "OK", answer->second};
    }
    std::map<std::string, std::string> bodies;
};

class MainWindowOnlineWithoutSetting : public MainWindowAdvertising {
protected:
    void BeforeWindow() override {
        // Has to precede the base call, which would otherwise write LC.INI with the default
        // contents.
        lcIni.reset();
        MainWindowAdvertising::BeforeWindow();
        auto scripted = std::make_unique<ScriptedServer>();
        // The index address is built with the program's own functions, since the lookup needs an
        // exact match. It lists a single page, enough to make the start-up an online one.
        const std::string page = "http://ads.example/page.htm";
        scripted->bodies[ads::OnlineIndexAddress(ads::ConfiguredAdBaseAddress(), ads::AdPagePath, "-ou-en")] =
            "1\r\n\r\n" + page + "\r\n";
        scripted->bodies[page] = "<p>Offer</p>";
        http = std::move(scripted);
    }
};

// With online pages the splash ends at once, and so the language dialog opens right after the
// index was processed instead of after the splash-end timer.
TEST_F(MainWindowOnlineWithoutSetting, TheLanguageDialogOpensRightAfterTheOnlineStartUp) {
    // Precondition: the question about the language is still open before the start-up runs.
    ASSERT_TRUE(window->LanguageSetupPending());
    FireTimer("Timer_Ini_Publ");
    EXPECT_TRUE(ShownWindows("Form2").empty());
    EXPECT_FALSE(TimerActive("Timer_Fim_Apresentacao"));
    TForm4* dialog = OnlyShown<TForm4>("Form4");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Language Options"));
    EXPECT_TRUE(TimerActive("Timer_Fechar_Form4"));
}

}  // namespace
}  // namespace zelmora::ui
