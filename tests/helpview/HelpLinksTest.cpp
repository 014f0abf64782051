/*
 * Checks how a reference from a help page becomes something to open: a picture file, a page or an
 * address for the desktop. The fixture lays out a program folder and a second folder beside it,
 * and references are resolved relative to the first. PictureFile returns the path with forward
 * slashes or no value, ResolveLinkTarget sorts a target into desktop, page or nothing, and
 * NovoGetImage falls back to a default picture. Several tests first confirm that the file exists,
 * so that a refusal is due to its place and not to its absence.
 */
#include "helpview/HelpLinks.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "WorkingFolder.h"
#include "helpview/HelpFiles.h"
#include "helpview/TopicFile.h"

namespace zelmora::helpview {
namespace {

using testing::InFreshWorkingFolder;

// The program's folder holds a page and a picture; a sibling folder outside it holds files
// that pages must not be able to reach.
class HelpFolderLayout : public InFreshWorkingFolder {
protected:
    void SetUp() override {
        InFreshWorkingFolder::SetUp();
        WriteFile("help/PageEN.Html", "<html><body>page</body></html>\r\n");
        WriteFile("help/pics/pair.png", "picture bytes");
        // The second folder shares its parent with the program folder, so a single ".." reaches
        // it.
        outside_ = folder_.parent_path() / (folder_.filename().string() + "-outside");
        std::filesystem::create_directories(outside_);
        WriteFile((outside_ / "Secret.Html").string(), "secret");
    }
    // The base class knows nothing of outside_, so it is removed here. The error code keeps a
    // failed removal from throwing out of the clean-up.
    void TearDown() override {
        InFreshWorkingFolder::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(outside_, ec);
    }
    // Builds a reference that is valid on disk, such as "../name-outside/Secret.Html", so a
    // refusal cannot be put down to a wrong path.
    std::string outsideReference(const std::string& name) const {
        return "../" + outside_.filename().string() + "/" + name;
    }
    std::filesystem::path outside_;
};

// `file` is the path expected back, with forward slashes; an empty optional means that the
// reference is refused.
struct ReferenceRow {
    std::string name;
    std::string reference;
    std::optional<std::string> file;
};

class FolderReference : public HelpFolderLayout, public ::testing::WithParamInterface<ReferenceRow> {};

// The names the rule refuses are all in tests/base/SafePathTest.cpp; these rows show that the
// help's references go through it and come back as paths the window can open.
TEST_P(FolderReference, ResolvesOnlyToFilesInsideTheProgramFolder) {
    EXPECT_EQ(PictureFile(GetParam().reference), GetParam().file);
}

// The climbing row names a file that exists inside the folder and is refused all the same, so a
// path with ".." is not judged by where it ends. "help" exists too, but is a folder and not a
// file.
INSTANTIATE_TEST_SUITE_P(
    PathSafety, FolderReference,
    ::testing::ValuesIn(std::vector<ReferenceRow>{
        {"ForwardSlashes", "help/PageEN.Html", "help/PageEN.Html"},
        {"Backslashes", "help\\PageEN.Html", "help/PageEN.Html"},
        {"MixedSeparatorsInSubfolder", "help\\pics/pair.png", "help/pics/pair.png"},
        {"DotAndDoubledSeparators", "./help//PageEN.Html", "help/PageEN.Html"},
        {"ClimbingEvenBackIntoTheFolder", "help/../help/PageEN.Html", std::nullopt},
        {"MissingFile", "help/OtherEN.Html", std::nullopt},
        {"Folder", "help", std::nullopt},
        {"Anchor", "#top", std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

// The file lies inside the folder and would open by its relative name; the absolute form alone
// makes the difference.
TEST_F(HelpFolderLayout, AbsolutePathOfAFileInsideIsRefused) {
    const std::string absolute = (folder_ / "help" / "PageEN.Html").string();
    ASSERT_TRUE(std::filesystem::exists(absolute));
    EXPECT_EQ(PictureFile(absolute), std::nullopt);
}

TEST_F(HelpFolderLayout, FileOutsideIsRefused) {
    ASSERT_TRUE(std::filesystem::exists(outsideReference("Secret.Html")));
    EXPECT_EQ(PictureFile(outsideReference("Secret.Html")), std::nullopt);
}

// A link inside the folder may not lead out of it; an installation that keeps its files
// elsewhere links the whole folder instead.
TEST_F(HelpFolderLayout, HelpFolderLinkedFromElsewhereIsNotFollowed) {
    // The topic file loads before the move, which proves that the layout is good. The folder then
    // moves outside and a link takes its name, so the same references still lead to real files.
    // Picture, page link and topic file must now all be refused.
    WriteFile(TopicsFileName, "4\r\nPage\r\nPage\r\nP\xE1gina\r\nP\xE1gina\r\n");
    ASSERT_TRUE(LoadTopicFile().has_value());
    std::filesystem::rename("help", outside_ / "help");
    std::filesystem::create_directory_symlink(outside_ / "help", "help");
    EXPECT_EQ(PictureFile("help\\pics\\pair.png"), std::nullopt);
    EXPECT_EQ(ResolveLinkTarget("help\\PageEN.Html").Kind, LinkKind::Nothing);
    EXPECT_FALSE(LoadTopicFile().has_value());
}

// `address` is the web address for a desktop link and the page path for a page; it stays empty
// when the link leads nowhere.
struct LinkRow {
    std::string name;
    std::string target;
    LinkKind kind;
    std::string address;
};

class LinkClick : public HelpFolderLayout, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(LinkClick, GoesToTheDesktopToAPageOrNowhere) {
    const LinkAction action = ResolveLinkTarget(GetParam().target);
    EXPECT_EQ(action.Kind, GetParam().kind);
    EXPECT_EQ(action.Address, GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    LinkTargets, LinkClick,
    ::testing::ValuesIn(std::vector<LinkRow>{
        {"Http", "http://www.example.com/a", LinkKind::Desktop, "http://www.example.com/a"},
        {"Https", "https://example.com", LinkKind::Desktop, "https://example.com"},
        {"WwwGetsAScheme", "www.example.com", LinkKind::Desktop, "http://www.example.com"},
        {"FtpAddress", "ftp://example.com/file", LinkKind::Desktop, "ftp://example.com/file"},
        {"ExactlyFtp", "ftp", LinkKind::Desktop, "ftp://ftp"},
        {"PageWithSlash", "help/PageEN.Html", LinkKind::Page, "help/PageEN.Html"},
        {"PageWithBackslash", "help\\PageEN.Html", LinkKind::Page, "help/PageEN.Html"},
        {"CapitalHttpIsNoWebAddressAndNoFile", "HTTP://example.com", LinkKind::Nothing, ""},
        {"HttPrefixWithoutHttpScheme", "httpx:payload", LinkKind::Nothing, ""},
        {"WebAddressWithBlank", "www.example.com -e", LinkKind::Nothing, ""},
        {"AnchorInsideThePage", "#top", LinkKind::Nothing, ""},
        {"MailLink", "mailto:someone@example.com", LinkKind::Nothing, ""},
        {"MissingPage", "help/NothingEN.Html", LinkKind::Nothing, ""},
        {"AbsolutePage", "/etc/hostname", LinkKind::Nothing, ""},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(HelpFolderLayout, PageOutsideTheFolderIsNotOpened) {
    EXPECT_EQ(ResolveLinkTarget(outsideReference("Secret.Html")).Kind, LinkKind::Nothing);
}

// The default picture is present as well, so the result shows that the picture's own file is
// preferred.
TEST_F(HelpFolderLayout, PictureComesFromItsOwnFile) {
    WriteFile(DefaultPictureFileName, "/* XPM */");
    EXPECT_EQ(NovoGetImage("help\\pics\\pair.png"), "help/pics/pair.png");
}

// The same call is made before and after the default picture is written: first there is nothing to
// show, then the default. A reference to the outside folder is treated like a missing picture and
// gives the default too.
TEST_F(HelpFolderLayout, MissingPictureGivesTheDefaultPictureWhenItExists) {
    EXPECT_EQ(NovoGetImage("help/missing.png"), std::nullopt);
    WriteFile(DefaultPictureFileName, "/* XPM */");
    EXPECT_EQ(NovoGetImage("help/missing.png"), DefaultPictureFileName);
    EXPECT_EQ(NovoGetImage(outsideReference("Secret.Html")), DefaultPictureFileName);
}

}  // namespace
}  // namespace zelmora::helpview
