// The advertising panel and its bridge to the advertising core: pages shown from local files with
// their pictures, the fallback picture, which links reach the desktop, and the core's start-up
// and rotation driving real timers and the real panel. Each test runs in a fresh working
// directory holding a copy of the shipped Publ folder; nothing goes to the network.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdAddresses.h"
#include "ads/HttpClient.h"
#include "ads/PictureLocalisation.h"
#include "ads/PublFolder.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "ui/sidepanel/AdvertisingHostAdapter.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {
namespace {

namespace fs = std::filesystem;

constexpr int panelWidth = 120;
constexpr int panelHeight = 460;

// A program folder of the test's own, made the working directory, with the shipped Publ folder
// in it; its parent folder (also the test's) stands for the rest of the disk. The directory the
// test started in (the build folder) keeps the screenshots.
class PublWorkingDirectory {
public:
    // The starting directory is stored before anything changes it. The program folder must exist
    // before the copy, because the recursive copy creates Publ but not its parent.
    PublWorkingDirectory() : startedIn_(QDir::currentPath()) {
        const fs::path program = Outside() / "program";
        fs::create_directory(program);
        fs::copy(fs::path(ZELMORA_DIST_DIR) / "Publ", program / "Publ", fs::copy_options::recursive);
        // From here on, relative paths such as "Publ/EN/Tip1.html" lead into the copy, so tests
        // may change or delete files there without touching the shipped folder.
        QDir::setCurrent(QtFromCp1252(program.string()));
    }
    // Runs before the members are destroyed, so the scratch folder is no longer the working
    // directory when its own destructor runs.
    ~PublWorkingDirectory() { QDir::setCurrent(startedIn_); }
    // The working directory belongs to the whole process; a copy would restore it a second time,
    // at the wrong moment.
    PublWorkingDirectory(const PublWorkingDirectory&) = delete;
    PublWorkingDirectory& operator=(const PublWorkingDirectory&) = delete;

    QString StartedIn() const { return startedIn_; }
    // The folder above the program folder, where tests put files that the panel must not read.
    fs::path Outside() const { return folder_.Path(); }

private:
    QString startedIn_;
    support::ScratchFolder folder_;
};

void writeFile(const std::string& path, const std::string& bytes) { support::WriteBytes(path, bytes); }

// A file that is not there reads as empty.
std::string fileBytes(const std::string& path) { return support::ReadBytes(path).value_or(std::string()); }

// A missing file or bytes that are no picture give a null image, which samePicture never accepts
// as its first argument.
QImage imageFile(const std::string& path) {
    const std::string bytes = fileBytes(path);
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return image;
}

// Both sides are converted to one pixel format, so a different storage format of the same picture
// does not matter. The null check keeps two missing pictures from counting as equal.
bool samePicture(const QImage& a, const QImage& b) {
    return !a.isNull() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The picture names of the page, as the document holds them.
std::vector<QString> pictureNames(const QTextDocument& page) {
    std::vector<QString> names;
    // In a text document a picture is a character whose format carries the picture's name, so the
    // search goes through the fragments of each block, in reading order.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                names.push_back(fragment.fragment().charFormat().toImageFormat().name());
    return names;
}

// What the panel draws for the page's first picture.
QImage firstPicture(const AdvertisingPanel& panel) {
    const auto names = pictureNames(*panel.document());
    // A page without pictures gives a null image, so a comparison with samePicture fails instead
    // of reading an empty list.
    if (names.empty()) return {};
    // Asking the document by name goes through the panel's own resource loading, so the answer
    // includes its refusals and its fallback picture.
    return panel.document()->resource(QTextDocument::ImageResource, QUrl(names.front())).value<QImage>();
}

// The panel as the main window has it: the picture files come from the program's folder.
class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        panel.resize(panelWidth, panelHeight);
        // Notes each address as the panel passed it, then answers from the Publ folder's own
        // lookup. Tests can therefore check both what was asked and what was drawn.
        panel.SetPictureResolver([this](const std::string& address) {
            asked.push_back(address);
            return ads::PublFolder{}.ExistingFile(address);
        });
        // Takes the place of the real desktop, so a click in a test starts no browser and only
        // leaves its address in the list.
        panel.SetDesktopOpener([this](const QUrl& address) { opened.push_back(address.toString()); });
    }

