// Hostile names against the one path rule, real links in a scratch folder, and the order in
// which the written and the shipped folder are searched.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "base/ProgramFolders.h"
#include "base/SafePath.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

// Parts of 99 letters and a separator: n parts make a path of 100 n - 1 bytes.
std::string longPath(std::size_t bytes) {
    // Whole parts are added until the length is reached, then the surplus is cut: 4095 bytes grow
    // to 4100 and shrink back. The cut may fall on a separator, as it does for 200 bytes, and a
    // path ending in one would be refused as a folder, so the last byte is overwritten with a
    // letter.
    std::string path;
    while (path.size() < bytes) path += std::string(99, 'p') + "/";
    path.resize(bytes);
    path.back() = 'x';
    return path;
}

struct NameRow {
    std::string name;
    std::string text;
    std::optional<std::string> relative;  // nothing: refused
};

// GoogleTest prints a row through this function, so a failure names the case.
void PrintTo(const NameRow& row, std::ostream* out) { *out << row.name; }

class HostileName : public ::testing::TestWithParam<NameRow> {};

TEST_P(HostileName, IsRefusedOrReadAsARelativePath) {
    EXPECT_EQ(SafeRelativePath(GetParam().text), GetParam().relative);
}

// NAME_MAX limits one part of a path and PATH_MAX the whole. The latter counts the closing zero
// byte, so the longest usable path is one byte shorter.
const std::string longestName(NAME_MAX, 'n');
const std::string longestPath = longPath(PATH_MAX - 1);

// Accepted names come back with forward slashes and without "." parts or doubled separators. ".."
// is refused as a whole part, even where the path would end up inside again, but is fine within a
// name such as "a..b". A colon anywhere refuses drives and URL schemes alike. Control characters
// are refused, while Cp1252 bytes such as \x80 pass. ZeroByte needs the s suffix: a plain literal
// would end at the zero byte and test the valid name "help/PageEN.Html" instead. The length limits
// are tested at the last accepted byte and one past it.
INSTANTIATE_TEST_SUITE_P(SafePath, HostileName,
                         ::testing::ValuesIn(std::vector<NameRow>{
                             {"Plain", "Publ/EN/Tip1.html", "Publ/EN/Tip1.html"},
                             {"BackslashesSeparate", "a\\b", "a/b"},
                             {"MixedSeparators", "help\\pics/pair.png", "help/pics/pair.png"},
                             {"DotPartsAndDoubledSeparatorsDropped", "./help//PageEN.Html", "help/PageEN.Html"},
                             {"DotDotInsideAName", "a..b", "a..b"},
                             {"DotDotOpeningAName", "..a/b..", "..a/b.."},
                             {"Cp1252Name", "help/P\xE1gina\x80.Html", "help/P\xE1gina\x80.Html"},
                             {"ShippedPictureName", "Publ\\TMP\\Buffer(3)Img(-2).JPG", "Publ/TMP/Buffer(3)Img(-2).JPG"},
                             {"ParentAlone", "..", std::nullopt},
                             {"ParentFirst", "../x", std::nullopt},
                             {"ParentWithBackslash", "..\\x.html", std::nullopt},
                             {"ParentClimbingOut", "x/../../y", std::nullopt},
                             {"ParentEvenBackInside", "help/../help/PageEN.Html", std::nullopt},
                             {"ParentLast", "help/..", std::nullopt},
                             {"AbsoluteSlash", "/etc/passwd", std::nullopt},
                             {"AbsoluteBackslash", "\\x", std::nullopt},
                             {"NetworkShare", "\\\\server\\share\\x.html", std::nullopt},
                             {"Drive", "C:\\x.html", std::nullopt},
                             {"DriveRelative", "C:x", std::nullopt},
                             {"ColonInsideAName", "a:b", std::nullopt},
                             {"UrlScheme", "file:help/PageEN.Html", std::nullopt},
                             {"WebAddress", "http://host/x.png", std::nullopt},
                             {"LineFeed", "help/PageEN.Html\n", std::nullopt},
                             {"Tab", "help/Page\tEN.Html", std::nullopt},
                             {"ZeroByte", "help/PageEN.Html\0.png"s, std::nullopt},
                             {"UnitSeparator", "x\x1F", std::nullopt},
                             {"Delete", "x\x7F", std::nullopt},
                             {"Empty", "", std::nullopt},
                             {"OnlyDot", ".", std::nullopt},
                             {"OnlyDotAndSeparator", "./", std::nullopt},
                             {"FolderWithSeparator", "Publ/", std::nullopt},
                             {"FolderWithDot", "Publ/.", std::nullopt},
                             {"LongestName", "help/" + longestName, "help/" + longestName},
                             {"NameLongerThanTheFileSystemAllows", "help/" + longestName + "n", std::nullopt},
                             {"LongestPath", longestPath, longestPath},
                             {"PathLongerThanTheFileSystemAllows", longestPath + "x", std::nullopt},
                         }),
                         [](const auto& info) { return info.param.name; });

