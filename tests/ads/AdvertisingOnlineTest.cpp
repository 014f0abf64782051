/*
 * Runs the advertising start-up against a local server and checks which pages end up in rotation,
 * how the splash ends and when the local pages take over. A start-up fetches the index twice, then
 * each listed page with its pictures, and keeps them as files under Publ/TMP that the buffer
 * registry records. The fixture serves the index and pages, Start runs the whole start-up before
 * it returns, and RunUntil then drives the simulated timers. Failures are set up on the server, in
 * the client's limits or in the folder itself.
 */
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/AdAddresses.h"
#include "ads/CurlHttpClient.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::LocalServer;
using testing::ProgramFolder;
using testing::RawServer;
using testing::Reply;
using testing::SimulatedWindow;
using testing::WriteEnglishForBrazilWithOneLocalPage;

constexpr const char* kIndexPath = "/zelmora/publ/va01/va01-br.htm";

class OnlineStartup : public ::testing::Test {
protected:
    void SetUp() override {
        window.Attach(advertising);
        // The local page gives every test something to fall back to, so a failed start-up shows up
        // as the offline timer running.
        WriteEnglishForBrazilWithOneLocalPage(program);
    }

    std::string PagePath(int page) const { return "/zelmora/publ/page" + std::to_string(page) + ".htm"; }

    // An index of n pages, each with one picture; the pages listed in failing answer 404.
    void ServePages(int count, std::vector<int> failing = {}) {
        // The index holds the count, then the address of the update list, then one page address
        // per line. The update list is not served here, so its request fails without harming the
        // start-up.
        Lines index{std::to_string(count), server.Url("/zelmora/publ/update.txt")};
        for (int page = 1; page <= count; ++page) {
            index.push_back(server.Url(PagePath(page)));
            // The address is already in the index at this point, so a failing page keeps its
            // number and the pages after it keep theirs.
            if (std::find(failing.begin(), failing.end(), page) != failing.end()) continue;
            const std::string picture = "/zelmora/publ/pic" + std::to_string(page) + ".png";
            server.Serve(PagePath(page), "<p>page " + std::to_string(page) + "</p>\n<img src=\"" + server.Url(picture) + "\">");
            server.Serve(picture, "picture " + std::to_string(page));
        }
        server.Serve(kIndexPath, base::JoinLines(index));
    }

    void Start() { advertising.Ativar_HTML_Publicidade(AdBaseAddressOf(server.Url("/zelmora/")), AdPagePath, "-br"); }

    std::vector<std::string> ShownFiles() const {
        std::vector<std::string> files;
        for (const auto& page : window.shown) files.push_back(std::to_string(page.atMs / 1000) + "s " + page.file);
        return files;
    }

    LocalServer server;
    ProgramFolder program;
    // The time limits are short, but a body may have 1 MiB; tests that need tighter limits build a
    // client of their own.
    CurlHttpClient client{HttpLimits{1000ms, 2000ms, 1024 * 1024}};
    SimulatedWindow window{program.Path()};
    Advertising advertising{window, client, PublFolder{program.Path()}};
};

struct ProgressRow {
    const char* name;
    int pages;
    std::vector<int> positions;
};

class SplashProgress : public OnlineStartup, public ::testing::WithParamInterface<ProgressRow> {};

TEST_P(SplashProgress, FillsTheBarPageByPageAndClosesTheSplash) {
    ServePages(GetParam().pages);
    window.ShowSplash();
    Start();
    // The expected positions are the complete sequence, so an extra or missing step of the bar
    // fails the test as well.
    EXPECT_EQ(window.splashPositions, GetParam().positions);
    EXPECT_FALSE(window.splashOpen);
    // A start-up that obtained pages closes the splash itself; the closing timer is for the cases
    // where none came.
    EXPECT_FALSE(window.splashEnd.running);
    EXPECT_FALSE(advertising.SplashShowing());
    EXPECT_TRUE(window.online.running);
    EXPECT_FALSE(window.offline.running);
    EXPECT_EQ(advertising.OnlineCount(), GetParam().pages);
    // The rotation stands at page 1 but has shown nothing yet: the first page waits for the first
    // tick of the online timer.
    EXPECT_EQ(advertising.OnlinePosition(), 1);
    EXPECT_TRUE(window.shown.empty());
}

