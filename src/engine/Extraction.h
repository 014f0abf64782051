// The digit-pair extraction: one root digit per pair of the radicand's pair text, found by exact
// integer arithmetic, with every intermediate value kept for the worksheet.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TextStore.h"

namespace zelmora::engine {

// One step after the first pair; numbers are plain decimal digit texts, kept by the extraction
// (Extraction::texts) and valid while any copy of it lives.
struct ExtractionStep {
    int position = 0;                   // i, 2..P
    bool decimal = false;               // the pair lies after the decimal symbol
    std::string_view stepText;          // remainder followed by the pair, leading zeros kept ("000")
    std::string_view rootDigitsBefore;  // the root digits so far, a leading 0 kept ("05")
    std::string_view doubledRoot;       // 2r
    int digit = 0;
    std::string_view trialDivisor;  // 20r + digit
    std::string_view product;       // trialDivisor x digit
    std::string_view remainder;     // stepValue - product
};

struct Extraction {
    std::string firstPair;  // the two digits of pair 1
    int firstDigit = 0;
    int firstRemainder = 0;  // 0..18
    std::vector<ExtractionStep> steps;
    std::string rootText;  // the root digits with the decimal symbol where the integer pairs end
    // The steps' numbers, written once and shared by every copy of the extraction.
    std::shared_ptr<const TextStore> texts;
};

// pairText as FormatNumRadicando writes it; decimalSymbol marks where the integer pairs end.
Extraction ExtractSquareRoot(std::string_view pairText, std::string_view decimalSymbol);

// Where a walk through the pairs may end before the last pair.
struct ExtractionStop {
    // From this pair on, a remainder of 0 ends the walk: the pairs after it could only add zero
    // digits. 0 works every pair.
    int exactFrom = 0;
    // Asked after every pair with the pairs worked and the pairs in all; false ends the walk.
    std::function<bool(int worked, int pairs)> carryOn;
};

// Every step's numbers are worked on digit texts; Best takes the root's digits from GMP's square
// root where the build has it, Portable finds each digit on the texts alone and gives the same
// digits, so builds without GMP write the same worksheets.
enum class ExtractionArithmetic { Best, Portable };

// The extraction with an early end. x.steps.size() + 1 is the number of pairs worked.
Extraction ExtractSquareRootWith(std::string_view pairText, std::string_view decimalSymbol, const ExtractionStop& stop,
                                 ExtractionArithmetic arithmetic = ExtractionArithmetic::Best);

}  // namespace zelmora::engine
