// Why each root digit is the one: every step of the engine's extraction with its estimate and
// the trials from the estimate down to the digit that fits. Built on the engine's structured
// extraction, so it holds for every radicand the engine accepts, however long.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Extraction.h"

namespace zelmora::teaching {

struct Trial {
    int digit = 0;
    std::string divisor;  // the doubled root followed by the digit
    std::string product;  // divisor x digit
    bool fits = false;    // product not above the number brought down
};

struct ExplainedStep {
    int position = 0;             // 2..P, as in the worksheet
    bool decimal = false;
    std::string pair;             // the pair brought down
    std::string broughtDown;      // the remainder followed by the pair, without leading zeros
    std::string rootBefore;       // the root digits so far
    std::string doubledRoot;
    int estimate = 0;             // broughtDown without its last digit / doubledRoot, at most 9
    std::vector<Trial> trials;    // from the estimate down; only the last one fits
    int digit = 0;
    std::string product;
    std::string remainder;
};

struct ExplainedExtraction {
    std::string pairText;
    std::string firstPair;
    int firstDigit = 0;
    int firstRemainder = 0;
    std::vector<ExplainedStep> steps;
    std::string rootText;
};

// The largest quotient digit of dividend / divisor, at most 9; 9 for a zero divisor.
int EstimateDigit(std::string_view dividend, std::string_view divisor);

ExplainedStep ExplainStep(const engine::ExtractionStep& step);
ExplainedExtraction ExplainExtraction(std::string_view pairText, std::string_view decimalSymbol);
// A radicand in the number format in force. NaN reads as 0 and an infinity as the largest
// double, as the worksheet reads them; a negative radicand has no steps and reads as 0.
ExplainedExtraction ExplainRadicand(double radicand);

}  // namespace zelmora::teaching
