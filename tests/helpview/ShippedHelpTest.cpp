// The help folder that ships with the program: every topic has its page in each language,
// every link and picture of the pages leads to a file that ships too, and the pages are
// cp1252 text with CR LF line ends like every other text file of the program.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "WorkingFolder.h"
#include "base/ProgramFolders.h"
#include "helpview/HelpBrowser.h"
#include "helpview/HelpFiles.h"
#include "helpview/HelpLinks.h"
#include "helpview/TopicFile.h"
#include "base/TextLines.h"

namespace zelmora::helpview {
namespace {

const char* const Languages[] = {"EN", "ES", "PT"};

// Runs inside the shipped runtime folder (read only: nothing is written there).
class ShippedHelp : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(ZELMORA_DIST_DIR);
        const auto entries = LoadTopicFile();
        ASSERT_TRUE(entries.has_value()) << "help/Topics.INI is unusable";
        entries_ = *entries;
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    std::vector<std::string> pagePaths() const {
        std::vector<std::string> paths;
        for (const char* language : Languages) {
            for (const auto& topic : TopicsInLanguage(entries_, language)) paths.push_back(topic.PagePath);
        }
        return paths;
    }

    std::vector<TopicEntry> entries_;

private:
    std::filesystem::path previous_;
};

// The values of every attribute written as name="value" in the page.
std::vector<std::string> attributeValues(const std::string& page, const std::string& name) {
    std::vector<std::string> values;
    const std::string opening = " " + name + "=\"";
    for (std::size_t at = page.find(opening); at != std::string::npos; at = page.find(opening, at + 1)) {
        const std::size_t start = at + opening.size();
        const std::size_t end = page.find('"', start);
        if (end == std::string::npos) break;
        values.push_back(page.substr(start, end - start));
    }
    return values;
}

TEST_F(ShippedHelp, EveryTopicHasATitleAndAPageInEachLanguage) {
    EXPECT_GE(entries_.size(), 9u);
    for (const auto& entry : entries_) {
        for (const std::string& title : entry.Titles) EXPECT_FALSE(title.empty()) << entry.Base;
        for (const char* language : Languages) {
            const std::string path = PagePath(entry.Base, language);
            EXPECT_TRUE(base::FoldersInForce().FindFile(path).has_value()) << path;
        }
    }
}

TEST_F(ShippedHelp, EveryLinkAndPictureLeadsToAShippedFile) {
    for (const std::string& path : pagePaths()) {
        const auto page = base::ReadFileBytes(path);
        ASSERT_TRUE(page.has_value()) << path;
        for (const std::string& target : attributeValues(*page, "href")) {
            EXPECT_EQ(ResolveLinkTarget(target).Kind, LinkKind::Page) << path << " links to " << target;
        }
        const auto pictures = attributeValues(*page, "src");
        for (const std::string& picture : pictures) {
            EXPECT_TRUE(PictureFile(picture).has_value()) << path << " shows " << picture;
        }
    }
}

TEST_F(ShippedHelp, PagesAreCp1252WithCrLfLineEnds) {
    for (const std::string& path : pagePaths()) {
        const std::string page = *base::ReadFileBytes(path);
        for (std::size_t i = 0; i < page.size(); ++i) {
            const auto byte = static_cast<unsigned char>(page[i]);
            ASSERT_FALSE(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
                << path << ": byte " << i << " is no cp1252 character";
            const bool utf8Pair = byte == 0xC3 && i + 1 < page.size() &&
                                  static_cast<unsigned char>(page[i + 1]) >= 0x80 &&
                                  static_cast<unsigned char>(page[i + 1]) <= 0xBF;
            ASSERT_FALSE(utf8Pair) << path << ": UTF-8 text at byte " << i;
            if (page[i] == '\n') {
                ASSERT_TRUE(i > 0 && page[i - 1] == '\r') << path << ": bare LF at byte " << i;
            }
        }
    }
}

// A page and the pages it links to are in one language: "help/PrintingES.Html" links only to
// pages ending in "ES.Html".
TEST_F(ShippedHelp, PagesLinkOnlyToPagesOfTheirOwnLanguage) {
    for (const std::string& path : pagePaths()) {
        const std::string ending = path.substr(path.size() - 7);  // "EN.Html"
        for (const std::string& target : attributeValues(*base::ReadFileBytes(path), "href"))
            EXPECT_EQ(target.substr(target.size() - std::min(target.size(), ending.size())), ending)
                << path << " links to " << target;
    }
}

struct TeachingTopicRow {
    const char* base;
    const char* englishTitle;
};

class ShippedTeachingTopic : public ShippedHelp, public ::testing::WithParamInterface<TeachingTopicRow> {};

// Each topic is listed, and its page in every language shows a shipped picture the way the other
// topics do, centred in a paragraph of its own with a text for readers who cannot see it.
TEST_P(ShippedTeachingTopic, IsListedWithAPictureInEachLanguage) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [](const TopicEntry& e) { return e.Base == GetParam().base; });
    ASSERT_NE(entry, entries_.end()) << GetParam().base << " is not in help/Topics.INI";
    EXPECT_EQ(entry->Titles[0], GetParam().englishTitle);
    for (std::size_t index = 0; index < std::size(Languages); ++index) {
        const std::string path = PagePath(entry->Base, Languages[index]);
        const auto page = base::ReadFileBytes(path);
        ASSERT_TRUE(page.has_value()) << path;
        const auto pictures = attributeValues(*page, "src");
        ASSERT_FALSE(pictures.empty()) << path << " shows no picture";
        for (const std::string& picture : pictures) {
            EXPECT_EQ(picture.rfind("help/img/", 0), 0u) << path << " shows " << picture;
            EXPECT_NE(page->find("<p align=\"center\"><img src=\"" + picture + "\" alt=\""), std::string::npos)
                << path << " shows " << picture << " without the centred paragraph and its text";
        }
        EXPECT_NE(page->find("<title>" + entry->Titles[index] + "</title>"), std::string::npos) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, ShippedTeachingTopic,
                         ::testing::ValuesIn(std::vector<TeachingTopicRow>{
                             {"Printing", "Printing and PDF documents"},
                             {"ExerciseSheets", "Exercise sheets"},
                             {"StepByStep", "Step by step and presenter mode"},
                             {"Trials", "Showing the trials"},
                             {"Practice", "Practice"},
                         }),
                         [](const ::testing::TestParamInfo<TeachingTopicRow>& info) {
                             return std::string(info.param.base);
                         });

TEST_F(ShippedHelp, DefaultPictureShipsBesideTheProgram) {
    const auto picture = DefaultPictureFile();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(base::ReadFileBytes(*picture)->rfind("/* XPM */", 0), 0u);
}

// The shipped folder copied to a scratch folder, so the window's own operations can run on
// it, searches included, without writing into the source tree.
class ShippedHelpAtWork : public testing::InFreshWorkingFolder {
protected:
    void SetUp() override {
        InFreshWorkingFolder::SetUp();
        const std::filesystem::path dist(ZELMORA_DIST_DIR);
        std::filesystem::copy(dist / "help", "help", std::filesystem::copy_options::recursive);
        std::filesystem::copy(dist / DefaultPictureFileName, DefaultPictureFileName);
    }
};

TEST_F(ShippedHelpAtWork, OpensInEachLanguageAndMarksASearchedWord) {
    for (const char* language : Languages) {
        WriteFile("LC.INI", std::string(language) + "\r\nOU\r\n");
        HelpBrowser browser;
        const auto first = browser.FormCreate();
        ASSERT_TRUE(first.has_value()) << language;
        EXPECT_EQ(first->Path, browser.Topics().front().PagePath);
        const SearchOutcome marked = browser.Pesquisar("F5", "2");  // too short to mark
        EXPECT_EQ(marked.Message, browser.Texts().Msg_NoHit);
        const SearchOutcome found = browser.Pesquisar("39601", "2");
        EXPECT_EQ(found.Message.find(browser.Texts().Msg_NoHit), std::string::npos) << language;
        EXPECT_TRUE(found.MarkedPageWritten);
    }
}

}  // namespace
}  // namespace zelmora::helpview
