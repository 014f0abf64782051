// The MIT License as the about window shows it: LICENSE's own words first, then the two
// translations, each marked as having no legal value; and the splash lines that name it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/MitLicenseText.h"
#include "i18n/ProductLicence.h"
#include "i18n/ProductTexts.h"

namespace zelmora::i18n {
namespace {

// Keeps empty lines, including those at both ends: "\r\nA\r\n" gives "", "A" and "". The line
// numbers used below count on that.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// LICENSE's paragraphs, each joined into one line, its title line left out.
std::vector<std::string> licenseFileParagraphs() {
    // If the file cannot be opened, the reads fail and the list stays empty; the test's check for
    // four paragraphs then stops it.
    std::ifstream file(ZELMORA_LICENSE_FILE);
    std::vector<std::string> paragraphs;
    std::string line, paragraph;
    std::getline(file, line);  // "MIT License"
    while (std::getline(file, line)) {
        if (!line.empty()) {
            paragraph += (paragraph.empty() ? "" : " ") + line;
            continue;
        }
        // The blank line after the title, or several in a row, must not add an empty paragraph.
        if (!paragraph.empty()) paragraphs.push_back(paragraph);
        paragraph.clear();
    }
    // The last paragraph has no blank line after it, so the loop ends with it still unsaved.
    if (!paragraph.empty()) paragraphs.push_back(paragraph);
    return paragraphs;
}

const std::string Copyright = "Copyright (c) 2026 Zelmora Team";
const std::string Rule(69, '-');

TEST(MitLicenseText, EnglishIsLicenseFileWordForWordThenTwoTranslations) {
    const std::vector<std::string> paragraphs = licenseFileParagraphs();
    // The indexes below assume four paragraphs per version, so any other number has to stop the
    // test.
    ASSERT_EQ(paragraphs.size(), 4u);
    ASSERT_EQ(paragraphs.front(), Copyright) << "the test's copyright line is LICENSE's";

    const std::string text = MitLicenseText(Copyright);
    ASSERT_TRUE(text.starts_with("\r\n"));
    ASSERT_TRUE(text.ends_with("\r\n"));
    // The text starts and ends with CR LF, hence an empty first and last line around the three
    // versions: 1 + 30 + 1 = 32.
    const std::vector<std::string> lines = linesOf(text);
    // Per version: introduction, note, rule, title, the four paragraphs, two rules.
    ASSERT_EQ(lines.size(), 1 + 3 * 10 + 1u);
    const std::vector<std::string> introductions = {"(English)", "(Espa\xF1ol)", "(Portugu\xEAs)"};
    for (std::size_t version = 0; version < 3; ++version) {
        const std::size_t at = 1 + 10 * version;
        EXPECT_EQ(lines[at], introductions[version]);
        EXPECT_EQ(lines[at + 2], Rule);
        EXPECT_EQ(lines[at + 4], Copyright);
        EXPECT_EQ(lines[at + 8], Rule);
        EXPECT_EQ(lines[at + 9], Rule);
    }
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 9), paragraphs);
    EXPECT_NE(lines[2].find("is the licence of the program"), std::string::npos);
    EXPECT_NE(lines[12].find("no tiene valor legal"), std::string::npos);
    EXPECT_NE(lines[22].find("n\xE3o tem valor legal"), std::string::npos);
    EXPECT_EQ(text.find('?'), std::string::npos) << "every character is one cp1252 has";
}

TEST(ProductLicence, MemoAndSplashFollowTheLicenceOfTheBuild) {
    const ProductLicence mit{LicenceKind::Mit, Copyright};
    EXPECT_EQ(LicenceMemoText(mit, "site", "dev"), MitLicenseText(Copyright));
    // A default ProductLicence leads to the agreement, so the MIT text has to be asked for
    // explicitly.
    EXPECT_NE(LicenceMemoText(ProductLicence{}, "site", "dev").find("END-USER LICENCE AGREEMENT"), std::string::npos);

    struct Case {
        Language language;
        const char* distribution;
    };
    // The Portuguese literal is split after \xE7 because the a that follows is a hex digit and
    // would join the escape.
    for (const Case& c : {Case{Language::English, "Free software: MIT License"},
                          Case{Language::Spanish, "Software libre: licencia MIT"},
                          Case{Language::Portuguese,
                               "Software livre: licen\xE7"
                               "a MIT"}}) {
        const ProductLabels labels = SplashTextsOf(c.language, "site", "dev", mit);
        EXPECT_EQ(labels.Label_Distribuicao, c.distribution);
        // The label shows the © sign, byte A9 in cp1252, where the licence's own line has "(c)".
        EXPECT_EQ(labels.Label_Direito, "Copyright \xA9 2026 Zelmora Team");
        EXPECT_EQ(AboutTextsOf(c.language, "site", "dev", mit).labels.Label_Direito, labels.Label_Direito);
    }
    EXPECT_EQ(LicenceKindNamed("MIT"), LicenceKind::Mit);
    EXPECT_EQ(LicenceKindNamed("EULA"), LicenceKind::EndUserAgreement);
    // An unknown name gives no kind instead of falling back to one of the two.
    EXPECT_EQ(LicenceKindNamed("GPL"), std::nullopt);
}

}  // namespace
}  // namespace zelmora::i18n
