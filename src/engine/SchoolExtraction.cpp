/*
 * Turns typed digit texts into an exact extraction for the school grids, without passing the
 * digits through a double. SchoolRadicandInForce reads the text, keeps its digits and hands them
 * to SchoolExtraction, which normalises the integer part and runs CalculateExact.
 */
#include "engine/SchoolExtraction.h"

#include <algorithm>
#include <string>

#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"

namespace zelmora::engine {

Extraction SchoolExtraction(const DecimalDigits& radicand, int rootPlaces, char decimalSymbol) {
    std::string integer = radicand.integer;
    // For "000" the search gives npos, which min cuts to the size, so the whole text goes and the
    // next line puts back a single "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty()) integer.assign(1, '0');
    NumberFormat format;
    format.DecimalSymbol = decimalSymbol;
    // The grouping symbol only has to differ from the decimal one.
    format.GroupingSymbol = decimalSymbol == '.' ? ',' : '.';
    return CalculateExact(ExactNumber{false, integer, radicand.fraction}, rootPlaces, format).extraction;
}

SchoolRadicand SchoolRadicandInForce(std::string_view typedText) {
    const NumberFormat format = FormatInForce();
    const ExactNumber typed = ReadExactNumber(typedText, format);
    SchoolRadicand school;
    school.digits = {typed.integer, typed.fraction};
    school.extraction = SchoolExtraction(school.digits, format.DecimalPlaces, format.DecimalSymbol);
    return school;
}

std::string SchoolRadicandShown(std::string_view typedText) {
    const NumberFormat format = FormatInForce();
    const ExactNumber typed = ReadExactNumber(typedText, format);
    const std::string usual = PFormatNum(PCFormatNum(typedText));
    const ExactNumber usualRead = ReadExactNumber(usual, format);
    // Reads the usual text back and compares digit by digit; a digit lost in the double or in
    // formatting makes the typed number win.
    const bool same = usualRead.negative == typed.negative && usualRead.integer == typed.integer &&
                      usualRead.fraction == typed.fraction;
    return same ? usual : WriteExactNumber(typed, format);
}

}  // namespace zelmora::engine
