/*
 * Runs the advertising start-up with no server listening and follows what it falls back to: local
 * pages listed in an index chosen by LC.INI, a splash closed by a timer, and a later retry of the
 * server. Each test writes its files first, calls Start, then moves the simulated window's clock
 * with RunUntil and compares what was shown and when. The recorder between the start-up and the
 * real client counts the attempts. The last test checks the splash timer's step function by
 * itself.
 */
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/AdAddresses.h"
#include "ads/CurlHttpClient.h"
#include "ads/SplashEnd.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::ClosedLocalPort;
using testing::ProgramFolder;
using testing::RecordingClient;
using testing::SimulatedWindow;

// No network: the server's address has nothing listening.
class OfflineRotation : public ::testing::Test {
protected:
    // The window is built before the advertising object that needs it, so the link back can only
    // be made once both exist.
    void SetUp() override { window.Attach(advertising); }

    void Start() { advertising.Ativar_HTML_Publicidade(base, AdPagePath, "-br"); }

    std::vector<std::string> ShownFiles() const {
        std::vector<std::string> files;
        // The division drops the fraction, so a page shown at 10000 ms reads as "10s" followed by
        // its path.
        for (const auto& page : window.shown) files.push_back(std::to_string(page.atMs / 1000) + "s " + page.file);
        return files;
    }

    std::size_t ServerAttempts() const { return recorder.requested.size(); }

    const std::string base = AdBaseAddressOf("http://127.0.0.1:" + std::to_string(ClosedLocalPort()) + "/zelmora/");
    // Declaration order matters from here on: the recorder wraps the client, and the advertising
    // object is built from the window, the recorder and this folder's path.
    ProgramFolder program;
    CurlHttpClient client{HttpLimits{1000ms, 2000ms, 1024}};
    RecordingClient recorder{client};
    SimulatedWindow window{program.Path()};
    Advertising advertising{window, recorder, PublFolder{program.Path()}};
};

TEST_F(OfflineRotation, ShowsEachLocalPageThenTriesTheServerAgain) {
    program.Write("LC.INI", "EN\r\nBR\r\n");
    program.Write("Publ/IndexEN.INI", "2\r\nPubl\\EN\\One.html\r\nPubl/EN/Two.html\r\n");
    program.Write("Publ/EN/One.html", "<p>one</p>");
    program.Write("Publ/EN/Two.html", "<p>two</p>");
    window.ShowSplash();
    Start();
    EXPECT_EQ(ServerAttempts(), 1u);
    EXPECT_EQ(recorder.requested[0], base + "va01/va01-br.htm");
    // Pages come 10 s apart, the first one 10 s after the start-up. One millisecond before the
    // third tick both pages have been shown and the server has not been asked again.
    window.RunUntil(29999);
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"10s Publ/EN/One.html", "20s Publ/EN/Two.html"}));
    EXPECT_EQ(window.shown[1].html, "<p>two</p>");
    EXPECT_EQ(ServerAttempts(), 1u);
    // The tick after the last page shows nothing and repeats the start-up instead. That fails too,
    // so the round begins again with the first page 10 s later, at 40 s.
    window.RunUntil(30000);
    EXPECT_EQ(ServerAttempts(), 2u);
    window.RunUntil(40000);
    EXPECT_EQ(ShownFiles().back(), "40s Publ/EN/One.html");
    EXPECT_EQ(window.shown.size(), 3u);
}

TEST_F(OfflineRotation, SplashEndsThroughItsTimer) {
    program.Write("LC.INI", "EN\r\nBR\r\n");
    program.Write("Publ/IndexEN.INI", "0\r\n");
    window.ShowSplash();
    Start();
    EXPECT_FALSE(advertising.SplashShowing());
    EXPECT_TRUE(window.splashEnd.running);
    // A count of 0 leaves nothing to rotate, so just the splash timer runs.
    EXPECT_FALSE(window.offline.running);
    window.RunUntil(9899);
    EXPECT_TRUE(window.splashOpen);
    // Eleven ticks of 900 ms make 9900 ms: ten fill the bar from 0 to 100 and the eleventh closes
    // the splash.
    window.RunUntil(9900);
    EXPECT_FALSE(window.splashOpen);
    EXPECT_TRUE(window.languageDialogOpenings.empty());
}

// Without LC.INI no index is chosen, although IndexEN.INI and its page exist. As the retry hangs
// on the rotation, the server is asked once in the whole minute.
TEST_F(OfflineRotation, WithoutLanguageSettingThereAreNoPagesAndTheDialogFollowsTheSplash) {
    program.Write("Publ/IndexEN.INI", "1\r\nPubl/EN/One.html\r\n");
    program.Write("Publ/EN/One.html", "<p>one</p>");
    window.languageSetupPending = true;
    window.ShowSplash();
    Start();
    EXPECT_TRUE(window.languageDialogOpenings.empty());
    window.RunUntil(60000);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(ServerAttempts(), 1u);
    EXPECT_EQ(window.splashClosedAtMs, 9900);
    // The dialog opens at the very moment the splash closes, not when Start returns.
    EXPECT_EQ(window.languageDialogOpenings, std::vector<long long>{9900});
}

struct UnusableOfflineRow {
    const char* name;
    const char* lcIni;
    const char* index;  // written as Publ/IndexEN.INI when not null
};

class UnusableOfflineIndex : public OfflineRotation, public ::testing::WithParamInterface<UnusableOfflineRow> {};

