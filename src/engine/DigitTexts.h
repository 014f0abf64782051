// Two steps of the extraction on decimal digit texts (no leading zeros, "0" for zero), shared by
// every arithmetic: writing a number's digits is the costly part of a step on binary numbers,
// and these follow from texts already written.
#pragma once

#include <string>

namespace zelmora::engine {

// product = number x digit.
void MultiplyByDigit(const std::string& number, unsigned digit, std::string& product);

// The doubled root 2r after the digit d joins the root: 2(10r + d).
void AppendDoubledDigit(std::string& doubled, unsigned digit);

}  // namespace zelmora::engine
