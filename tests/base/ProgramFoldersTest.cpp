/*
 * Checks where settings, written files and shipped files are looked for in two arrangements: names
 * left relative to the current directory, and an installation whose settings and cache folders
 * follow the XDG variables. Each test gets a ProgramFolders value, made by hand or by one of the
 * functions that choose one, and asks it for paths. Variables come from a map wrapped as an
 * Environment, so a test can leave one out or give it a bad value without touching the process.
 * Files are made below the fixture's scratch folder.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "base/ProgramFolders.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base::test {
namespace {

namespace fs = std::filesystem;

// The lambda keeps its own copy of the map, so a temporary may be passed in. A name not in the map
// gives nullopt, which differs from a variable set to an empty string.
Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

class ProgramFoldersTest : public support::ScratchFolderTest {
protected:
    void Write(const fs::path& file, const std::string& bytes) { support::WriteBytes(file, bytes); }

    const fs::path root_ = Folder();
};

TEST_F(ProgramFoldersTest, RuntimeFolderKeepsTheBareNames) {
    const ProgramFolders runtime = RuntimeFolders();
    EXPECT_EQ(runtime.SettingsFile("CONFIG.INI"), "CONFIG.INI");
    EXPECT_EQ(runtime.WrittenFile("help/FindType2.Html"), "help/FindType2.Html");
    // Bare names resolve against the current directory, so the test moves into the scratch folder.
    // The checks from here on are EXPECT ones, which carry on after a failure, so the old
    // directory is restored at the end.
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    Write(root_ / "help/Topics.INI", "1");
    EXPECT_EQ(runtime.FindFile("help/Topics.INI"), "help/Topics.INI");
    EXPECT_EQ(runtime.FindFile("help/Missing.Html"), std::nullopt);
    CreateWritableFolders(runtime);
    EXPECT_FALSE(fs::exists(root_ / "Publ"));
    fs::current_path(before);
}

TEST_F(ProgramFoldersTest, InstalledFollowsTheXdgVariablesOrTheirDefaults) {
    const ProgramFolders set =
        InstalledFolders("/usr/share/zelmora-sqrt",
                         environmentOf({{"XDG_CONFIG_HOME", "/c"}, {"XDG_CACHE_HOME", "/k"}, {"HOME", "/h"}}));
    EXPECT_EQ(set.settings, "/c/zelmora-sqrt");
    EXPECT_EQ(set.written, "/k/zelmora-sqrt");
    EXPECT_EQ(set.shipped, "/usr/share/zelmora-sqrt");
    EXPECT_EQ(set.SettingsFile("LC.INI"), "/c/zelmora-sqrt/LC.INI");

    // One variable is missing and the other is no absolute path; both fall back to the defaults
    // below HOME.
    const ProgramFolders unset =
        InstalledFolders("/opt/share/zelmora-sqrt", environmentOf({{"HOME", "/h"}, {"XDG_CACHE_HOME", "relative"}}));
    EXPECT_EQ(unset.settings, "/h/.config/zelmora-sqrt");
    EXPECT_EQ(unset.written, "/h/.cache/zelmora-sqrt");
}

// Without HOME (a service, `env -i`) the home is the password entry's, as for the shell; never
// the root of the file system.
TEST_F(ProgramFoldersTest, WithoutHomeTheHomeOfThePasswordEntryIsTaken) {
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr || entry->pw_dir == nullptr || fs::path(entry->pw_dir) == "/")
        GTEST_SKIP() << "this user has no home of its own in the password file";
    const fs::path home = entry->pw_dir;
    // HOME missing, the root itself, and a relative path must all lead to the password entry's
    // home.
    for (const auto& variables :
         {std::map<std::string, std::string>{}, std::map<std::string, std::string>{{"HOME", "/"}},
          std::map<std::string, std::string>{{"HOME", "relative"}}}) {
        const ProgramFolders folders = InstalledFolders("/usr/share/zelmora-sqrt", environmentOf(variables));
        EXPECT_EQ(folders.settings, home / ".config/zelmora-sqrt");
        EXPECT_EQ(folders.written, home / ".cache/zelmora-sqrt");
    }
    EXPECT_EQ(HomeFolder(environmentOf({{"HOME", "/h"}})), fs::path("/h"));
}

TEST_F(ProgramFoldersTest, WrittenFilesOverlayTheShippedOnes) {
    const ProgramFolders folders{root_ / "config", root_ / "share", root_ / "cache"};
    Write(root_ / "share/Publ/Page1.Html", "shipped 1");
    Write(root_ / "share/Publ/Page2.Html", "shipped 2");
    // Page2 now lies in both folders, so the lookup below shows that the written copy wins; Page1
    // is found only among the shipped files.
    Write(root_ / "cache/Publ/Page2.Html", "updated 2");
    EXPECT_EQ(folders.FindFile("Publ/Page1.Html"), (root_ / "share/Publ/Page1.Html").string());
    EXPECT_EQ(folders.FindFile("Publ/Page2.Html"), (root_ / "cache/Publ/Page2.Html").string());
    // Publ exists in both places, but as a folder, and only files are found.
    EXPECT_EQ(folders.FindFile("Publ"), std::nullopt);
    EXPECT_EQ(folders.WrittenFile("help/FindType2.Html"), (root_ / "cache/help/FindType2.Html").string());

    CreateWritableFolders(folders);
    EXPECT_TRUE(fs::is_directory(root_ / "config"));
    EXPECT_TRUE(fs::is_directory(root_ / "cache/help"));
    EXPECT_TRUE(fs::is_directory(root_ / "cache/Publ/TMP"));
}

TEST_F(ProgramFoldersTest, InstalledOnlyInBinBesideTheSharedHelp) {
    const Environment environment = environmentOf({{"HOME", "/h"}});
    fs::create_directories(root_ / "usr/share/zelmora-sqrt/help");
    // This share folder has no help in it, so even a program in the bin beside it counts as not
    // installed. The usr/runtime case has the help but is not in bin.
    fs::create_directories(root_ / "build/share/zelmora-sqrt");
    EXPECT_EQ(FoldersForExecutable(root_ / "usr/bin/zelmora-sqrt", environment),
              InstalledFolders(root_ / "usr/share/zelmora-sqrt", environment));
    EXPECT_EQ(FoldersForExecutable(root_ / "usr/runtime/zelmora-sqrt", environment), RuntimeFolders());
    EXPECT_EQ(FoldersForExecutable(root_ / "build/bin/zelmora-sqrt", environment), RuntimeFolders());
}

}  // namespace
}  // namespace zelmora::base::test
