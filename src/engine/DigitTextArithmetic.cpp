#include "engine/DigitTextArithmetic.h"

#include <algorithm>
#include <cstddef>

#include "engine/ExtractionSteps.h"

namespace zelmora::engine {
namespace {

std::string_view withoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// Both without leading zeros.
int compareDigits(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string timesDigit(std::string_view number, unsigned digit) {
    if (digit == 0 || number == "0") return "0";
    std::string product(number.size() + 1, '0');
    unsigned carry = 0;
    for (std::size_t i = number.size(); i-- > 0;) {
        const unsigned value = static_cast<unsigned>(number[i] - '0') * digit + carry;
        product[i + 1] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    product[0] = static_cast<char>('0' + carry);
    return std::string(withoutLeadingZeros(product));
}

// a - b for a >= b, both without leading zeros.
std::string minus(std::string_view a, std::string_view b) {
    std::string difference(a);
    int borrow = 0;
    std::size_t j = b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        int value = (a[i] - '0') - borrow - (j > 0 ? b[--j] - '0' : 0);
        borrow = value < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + value + 10 * borrow);
    }
    return std::string(withoutLeadingZeros(difference));
}

void addSmall(std::string& number, unsigned amount) {
    for (std::size_t i = number.size(); amount > 0 && i-- > 0;) {
        const unsigned value = static_cast<unsigned>(number[i] - '0') + amount;
        number[i] = static_cast<char>('0' + value % 10);
        amount = value / 10;
    }
    if (amount > 0) number.insert(0, std::to_string(amount));
}

// The leading digits of a number as a floating value and the power of ten it stands for.
long double leadingValue(std::string_view digits, std::size_t& exponent) {
    const std::size_t taken = std::min<std::size_t>(digits.size(), 18);
    long double value = 0;
    for (std::size_t i = 0; i < taken; ++i) value = value * 10 + (digits[i] - '0');
    exponent = digits.size() - taken;
    return value;
}

}  // namespace

DigitTextArithmetic::DigitTextArithmetic(int firstDigit, int firstRemainder)
    : doubledRoot_(std::to_string(2 * firstDigit)),
      remainder_(std::to_string(firstRemainder)),
      rootIsZero_(firstDigit == 0) {}

std::string DigitTextArithmetic::trialDivisor(unsigned d) const {
    // 20r + d is 2r with the digit written after it.
    return rootIsZero_ ? std::to_string(d) : doubledRoot_ + static_cast<char>('0' + d);
}

// value / 20r bounds the digit from above; worked on the leading digits it is nearly always
// the digit, so at most a step or two down are tried.
unsigned DigitTextArithmetic::largestDigit(const std::string& value) const {
    unsigned d = 9;
    if (!rootIsZero_) {
        std::size_t valueExponent = 0, baseExponent = 0;
        const long double valueLead = leadingValue(value, valueExponent);
        const long double baseLead = leadingValue(doubledRoot_, baseExponent);
        // 20r has one digit more than 2r.
        long double quotient = valueLead / baseLead;
        const long long shift = static_cast<long long>(valueExponent) - static_cast<long long>(baseExponent) - 1;
        if (shift < -2)
            quotient = 0;
        else
            for (long long k = 0; k < shift && quotient < 100; ++k) quotient *= 10;
        for (long long k = 0; k > shift; --k) quotient /= 10;
        if (quotient + 1 < 9) d = static_cast<unsigned>(quotient + 1);
    }
    for (; d > 0; --d)
        if (compareDigits(timesDigit(trialDivisor(d), d), value) <= 0) break;
    return d;
}

void DigitTextArithmetic::work(unsigned pair, ExtractionStep& step) {
    std::string value = remainder_ == "0" ? std::string() : remainder_;
    value += static_cast<char>('0' + pair / 10);
    value += static_cast<char>('0' + pair % 10);
    value = std::string(withoutLeadingZeros(value));

    const unsigned d = largestDigit(value);
    step.digit = static_cast<int>(d);
    step.doubledRoot = doubledRoot_;
    step.trialDivisor = trialDivisor(d);
    step.product = timesDigit(step.trialDivisor, d);
    step.remainder = minus(value, step.product);
    remainder_ = step.remainder;

    // 2(10r + d) = 20r + 2d.
    if (rootIsZero_) {
        doubledRoot_ = std::to_string(2 * d);
    } else {
        doubledRoot_ += '0';
        addSmall(doubledRoot_, 2 * d);
    }
    rootIsZero_ = rootIsZero_ && d == 0;
}

Extraction ExtractSquareRootByDigitText(std::string_view pairText, std::string_view decimalSymbol) {
    return ExtractWith<DigitTextArithmetic>(pairText, decimalSymbol);
}

}  // namespace zelmora::engine
