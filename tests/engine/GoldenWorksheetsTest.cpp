// The golden worksheets of worksheets.tsv, typed as a user types them: the browser edition's
// tests read the same list and files, so that both builds write the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"
#include "teaching/TrialNotes.h"

namespace zelmora::engine::test {
namespace {

// One line of the list. The file is both the golden worksheet to compare with and the source of
// the test's name.
struct GoldenRow {
    std::string file, language, format, typed;
    bool trials = false;
};

std::ostream& operator<<(std::ostream& os, const GoldenRow& row) { return os << row.file; }

std::vector<std::string> fieldsOf(const std::string& line) {
    // Starts with one empty field and opens another at each tab, so empty fields keep their place:
    // two tabs in a row give an empty text between them.
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<GoldenRow> goldenRows() {
    std::vector<GoldenRow> rows;
    // Binary mode keeps the bytes as they are. The lines have to end in a bare line feed, since a
    // carriage return would stay in the fifth field and "1" would no longer match.
    std::ifstream list(std::string(ZELMORA_ENGINE_DATA) + "/worksheets.tsv", std::ios::binary);
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fieldsOf(line);
        // Lines without exactly five fields are passed over, so a mistyped row makes no test.
        if (f.size() != 5) continue;
        rows.push_back({f[0], f[1], f[2], f[3], f[4] == "1"});
    }
    return rows;
}

class GoldenWorksheetsTest : public EngineFixture, public ::testing::WithParamInterface<GoldenRow> {};

TEST_P(GoldenWorksheetsTest, TypedRadicandGivesTheGoldenBytes) {
    const GoldenRow& row = GetParam();
    // Language and format have to be in force before the radicand is read and the worksheet is
    // written.
    i18n::PTraduzir(row.language);
    UseFormat(row.format);
    const std::string worksheet =
        RaizQuadrada(PCFormatNum(row.typed), teaching::WorksheetOptionsWithTrials(row.trials));
    // Compares raw bytes, so line ends and the encoding of signs count too.
    EXPECT_EQ(support::BytesOf(std::string(ZELMORA_ENGINE_DATA) + "/" + row.file), worksheet);
}

// A list that cannot be opened gives no rows, and then this test fails.
TEST(GoldenWorksheetList, HoldsEveryLanguage) {
    bool english = false, spanish = false, portuguese = false;
    for (const GoldenRow& row : goldenRows()) {
        english = english || row.language == "EN";
        spanish = spanish || row.language == "ES";
        portuguese = portuguese || row.language == "PT";
    }
    EXPECT_TRUE(english && spanish && portuguese);
}

INSTANTIATE_TEST_SUITE_P(List, GoldenWorksheetsTest, ::testing::ValuesIn(goldenRows()), [](const auto& info) {
    std::string name;
    // gtest names allow letters, digits and underscores. The cast is needed because isalnum is
    // undefined for negative char values.
    for (const char c : info.param.file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
}  // namespace zelmora::engine::test