// A scratch folder holding the program's folder and, beside it, a folder it must not reach.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = scratch_.Path();
        program_ = root_ / "program";
        outside_ = root_ / "outside";
        Write(program_ / "help/PageEN.Html", "page");
        Write(outside_ / "Secret.Html", "secret");
    }

    static void Write(const fs::path& file, const std::string& bytes) { support::WriteBytes(file, bytes); }

    // Held as a member for the whole test, since root_ and the paths built from it point into its
    // folder.
    support::ScratchFolder scratch_;
    fs::path root_;
    fs::path program_;
    fs::path outside_;
};

TEST_F(ScratchFolder, LinkLeavingTheFolderIsRefused) {
    fs::create_symlink(outside_ / "Secret.Html", program_ / "help/LinkEN.Html");
    fs::create_directory_symlink(outside_, program_ / "help/Elsewhere");
    EXPECT_EQ(PathInside(program_, "help/LinkEN.Html"), std::nullopt);
    EXPECT_EQ(PathInside(program_, "help\\Elsewhere\\Secret.Html"), std::nullopt);
    // The file does not exist, but the folder part of its path does and is a link leading outside.
    // A name for a new file must be judged by the part that already exists, or a write would land
    // in the outside folder.
    EXPECT_EQ(PathInside(program_, "help/Elsewhere/NotYetWritten.Html"), std::nullopt);
}

TEST_F(ScratchFolder, LinkStayingInsideIsFollowed) {
    fs::create_symlink(program_ / "help/PageEN.Html", program_ / "help/LinkEN.Html");
    // A relative link target is resolved from the folder holding the link, so "help" means
    // program/help.
    fs::create_directory_symlink("help", program_ / "pages");
    // The link is resolved only to judge where it leads. The path returned keeps the name that was
    // asked for, not that of the target.
    EXPECT_EQ(PathInside(program_, "help/LinkEN.Html"), (program_ / "help/LinkEN.Html").string());
    EXPECT_EQ(PathInside(program_, "pages/PageEN.Html"), (program_ / "pages/PageEN.Html").string());
}

TEST_F(ScratchFolder, LinkLeadingNowhereIsRefused) {
    // An existence check follows links, so a dangling one looks like a file not yet written.
    // Accepting it as such would let a write create the target outside the folder. These checks
    // use LiesInside, which takes a full path where PathInside takes a name.
    fs::create_symlink(outside_ / "Missing.Html", program_ / "help/Dangling.Html");
    fs::create_directory_symlink(outside_ / "Missing", program_ / "help/DanglingFolder");
    EXPECT_FALSE(LiesInside(program_, program_ / "help/Dangling.Html"));
    EXPECT_FALSE(LiesInside(program_, program_ / "help/DanglingFolder/x.Html"));
}

TEST_F(ScratchFolder, FolderReachedThroughALinkKeepsItsInside) {
    // Here the folder itself is the link. Its files resolve to paths below program, so the folder
    // must be resolved as well before the two are compared; against the plain "installed" path
    // each file would seem to lie outside. The result still starts with "installed".
    fs::create_directory_symlink(program_, root_ / "installed");
    EXPECT_EQ(PathInside(root_ / "installed", "help/PageEN.Html"), (root_ / "installed/help/PageEN.Html").string());
    EXPECT_EQ(PathInside(root_ / "installed", "help/NotYetWritten.Html"),
              (root_ / "installed/help/NotYetWritten.Html").string());
}

