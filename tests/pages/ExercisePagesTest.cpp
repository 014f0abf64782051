/*
 * Prints generated exercise sheets and their answer keys to PDF in the scratch folder, reads the
 * text back and compares it with the entries the sheet was built from. sheetOf fixes the title and
 * the seed, so the expectations can name them literally. sheetPages and keyPages paint a sheet in
 * English and return its page texts in drawing order, which the order checks depend on. The free
 * functions turn entries into the words and lines the pages should hold. The Spanish and
 * Portuguese test paints for itself, because both page helpers are tied to English.
 */
#include "pages/ExercisePages.h"

#include <set>

#include "support/DocumentTest.h"
#include "support/PdfText.h"
#include "exercises/ExerciseGenerator.h"
#include "exercises/ExerciseSheetTexts.h"
#include "base/Cp1252.h"
#include "pages/PdfFile.h"
#include "pages/WorksheetSteps.h"

namespace zelmora::pages::test {
namespace {

// DocumentTest puts ",2N.10" and English in force before each test and restores the old values
// afterwards, so a sheet without root places of its own gets two decimals after a comma.
class ExercisePagesTest : public document::test::DocumentTest {
protected:
    exercises::ExerciseSheet sheetOf(int count, int minPairs, int maxPairs, int places, int rootPlaces,
                                     bool showPairs = false) {
        // The same options must go to GenerateExercises and to BuildExerciseSheet, so they are
        // filled in once and passed to both.
        exercises::ExerciseOptions o;
        o.count = count;
        o.minPairs = minPairs;
        o.maxPairs = maxPairs;
        o.radicandPlaces = places;
        o.perfect = exercises::PerfectSquares::Some;
        if (rootPlaces > 0) o.rootPlaces = rootPlaces;  // 0: the number format's
        o.title = "Class 7b \x96 15 December";
        // The key prints this number, and KeyWithoutSeedWhenTheTeacherGaveTheRadicands looks for
        // it, so the two must change together.
        o.seed = 20261215;
        o.showPairs = showPairs;
        return exercises::BuildExerciseSheet(o, exercises::GenerateExercises(o));
    }
    std::vector<std::string> sheetPages(const exercises::ExerciseSheet& sheet) {
        const std::string path = PathOf("sheet.pdf");
        const auto english = i18n::Language::English;
        WritePdf(path, "sheet", [&](QPagedPaintDevice& d) {
            return PaintStudentSheet(d, sheet, i18n::PrintTextsOf(english), exercises::ExerciseSheetTextsOf(english));
        });
        return PdfPagesInDrawingOrder(path);
    }
    // The pages are read back before this returns, so a test may paint two keys in turn into the
    // same key.pdf.
    std::vector<std::string> keyPages(const exercises::ExerciseSheet& sheet) {
        const std::string path = PathOf("key.pdf");
        WritePdf(path, "key", [&](QPagedPaintDevice& d) {
            return PaintAnswerKey(d, sheet, i18n::PrintTextsOf(i18n::Language::English));
        });
        return PdfPagesInDrawingOrder(path);
    }
};

// Splits at single blanks and relies on NormalisedLines to have evened them. Whole words are kept
// so that a search for "2" is not satisfied by "12".
std::set<std::string> wordsOf(const std::vector<std::string>& pages) {
    std::set<std::string> words;
    for (const std::string& page : pages)
        for (const std::string& line : NormalisedLines(page)) {
            std::size_t start = 0;
            for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
                words.insert(line.substr(start, blank - start));
            // The rest after the last blank, or the whole line when it has none.
            words.insert(line.substr(start));
        }
    return words;
}

// The key's lines that never wrap: the digits' layout and the short lines below it.
std::vector<std::string> unwrappedLines(const base::Lines& worksheet) {
    // Longer lines without a bar are left out because a page may break them in two, and a
    // comparison of whole lines would then miss them.
    std::vector<std::string> lines;
    for (const std::string& line : ExpectedLines(worksheet))
        if (line.find('|') != std::string::npos || line.size() <= 30) lines.push_back(line);
    return lines;
}

std::string headingOf(const exercises::SheetEntry& entry) {
    return std::to_string(entry.number) + ". " + entry.plainRadicand;
}

// " 02,00.00 | 1,41" -> "1,41"
std::string rootOf(const exercises::SheetEntry& entry) {
    // In a line without a bar, find gives npos and npos + 1 wraps to 0, so the whole line would be
    // taken. The worksheet must have at least one line.
    const std::string& first = entry.worksheet.front();
    return Normalised(first.substr(first.find('|') + 1));
}

TEST_F(ExercisePagesTest, SheetShowsEveryNumberAndPlainRadicandAndNoRoot) {
    const exercises::ExerciseSheet sheet = sheetOf(24, 1, 4, 3, 3);
    const std::vector<std::string> pages = sheetPages(sheet);
    // With a single page the order check below would never cross a page break.
    ASSERT_GE(pages.size(), 2u);
    const std::set<std::string> words = wordsOf(pages);
    std::vector<std::string> expectedOrder;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        const std::string number = std::to_string(entry.number) + ".";
        EXPECT_TRUE(words.count(number)) << number;
        EXPECT_TRUE(words.count(base::Utf8FromCp1252(entry.plainRadicand))) << entry.plainRadicand;
        EXPECT_FALSE(words.count(entry.radicand)) << "pairs " << entry.radicand;
        // Only whole words are compared, yet a root equal to another entry's plain radicand would
        // fail here too. Keep that in mind when changing the seed or the counts.
        EXPECT_FALSE(words.count(rootOf(entry))) << "root " << rootOf(entry) << " of " << entry.radicand;
        expectedOrder.push_back(headingOf(entry));
    }
    // The word set has lost all order, so the sequence of the exercises is checked on the pages
    // themselves. An empty result means that nothing was missing.
    EXPECT_EQ(FirstMissingInOrder(expectedOrder, pages), "");
    EXPECT_EQ(FirstMissingInOrder({"Class 7b \u2013 15 December"}, pages), "");
}

// The counterpart of the check above that no pairs appear: with showPairs set, the same radicand
// field must be found on the sheet.
TEST_F(ExercisePagesTest, SheetWithThePairsShownWritesEveryRadicandInItsPairs) {
    const exercises::ExerciseSheet sheet = sheetOf(6, 1, 4, 2, 0, true);
    const std::set<std::string> words = wordsOf(sheetPages(sheet));
    for (const exercises::SheetEntry& entry : sheet.entries) EXPECT_TRUE(words.count(entry.radicand)) << entry.radicand;
}

TEST_F(ExercisePagesTest, KeyHoldsEveryWorksheetLineInOrderAndBreaksOnlyBetweenSteps) {
    const exercises::ExerciseSheet sheet = sheetOf(30, 2, 6, 2, 4);
    const std::vector<std::string> pages = keyPages(sheet);
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> expected;
    std::set<std::string> headings;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        expected.push_back(headingOf(entry));
        // Takes the heading just pushed, so it must run before the worksheet lines are added.
        headings.insert(expected.back());
        for (const std::string& line : unwrappedLines(entry.worksheet)) expected.push_back(line);
    }
    EXPECT_EQ(FirstMissingInOrder(expected, pages), "");
    const std::string total = std::to_string(pages.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<std::string> lines = NormalisedLines(pages[page]);
        // The loop reads both lines[0] and lines[1], and a failed ASSERT stops before either is
        // out of range.
        ASSERT_GE(lines.size(), 2u);
        // The last line of a page is its number and the total: index 1 of 4 pages must read "2/4"
        // once blanks are dropped.
        EXPECT_EQ(WithoutBlanks(lines.back()), std::to_string(page + 1) + "/" + total);
        if (page == 0) continue;
        // Every later page is titled, and its first column opens with an exercise or a step.
        EXPECT_EQ(lines[0], "Square roots: answer key \u2013 Class 7b \u2013 15 December") << "page " << page + 1;
        const std::string& top = lines[1];
        // Any other opening line would mean that a step was split between two pages.
        EXPECT_TRUE(headings.count(top) || IsStepSeparator(top)) << "page " << page + 1 << " opens with " << top;
    }
}

