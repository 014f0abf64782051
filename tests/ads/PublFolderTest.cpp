/*
 * Exercises PublFolder on real scratch folders: each test builds its own ProgramFolder, hands its
 * path to a PublFolder and asks it to write or find files by relative path. A refusal comes back
 * as false or as an empty optional, so several tests also look at the disk to see that nothing was
 * left behind. Where links are involved, a second ProgramFolder plays the place outside.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ads/PublFolder.h"

namespace zelmora::ads {
namespace {

namespace fs = std::filesystem;
using testing::ProgramFolder;

TEST(PublFolder, WritesInsidePublOnly) {
    ProgramFolder program;
    const PublFolder folder(program.Path());
    // Written with a backslash and read back with a slash, so the folder has to take both as
    // separators; to Linux a backslash is an ordinary character in a file name.
    EXPECT_TRUE(folder.WriteInsidePubl("Publ\\IndexEN.INI", "1\r\n"));
    EXPECT_EQ(program.Read("Publ/IndexEN.INI"), "1\r\n");
    EXPECT_FALSE(folder.WriteInsidePubl("LC.INI", "PT\r\n"));
    EXPECT_FALSE(program.Exists("LC.INI"));
    // Publ itself is a folder and cannot take bytes, and a missing parent folder is not created
    // for the write.
    EXPECT_FALSE(folder.WriteInsidePubl("Publ", "x"));
    EXPECT_FALSE(folder.WriteInsidePubl("Publ/Missing/x.html", "x"));
    // A destination with ".." anywhere in it is refused, even inside a name.
    EXPECT_FALSE(folder.WriteInsidePubl("Publ/x..html", "x"));
    EXPECT_FALSE(program.Exists("Publ/x..html"));
}

TEST(PublFolder, DoesNotFollowLinksOutOfPubl) {
    ProgramFolder program;
    ProgramFolder outside;
    fs::create_directory_symlink(outside.Path(), program.Path() / "Publ" / "Escape");
    // The target is not there, so this link dangles. A write that followed it would create
    // victim.html outside, which the last check looks for.
    fs::create_symlink(outside.Path() / "victim.html", program.Path() / "Publ" / "Link.html");
    const PublFolder folder(program.Path());
    EXPECT_FALSE(folder.WriteInsidePubl("Publ/Escape/x.html", "x"));
    EXPECT_FALSE(folder.WriteInsidePubl("Publ/Link.html", "x"));
    EXPECT_FALSE(outside.Exists("x.html"));
    EXPECT_FALSE(outside.Exists("victim.html"));
}

TEST(PublFolder, NeitherReadsNorWritesThroughALinkLeavingTheFolder) {
    ProgramFolder program;
    ProgramFolder outside;
    // The file really exists behind the link, so an empty answer from ExistingFile is a refusal
    // and not a plain miss.
    outside.Write("Secret.html", "secret");
    fs::create_directory_symlink(outside.Path(), program.Path() / "Publ" / "Escape");
    const PublFolder folder(program.Path());
    EXPECT_FALSE(folder.ExistingFile("Publ/Escape/Secret.html").has_value());
    EXPECT_FALSE(folder.WriteTemporary("Publ/Escape/Buffer(1).Html", "page"));
    EXPECT_FALSE(outside.Exists("Buffer(1).Html"));
}

TEST(PublFolder, ReportsATemporaryFileThatCannotBeWritten) {
    ProgramFolder program;
    const PublFolder folder(program.Path());
    EXPECT_TRUE(folder.WriteTemporary("Publ/TMP/Buffer(1).Html", "page"));
    EXPECT_FALSE(folder.WriteTemporary("Publ/NoSuchFolder/Buffer(1).Html", "page"));
    EXPECT_FALSE(folder.WriteTemporary("../Buffer(1).Html", "page"));
    EXPECT_EQ(program.Read("Publ/TMP/Buffer(1).Html"), "page");
}

TEST(PublFolder, FindsExistingFilesByEitherSeparator) {
    ProgramFolder program;
    program.Write("Publ/EN/Tip.html", "<p>tip</p>");
    const PublFolder folder(program.Path());
    EXPECT_EQ(folder.ExistingFile("Publ\\EN\\Tip.html"), program.Path() / "Publ/EN/Tip.html");
    EXPECT_FALSE(folder.ExistingFile("Publ/EN").has_value());
    EXPECT_FALSE(folder.ExistingFile("Publ/EN/Other.html").has_value());
    // An absolute path is refused even though it names the very file that the relative path found.
    EXPECT_FALSE(folder.ExistingFile((program.Path() / "Publ/EN/Tip.html").string()).has_value());
}

}  // namespace
}  // namespace zelmora::ads
