#include "engine/DigitTextArithmetic.h"

#include <algorithm>
#include <cstdint>

#include "engine/DigitTexts.h"

namespace zelmora::engine {
namespace {

// Digits read from text as a machine number; at most 18 of them, so that it never overflows.
std::uint64_t leadingValue(const std::string& digits, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<unsigned>(digits[i] - '0');
    return value;
}

bool lessOrEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a <= b;
}

// a -= b for a >= b, leading zeros of the difference dropped.
void subtractFrom(std::string& a, const std::string& b) {
    int borrow = 0;
    std::size_t j = b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        int v = (a[i] - '0') - borrow - (j > 0 ? b[--j] - '0' : 0);
        borrow = v < 0 ? 1 : 0;
        a[i] = static_cast<char>('0' + v + 10 * borrow);
        if (j == 0 && borrow == 0) break;
    }
    const auto first = a.find_first_not_of('0');
    a.erase(0, first == std::string::npos ? a.size() - 1 : first);
}

}  // namespace

DigitTextArithmetic::DigitTextArithmetic(int firstDigit, int firstRemainder)
    : doubled_(std::to_string(2 * firstDigit)), remainder_(std::to_string(firstRemainder)) {}

// The digit is at most value / 20r. From the leading digits of both, (a + 1) / b bounds that
// quotient from above and, with 16 digits of b, nearly always equals it.
unsigned DigitTextArithmetic::digitBound() const {
    if (doubled_ == "0") return 9;
    const std::size_t baseLength = doubled_.size() + 1;  // 20r is 2r with a 0 after it
    if (value_.size() < baseLength) return 0;
    const std::size_t kept = std::min<std::size_t>(baseLength, 16);
    const std::size_t valueKept = kept + (value_.size() - baseLength);
    if (valueKept > 18) return 9;
    const std::uint64_t base =
        kept > doubled_.size() ? leadingValue(doubled_, doubled_.size()) * 10 : leadingValue(doubled_, kept);
    const std::uint64_t bound = (leadingValue(value_, valueKept) + 1) / base;
    return bound < 9 ? static_cast<unsigned>(bound) : 9;
}

void DigitTextArithmetic::work(unsigned pair, ExtractionStep& step) {
    if (remainder_ == "0") {
        value_ = std::to_string(pair);
    } else {
        value_ = remainder_;
        value_ += static_cast<char>('0' + pair / 10);
        value_ += static_cast<char>('0' + pair % 10);
    }
    const bool rootIsZero = doubled_ == "0";
    unsigned d = digitBound();
    for (;; --d) {
        trial_ = rootIsZero ? std::string(1, static_cast<char>('0' + d)) : doubled_ + static_cast<char>('0' + d);
        MultiplyByDigit(trial_, d, product_);
        if (d == 0 || lessOrEqual(product_, value_)) break;
    }
    remainder_ = value_;
    subtractFrom(remainder_, product_);

    step.digit = static_cast<int>(d);
    step.doubledRoot = doubled_;
    step.trialDivisor = trial_;
    step.product = product_;
    step.remainder = remainder_;
    AppendDoubledDigit(doubled_, d);
}

}  // namespace zelmora::engine