    // The panel receives the file name and the bytes separately; a file that is not there would be
    // shown as an empty page.
    void Show(const std::string& file) { panel.ShowPage(file, fileBytes(file)); }
    void ShowHtml(const std::string& html) {
        // Written into the test's copy of Publ, then shown by the same way as a shipped page.
        writeFile("Publ/Test.html", html);
        Show("Publ/Test.html");
    }

    // Declared before the panel, so the working directory is in place when the panel is built and
    // is restored only after the panel is gone.
    PublWorkingDirectory folder;
    AdvertisingPanel panel;
    std::vector<std::string> asked;
    std::vector<QString> opened;
};

TEST_F(PanelTest, ShowsAShippedPageWithItsPicture) {
    Show("Publ/EN/Tip1.html");
    EXPECT_EQ(panel.ShownFile(), "Publ/EN/Tip1.html");
    EXPECT_TRUE(panel.toPlainText().contains(QtFromCp1252("Shortcut keys")));
    EXPECT_TRUE(samePicture(firstPicture(panel), imageFile("Publ/img/Keys.png")));
    // The loop below would pass on an empty list, so at least one request is required first. The
    // same address may be asked for more than once.
    ASSERT_FALSE(asked.empty());
    for (const std::string& address : asked) EXPECT_EQ(address, "Publ/img/Keys.png");
}

TEST_F(PanelTest, PageBytesAreCp1252) {
    // The literal is split after \xAF because a hex escape takes every hex digit that follows, and
    // "25" would become part of it. Byte 97 is a dash in CP1252 but a control character in
    // Latin-1, so the two encodings cannot be confused.
    ShowHtml("<p>Extra\xE7\xE3o \x97 V\xAF" "25</p>");
    EXPECT_EQ(Cp1252FromQt(panel.toPlainText()), "Extra\xE7\xE3o \x97 V\xAF" "25");
}

TEST_F(PanelTest, ANewPageReplacesTheOldOne) {
    Show("Publ/EN/Tip1.html");
    Show("Publ/PT/Tip3.html");
    EXPECT_FALSE(panel.toPlainText().contains(QtFromCp1252("Shortcut keys")));
    // The second page has another picture than the first, so an image left over from the old page
    // would be noticed.
    EXPECT_TRUE(samePicture(firstPicture(panel), imageFile("Publ/img/Explanation.png")));
}

struct MissingPictureRow {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string source;  // "{outside}" stands for the folder above the program's
};

class MissingPicture : public PanelTest, public ::testing::WithParamInterface<MissingPictureRow> {};

// Whatever the page names, only a file inside the program's folder is read; anything else is
// drawn as the shipped fallback picture.
TEST_P(MissingPicture, ShowsTheFallbackPicture) {
    // A real picture is put outside the program folder. If the panel read it, it would draw that
    // picture and not the fallback; without it the rows with parent folders would pass merely
    // because nothing was there.
    writeFile("../outside.png", fileBytes("Publ/img/Keys.png"));
    std::string source = GetParam().source;
    // The scratch folder's path is known only while the test runs, but the rows are built earlier,
    // so the marker is replaced here. The 9 is the length of "{outside}".
    if (const auto at = source.find("{outside}"); at != std::string::npos)
        source.replace(at, 9, folder.Outside().string());
    ShowHtml("<p><img src=\"" + source + "\"></p>");
    EXPECT_TRUE(samePicture(firstPicture(panel), imageFile(ads::kFallbackPicture)));
}

