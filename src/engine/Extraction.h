// The digit-pair extraction: one root digit per pair of the radicand's pair text, found by exact
// integer arithmetic, with every intermediate value kept for the worksheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelmora::engine {

// One step after the first pair; numbers are plain decimal digit texts.
struct ExtractionStep {
    int position = 0;              // i, 2..P
    bool decimal = false;          // the pair lies after the decimal symbol
    std::string stepText;          // remainder followed by the pair, leading zeros kept ("000")
    std::string rootDigitsBefore;  // the root digits so far, a leading 0 kept ("05")
    std::string doubledRoot;       // 2r
    int digit = 0;
    std::string trialDivisor;      // 20r + digit
    std::string product;           // trialDivisor x digit
    std::string remainder;         // stepValue - product
};

struct Extraction {
    std::string firstPair;         // the two digits of pair 1
    int firstDigit = 0;
    int firstRemainder = 0;        // 0..18
    std::vector<ExtractionStep> steps;
    std::string rootText;          // the root digits with the decimal symbol where the integer pairs end
};

// pairText as FormatNumRadicando writes it; decimalSymbol marks where the integer pairs end.
Extraction ExtractSquareRoot(std::string_view pairText, std::string_view decimalSymbol);

}  // namespace zelmora::engine
