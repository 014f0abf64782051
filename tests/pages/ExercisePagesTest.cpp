#include "pages/ExercisePages.h"

#include <set>

#include "support/DocumentTest.h"
#include "support/PdfText.h"
#include "exercises/ExerciseGenerator.h"
#include "base/Cp1252.h"
#include "pages/PdfFile.h"
#include "pages/WorksheetSteps.h"

namespace zelmora::pages::test {
namespace {

class ExercisePagesTest : public document::test::DocumentTest {
protected:
    exercises::ExerciseSheet sheetOf(int count, int minPairs, int maxPairs, int places, int rootPlaces) {
        exercises::ExerciseOptions o;
        o.count = count;
        o.minPairs = minPairs;
        o.maxPairs = maxPairs;
        o.radicandPlaces = places;
        o.perfect = exercises::PerfectSquares::Some;
        o.rootPlaces = rootPlaces;
        o.title = "Class 7b \x96 15 December";
        o.seed = 20261215;
        return exercises::BuildExerciseSheet(o, exercises::GenerateExercises(o));
    }
    std::vector<std::string> sheetPages(const exercises::ExerciseSheet& sheet) {
        const std::string path = PathOf("sheet.pdf");
        WritePdf(path, "sheet", [&](QPagedPaintDevice& d) { return PaintStudentSheet(d, sheet, i18n::PrintTextsOf(i18n::Language::English)); });
        return PdfPages(path);
    }
    std::vector<std::string> keyPages(const exercises::ExerciseSheet& sheet) {
        const std::string path = PathOf("key.pdf");
        WritePdf(path, "key", [&](QPagedPaintDevice& d) { return PaintAnswerKey(d, sheet, i18n::PrintTextsOf(i18n::Language::English)); });
        return PdfPages(path);
    }
};

std::set<std::string> wordsOf(const std::vector<std::string>& pages) {
    std::set<std::string> words;
    for (const std::string& page : pages)
        for (const std::string& line : NormalisedLines(page)) {
            std::size_t start = 0;
            for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
                words.insert(line.substr(start, blank - start));
            words.insert(line.substr(start));
        }
    return words;
}

// " 02,00.00 | 1,41" -> "1,41"
std::string rootOf(const exercises::SheetEntry& entry) {
    const std::string& first = entry.worksheet.front();
    return Normalised(first.substr(first.find('|') + 1));
}

TEST_F(ExercisePagesTest, SheetShowsEveryNumberAndRadicandAndNoRoot) {
    const exercises::ExerciseSheet sheet = sheetOf(24, 1, 4, 3, 3);
    const std::vector<std::string> pages = sheetPages(sheet);
    ASSERT_GE(pages.size(), 2u);
    const std::set<std::string> words = wordsOf(pages);
    std::vector<std::string> expectedOrder;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        const std::string number = std::to_string(entry.number) + ".";
        EXPECT_TRUE(words.count(number)) << number;
        EXPECT_TRUE(words.count(entry.radicand)) << entry.radicand;
        EXPECT_FALSE(words.count(rootOf(entry))) << "root " << rootOf(entry) << " of " << entry.radicand;
        expectedOrder.push_back(number + " \u221A " + entry.radicand);
    }
    EXPECT_EQ(FirstMissingInOrder(expectedOrder, pages), "");
    EXPECT_EQ(FirstMissingInOrder({"Class 7b \u2013 15 December"}, pages), "");
}

TEST_F(ExercisePagesTest, KeyHoldsEveryWorksheetLineInOrderAndBreaksOnlyBetweenSteps) {
    const exercises::ExerciseSheet sheet = sheetOf(30, 2, 6, 2, 4);
    const std::vector<std::string> pages = keyPages(sheet);
    ASSERT_GE(pages.size(), 3u);
    std::vector<std::string> expected;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        expected.push_back(std::to_string(entry.number) + ". \u221A " + entry.radicand);
        for (const std::string& line : ExpectedLines(entry.worksheet)) expected.push_back(line);
    }
    EXPECT_EQ(FirstMissingInOrder(expected, pages), "");
    const std::string total = std::to_string(pages.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<std::string> lines = NormalisedLines(pages[page]);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(WithoutBlanks(lines.back()), std::to_string(page + 1) + "/" + total);
        if (page == 0) continue;
        const std::string& top = lines.front();
        const bool exerciseStart = top.find(". \u221A ") != std::string::npos;
        EXPECT_TRUE(exerciseStart || IsStepSeparator(top)) << "page " << page + 1 << " opens with " << top;
    }
}

TEST_F(ExercisePagesTest, SheetAndKeyInSpanishAndPortuguese) {
    const exercises::ExerciseSheet sheet = sheetOf(2, 1, 1, 0, 2);
    for (const auto language : {i18n::Language::Spanish, i18n::Language::Portuguese}) {
        const i18n::PrintTexts texts = i18n::PrintTextsOf(language);
        const std::string path = PathOf("key-es-pt.pdf");
        WritePdf(path, "key", [&](QPagedPaintDevice& d) { return PaintAnswerKey(d, sheet, texts); });
        EXPECT_EQ(FirstMissingInOrder({base::Utf8FromCp1252(texts.KeyHeading)}, PdfPages(path)), "");
    }
}

}  // namespace
}  // namespace zelmora::pages::test
