// The digit-pair extraction on decimal digit texts with schoolbook arithmetic: reversed copies
// for every sum and product, and the digits tried one by one from 1 up. The benchmark measures
// the engine against it in the same run.
#include "DigitTextExtraction.h"

#include "engine/ExtractionSteps.h"

namespace zelmora::bench {
namespace {

using engine::Extraction;
using engine::ExtractionStep;

// A natural number as its decimal digits, most significant first, without leading zeros.
struct DigitNumber {
    std::string digits = "0";
};

void dropLeadingZeros(std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
}

// a * k + add, digit by digit from the right.
DigitNumber multiplyAdd(const DigitNumber& a, unsigned k, unsigned add) {
    std::string reversed;
    unsigned carry = add;
    for (auto it = a.digits.rbegin(); it != a.digits.rend(); ++it) {
        const unsigned v = static_cast<unsigned>(*it - '0') * k + carry;
        reversed += static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    for (; carry > 0; carry /= 10) reversed += static_cast<char>('0' + carry % 10);
    DigitNumber result{{reversed.rbegin(), reversed.rend()}};
    dropLeadingZeros(result.digits);
    return result;
}

DigitNumber multiplySmall(const DigitNumber& a, unsigned k) { return multiplyAdd(a, k, 0); }
DigitNumber addSmall(const DigitNumber& a, unsigned k) { return multiplyAdd(a, 1, k); }

// a - b for a >= b.
DigitNumber subtract(const DigitNumber& a, const DigitNumber& b) {
    std::string difference = a.digits;
    int borrow = 0;
    auto bt = b.digits.rbegin();
    for (auto it = difference.rbegin(); it != difference.rend(); ++it) {
        int v = (*it - '0') - borrow - (bt != b.digits.rend() ? *bt++ - '0' : 0);
        borrow = v < 0;
        *it = static_cast<char>('0' + v + 10 * borrow);
    }
    dropLeadingZeros(difference);
    return DigitNumber{difference};
}

bool lessOrEqual(const DigitNumber& a, const DigitNumber& b) {
    if (a.digits.size() != b.digits.size()) return a.digits.size() < b.digits.size();
    return a.digits <= b.digits;
}

std::string toText(const DigitNumber& a) { return a.digits; }

DigitNumber fromSmall(int value) { return addSmall(DigitNumber{}, static_cast<unsigned>(value)); }

class DigitTextArithmetic {
public:
    DigitTextArithmetic(int firstDigit, int firstRemainder)
        : root_(fromSmall(firstDigit)), remainder_(fromSmall(firstRemainder)) {}

    void work(unsigned pair, ExtractionStep& step) {
        const DigitNumber stepValue = addSmall(multiplySmall(remainder_, 100), pair);
        const DigitNumber doubled = multiplySmall(root_, 2);
        const DigitNumber divisorBase = multiplySmall(doubled, 10);
        DigitNumber product{};
        for (unsigned d = 1; d <= 9; ++d) {
            DigitNumber trial = multiplySmall(addSmall(divisorBase, d), d);
            if (!lessOrEqual(trial, stepValue)) break;
            step.digit = static_cast<int>(d);
            product = std::move(trial);
        }
        remainder_ = subtract(stepValue, product);
        step.doubledRoot = toText(doubled);
        step.trialDivisor = toText(addSmall(divisorBase, static_cast<unsigned>(step.digit)));
        step.product = toText(product);
        step.remainder = toText(remainder_);
        root_ = addSmall(multiplySmall(root_, 10), static_cast<unsigned>(step.digit));
    }

private:
    DigitNumber root_;
    DigitNumber remainder_;
};

}  // namespace

Extraction ExtractOnDigitTexts(std::string_view pairText, std::string_view decimalSymbol) {
    return engine::ExtractWith<DigitTextArithmetic>(pairText, decimalSymbol);
}

}  // namespace zelmora::bench
