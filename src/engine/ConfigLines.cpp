/*
 * Keeps one shared list of configuration lines and turns its first line into the number format
 * that the formatting and reading wrappers pass on. Since nothing decoded is stored, a change made
 * through the reference from ConfigLines takes effect at the next call.
 */
#include "engine/ConfigLines.h"

#include "base/LinkRuleRead.h"
#include "base/ProgramFolders.h"

namespace zelmora::engine {
namespace {

std::string symbol(char c) { return std::string(1, c); }

}  // namespace

std::string ConfigFile() { return base::FoldersInForce().SettingsFile(ConfigFileName); }

base::Lines& ConfigLines() {
    static base::Lines lines{std::string(DefaultNumberFormatCode)};
    return lines;
}

void LoadConfigLines(const std::string& path) {
    auto lines = base::ReadLinesFileByLinkRule(path);
    // Missing and empty files end alike, so loading always leaves a first line to decode.
    if (!lines || lines->empty()) lines = base::Lines{std::string(DefaultNumberFormatCode)};
    ConfigLines() = std::move(*lines);
}

NumberFormat FormatInForce() {
    const auto& lines = ConfigLines();
    // ConfigLines hands out a changeable list, so a caller may have emptied it; front() on an
    // empty list would be undefined.
    return DecodeNumberFormat(lines.empty() ? std::string_view{} : std::string_view{lines.front()});
}

std::string PFormatNum(double Value) {
    const NumberFormat f = FormatInForce();
    return FormatNum(symbol(f.GroupingSymbol), symbol(f.DecimalSymbol), Value, f.GroupingPattern, f.DecimalPlaces,
                     f.HideLeadingZero, f.HideEmptyDecimals);
}

double PCFormatNum(std::string_view Text) {
    const NumberFormat f = FormatInForce();
    return CFormatNum(Text, symbol(f.GroupingSymbol), symbol(f.DecimalSymbol));
}

std::string PFormatNumRadicando(double Value) { return RadicandPairsInForce(Value).text; }

RadicandPairs RadicandPairsInForce(double Value) {
    const NumberFormat f = FormatInForce();
    RadicandPairs pairs{.text = {}, .decimalSymbol = symbol(f.DecimalSymbol)};
    pairs.text = FormatNumRadicando(symbol(f.GroupingSymbol), pairs.decimalSymbol, f.DecimalPlaces, Value);
    return pairs;
}

}  // namespace zelmora::engine