TEST_P(UnusableOfflineIndex, StartsNoRotationAndNoRetry) {
    program.Write("LC.INI", GetParam().lcIni);
    // A null index leaves the file unwritten, while an empty string writes an empty file; the rows
    // test both cases.
    if (GetParam().index) program.Write("Publ/IndexEN.INI", GetParam().index);
    program.Write("Publ/EN/One.html", "<p>one</p>");
    Start();
    EXPECT_EQ(advertising.OfflineCount(), 0);
    EXPECT_FALSE(window.offline.running);
    window.RunUntil(60000);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(ServerAttempts(), 1u);
}

// In the first five rows the language is good and the index is not; a count of 11 is refused as 0
// is. In the last three the index is good, but the first line of LC.INI is not a bare upper-case
// language code.
INSTANTIATE_TEST_SUITE_P(OfflineRotation, UnusableOfflineIndex,
                         ::testing::ValuesIn(std::vector<UnusableOfflineRow>{
                             {"CountZero", "EN\r\nBR\r\n", "0\r\nPubl/EN/One.html\r\n"},
                             {"CountEleven", "EN\r\nBR\r\n", "11\r\nPubl/EN/One.html\r\n"},
                             {"CountNotANumber", "EN\r\nBR\r\n", "one\r\nPubl/EN/One.html\r\n"},
                             {"EmptyIndex", "EN\r\nBR\r\n", ""},
                             {"IndexMissing", "EN\r\nBR\r\n", nullptr},
                             {"LanguageInLowerCase", "en\r\nBR\r\n", "1\r\nPubl/EN/One.html\r\n"},
                             {"LanguageAsNameValue", "L=EN\r\nC=BR\r\n", "1\r\nPubl/EN/One.html\r\n"},
                             {"EmptySettings", "", "1\r\nPubl/EN/One.html\r\n"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineRotation, MissingOrRefusedPageKeepsThePreviousOne) {
    ProgramFolder outside;
    outside.Write("Secret.html", "<p>outside</p>");
    // This entry climbs out of the program folder and names an existing file in another one, so it
    // tests the refusal of the path and not just a missing file.
    const std::string escape = "../" + outside.Path().filename().string() + "/Secret.html";
    program.Write("LC.INI", "PT\r\nBR\r\n");
    program.Write("Publ/IndexPT.INI", "4\r\nPubl/PT/Um.html\r\nPubl/PT/Missing.html\r\n" + escape + "\r\nPubl/PT/Um.html\r\n");
    program.Write("Publ/PT/Um.html", "<p>um</p>");
    Start();
    window.RunUntil(49999);
    // A page that cannot be shown still uses up its turn: entries 2 and 3 pass silently at 20 s
    // and 30 s, entry 4 comes at 40 s, and the server is tried again at 50 s.
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"10s Publ/PT/Um.html", "40s Publ/PT/Um.html"}));
    EXPECT_EQ(ServerAttempts(), 1u);
    window.RunUntil(50000);
    EXPECT_EQ(ServerAttempts(), 2u);
}

TEST_F(OfflineRotation, IndexShorterThanItsCountShowsWhatItHas) {
    program.Write("LC.INI", "ES\r\nMX\r\n");
    // The count says three but one page follows. The two absent entries take their turns at 20 s
    // and 30 s, so the retry comes at 40 s.
    program.Write("Publ/IndexES.INI", "3\r\nPubl/ES/Uno.html\r\n");
    program.Write("Publ/ES/Uno.html", "<p>uno</p>");
    Start();
    window.RunUntil(40000);
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"10s Publ/ES/Uno.html"}));
    EXPECT_EQ(ServerAttempts(), 2u);
}

TEST_F(OfflineRotation, RereadsTheLanguageAtEveryStartup) {
    program.Write("LC.INI", "EN\r\nBR\r\n");
    program.Write("Publ/IndexEN.INI", "1\r\nPubl/EN/One.html\r\n");
    program.Write("Publ/IndexPT.INI", "1\r\nPubl/PT/Um.html\r\n");
    program.Write("Publ/EN/One.html", "<p>one</p>");
    program.Write("Publ/PT/Um.html", "<p>um</p>");
    Start();
    window.RunUntil(10000);
    // The change falls inside a round and has no effect until the start-up repeats at 20 s, which
    // reads LC.INI again and leads to the Portuguese page at 30 s.
    program.Write("LC.INI", "PT\r\nBR\r\n");
    window.RunUntil(30000);
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"10s Publ/EN/One.html", "30s Publ/PT/Um.html"}));
    EXPECT_EQ(advertising.LcIniLines(), (Lines{"PT", "BR"}));
}

TEST(SplashEnd, ClosesOnTheEleventhTickFromZero) {
    int position = 0;
    int ticks = 0;
    // Each tick gets the position the previous one returned. From 0 the tenth tick reaches 100,
    // and the eleventh finds 100 and asks for the close.
    for (SplashEndStep step{}; !step.closeSplash; position = step.position) {
        step = Timer_Fim_ApresentacaoStep(position);
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_TRUE(Timer_Fim_ApresentacaoStep(100).closeSplash);
    // Ten is added without clamping, so a bar that starts off the tens may pass 100.
    EXPECT_EQ(Timer_Fim_ApresentacaoStep(95).position, 105);
}

}  // namespace
}  // namespace zelmora::ads
