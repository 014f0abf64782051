// The advertising start-up against a server that stalls: one deadline for the whole start-up,
// and a start-up asked for again or shut down while one of its requests waits (the window keeps
// handling events meanwhile).
#include <gtest/gtest.h>

#include <functional>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/AdAddresses.h"
#include "ads/CurlHttpClient.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::LocalServer;
using testing::ProgramFolder;
using testing::SilentServer;
using testing::SimulatedWindow;
using testing::WriteEnglishForBrazilWithOneLocalPage;

constexpr const char* kIndexPath = "/zelmora/publ/va01/va01-br.htm";

// Passes every request on, deadline included, after running `beforeRequest` on its address, as
// an event handled while a request waits would run.
class EventfulClient : public HttpClient {
public:
    explicit EventfulClient(HttpClient& inner) : inner_(inner) {}
    HttpResult Get(const std::string& address) override {
        note(address);
        return inner_.Get(address);
    }
    HttpResult GetBefore(const std::string& address, const Deadline& deadline) override {
        note(address);
        return inner_.GetBefore(address, deadline);
    }
    std::function<void(const std::string& address)> beforeRequest;
    std::vector<std::string> requested;

private:
    void note(const std::string& address) {
        requested.push_back(address);
        if (beforeRequest) beforeRequest(address);
    }
    HttpClient& inner_;
};

class StartupDeadline : public ::testing::Test {
protected:
    void SetUp() override {
        window.Attach(advertising);
        WriteEnglishForBrazilWithOneLocalPage(program);
    }

    // Two pages; the first one has `pictures` pictures at `pictureServer`.
    void ServePages(int pictures, const std::string& pictureBase) {
        std::string page = "<p>page 1</p>";
        for (int k = 1; k <= pictures; ++k) page += "<img src=\"" + pictureBase + "pic" + std::to_string(k) + ".png\">";
        server.Serve("/one.htm", page);
        server.Serve("/two.htm", "<p>page 2</p>");
        server.Serve(kIndexPath, base::JoinLines({"2", "", server.Url("/one.htm"), server.Url("/two.htm")}));
    }

    void Start() { advertising.Ativar_HTML_Publicidade(AdBaseAddressOf(server.Url("/zelmora/")), AdPagePath, "-br"); }

    LocalServer server;
    ProgramFolder program;
    CurlHttpClient curl;  // its own limits: 3 s to connect, 10 s in all
    EventfulClient client{curl};
    SimulatedWindow window{program.Path()};
    Advertising advertising{window, client, PublFolder{program.Path()}};
};

// Four stalled pictures would hold the start-up for 40 s; it ends by its deadline instead, as a
// failed start-up: the local pages rotate and the splash ends through its timer.
TEST_F(StartupDeadline, StalledPicturesEndTheStartupByItsDeadline) {
    SilentServer silent;
    ServePages(4, silent.Url("/"));
    advertising.SetStartupTimeLimit(500ms);
    window.ShowSplash();
    const auto start = std::chrono::steady_clock::now();
    Start();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.45);
    EXPECT_LT(seconds, 4.0) << "one stalled picture alone would take 10 s";
    EXPECT_FALSE(window.online.running);
    EXPECT_TRUE(window.offline.running);
    EXPECT_TRUE(window.splashEnd.running);
    EXPECT_FALSE(advertising.SplashShowing());
    EXPECT_EQ(server.Hits("/two.htm"), 0) << "nothing is asked once the deadline has passed";
    window.RunUntil(10000);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown.front().file, "Publ/EN/Local.html");
}

// The second start-up begins after the first one's deadline, on a clock moved by hand.
TEST_F(StartupDeadline, EveryStartupHasADeadlineOfItsOwn) {
    ServePages(1, server.Url("/"));
    server.Serve("/pic1.png", "picture");
    auto now = std::chrono::steady_clock::now();
    advertising.SetStartupClock([&now] { return now; });
    advertising.SetStartupTimeLimit(2000ms);
    Start();
    now += 2100ms;
    Start();
    EXPECT_TRUE(window.online.running);
    EXPECT_EQ(server.Hits("/two.htm"), 2);
}

// Asked again while a request waits, the start-up finishes the one under way, then runs once more.
TEST_F(StartupDeadline, AskedAgainDuringARequestRunsOnceMoreAfterIt) {
    ServePages(0, "");
    int askedAgain = 0;
    client.beforeRequest = [&](const std::string& address) {
        if (address == server.Url("/one.htm") && askedAgain++ == 0) Start();
    };
    Start();
    const std::string index = server.Url(kIndexPath);
    const std::vector<std::string> one{index, index, server.Url("/one.htm"), server.Url("/two.htm")};
    std::vector<std::string> twice = one;
    twice.insert(twice.end(), one.begin(), one.end());
    EXPECT_EQ(client.requested, twice);
    EXPECT_TRUE(window.online.running);
    EXPECT_EQ(advertising.OnlineCount(), 2);
}

// Shut down while a picture is being fetched: nothing more is asked, no timer and no language
// dialog starts, and the files the start-up kept are emptied when it ends.
TEST_F(StartupDeadline, ShutDownDuringARequestEndsTheStartupAndEmptiesItsFiles) {
    ServePages(1, server.Url("/"));
    server.Serve("/pic1.png", "picture");
    window.languageSetupPending = true;
    window.ShowSplash();
    client.beforeRequest = [&](const std::string& address) {
        if (address == server.Url("/pic1.png")) advertising.ShutDown();
    };
    Start();
    EXPECT_EQ(server.Hits("/two.htm"), 0);
    EXPECT_EQ(server.Hits("/pic1.png"), 0);
    EXPECT_FALSE(window.online.running);
    EXPECT_FALSE(window.offline.running);
    EXPECT_FALSE(window.splashEnd.running);
    EXPECT_TRUE(window.languageDialogOpenings.empty());
    ASSERT_FALSE(advertising.Buffers().Entries().empty());
    for (const auto& entry : advertising.Buffers().Entries()) EXPECT_EQ(program.Read(entry), "") << entry;
}

}  // namespace
}  // namespace zelmora::ads
