// The installed program reads the shipped help in place and writes the search page into its
// own folder; a read-only installation is never written.
#include <filesystem>

#include <gtest/gtest.h>

#include "WorkingFolder.h"
#include "base/ProgramFolders.h"
#include "helpview/HelpBrowser.h"
#include "helpview/HelpSearch.h"

namespace zelmora::helpview {
namespace {

namespace fs = std::filesystem;

// Builds an installation inside the scratch folder, with separate settings, shipped and written
// folders, and puts it in force for the test.
class InstalledHelp : public testing::InFreshWorkingFolder {
protected:
    void SetUp() override {
        InFreshWorkingFolder::SetUp();
        installed_ = {folder_ / "config", folder_ / "share", folder_ / "cache"};
        // Count 4 makes one topic, Start. The last literal is split after \xED because the c of
        // "cio" is a hex digit and would be read into the escape.
        WriteFile("share/help/Topics.INI", "4\r\nStart\r\nStart\r\nInicio\r\nIn\xED" "cio\r\n");
        for (const std::string language : {"EN", "ES", "PT"})
            WriteFile("share/help/Start" + language + ".Html", "<p>root page " + language + "</p>\r\n");
        WriteFile("config/LC.INI", "ES\r\nAR\r\n");
        // A decoy in the working directory: if it were read instead of config/LC.INI, the page
        // shown would be StartPT.Html, not StartES.Html.
        WriteFile("LC.INI", "PT\r\nBR\r\n");
        base::CreateWritableFolders(installed_);
        // Write permission goes only after the pages are in place, since WriteFile must still
        // create them.
        fs::permissions(folder_ / "share/help", fs::perms::owner_write, fs::perm_options::remove);
        base::UseFolders(installed_);
    }
    void TearDown() override {
        base::UseFolders(base::RuntimeFolders());
        // Write permission comes back before the base class lets go of the scratch folder, because
        // entries of a read-only directory cannot be deleted on POSIX systems.
        fs::permissions(folder_ / "share/help", fs::perms::owner_write, fs::perm_options::add);
        InFreshWorkingFolder::TearDown();
    }
    base::ProgramFolders installed_;
};

TEST_F(InstalledHelp, ShippedPagesInTheSettingsLanguageAndTheSearchPageInTheWrittenFolder) {
    HelpBrowser browser;
    const auto shown = browser.FormCreate();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Path, (folder_ / "share/help/StartES.Html").string());
    EXPECT_EQ(shown->Bytes, "<p>root page ES</p>\r\n");

    const SearchOutcome outcome = browser.Pesquisar("root", "2. En este Tema");
    EXPECT_TRUE(outcome.MarkedPageWritten);
    ASSERT_TRUE(outcome.Page.has_value());
    EXPECT_EQ(outcome.Page->Path, (folder_ / "cache/help/FindType2.Html").string());
    EXPECT_NE(ReadFile((folder_ / "cache/help/FindType2.Html").string()).find(OpeningMarker), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / "share/help/FindType2.Html"));
    EXPECT_FALSE(fs::exists(folder_ / "help"));
}

TEST_F(InstalledHelp, AWrittenPageIsReadBeforeTheShippedOne) {
    WriteFile("cache/help/StartES.Html", "<p>updated ES</p>\r\n");
    HelpBrowser browser;
    const auto shown = browser.FormCreate();
    ASSERT_TRUE(shown.has_value());
    // Both folders hold a StartES.Html, so the bytes tell which one was read.
    EXPECT_EQ(shown->Bytes, "<p>updated ES</p>\r\n");
}

}  // namespace
}  // namespace zelmora::helpview
