/*
 * Feeds hand-written topic files to LoadTopicFile and checks which topics come out. The first line
 * is a count of the lines that follow, and four lines make a topic: base name, then English,
 * Spanish and Portuguese title. TopicsInLanguage turns the loaded entries into a title and page
 * path for one language. The fixtures give each test a fresh working folder to write the file
 * into, because LoadTopicFile takes no path.
 */
#include "helpview/TopicFile.h"

#include <gtest/gtest.h>

#include "WorkingFolder.h"

namespace zelmora::helpview {
namespace {

using testing::InFreshWorkingFolder;

const std::string TwoTopics =
    "Start\r\nGetting started\r\nPrimeros pasos\r\nPrimeiros passos\r\n"
    "Root\r\nSquare Root\r\nRa\xEDz cuadrada\r\nRaiz quadrada\r\n";

struct CountRow {
    std::string name;
    std::string fileBytes;
    std::vector<std::string> expectedBases;  // empty: the file is unusable
};

class TopicFileCount : public InFreshWorkingFolder, public ::testing::WithParamInterface<CountRow> {};

TEST_P(TopicFileCount, ListsCountDivFourTopicsOrIsUnusable) {
    WriteFile(TopicsFileName, GetParam().fileBytes);
    const auto entries = LoadTopicFile();
    if (GetParam().expectedBases.empty()) {
        EXPECT_FALSE(entries.has_value());
        return;
    }
    // Stops here on an unusable file, before the optional is dereferenced.
    ASSERT_TRUE(entries.has_value());
    std::vector<std::string> bases;
    for (const auto& entry : *entries) bases.push_back(entry.Base);
    EXPECT_EQ(bases, GetParam().expectedBases);
}

// The count is divided by four, rounding down: 11 gives 2 topics, 3 gives none and makes the file
// unusable. TwoTopics has 8 lines, so a count of 12 asks for more than there are. 65544 is 65536 +
// 8 and would pass as 8 if cut to sixteen bits.
INSTANTIATE_TEST_SUITE_P(
    TopicsIni, TopicFileCount,
    ::testing::ValuesIn(std::vector<CountRow>{
        {"CountEightGivesTwoTopics", "8\r\n" + TwoTopics, {"Start", "Root"}},
        {"CountElevenStillGivesTwoAndIgnoresLaterLines", "11\r\n" + TwoTopics + "Extra\r\nE\r\nE\r\nE\r\n",
         {"Start", "Root"}},
        {"CountFourReadsOnlyTheFirstTopic", "4\r\n" + TwoTopics, {"Start"}},
        {"LineFeedEndsAreLinesToo", "4\nBase\nEn\nEs\nPt\n", {"Base"}},
        {"BlanksAroundTheCountAreTolerated", " 8 \r\n" + TwoTopics, {"Start", "Root"}},
        {"NonNumericCountIsUnusable", "eight\r\n" + TwoTopics, {}},
        {"NegativeCountIsUnusable", "-8\r\n" + TwoTopics, {}},
        {"CountWithTrailingLettersIsUnusable", "8a\r\n" + TwoTopics, {}},
        {"CountBelowFourHasNoTopicToShow", "3\r\n" + TwoTopics, {}},
        {"CountBeyondTheLinesOfTheFileIsUnusable", "12\r\n" + TwoTopics, {}},
        {"CountBeyondSixteenBitsIsNotWrappedToEight", "65544\r\n" + TwoTopics, {}},
        {"EmptyFileIsUnusable", "", {}},
        {"FileOfOneEmptyLineIsUnusable", "\r\n", {}},
    }),
    [](const auto& info) { return info.param.name; });

class TopicFileReading : public InFreshWorkingFolder {};

TEST_F(TopicFileReading, MissingFileIsUnusable) {
    EXPECT_FALSE(LoadTopicFile().has_value());
}

TEST_F(TopicFileReading, SpanishTitleAndPagePathComeFromTheirOwnLines) {
    WriteFile(TopicsFileName, "8\r\n" + TwoTopics);
    const auto topics = TopicsInLanguage(*LoadTopicFile(), "ES");
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[1].Title, "Ra\xEDz cuadrada");
    EXPECT_EQ(topics[1].PagePath, "help/RootES.Html");
    EXPECT_EQ(TopicsInLanguage(*LoadTopicFile(), "PT")[0].Title, "Primeiros passos");
}

TEST_F(TopicFileReading, TitlesAndBasesAreKeptExactlyAsWritten) {
    // Blanks are data here, unlike those around the count: base " Base " plus EN gives "help/ Base
    // EN.Html".
    WriteFile(TopicsFileName, "4\r\n Base \r\n  Spaced title\t\r\nEs\r\nPt\r\n");
    const auto topics = TopicsInLanguage(*LoadTopicFile(), "EN");
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0].Title, "  Spaced title\t");
    EXPECT_EQ(topics[0].PagePath, "help/ Base EN.Html");
}

TEST_F(TopicFileReading, UnknownLanguageCodeGivesNoTopics) {
    WriteFile(TopicsFileName, "8\r\n" + TwoTopics);
    // The code is compared with its case, and an unknown one gives an empty list.
    EXPECT_TRUE(TopicsInLanguage(*LoadTopicFile(), "pt").empty());
}

}  // namespace
}  // namespace zelmora::helpview