// The step is 100 divided by the page count, rounded down and added up, and the last page sets
// 100. Seven pages step by 14, so the fourth gives 56, where 400 / 7 would give 57, and the last
// goes from 84 to 100 instead of 98.
INSTANTIATE_TEST_SUITE_P(OnlineStartup, SplashProgress,
                         ::testing::ValuesIn(std::vector<ProgressRow>{
                             {"ThreePages", 3, {33, 66, 100}},
                             {"FourPages", 4, {25, 50, 75, 100}},
                             {"SevenPages", 7, {14, 28, 42, 56, 70, 84, 100}},
                             {"OnePage", 1, {100}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineStartup, KeepsEachPageWithItsPictureInTemporaryFiles) {
    ServePages(2);
    Start();
    // The kept page differs from the served one: its lines end in CR LF, the last one included,
    // and the picture's address now names the local copy.
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(1).Html"), "<p>page 1</p>\r\n<img src=\"Publ/TMP/Buffer(1)Img(-2).png\">\r\n");
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(2)Img(-2).png"), "picture 2");
    // Within a page the picture is registered before the page that shows it.
    EXPECT_EQ(advertising.Buffers().Entries(),
              (std::vector<std::string>{"Publ/TMP/Buffer(1)Img(-2).png", "Publ/TMP/Buffer(1).Html",
                                        "Publ/TMP/Buffer(2)Img(-2).png", "Publ/TMP/Buffer(2).Html"}));
    // The index is fetched twice in a start-up, but its update list is asked for once.
    EXPECT_EQ(server.Hits("/zelmora/publ/update.txt"), 1);
}

TEST_F(OnlineStartup, FailedPageIsSkippedByTheRotation) {
    ServePages(3, {2});
    Start();
    EXPECT_FALSE(advertising.OnlinePageReady(2));
    window.RunUntil(75000);
    // Online pages are 15 s apart. Page 2 leaves its turn at 30 s empty, nothing is shown at 60 s
    // after the last page, and the next round opens at 75 s.
    EXPECT_EQ(ShownFiles(), (std::vector<std::string>{"15s Publ/TMP/Buffer(1).Html", "45s Publ/TMP/Buffer(3).Html",
                                                      "75s Publ/TMP/Buffer(1).Html"}));
    EXPECT_EQ(window.shown.front().html, "<p>page 1</p>\r\n<img src=\"Publ/TMP/Buffer(1)Img(-2).png\">\r\n");
}

TEST_F(OnlineStartup, FirstPageFailingStartsTheRotationAtTheNextOne) {
    ServePages(3, {1});
    Start();
    // Failed pages at the front are passed over during the start-up, so page 2 is shown at the
    // first tick and page 1 costs no empty turn.
    EXPECT_EQ(advertising.OnlinePosition(), 2);
    window.RunUntil(15000);
    EXPECT_EQ(ShownFiles(), std::vector<std::string>{"15s Publ/TMP/Buffer(2).Html"});
}

struct UnusableIndexRow {
    const char* name;
    std::string body;
};

class UnusableIndex : public OnlineStartup, public ::testing::WithParamInterface<UnusableIndexRow> {};

TEST_P(UnusableIndex, FallsBackToTheLocalPages) {
    server.Serve(PagePath(1), "<p>online</p>");
    server.Serve(kIndexPath, GetParam().body);
    // With the setup pending, the test also shows when the dialog comes after a failed start-up.
    window.languageSetupPending = true;
    window.ShowSplash();
    Start();
    EXPECT_FALSE(window.online.running);
    EXPECT_TRUE(window.offline.running);
    EXPECT_TRUE(window.splashEnd.running);
    EXPECT_FALSE(advertising.SplashShowing());
    EXPECT_EQ(server.Hits(PagePath(1)), 0);
    // The simulated clock has not moved yet, so 0 means that the dialog opened during Start, while
    // the splash was still waiting for its timer.
    EXPECT_EQ(window.languageDialogOpenings, std::vector<long long>{0});
    window.RunUntil(10000);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].file, "Publ/EN/Local.html");
}

