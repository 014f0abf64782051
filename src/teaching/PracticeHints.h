// The practice's hints, one ladder per question: for a root digit the estimate, then the trial
// that failed (too big: try one less, or fits: a larger digit fits too), for a product how to
// multiply, for a remainder how to subtract. Each hint answers the question asked, never a later one.
#pragma once

#include <string>
#include <string_view>

#include "teaching/StepTrials.h"

namespace zelmora::teaching {

// The hint after the wrong-th wrong answer (1 or 2) typed as the step's root digit.
std::string DigitHint(const ExplainedStep& step, std::string_view answer, int wrong);
// The same for the first pair, whose digit is the largest whose square fits.
std::string FirstDigitHint(std::string_view pair, int digit, std::string_view answer, int wrong);
// Hints for the product divisor x digit and the remainder from - product.
std::string ProductHint(std::string_view divisor, int digit, int wrong);
std::string RemainderHint(std::string_view from, std::string_view product, int wrong);

}  // namespace zelmora::teaching
