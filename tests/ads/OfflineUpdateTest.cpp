/*
 * Runs the offline update against a local server and a scratch program folder, then looks at the
 * files, the requests and the returned list. A list starts with a count of the lines that follow,
 * which are pairs of address and destination, so destination k stands at index 2k. An unusable
 * count stops the whole update, while a bad destination or a failed download costs only its own
 * pair. The last test swaps the real client for a stub to count requests.
 */
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/CurlHttpClient.h"
#include "ads/OfflineUpdate.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::LocalServer;
using testing::ProgramFolder;

class OfflineUpdate : public ::testing::Test {
protected:
    Lines Update(const std::string& address) {
        return Substituir_Publ_Off_Line(address, Downloads{client, folder, buffers});
    }

    void ServeList(const Lines& lines) { server.Serve("/list.txt", base::JoinLines(lines)); }

    LocalServer server;
    // Members are built in the order they are declared, so program has to stand before folder,
    // which takes its path.
    ProgramFolder program;
    CurlHttpClient client{HttpLimits{1000ms, 2000ms, 1024 * 1024}};
    PublFolder folder{program.Path()};
    BufferRegistry buffers;
};

TEST_F(OfflineUpdate, ReplacesTheListedFilesInsidePubl) {
    program.Write("Publ/EN/Tip1.html", "old tip");
    server.Serve("/tip1.html", "new tip");
    // The length is given because the text holds a zero byte; without it the string would end
    // after four bytes and a cut-off download would go unnoticed.
    server.Serve("/tip1.png", std::string("\x89PNG\0", 5));
    // The count 4 stands for two pairs. The first destination is written with backslashes and
    // still has to land in Publ/EN.
    ServeList({"4", server.Url("/tip1.html"), "Publ\\EN\\Tip1.html", server.Url("/tip1.png"), "Publ/EN/Tip1.png"});
    Update(server.Url("/list.txt"));
    EXPECT_EQ(program.Read("Publ/EN/Tip1.html"), "new tip");
    EXPECT_EQ(program.Read("Publ/EN/Tip1.png"), std::string("\x89PNG\0", 5));
    EXPECT_TRUE(buffers.Entries().empty());
}

TEST_F(OfflineUpdate, OddCountDownloadsNothing) {
    server.Serve("/a.html", "a");
    // Two complete pairs follow the count, so the odd 3 alone is the reason to refuse; it is not
    // rounded down to one pair.
    ServeList({"3", server.Url("/a.html"), "Publ/a.html", server.Url("/a.html"), "Publ/b.html"});
    Update(server.Url("/list.txt"));
    EXPECT_EQ(server.Hits("/a.html"), 0);
    EXPECT_FALSE(program.Exists("Publ/a.html"));
}

TEST_F(OfflineUpdate, UnusableListsDownloadNothing) {
    server.Serve("/a.html", "a");
    for (const char* count : {"0", "-2", "two", ""}) {
        // The pair after the count is usable each time, so a single request for it would mean that
        // the count was ignored.
        ServeList({count, server.Url("/a.html"), "Publ/a.html"});
        Update(server.Url("/list.txt"));
    }
    Update("");
    Update(server.Url("/no-list.txt"));
    EXPECT_EQ(server.Hits("/a.html"), 0);
}

TEST_F(OfflineUpdate, RefusedDestinationsAreMarkedAndTheOthersWritten) {
    server.Serve("/f.html", "fresh");
    // Five pairs give the count 10. LC.INI lies inside the program folder but outside Publ, so
    // staying below the program is not enough.
    ServeList({"10", server.Url("/f.html"), "..\\x.html", server.Url("/f.html"), "/x.html", server.Url("/f.html"),
               "C:\\x.html", server.Url("/f.html"), "Publ/ok.html", server.Url("/f.html"), "LC.INI"});
    const Lines list = Update(server.Url("/list.txt"));
    // This has to stop the test on failure, as the checks below index up to 10.
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[2], kWrongPath);
    EXPECT_EQ(list[4], kWrongPath);
    EXPECT_EQ(list[6], kWrongPath);
    EXPECT_EQ(list[8], "Publ/ok.html");
    EXPECT_EQ(list[10], kWrongPath);
    EXPECT_EQ(program.Read("Publ/ok.html"), "fresh");
    EXPECT_FALSE(program.Exists("LC.INI"));
    EXPECT_FALSE(program.Exists("../x.html"));
    // All five addresses are asked for, the four with refused destinations included: the
    // destination is refused when the file would be written, not before the download.
    EXPECT_EQ(server.Hits("/f.html"), 5);
}

TEST_F(OfflineUpdate, LinkOutOfPublIsRefused) {
    ProgramFolder outside;
    // The destination reads as a path inside Publ, so only following the link shows that it leads
    // elsewhere.
    std::filesystem::create_directory_symlink(outside.Path(), program.Path() / "Publ" / "EN");
    server.Serve("/f.html", "fresh");
    ServeList({"4", server.Url("/f.html"), "Publ/EN/Tip1.html", server.Url("/f.html"), "Publ/ok.html"});
    const Lines list = Update(server.Url("/list.txt"));
    EXPECT_EQ(list[2], kWrongPath);
    EXPECT_FALSE(outside.Exists("Tip1.html"));
    EXPECT_EQ(program.Read("Publ/ok.html"), "fresh");
}

TEST_F(OfflineUpdate, FailedDownloadLeavesTheFileAndGoesOn) {
    program.Write("Publ/keep.html", "kept");
    server.Serve("/f.html", "fresh");
    // The count 6 promises three pairs, but the last address has no destination at index 6. The
    // missing line must not be read past the end or stop the pairs before it.
    ServeList({"6", server.Url("/missing.html"), "Publ/keep.html", server.Url("/f.html"), "Publ/new.html",
               server.Url("/f.html")});
    const Lines list = Update(server.Url("/list.txt"));
    EXPECT_EQ(program.Read("Publ/keep.html"), "kept");
    EXPECT_EQ(program.Read("Publ/new.html"), "fresh");
    // A failed download leaves the destination as it was; the wrong-path mark is kept for refused
    // writes.
    EXPECT_EQ(list[2], "Publ/keep.html");
}

// Serves a long update list and counts the files asked for.
class LongListServer : public HttpClient {
public:
    HttpResult Get(const std::string& address) override {
        if (address != "http://h/list") ++fileRequests;
        return HttpResult{true, 200, "OK", address == "http://h/list" ? list : "file"};
    }
    std::string list;
    int fileRequests = 0;
};

TEST(OfflineUpdateLimits, DownloadsAtMostAHundredFiles) {
    ProgramFolder program;
    const PublFolder folder(program.Path());
    BufferRegistry buffers;
    LongListServer server;
    // With a limit of 100 this gives the count 204 for 102 pairs. A list that is too long is not
    // refused as a whole: f1 to f100 are fetched and the last two pairs are left out.
    Lines list{std::to_string(2 * (kMaxUpdateFiles + 2))};
    for (long long j = 1; j <= kMaxUpdateFiles + 2; ++j) {
        list.push_back("http://h/f" + std::to_string(j));
        list.push_back("Publ/f" + std::to_string(j) + ".html");
    }
    server.list = base::JoinLines(list);
    Substituir_Publ_Off_Line("http://h/list", Downloads{server, folder, buffers});
    EXPECT_EQ(server.fileRequests, kMaxUpdateFiles);
    EXPECT_TRUE(program.Exists("Publ/f100.html"));
    EXPECT_FALSE(program.Exists("Publ/f101.html"));
}

}  // namespace
}  // namespace zelmora::ads
