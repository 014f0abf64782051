// Installed, the shipped Publ folder is read in place and never written: the offline update
// writes into the program's written folder, whose files are read before the shipped ones.
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/CurlHttpClient.h"
#include "ads/OfflineUpdate.h"
#include "base/ProgramFolders.h"

namespace zelmora::ads {
namespace {

using namespace std::chrono_literals;
using testing::LocalServer;
using testing::ProgramFolder;

// Lays the installed layout out inside one scratch folder: config for settings, share for the
// shipped pages, cache for what the program writes. Members are built in declaration order, so
// program must stay first: installed needs its path, and folder needs installed.
class PublOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        program.Write("share/Publ/EN/Tip1.html", "shipped tip 1");
        program.Write("share/Publ/EN/Tip2.html", "shipped tip 2");
        program.Write("config/LC.INI", "EN\r\nUS\r\n");
        base::CreateWritableFolders(installed);
    }

    ProgramFolder program;
    base::ProgramFolders installed{program.Path() / "config", program.Path() / "share", program.Path() / "cache"};
    PublFolder folder{installed};
};

TEST_F(PublOverlay, UpdateGoesToTheWrittenFolderAndIsReadFirst) {
    LocalServer server;
    server.Serve("/tip1.html", "updated tip 1");
    // One page takes two lines of the list, the address to fetch and then the destination under
    // Publ; the leading 2 equals the number of lines after it.
    server.Serve("/list.txt", base::JoinLines({"2", server.Url("/tip1.html"), "Publ\\EN\\Tip1.html"}));
    CurlHttpClient client{HttpLimits{1000ms, 2000ms, 1024 * 1024}};
    BufferRegistry buffers;
    Substituir_Publ_Off_Line(server.Url("/list.txt"), Downloads{client, folder, buffers});

    EXPECT_EQ(program.Read("cache/Publ/EN/Tip1.html"), "updated tip 1");
    EXPECT_EQ(program.Read("share/Publ/EN/Tip1.html"), "shipped tip 1");
    // Tip1 now exists in both folders and the cache copy wins; Tip2 is found in share because
    // cache has none; Tip3 is in neither.
    EXPECT_EQ(folder.ExistingFile("Publ/EN/Tip1.html"), program.Path() / "cache/Publ/EN/Tip1.html");
    EXPECT_EQ(folder.ExistingFile("Publ/EN/Tip2.html"), program.Path() / "share/Publ/EN/Tip2.html");
    EXPECT_EQ(folder.ExistingFile("Publ/EN/Tip3.html"), std::nullopt);
}

TEST_F(PublOverlay, TemporaryFilesAndSettingsHaveTheirOwnFolders) {
    // The Publ/TMP that ProgramFolder makes lies directly under the program path and not under
    // cache, so it does not serve this write.
    EXPECT_TRUE(folder.WriteTemporary("Publ/TMP/Buffer(1).Html", "page"));
    EXPECT_EQ(program.Read("cache/Publ/TMP/Buffer(1).Html"), "page");
    EXPECT_FALSE(program.Exists("share/Publ/TMP/Buffer(1).Html"));
    EXPECT_EQ(folder.SettingsFile("LC.INI"), program.Path() / "config/LC.INI");
}

}  // namespace
}  // namespace zelmora::ads