TEST_F(ScratchFolder, EmptyFolderIsTheWorkingFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(program_);
    fs::create_symlink(outside_ / "Secret.Html", program_ / "help/LinkEN.Html");
    // The result has no folder and no separator in front: a leading "/" would turn the relative
    // name into an absolute path.
    EXPECT_EQ(PathInside("", "help\\PageEN.Html"), "help/PageEN.Html");
    EXPECT_EQ(PathInside("", "help/LinkEN.Html"), std::nullopt);
    EXPECT_EQ(PathInside("", "../outside/Secret.Html"), std::nullopt);
    // The working folder is shared by the whole process, so later tests need it back.
    fs::current_path(before);
}

// Both folders hold a copy of Both.Html; a link in the written folder leads outside it.
class LookupFolders : public ScratchFolder {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, and root_ and outside_ are empty until the
        // base has run.
        ScratchFolder::SetUp();
        Write(root_ / "share/Publ/Both.Html", "shipped");
        Write(root_ / "cache/Publ/Both.Html", "written");
        Write(root_ / "share/Publ/Shipped.Html", "shipped");
        Write(root_ / "cache/Publ/Written.Html", "written");
        Write(root_ / "share/Publ/Linked.Html", "shipped");
        // create_symlink makes no parent folders, so the link comes after the files written into
        // cache/Publ. Its shipped namesake above is what the lookup should fall back to.
        fs::create_symlink(outside_ / "Secret.Html", root_ / "cache/Publ/Linked.Html");
        // A folder named like a file, to show that the kind of entry decides and not its
        // extension.
        fs::create_directories(root_ / "share/Publ/Folder.Html");
    }
    // Built on each call because root_ gets its value only in SetUp, after the fixture is
    // constructed.
    ProgramFolders folders() const { return {root_ / "config", root_ / "share", root_ / "cache"}; }
};

struct LookupRow {
    std::string name;
    std::string reference;
    std::optional<std::string> found;  // below the scratch folder; nothing: not found
};

void PrintTo(const LookupRow& row, std::ostream* out) { *out << row.name; }

// LookupFolders already derives from Test. TestWithParam would bring in a second Test base, so
// only the parameter interface is added.
class Lookup : public LookupFolders, public ::testing::WithParamInterface<LookupRow> {};

TEST_P(Lookup, WrittenCopyWinsThenTheShippedOneElseNothing) {
    const auto& found = GetParam().found;
    // The rows hold paths relative to the scratch folder, whose place is known only when the test
    // runs, so root_ is put in front here. A row without a path expects nothing.
    EXPECT_EQ(folders().FindFile(GetParam().reference),
              found ? std::optional((root_ / *found).string()) : std::nullopt);
}

// Publ/Linked.Html exists in the written folder but leads outside it, so the search goes on to the
// shipped copy instead of giving up. "../share/Publ/Shipped.Html" would reach a real file when
// joined to the cache folder, so its refusal comes from the ".." and not from a missing file.
INSTANTIATE_TEST_SUITE_P(SafePath, Lookup,
                         ::testing::ValuesIn(std::vector<LookupRow>{
                             {"WrittenCopyWins", "Publ/Both.Html", "cache/Publ/Both.Html"},
                             {"ShippedWhenNotWritten", "Publ\\Shipped.Html", "share/Publ/Shipped.Html"},
                             {"WrittenOnly", "Publ/Written.Html", "cache/Publ/Written.Html"},
                             {"LinkLeavingTheWrittenFolderGivesTheShippedCopy", "Publ/Linked.Html",
                              "share/Publ/Linked.Html"},
                             {"InNeither", "Publ/Missing.Html", std::nullopt},
                             {"FolderIsNoFile", "Publ/Folder.Html", std::nullopt},
                             {"ClimbingFromTheWrittenIntoTheShipped", "../share/Publ/Shipped.Html", std::nullopt},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(LookupFolders, AbsolutePathOfAnExistingFileIsRefused) {
    // Proves the file is there, so that finding nothing below can only mean the absolute path was
    // refused.
    ASSERT_TRUE(fs::is_regular_file(root_ / "share/Publ/Shipped.Html"));
    EXPECT_EQ(folders().FindFile((root_ / "share/Publ/Shipped.Html").string()), std::nullopt);
}

}  // namespace
}  // namespace zelmora::base
