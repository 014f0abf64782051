/*
 * Prepares a radicand's digit texts for the exact calculation and keeps the extraction it returns;
 * the variant for the format in force first expands a double into such texts.
 */
#include "engine/SchoolExtraction.h"

#include <algorithm>
#include <string>

#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"

namespace zelmora::engine {

Extraction SchoolExtraction(const DecimalDigits& radicand, int rootPlaces, char decimalSymbol) {
    std::string integer = radicand.integer;
    // For zeros alone the search gives npos, which min turns into the whole length: "007" becomes
    // "7", "000" becomes empty and then "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty()) integer.assign(1, '0');
    NumberFormat format;
    format.DecimalSymbol = decimalSymbol;
    // The two symbols of a format must differ, so grouping takes whichever of '.' and ',' is free.
    format.GroupingSymbol = decimalSymbol == '.' ? ',' : '.';
    return CalculateExact(ExactNumber{false, integer, radicand.fraction}, rootPlaces, format).extraction;
}

SchoolRadicand SchoolRadicandInForce(double radicand) {
    const NumberFormat format = FormatInForce();
    SchoolRadicand school;
    school.digits = ExpandDecimal(radicand);
    school.extraction = SchoolExtraction(school.digits, format.DecimalPlaces, format.DecimalSymbol);
    return school;
}

}  // namespace zelmora::engine
