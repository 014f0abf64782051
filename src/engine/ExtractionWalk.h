// The digit-pair walk one step at a time, in memory as long as the root: each step's numbers
// live in buffers that the next step writes over. The kept extraction copies them; a long
// worksheet writes each step and lets it go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Extraction.h"

namespace zelmora::engine {

class ExtractionWalk {
public:
    // pairText as FormatNumRadicando writes it; decimalSymbol marks where the integer pairs end.
    ExtractionWalk(std::string_view pairText, std::string_view decimalSymbol, ExtractionArithmetic arithmetic);

    int Pairs() const { return pairs_; }
    int Worked() const { return worked_; }
    int FirstDigit() const { return firstDigit_; }
    int FirstRemainder() const { return firstRemainder_; }
    // The root so far, with the decimal symbol where the integer pairs end.
    const std::string& RootText() const { return rootText_; }
    // What is left after the pairs worked: the first remainder, then each step's.
    std::string_view Remainder() const { return remainder_; }

    // The next pair's step, or nullptr once every pair is worked. Its views are valid until
    // the next call.
    const ExtractionStep* Next();

private:
    unsigned digitBound(int position, std::string_view value) const;

    std::string_view pairText_;
    std::string decimalSymbol_;
    int pairs_ = 0;
    int worked_ = 1;
    int firstDigit_ = 0;
    int firstRemainder_ = 0;
    bool decimal_ = false;
    std::string rootText_;
    std::string rootDigits_;   // every root digit so far, a leading 0 kept
    std::string knownDigits_;  // the root's digits found beforehand, when the arithmetic has them
    std::string doubled_;      // 2r
    std::string firstRemainderText_;
    // One step's numbers; sized once for the longest step, so that views never move.
    std::vector<char> stepText_, trial_, product_, difference_;
    std::string_view remainder_;
    ExtractionStep step_;
};

}  // namespace zelmora::engine
