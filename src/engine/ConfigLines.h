// ConfigLines, the lines of CONFIG.INI held for the whole run, and the wrappers that format
// and read numbers with the format on its line 1, decoded afresh at every call.
#pragma once

#include <string>
#include <string_view>

#include "engine/NumberFormat.h"
#include "base/TextLines.h"

namespace zelmora::engine {

inline constexpr const char* ConfigFileName = "CONFIG.INI";

// CONFIG.INI in the settings folder of the program's folders in force.
std::string ConfigFile();

// The lines in force; line 1 is the NumberFormatCode. Holds ",2N.10" until loaded.
base::Lines& ConfigLines();

// Fills ConfigLines from the file; a missing or empty file gives the single line ",2N.10".
// The file is never created or changed here.
void LoadConfigLines(const std::string& path = ConfigFile());

NumberFormat FormatInForce();

std::string PFormatNum(double Value);
double PCFormatNum(std::string_view Text);
std::string PFormatNumRadicando(double Value);

// PFormatNumRadicando's digit pairs with the decimal symbol they were written with, both from
// one reading of the format in force, as the extraction needs them.
struct RadicandPairs {
    std::string text;
    std::string decimalSymbol;
};
RadicandPairs RadicandPairsInForce(double Value);

}  // namespace zelmora::engine
