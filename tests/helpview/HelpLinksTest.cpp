#include "helpview/HelpLinks.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "WorkingFolder.h"
#include "helpview/HelpFiles.h"
#include "helpview/ProgramFolderFile.h"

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
        outside_ = folder_.parent_path() / (folder_.filename().string() + "-outside");
        std::filesystem::create_directories(outside_);
        WriteFile((outside_ / "Secret.Html").string(), "secret");
    }
    void TearDown() override {
        InFreshWorkingFolder::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(outside_, ec);
    }
    std::string outsideReference(const std::string& name) const {
        return "../" + outside_.filename().string() + "/" + name;
    }
    std::filesystem::path outside_;
};

struct ReferenceRow {
    std::string name;
    std::string reference;
    std::optional<std::string> file;
};

class FolderReference : public HelpFolderLayout, public ::testing::WithParamInterface<ReferenceRow> {};

TEST_P(FolderReference, ResolvesOnlyToFilesInsideTheProgramFolder) {
    EXPECT_EQ(ProgramFolderFile(GetParam().reference), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    PathSafety, FolderReference,
    ::testing::ValuesIn(std::vector<ReferenceRow>{
        {"ForwardSlashes", "help/PageEN.Html", "help/PageEN.Html"},
        {"Backslashes", "help\\PageEN.Html", "help/PageEN.Html"},
        {"MixedSeparatorsInSubfolder", "help\\pics/pair.png", "help/pics/pair.png"},
        {"DotAndDoubledSeparators", "./help//PageEN.Html", "help/PageEN.Html"},
        {"ClimbingEvenBackIntoTheFolder", "help/../help/PageEN.Html", std::nullopt},
        {"ClimbingWithBackslashes", "help\\..\\help\\PageEN.Html", std::nullopt},
        {"RootedWithSlash", "/help/PageEN.Html", std::nullopt},
        {"RootedWithBackslash", "\\help\\PageEN.Html", std::nullopt},
        {"NetworkShare", "\\\\server\\help\\PageEN.Html", std::nullopt},
        {"DriveLetter", "C:help\\PageEN.Html", std::nullopt},
        {"UrlScheme", "file:help/PageEN.Html", std::nullopt},
        {"MissingFile", "help/OtherEN.Html", std::nullopt},
        {"Folder", "help", std::nullopt},
        {"Anchor", "#top", std::nullopt},
        {"Empty", "", std::nullopt},
        {"ControlCharacter", "help/PageEN.Html\n", std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(HelpFolderLayout, AbsolutePathOfAFileInsideIsRefused) {
    const std::string absolute = (folder_ / "help" / "PageEN.Html").string();
    ASSERT_TRUE(std::filesystem::exists(absolute));
    EXPECT_EQ(ProgramFolderFile(absolute), std::nullopt);
}

TEST_F(HelpFolderLayout, FileOutsideIsRefused) {
    ASSERT_TRUE(std::filesystem::exists(outsideReference("Secret.Html")));
    EXPECT_EQ(ProgramFolderFile(outsideReference("Secret.Html")), std::nullopt);
}

TEST_F(HelpFolderLayout, HelpFolderLinkedFromElsewhereIsFollowed) {
    std::filesystem::rename("help", outside_ / "help");
    std::filesystem::create_directory_symlink(outside_ / "help", "help");
    EXPECT_EQ(ProgramFolderFile("help\\PageEN.Html"), "help/PageEN.Html");
}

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

TEST_F(HelpFolderLayout, PictureComesFromItsOwnFile) {
    WriteFile(DefaultPictureFileName, "/* XPM */");
    EXPECT_EQ(NovoGetImage("help\\pics\\pair.png"), "help/pics/pair.png");
}

TEST_F(HelpFolderLayout, MissingPictureGivesTheDefaultPictureWhenItExists) {
    EXPECT_EQ(NovoGetImage("help/missing.png"), std::nullopt);
    WriteFile(DefaultPictureFileName, "/* XPM */");
    EXPECT_EQ(NovoGetImage("help/missing.png"), DefaultPictureFileName);
    EXPECT_EQ(NovoGetImage(outsideReference("Secret.Html")), DefaultPictureFileName);
}

}  // namespace
}  // namespace zelmora::helpview