INSTANTIATE_TEST_SUITE_P(AdvertisingPanel, MissingPicture,
                         ::testing::ValuesIn(std::vector<MissingPictureRow>{
                             {"NoSuchFile", "Publ/img/Missing.png"},
                             {"NotAPicture", "Publ/IndexEN.INI"},
                             {"QueryBelongsToTheFileName", "Publ/img/Keys.png?size=2"},
                             {"FragmentBelongsToTheFileName", "Publ/img/Keys.png#top"},
                             {"ParentFolder", "../outside.png"},
                             {"ParentFolderInsideThePath", "Publ/../../outside.png"},
                             {"ParentFolderWithBackslashes", "Publ\\..\\..\\outside.png"},
                             {"AbsolutePathOutside", "{outside}/outside.png"},
                             {"FileAddressOutside", "file://{outside}/outside.png"},
                             {"WebAddress", "http://127.0.0.1:9/picture.png"},
                             {"DataAddress", "data:image/png;base64,iVBORw0KGgo="},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, WithoutTheFallbackFileAMissingPictureStaysEmpty) {
    // Only the copy in the test's folder is removed. With nothing left to fall back on, the result
    // must be a null image.
    fs::remove(ads::kFallbackPicture);
    ShowHtml("<p><img src=\"Publ/img/Missing.png\"></p>");
    EXPECT_TRUE(firstPicture(panel).isNull());
}

// The page's stylesheets and other files are not fetched, not even from the program's folder.
TEST_F(PanelTest, LoadsNothingButPictures) {
    // The file really exists, so an empty answer below means that the panel declined to load it,
    // not that it was missing.
    writeFile("Publ/Style.css", "p { color: red; }");
    ShowHtml("<p>text</p>");
    const QVariant style = panel.document()->resource(QTextDocument::StyleSheetResource, QUrl(QtFromCp1252("Publ/Style.css")));
    // The answer may hold bytes or text, so both forms have to be empty.
    EXPECT_TRUE(style.toByteArray().isEmpty());
    EXPECT_TRUE(style.toString().isEmpty());
}

struct LinkRow {
    const char* name;
    const char* href;
    // Whether the click must hand the address to the desktop opener.
    bool opened;
};

class LinkClick : public PanelTest, public ::testing::WithParamInterface<LinkRow> {
protected:
    // Clicks the middle of the link's first character, as a person would.
    void ClickLink() {
        // The cursor goes just after the link's first character. Its rectangle lies on that
        // character's right edge, so moving 2 pixels left from the centre lands inside the
        // character. With several links on a page the last one would be clicked.
        QTextCursor link(panel.document());
        for (QTextBlock block = panel.document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().isAnchor()) link.setPosition(fragment.fragment().position() + 1);
        const QRect character = panel.cursorRect(link);
        // The cursor rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the panel itself.
        QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, character.center() - QPoint(2, 0));
    }
};

TEST_P(LinkClick, OnlyWebAddressesReachTheDesktop) {
    ShowHtml(std::string("<p><a href=\"") + GetParam().href + "\">Offer</a></p>");
    panel.show();
    // The link's position on screen is only dependable once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ClickLink();
    if (GetParam().opened) {
        // Comparing the whole list also catches an address that was opened twice.
        EXPECT_EQ(opened, std::vector<QString>{QtFromCp1252(GetParam().href)});
    } else {
        // The message is built only when the check fails, and then the list has a first entry to
        // print.
        EXPECT_TRUE(opened.empty()) << Cp1252FromQt(opened.front());
    }
    // Opened or refused, a click never makes the panel move to another page. This matters most for
    // Publ/EN/Tip2.html, which exists and could have been loaded.
    EXPECT_EQ(panel.ShownFile(), "Publ/Test.html");
    EXPECT_EQ(Cp1252FromQt(panel.toPlainText()), "Offer");
}

INSTANTIATE_TEST_SUITE_P(AdvertisingPanel, LinkClick,
                         ::testing::ValuesIn(std::vector<LinkRow>{
                             {"Http", "http://www.example.com/offer?x=1", true},
                             {"Https", "https://www.example.com/", true},
                             {"LocalFile", "file:///etc/passwd", false},
                             {"Script", "javascript:alert(1)", false},
                             {"PageOfTheFolder", "Publ/EN/Tip2.html", false},
                             {"Mail", "mailto:someone@example.com", false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// Every shipped page fits the panel's 120 pixels, and all its pictures are found.
class ShippedPage : public PanelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedPage, FitsThePanelWidthWithItsPictures) {
    const std::string file = std::string("Publ/") + GetParam() + ".html";
    Show(file);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // A picture that is not found is drawn as the fallback and is therefore not null, so each
    // picture has to be compared with the fallback as well.
    const QImage fallback = imageFile(ads::kFallbackPicture);
    for (const QString& name : pictureNames(*panel.document())) {
        const QImage picture = panel.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        EXPECT_FALSE(picture.isNull()) << Cp1252FromQt(name);
        EXPECT_FALSE(samePicture(picture, fallback)) << Cp1252FromQt(name);
    }
    // A maximum of 0 means there is nothing to scroll sideways, so the page is no wider than the
    // view.
    EXPECT_EQ(panel.horizontalScrollBar()->maximum(), 0);
    std::string shot = GetParam();
    // A slash would name a subfolder, so EN/Tip1 is saved as advertising-EN-Tip1.png. The file
    // goes to the starting directory because the working directory belongs to the test alone.
    std::replace(shot.begin(), shot.end(), '/', '-');
    panel.grab().save(folder.StartedIn() + QtFromCp1252("/advertising-" + shot + ".png"));
}

INSTANTIATE_TEST_SUITE_P(AdvertisingPanel, ShippedPage,
                         ::testing::Values("EN/Tip1", "EN/Tip2", "EN/Tip3", "EN/Tip4", "EN/Tip5", "ES/Tip1",
                                           "ES/Tip2", "ES/Tip3", "ES/Tip4", "ES/Tip5", "PT/Tip1", "PT/Tip2",
                                           "PT/Tip3", "PT/Tip4", "PT/Tip5"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may not contain a slash, so EN/Tip1 becomes ENTip1.
                             name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
                             return name;
                         });

// Scripted answers by address; every other address fails as an unreachable server does.
class ScriptedServer : public ads::HttpClient {
public:
    ads::HttpResult Get(const std::string& address) override {
        // Noted before the lookup, so failed requests are counted too; the offline tests depend on
        // that.
        requested.push_back(address);
        const auto answer = bodies.find(address);
        if (answer == bodies.end()) return {};
        return {true, 200, "OK", answer->second};
    }

    // Page, index or picture bytes by full address. A test must fill this before Start, since
    // start-up already sends requests.
    std::map<std::string, std::string> bodies;
    std::vector<std::string> requested;
};

// The main window's parts, real timers and panel, with the splash and the language dialog
// recorded.
class AdapterTest : public ::testing::Test {
protected:
    AdapterTest() {
        // The intervals are far longer than a test. The tests call the timer handlers themselves
        // and look only at whether each timer is running.
        offlineTimer.setInterval(10000);
        onlineTimer.setInterval(15000);
        splashEndTimer.setInterval(900);
        panel.resize(panelWidth, panelHeight);
        // Tells the core that the splash is on screen before start-up begins, so that closing it
        // is part of what the tests observe.
        adapter.Ads().NoteSplashShown();
    }

    // The base address, the page path and the suffix together lead to the request for
    // va01/va01-br.htm under base.
    void Start() { adapter.Ads().Ativar_HTML_Publicidade(base, ads::AdPagePath, "-br"); }

    const std::string base = "http://ads.example/zelmora/publ/";
    PublWorkingDirectory folder;
    QTimer offlineTimer, onlineTimer, splashEndTimer;
    AdvertisingPanel panel;
    std::vector<int> splashAdvances;
    int splashClosings = 0;
    bool languageSetupPending = false;
    int languageDialogOpenings = 0;
    ScriptedServer server;
    // Declared last because it is built from the timers, the panel, the server and callbacks that
    // write to the counters above. It is therefore created after them and destroyed before them.
    AdvertisingHostAdapter adapter{
        AdvertisingWindowParts{
            offlineTimer, onlineTimer, splashEndTimer, [this](int amount) { splashAdvances.push_back(amount); },
            [this] { ++splashClosings; }, [this] { return languageSetupPending; },
            [this] { ++languageDialogOpenings; }, panel},
        server};
};

TEST_F(AdapterTest, OfflineStartUpRotatesTheShippedPagesThroughTheTimer) {
    // Must be written before Start; the test then expects the English pages.
    writeFile("LC.INI", "EN\r\nBR\r\n");
    Start();
    // Even the offline case begins with one request. Its failure leads to the offline timer, while
    // the splash stays open with its end timer running and no page is shown until the first tick.
    EXPECT_EQ(server.requested, std::vector<std::string>{base + "va01/va01-br.htm"});
    EXPECT_TRUE(offlineTimer.isActive());
    EXPECT_FALSE(onlineTimer.isActive());
    EXPECT_TRUE(splashEndTimer.isActive());
    EXPECT_EQ(splashClosings, 0);
    EXPECT_TRUE(panel.ShownFile().empty());

    adapter.Ads().HTML_Publ_Off_Line_TimerTimer();
    EXPECT_TRUE(panel.toPlainText().contains(QtFromCp1252("Shortcut keys")));
    EXPECT_TRUE(samePicture(firstPicture(panel), imageFile("Publ/img/Keys.png")));
    const QString firstPage = panel.toPlainText();

    adapter.Ads().HTML_Publ_Off_Line_TimerTimer();
    // Paths are normalised before comparing, so a different spelling of the same relative path is
    // accepted.
    EXPECT_EQ(fs::path(panel.ShownFile()).lexically_normal(), fs::path("Publ/EN/Tip2.html"));
    EXPECT_NE(panel.toPlainText(), firstPage);
    EXPECT_TRUE(offlineTimer.isActive());
}

TEST_F(AdapterTest, TheLastOfflinePageIsFollowedByANewTryOfTheServer) {
    writeFile("LC.INI", "PT\r\nOU\r\n");
    // Cuts the rotation to one page: a count, then the path, written with backslashes although the
    // shown file is expected with forward slashes.
    writeFile("Publ/IndexPT.INI", "1\r\nPubl\\PT\\Tip4.html\r\n");
    Start();
    adapter.Ads().HTML_Publ_Off_Line_TimerTimer();
    EXPECT_EQ(fs::path(panel.ShownFile()).lexically_normal(), fs::path("Publ/PT/Tip4.html"));
    adapter.Ads().HTML_Publ_Off_Line_TimerTimer();
    // The first request came from Start and the second from the tick after the last page. As it
    // fails too, the offline timer keeps running and the old page stays in the panel.
    EXPECT_EQ(server.requested.size(), 2u);
    EXPECT_TRUE(offlineTimer.isActive());
    EXPECT_EQ(fs::path(panel.ShownFile()).lexically_normal(), fs::path("Publ/PT/Tip4.html"));
}

// Online: two pages whose picture is downloaded into Publ/TMP; the splash bar is filled by the
// start-up itself, the splash closed, the language dialog opened when the setting is missing.
TEST_F(AdapterTest, OnlineStartUpShowsDownloadedPagesWithTheirPictures) {
    languageSetupPending = true;
    const std::string server_ = "http://ads.example/zelmora/";
    // The index holds the number of pages, an empty line and then one page address per line.
    server.bodies[base + "va01/va01-br.htm"] = "2\r\n\r\n" + server_ + "one.htm\r\n" + server_ + "two.htm\r\n";
    server.bodies[server_ + "one.htm"] = "<p><img src=\"" + server_ + "pic.png\"></p><p>First offer</p>";
    server.bodies[server_ + "two.htm"] = "<p>Second offer</p>";
    // The picture differs from the one on the first shipped page, and its web address can only be
    // answered by this server, so a match below shows that the download was used.
    server.bodies[server_ + "pic.png"] = fileBytes("Publ/img/Format.png");
    Start();
    EXPECT_TRUE(onlineTimer.isActive());
    EXPECT_FALSE(offlineTimer.isActive());
    EXPECT_FALSE(splashEndTimer.isActive());
    // Two advances of 50 make up the whole bar. Unlike the offline start, the splash is closed
    // during Start itself, so its end timer is not running.
    EXPECT_EQ(splashAdvances, (std::vector<int>{50, 50}));
    EXPECT_EQ(splashClosings, 1);
    EXPECT_EQ(languageDialogOpenings, 1);

    adapter.Ads().HTML_Publ_On_Line_TimerTimer();
    // The panel is given the local buffer file of the page, not its web address.
    EXPECT_EQ(fs::path(panel.ShownFile()).lexically_normal(), fs::path(ads::PageBufferName(1)));
    EXPECT_TRUE(panel.toPlainText().contains(QtFromCp1252("First offer")));
    EXPECT_TRUE(samePicture(firstPicture(panel), imageFile("Publ/img/Format.png")));
    adapter.Ads().HTML_Publ_On_Line_TimerTimer();
    EXPECT_TRUE(panel.toPlainText().contains(QtFromCp1252("Second offer")));

    adapter.Ads().ShutDown();
    EXPECT_FALSE(onlineTimer.isActive());
    // A missing file also reads as empty, so this accepts a buffer that was either deleted or
    // emptied.
    EXPECT_EQ(fileBytes(ads::PageBufferName(1)), "");
}

}  // namespace
}  // namespace zelmora::ui