INSTANTIATE_TEST_SUITE_P(
    OnlineStartup, UnusableIndex,
    ::testing::ValuesIn(std::vector<UnusableIndexRow>{
        {"CountZero", "0\r\nhttp://127.0.0.1:1/u\r\n"},
        {"CountTwentyOne", "21\r\n\r\n" + std::string(21 * 2, '\n')},
        {"CountNotANumber", "three\r\n\r\nhttp://127.0.0.1:1/p\r\n"},
        {"EmptyBody", ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineStartup, NoPageObtainedEndsTheSplashThroughItsTimer) {
    ServePages(2, {1, 2});
    window.ShowSplash();
    Start();
    // Pages that fail still move the bar, which is therefore full although nothing was obtained.
    EXPECT_EQ(window.splashPositions, (std::vector<int>{50, 100}));
    EXPECT_TRUE(window.splashEnd.running);
    EXPECT_TRUE(window.offline.running);
    // The closing timer carries on from the bar's position. At 100 a single tick of 900 ms is
    // enough, where an empty bar would need eleven.
    window.RunUntil(900);
    EXPECT_FALSE(window.splashOpen);
}

TEST_F(OnlineStartup, PagesThatCannotBeKeptCountAsFailed) {
    ServePages(2);
    // With the folder gone the pages still arrive but cannot be written. They then count as failed
    // and leave no entry in the registry.
    std::filesystem::remove_all(program.Path() / "Publ" / "TMP");
    window.ShowSplash();
    Start();
    EXPECT_FALSE(advertising.OnlinePageReady(1));
    EXPECT_FALSE(advertising.OnlinePageReady(2));
    EXPECT_TRUE(advertising.Buffers().Entries().empty());
    EXPECT_FALSE(advertising.SplashShowing());
    EXPECT_TRUE(window.splashEnd.running);
    window.RunUntil(900);
    EXPECT_FALSE(window.splashOpen);
}

TEST_F(OnlineStartup, SecondIndexRequestFailingRepeatsTheStartup) {
    ServePages(2);
    Lines lines{"2", "", server.Url(PagePath(1)), server.Url(PagePath(2))};
    const std::string body = base::JoinLines(lines);
    // Answers are used up in order, two for each pass: the first pass gets the index and then a
    // 500, the second gets it both times. That makes the four hits expected below.
    server.AnswerSequence(kIndexPath, {Reply::Ok(body), Reply::WithStatus(500, "busy"), Reply::Ok(body), Reply::Ok(body)});
    window.ShowSplash();
    Start();
    EXPECT_EQ(server.Hits(kIndexPath), 4);
    EXPECT_TRUE(window.online.running);
    EXPECT_FALSE(window.splashOpen);
    // The pass that failed left no trace on the bar, since pages are fetched only after the second
    // index request succeeds.
    EXPECT_EQ(window.splashPositions, (std::vector<int>{50, 100}));
}

TEST_F(OnlineStartup, ServerThatKeepsFailingTheSecondRequestEndsOffline) {
    const Reply ok = Reply::Ok("1\r\n\r\n" + server.Url(PagePath(1)) + "\r\n");
    const Reply busy = Reply::WithStatus(500, "busy");
    // Every pass gets a good first answer and a bad second one. The list covers three passes; a
    // higher kMaxStartupPasses would ask for more answers than it holds.
    server.AnswerSequence(kIndexPath, {ok, busy, ok, busy, ok, busy});
    window.ShowSplash();
    Start();
    // The pass limit is what ends the repetition; without it a server in this state would keep the
    // start-up going.
    EXPECT_EQ(server.Hits(kIndexPath), 2 * Advertising::kMaxStartupPasses);
    EXPECT_TRUE(window.offline.running);
    EXPECT_TRUE(window.splashEnd.running);
    EXPECT_FALSE(window.online.running);
}

TEST_F(OnlineStartup, LanguageDialogOpensOnceAfterAnOnlineStartup) {
    ServePages(1);
    window.languageSetupPending = true;
    window.ShowSplash();
    Start();
    EXPECT_EQ(window.languageDialogOpenings.size(), 1u);
    // The window no longer reports a pending setup, so the second start-up succeeds without
    // opening the dialog again.
    window.languageSetupPending = false;
    Start();
    EXPECT_EQ(window.languageDialogOpenings.size(), 1u);
}

TEST_F(OnlineStartup, StatusSuccessIsNotOk) {
    // The code is 200 and the body is complete, with Content-Length 3 for "1\r\n". The reason
    // phrase alone differs from what the client accepts.
    RawServer raw("HTTP/1.1 200 Success\r\nContent-Length: 3\r\nConnection: close\r\n\r\n1\r\n");
    window.ShowSplash();
    advertising.Ativar_HTML_Publicidade(raw.Url("/publ/"), AdPagePath, "-br");
    EXPECT_FALSE(window.online.running);
    EXPECT_TRUE(window.offline.running);
    EXPECT_TRUE(window.splashEnd.running);
}

TEST_F(OnlineStartup, RedirectedIndexIsNotOk) {
    ServePages(1);
    // The redirection leads to a good index with one page, so following it would bring the
    // start-up online and fail the checks below.
    server.Answer("/zelmora/publ/va01/va01-ou-en.htm", Reply::Redirect(301, server.Url(kIndexPath)));
    advertising.Ativar_HTML_Publicidade(AdBaseAddressOf(server.Url("/zelmora/")), AdPagePath, "-ou-en");
    EXPECT_EQ(server.Hits(kIndexPath), 0);
    EXPECT_FALSE(window.online.running);
    EXPECT_TRUE(window.offline.running);
}

TEST_F(OnlineStartup, SlowServerTimesOutIntoTheLocalPages) {
    server.Answer(kIndexPath, Reply::Slow("1"));
    // 200 ms to connect and 300 ms in all keep the test short; the slow answer has to exceed them.
    CurlHttpClient impatient{HttpLimits{200ms, 300ms, 1024}};
    Advertising quick{window, impatient, PublFolder{program.Path()}};
    // The fixture attached its own object in SetUp, so the window has to be attached to the one
    // under test before the start-up runs.
    window.Attach(quick);
    window.ShowSplash();
    quick.Ativar_HTML_Publicidade(AdBaseAddressOf(server.Url("/zelmora/")), AdPagePath, "-br");
    EXPECT_TRUE(window.offline.running);
    EXPECT_TRUE(window.splashEnd.running);
}

TEST_F(OnlineStartup, OversizedIndexIsRefused) {
    // The count is valid and the padding of 2048 spaces exceeds the 1024 bytes allowed, so size is
    // the reason for the refusal.
    server.Serve(kIndexPath, "1\r\n\r\n" + std::string(2048, ' '));
    CurlHttpClient small{HttpLimits{1000ms, 2000ms, 1024}};
    Advertising limited{window, small, PublFolder{program.Path()}};
    window.Attach(limited);
    limited.Ativar_HTML_Publicidade(AdBaseAddressOf(server.Url("/zelmora/")), AdPagePath, "-br");
    // A failed first index request ends the start-up at once; a repeated pass follows only when
    // the second one fails.
    EXPECT_EQ(server.Hits(kIndexPath), 1);
    EXPECT_TRUE(window.offline.running);
}

TEST_F(OnlineStartup, UpdateListRefreshesTheLocalPages) {
    ServePages(1);
    server.Serve("/zelmora/publ/local.html", "<p>refreshed</p>");
    server.Serve("/zelmora/publ/update.txt",
                 "2\r\n" + server.Url("/zelmora/publ/local.html") + "\r\nPubl\\EN\\Local.html\r\n");
    Start();
    EXPECT_EQ(program.Read("Publ/EN/Local.html"), "<p>refreshed</p>");
    // The two entries are the page and its picture. The refreshed local page is not registered,
    // which keeps a shut-down from emptying it.
    EXPECT_EQ(advertising.Buffers().Entries().size(), 2u);
}

TEST_F(OnlineStartup, ShutDownEmptiesEveryRegisteredFileAndNoOther) {
    // Page 2 fails, so the registry holds page 1 and its picture, and no file is created for page
    // 2.
    ServePages(2, {2});
    program.Write("Publ/TMP/ErroOpenImagePubl.png", "fallback");
    program.Write("Publ/TMP/Other.txt", "not ours");
    Start();
    ASSERT_EQ(advertising.Buffers().Entries().size(), 2u);
    advertising.ShutDown();
    EXPECT_FALSE(window.online.running);
    EXPECT_FALSE(window.offline.running);
    // The registry keeps its entries after the shut-down, so they can still be used to find the
    // emptied files.
    for (const auto& entry : advertising.Buffers().Entries()) EXPECT_EQ(program.Read(entry), "") << entry;
    // Being in the same temporary folder is not enough: files the start-up did not register keep
    // their contents.
    EXPECT_EQ(program.Read("Publ/TMP/ErroOpenImagePubl.png"), "fallback");
    EXPECT_EQ(program.Read("Publ/TMP/Other.txt"), "not ours");
    EXPECT_EQ(program.Read("Publ/EN/Local.html"), "<p>local</p>");
    EXPECT_FALSE(program.Exists("Publ/TMP/Buffer(2).Html"));
}

}  // namespace
}  // namespace zelmora::ads
