// The budget of the offline advertising folder: what counts, which writes fit, and a server that
// sends new 4 MiB files at every start-up while Publ stays within the budget.
#include <gtest/gtest.h>

#include "support/LocalServer.h"
#include "TestSupport.h"
#include "ads/AdAddresses.h"
#include "ads/CurlHttpClient.h"
#include "ads/OfflineUpdate.h"
#include "ads/PublBudget.h"

namespace zelmora::ads {
namespace {

namespace fs = std::filesystem;
using testing::LocalServer;
using testing::ProgramFolder;
using testing::Reply;
using testing::SimulatedWindow;

// The wide unsigned type matches the byte counts it is compared with, so the products below are
// computed in that type too.
constexpr std::uintmax_t kMiB = 1024 * 1024;

TEST(PublUsage, CountsEveryFileAtAnyDepthTemporaryOnesIncluded) {
    ProgramFolder program;
    program.Write("Publ/IndexEN.INI", "12345");
    program.Write("Publ/EN/Page1.html", "1234567890");
    program.Write("Publ/TMP/Buffer(1).Html", "123");
    // An empty folder adds neither a file nor bytes: the sum is 5 + 10 + 3 = 18 bytes in three
    // files.
    fs::create_directories(program.Path() / "Publ" / "Empty");
    const PublUsage usage = UsageOfPubl(program.Path() / "Publ");
    EXPECT_EQ(usage.files, 3u);
    EXPECT_EQ(usage.bytes, 18u);
}

// The target is relative to Publ, and bytes is the full size of the file after the write, not its
// growth.
struct FitRow {
    const char* name;
    const char* target;
    std::uintmax_t bytes;
    bool fits;
};

// GoogleTest prints a failing row through this operator; without it the message would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const FitRow& row) { return out << row.name; }

// A folder of three files and 100 bytes, under a budget of four files and 150 bytes.
class BudgetFit : public ::testing::TestWithParam<FitRow> {
protected:
    void SetUp() override {
        program.Write("Publ/a.html", std::string(50, 'a'));
        program.Write("Publ/EN/b.html", std::string(30, 'b'));
        program.Write("Publ/EN/c.png", std::string(20, 'c'));
    }
    ProgramFolder program;
};

TEST_P(BudgetFit, CountsWhatIsThereAndWhatTheWriteReplaces) {
    const fs::path publ = program.Path() / "Publ";
    EXPECT_EQ(FitsPublBudget(publ, publ / GetParam().target, GetParam().bytes, PublBudget{150, 4}), GetParam().fits);
}

// A write fits when the total without the old file plus the new size is at most 150. A new file of
// 50 gives 100 + 50 = 150 and fits, 51 does not. Replacing a.html gives 100 - 50 + 100 = 150, and
// EN/b.html gives 100 - 30 + 81 = 151. No row goes past four files, so the bytes alone decide
// here.
INSTANTIATE_TEST_SUITE_P(PublBudget, BudgetFit,
                         ::testing::ValuesIn(std::vector<FitRow>{
                             {"NewFileUpToTheBytes", "new.html", 50, true},
                             {"NewFileBeyondTheBytes", "new.html", 51, false},
                             {"ReplacementGrowingUpToTheBytes", "a.html", 100, true},
                             {"ReplacementGrowingBeyondTheBytes", "EN/b.html", 81, false},
                             {"ReplacementShrinking", "a.html", 1, true},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PublBudget, FileCountIsABoundOfItsOwn) {
    ProgramFolder program;
    const fs::path publ = program.Path() / "Publ";
    program.Write("Publ/a.html", "a");
    program.Write("Publ/b.html", "b");
    // The bytes are far below 1000, so the refusal comes from the third file. Replacing b.html
    // fits although it grows, because the count stays at two.
    EXPECT_FALSE(FitsPublBudget(publ, publ / "c.html", 1, PublBudget{1000, 2}));
    EXPECT_TRUE(FitsPublBudget(publ, publ / "b.html", 2, PublBudget{1000, 2}));
}

// A folder already beyond its budget still takes updates of the files it holds that do not grow.
TEST(PublBudget, ReplacementThatDoesNotGrowFitsAFullFolder) {
    ProgramFolder program;
    const fs::path publ = program.Path() / "Publ";
    program.Write("Publ/big.bin", std::string(300, 'x'));
    program.Write("Publ/EN/Page1.html", "old page");
    // The folder holds 308 bytes in two files, over both limits of 100 bytes and one file. The old
    // page has 8 bytes, so 8 new ones are let in and a ninth is refused.
    EXPECT_TRUE(FitsPublBudget(publ, publ / "EN" / "Page1.html", 8, PublBudget{100, 1}));
    EXPECT_FALSE(FitsPublBudget(publ, publ / "EN" / "Page1.html", 9, PublBudget{100, 1}));
}

// Every start-up's update list names eight new files of 4 MiB and one shipped page; the shipped
// files are there too. Publ never passes 20 MiB and 200 files, the page is replaced every time.
TEST(PublBudget, ServerSendingNewFilesAtEveryStartupCannotFillTheDisk) {
    LocalServer server;
    ProgramFolder program;
    fs::copy(ZELMORA_SHIPPED_PUBL_DIR, program.Path() / "Publ",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    program.Write("LC.INI", "EN\r\nBR\r\n");
    CurlHttpClient client;
    // The window and the advertising need each other: the window is built first, passed to the
    // advertising, and then told about it by Attach.
    SimulatedWindow window{program.Path()};
    Advertising advertising{window, client, PublFolder{program.Path()}};
    window.Attach(advertising);

    constexpr int kStartups = 5;
    // Eight files of 4 MiB make 32 MiB, so a single update is already more than the budget of 20
    // MiB.
    constexpr int kFilesPerUpdate = 8;
    server.Serve("/big.bin", std::string(4 * kMiB, 'z'));
    server.Serve("/page.htm", "<p>online</p>");
    // The page list names one page: its count comes first, then the address of the update list,
    // then the page itself.
    server.Serve("/zelmora/publ/va01/va01-br.htm",
                 base::JoinLines({"1", server.Url("/update.txt"), server.Url("/page.htm")}));
    std::vector<Reply> updates;
    for (int startup = 1; startup <= kStartups; ++startup) {
        Lines list{std::to_string(2 * (kFilesPerUpdate + 1))};
        for (int k = 1; k <= kFilesPerUpdate; ++k) {
            list.push_back(server.Url("/big.bin"));
            // The start-up number in the name makes each big file new, so none of them can pass as
            // a replacement of an earlier one.
            list.push_back("Publ/S" + std::to_string(startup) + "F" + std::to_string(k) + ".bin");
        }
        server.Serve("/shipped" + std::to_string(startup) + ".html", "shipped page, update " + std::to_string(startup));
        list.push_back(server.Url("/shipped" + std::to_string(startup) + ".html"));
        // The shipped page is the ninth and last pair, so it is written after the big files have
        // taken what room there was. Its text has the same length at each start-up, so from the
        // second one on it replaces a file without growing it.
        list.push_back("Publ/EN/Tip1.html");
        updates.push_back(Reply::Ok(base::JoinLines(list)));
    }
    server.AnswerSequence("/update.txt", updates);

    // Summed over all start-ups, since the files of earlier ones stay in Publ and keep using the
    // budget.
    std::uintmax_t written = 0;
    for (int startup = 1; startup <= kStartups; ++startup) {
        advertising.Ativar_HTML_Publicidade(AdBaseAddressOf(server.Url("/zelmora/")), AdPagePath, "-br");
        const PublUsage usage = UsageOfPubl(program.Path() / "Publ");
        EXPECT_LE(usage.bytes, 20 * kMiB) << "start-up " << startup;
        EXPECT_LE(usage.files, 200u) << "start-up " << startup;
        EXPECT_EQ(program.Read("Publ/EN/Tip1.html"), "shipped page, update " + std::to_string(startup));
        const Lines& list = advertising.UpdateList();
        ASSERT_EQ(list.size(), 2u * (kFilesPerUpdate + 1) + 1);
        // A file that does not fit gets the same mark at index 2k as a forbidden path. The size
        // check above keeps these indexes inside the list.
        for (int k = 1; k <= kFilesPerUpdate; ++k) written += list[2 * k] != kWrongPath ? 1 : 0;
    }
    // All 40 requests are made even when Publ is full: the budget holds back the writing, not the
    // download.
    EXPECT_EQ(server.Hits("/big.bin"), kStartups * kFilesPerUpdate);
    // 20 MiB hold four such files beside the shipped ones, not five.
    EXPECT_EQ(written, 4u);
    advertising.ShutDown();
}

}  // namespace
}  // namespace zelmora::ads
