// The number format: a six-character code decoded, a text read with its symbols (CFormatNum and
// the wrappers of the format in force), and the number written back in every form.
// Input: the code, NUL, the text.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/ConfigLines.h"
#include "engine/NumberFormat.h"

using namespace zelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::SplitAtNul(data, size);
    const std::string code = fuzz::PartOr(parts, 0);
    const std::string text = fuzz::PartOr(parts, 1);

    const engine::NumberFormat format = engine::DecodeNumberFormat(code);
    fuzz::Expect(format.DecimalSymbol != format.GroupingSymbol, "decoded symbols differ");
    fuzz::Expect(format.DecimalPlaces >= 1 && format.DecimalPlaces <= 7, "decimal places within 1 to 7");
    const std::string decimal(1, format.DecimalSymbol);
    const std::string grouping(1, format.GroupingSymbol);

    const double value = engine::CFormatNum(text, grouping, decimal);
    fuzz::Expect(std::isfinite(value), "CFormatNum gives a finite number");
    const std::string shown = engine::FormatNum(grouping, decimal, value, format.GroupingPattern, format.DecimalPlaces,
                                                format.HideLeadingZero, format.HideEmptyDecimals);
    fuzz::Expect(std::isfinite(engine::CFormatNum(shown, grouping, decimal)), "a shown number reads back finite");
    // Raw symbols from the input too, as the settings dialog passes whatever the boxes hold.
    const double raw = engine::CFormatNum(text, code.substr(0, 1), code.size() > 1 ? code.substr(1, 1) : "");
    fuzz::Expect(std::isfinite(raw), "CFormatNum with any symbols gives a finite number");
    engine::FormatNumRadicando(grouping, decimal, format.DecimalPlaces, std::fabs(value));

    engine::ConfigLines() = {code};
    fuzz::Expect(std::isfinite(engine::PCFormatNum(text)), "PCFormatNum gives a finite number");
    engine::PFormatNum(value);
    engine::PFormatNumRadicando(std::fabs(value));
    return 0;
}
