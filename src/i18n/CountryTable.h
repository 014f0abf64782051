// The countries of residence the user can choose: the program's own two-letter codes (not ISO
// codes; most come from the Portuguese name, "OU" stands for every other country) with their
// Portuguese, Spanish and English names, in ascending order of code. All texts are cp1252.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct CountryRow {
    std::string code;
    std::string portuguese;
    std::string spanish;
    std::string english;
};

inline constexpr std::size_t CountryCount = 117;

// Rows 1 to 117 are elements 0 to 116, "AA" first and "ZB" last.
const std::vector<CountryRow>& CountryTable();

// The 117 codes in table order, for checking a stored code.
const std::vector<std::string>& CountryCodeList();

// Exact comparison: "br" is not a known code.
bool IsKnownCountryCode(std::string_view code);

// The row number (1 to 117) of a code.
std::optional<std::size_t> RowOfCountryCode(std::string_view code);

// The name of a row in one language's column.
const std::string& CountryNameIn(const CountryRow& row, Language language);

// The code whose name in that language equals name exactly (case and blanks count).
std::optional<std::string> CountryCodeOfName(std::string_view name, Language language);

// The 117 names of one language in table order.
std::vector<std::string> CountryNames(Language language);

// The same names in the order a person expects them in a list: letters compared without case
// and accents, so "África do Sul" stands among the A's and the "ZZ" entry comes last.
std::vector<std::string> CountryNamesAlphabetical(Language language);

// The key of that order: lower-case letters without accents, other bytes as they are.
std::string AlphabeticalKey(std::string_view cp1252);

}  // namespace zelmora::i18n
