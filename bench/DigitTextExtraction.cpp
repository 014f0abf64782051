// The digit-pair extraction worked on decimal digit texts with schoolbook arithmetic: reversed
// copies for every sum and product, and the digits tried one by one from 1 up. The benchmark
// measures the engine against it in the same run.
#include "DigitTextExtraction.h"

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

// The largest d with d*d <= v.
int firstDigitFor(int v) {
    int d = 9;
    while (d * d > v) --d;
    return d;
}

int pairValue(std::string_view pairText, int k) {
    const auto at = static_cast<std::size_t>(3 * k - 3);
    return (pairText[at] - '0') * 10 + (pairText[at + 1] - '0');
}

Extraction extract(std::string_view pairText, std::string_view decimalSymbol) {
    const int pairs = static_cast<int>(pairText.size() + 1) / 3;
    Extraction x;
    x.firstPair = std::string(pairText.substr(0, 2));
    x.firstDigit = firstDigitFor(pairValue(pairText, 1));
    x.firstRemainder = pairValue(pairText, 1) - x.firstDigit * x.firstDigit;

    DigitNumber root = addSmall(DigitNumber{}, static_cast<unsigned>(x.firstDigit));
    DigitNumber remainder = addSmall(DigitNumber{}, static_cast<unsigned>(x.firstRemainder));
    std::string rootDigits(1, static_cast<char>('0' + x.firstDigit));
    x.rootText = rootDigits;
    bool decimal = false;
    x.steps.reserve(static_cast<std::size_t>(pairs > 1 ? pairs - 1 : 0));

    for (int i = 2; i <= pairs; ++i) {
        if (pairText.substr(static_cast<std::size_t>(3 * i - 4), decimalSymbol.size()) == decimalSymbol) {
            decimal = true;
            x.rootText += decimalSymbol;
        }
        ExtractionStep step;
        step.position = i;
        step.decimal = decimal;
        step.stepText = toText(remainder);
        step.stepText.append(pairText.substr(static_cast<std::size_t>(3 * i - 3), 2));
        const DigitNumber stepValue = addSmall(multiplySmall(remainder, 100), static_cast<unsigned>(pairValue(pairText, i)));
        const DigitNumber doubled = multiplySmall(root, 2);
        const DigitNumber divisorBase = multiplySmall(doubled, 10);

        DigitNumber product{};
        for (unsigned d = 1; d <= 9; ++d) {
            DigitNumber trial = multiplySmall(addSmall(divisorBase, d), d);
            if (!lessOrEqual(trial, stepValue)) break;
            step.digit = static_cast<int>(d);
            product = std::move(trial);
        }
        remainder = subtract(stepValue, product);

        step.rootDigitsBefore = rootDigits;
        step.doubledRoot = toText(doubled);
        step.trialDivisor = toText(addSmall(divisorBase, static_cast<unsigned>(step.digit)));
        step.product = toText(product);
        step.remainder = toText(remainder);

        const char digitChar = static_cast<char>('0' + step.digit);
        rootDigits += digitChar;
        x.rootText += digitChar;
        root = addSmall(multiplySmall(root, 10), static_cast<unsigned>(step.digit));
        x.steps.push_back(std::move(step));
    }
    return x;
}

}  // namespace

Extraction ExtractOnDigitTexts(std::string_view pairText, std::string_view decimalSymbol) {
    return extract(pairText, decimalSymbol);
}

}  // namespace zelmora::bench
