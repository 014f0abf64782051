// A typed radicand to its stored text and worksheet: without exact digits the text is read as a
// double, with them every typed digit is kept and worked; a progress that says no stops only a
// long exact worksheet.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "document/TypedRadicand.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "engine/RaizQuadrada.h"
#include "support/DocumentTest.h"

namespace zelmora::document {
namespace {

using test::DocumentTest;

// One radicand as typed, the option it is worked under and the text the document must store for
// it.
struct TypedRow {
    std::string name, typed;
    std::optional<int> exactRootPlaces;
    std::string stored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypedRow; failures then show the row's name instead of raw bytes.
void PrintTo(const TypedRow& row, std::ostream* os) { *os << row.name; }

// The last digit stands at 10^-20, while neighbouring doubles near 2 are about 4 x 10^-16 apart,
// so read as a double this is exactly 2.
const std::string TwentyOneDigits = "2,00000000000000000001";

// The expected worksheet, asked of the engine directly: exact digits hand over the typed text
// itself, the plain way first turns it into a number.
std::string engineWorksheet(const TypedRow& row) {
    if (row.exactRootPlaces) return engine::ExactWorksheet(row.typed, *row.exactRootPlaces);
    return engine::RaizQuadrada(engine::PCFormatNum(row.typed));
}

class TypedEntries : public DocumentTest, public ::testing::WithParamInterface<TypedRow> {};

TEST_P(TypedEntries, StoreAndWorkTheRadicandAsTheOptionSays) {
    const TypedRow& row = GetParam();
    const std::optional<TypedEntry> entry = TypedEntryFor(row.typed, row.exactRootPlaces, {});
    // An empty entry means the progress stopped the work; none is passed here, and the lines below
    // dereference the entry.
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->storedText, row.stored);
    EXPECT_EQ(entry->worksheet, engineWorksheet(row));
    // The short way to the worksheet alone must give the same bytes as the entry.
    EXPECT_EQ(TypedWorksheet(row.typed, row.exactRootPlaces, {}), entry->worksheet);
}

// In "39.601" the dot only groups, so 39601 is stored. The root places shape the worksheet, not
// the stored text: "2" at three places stays "2".
INSTANTIATE_TEST_SUITE_P(Rows, TypedEntries,
                         ::testing::Values(TypedRow{"plain", "39.601", std::nullopt, "39601"},
                                           TypedRow{"plain_fraction", "2,5", std::nullopt, "2,5"},
                                           TypedRow{"plain_reads_a_double", TwentyOneDigits, std::nullopt, "2"},
                                           TypedRow{"plain_negative", "-4", std::nullopt, "-4"},
                                           TypedRow{"exact_keeps_every_digit", TwentyOneDigits, 2,
                                                    "2,00000000000000000001"},
                                           TypedRow{"exact_short", "2", 3, "2"}),
                         [](const auto& info) { return info.param.name; });

// The school grids work and keep every digit typed, as exact digits at the format's places do;
// up to 15 significant digits the stored text is the one a double gives.
TEST_F(DocumentTest, SchoolLayoutsStoreAndWorkEveryTypedDigit) {
    const struct {
        const char* typed;
        const char* stored;
    } rows[] = {{"2,345", "2,345"},
                {"5.836,369", "5836,369"},
                {"1.000", "1000"},
                {"9999999800000001", "9999999800000001"},
                {"34870412123023,18", "34870412123023,18"},
                {"-4", "-4"}};
    for (const engine::WorksheetLayout layout : {engine::WorksheetLayout::Box, engine::WorksheetLayout::Division}) {
        engine::WorksheetOptions options;
        options.layout = layout;
        for (const auto& row : rows) {
            // Exact digits are left off on purpose: the layout alone must bring the exact
            // worksheet, at the two places of the format in force.
            const std::optional<TypedEntry> entry = TypedEntryFor(row.typed, std::nullopt, options);
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->storedText, row.stored);
            EXPECT_EQ(entry->worksheet, engine::ExactWorksheet(row.typed, 2, options)) << row.typed;
        }
    }
}

TEST_F(DocumentTest, ExactDigitsWorkTheDigitsADoubleLoses) {
    // Ten root places take ten pairs of decimals, enough to reach the 1 in the twentieth decimal.
    EXPECT_NE(TypedWorksheet(TwentyOneDigits, 10, {}), TypedWorksheet(TwentyOneDigits, std::nullopt, {}));
}

TEST_F(DocumentTest, AProgressThatSaysNoStopsAnExactWorksheet) {
    int asked = 0;
    // The comma operator counts the call and then answers false, which asks the work to stop.
    const auto no = [&asked](int, int) { return ++asked, false; };
    EXPECT_FALSE(TypedEntryFor(TwentyOneDigits, 10, {}, no).has_value());
    // Shows that the empty entry above came from the refusal and not from a progress that was
    // never consulted.
    EXPECT_GT(asked, 0);
}

TEST_F(DocumentTest, WithoutExactDigitsTheProgressIsNotAsked) {
    int asked = 0;
    const auto no = [&asked](int, int) { return ++asked, false; };
    // The same refusing progress has no effect on the plain way, which gives its entry without a
    // single call.
    EXPECT_TRUE(TypedEntryFor("2", std::nullopt, {}, no).has_value());
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace zelmora::document