// What a teacher hands out by default: a dozen exercises of one or two pairs.
TEST_F(ExercisePagesTest, TwelveExercisesTakeAtMostTwoPagesAndTheirKeyPacksWorksheets) {
    const exercises::ExerciseSheet sheet = sheetOf(12, 1, 2, 0, 0);
    const std::vector<std::string> pages = sheetPages(sheet);
    EXPECT_LE(pages.size(), 2u);
    std::vector<std::string> expected;
    for (const exercises::SheetEntry& entry : sheet.entries) expected.push_back(headingOf(entry));
    EXPECT_EQ(FirstMissingInOrder(expected, pages), "");
    const std::vector<std::string> key = keyPages(sheet);
    EXPECT_LE(key.size(), 3u);
    // Starts at the second page, so a sheet that fits on one page passes without a title check.
    for (std::size_t page = 1; page < pages.size(); ++page)
        EXPECT_EQ(NormalisedLines(pages[page]).front(), "Square roots: exercises \u2013 Class 7b \u2013 15 December");
}

TEST_F(ExercisePagesTest, KeyWithoutSeedWhenTheTeacherGaveTheRadicands) {
    exercises::ExerciseSheet sheet = sheetOf(3, 1, 2, 0, 0);
    // Proves that the seed line is found while seeded is set. Without this, a change of its
    // wording would let the next check pass for the wrong reason.
    EXPECT_EQ(FirstMissingInOrder({"Seed 20261215"}, keyPages(sheet)), "");
    sheet.seeded = false;
    // FirstMissingInOrder gives back the text it could not find, so here the seed line itself is
    // the sign of success.
    EXPECT_EQ(FirstMissingInOrder({"Seed 20261215"}, keyPages(sheet)), "Seed 20261215");
}

TEST_F(ExercisePagesTest, SheetAndKeyInSpanishAndPortuguese) {
    const exercises::ExerciseSheet sheet = sheetOf(2, 1, 1, 0, 2);
    for (const auto language : {i18n::Language::Spanish, i18n::Language::Portuguese}) {
        const i18n::PrintTexts texts = i18n::PrintTextsOf(language);
        const std::string path = PathOf("key-es-pt.pdf");
        WritePdf(path, "key", [&](QPagedPaintDevice& d) { return PaintAnswerKey(d, sheet, texts); });
        // The key is read before the sheet is written to the same path, and the cp1252 texts are
        // converted to match the UTF-8 of the page.
        EXPECT_EQ(FirstMissingInOrder({base::Utf8FromCp1252(texts.KeyHeading)}, PdfPages(path)), "");
        const exercises::ExerciseSheetTexts sheetTexts = exercises::ExerciseSheetTextsOf(language);
        WritePdf(path, "sheet", [&](QPagedPaintDevice& d) { return PaintStudentSheet(d, sheet, texts, sheetTexts); });
        EXPECT_EQ(FirstMissingInOrder({base::Utf8FromCp1252(texts.SheetHeading)}, PdfPages(path)), "");
        EXPECT_NE(PdfPages(path).front().find(base::Utf8FromCp1252(sheetTexts.DateLine)), std::string::npos);
    }
}

}  // namespace
}  // namespace zelmora::pages::test
