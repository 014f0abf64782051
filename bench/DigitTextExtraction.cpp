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
    // Starts as "0" rather than empty, so a fresh DigitNumber is the number zero.
    std::string digits = "0";
};

// A text of zeros alone keeps its last one: "000" loses size() - 1 = 2 characters and stays "0",
// while "0450" becomes "450".
void dropLeadingZeros(std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
}

// a * k + add, digit by digit from the right.
DigitNumber multiplyAdd(const DigitNumber& a, unsigned k, unsigned add) {
    std::string reversed;
    // The addend enters as the first carry, so one pass does both operations. For 47 * 3 + 5: 7 *
    // 3 + 5 = 26 writes 6 and carries 2, 4 * 3 + 2 = 14 writes 4 and carries 1, and the last carry
    // completes 146.
    unsigned carry = add;
    for (auto it = a.digits.rbegin(); it != a.digits.rend(); ++it) {
        const unsigned v = static_cast<unsigned>(*it - '0') * k + carry;
        reversed += static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    // The carry can have more than one digit left, as 9 * 100 writes 0 and carries 90, so it is
    // written out digit by digit too.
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
        // Once b has run out, only the borrow is taken off. In 100 - 1 the digits become 9, 9 and
        // 0, and the leading zero is dropped afterwards to give 99.
        int v = (*it - '0') - borrow - (bt != b.digits.rend() ? *bt++ - '0' : 0);
        borrow = v < 0;
        *it = static_cast<char>('0' + v + 10 * borrow);
    }
    dropLeadingZeros(difference);
    return DigitNumber{difference};
}

bool lessOrEqual(const DigitNumber& a, const DigitNumber& b) {
    // Without leading zeros the longer number is the greater; comparing "9" with "10" as texts
    // would order them wrongly. At equal lengths text order is numeric order.
    if (a.digits.size() != b.digits.size()) return a.digits.size() < b.digits.size();
    return a.digits <= b.digits;
}

std::string toText(const DigitNumber& a) { return a.digits; }

DigitNumber fromSmall(int value) { return addSmall(DigitNumber{}, static_cast<unsigned>(value)); }

// One step's numbers from the root and the remainder so far, kept in the extraction's texts.
class DigitTextArithmetic {
public:
    DigitTextArithmetic(int firstDigit, int firstRemainder)
        : root_(fromSmall(firstDigit)), remainder_(fromSmall(firstRemainder)) {}

    const DigitNumber& remainder() const { return remainder_; }

    // Brings down the pair, finds the largest d with (20 * root + d) * d not above the step's
    // value, and subtracts that product. With root 1, remainder 1 and pair 00, the value is 100:
    // 24 * 4 = 96 fits and 25 * 5 = 125 does not, so the digit is 4 and the remainder 4.
    void work(unsigned pair, ExtractionStep& step, engine::TextStore& texts) {
        const DigitNumber stepValue = addSmall(multiplySmall(remainder_, 100), pair);
        const DigitNumber doubled = multiplySmall(root_, 2);
        const DigitNumber divisorBase = multiplySmall(doubled, 10);
        // When even d = 1 is too large, the product stays 0 and step.digit keeps the value it came
        // with, which has to be 0 for the lines below.
        DigitNumber product{};
        for (unsigned d = 1; d <= 9; ++d) {
            DigitNumber trial = multiplySmall(addSmall(divisorBase, d), d);
            // The trials grow with d, so the first one too large ends the search, and product
            // holds the last that fitted. That also keeps subtract's condition a >= b.
            if (!lessOrEqual(trial, stepValue)) break;
            step.digit = static_cast<int>(d);
            product = std::move(trial);
        }
        remainder_ = subtract(stepValue, product);
        step.doubledRoot = texts.keep(toText(doubled));
        step.trialDivisor = texts.keep(toText(addSmall(divisorBase, static_cast<unsigned>(step.digit))));
        step.product = texts.keep(toText(product));
        step.remainder = texts.keep(toText(remainder_));
        // The root takes the new digit last, since the doubled root and the trial divisor belong
        // to the root before it.
        root_ = addSmall(multiplySmall(root_, 10), static_cast<unsigned>(step.digit));
    }

private:
    DigitNumber root_;
    DigitNumber remainder_;
};

}  // namespace

Extraction ExtractOnDigitTexts(std::string_view pairText, std::string_view decimalSymbol) {
    // Each pair takes two characters with one between pairs, so "03 96 01" has 8 characters and (8
    // + 1) / 3 = 3 pairs.
    const int pairs = static_cast<int>(pairText.size() + 1) / 3;
    Extraction x;
    x.firstPair = std::string(pairText.substr(0, 2));
    x.firstDigit = engine::FirstDigitFor(engine::PairValue(pairText, 1));
    x.firstRemainder = engine::PairValue(pairText, 1) - x.firstDigit * x.firstDigit;
    x.rootText = std::string(1, static_cast<char>('0' + x.firstDigit));
    const auto texts = std::make_shared<engine::TextStore>(0);
    // The result shares ownership of the store, which therefore outlives this function together
    // with the texts kept for the steps.
    x.texts = texts;

    DigitTextArithmetic arithmetic(x.firstDigit, x.firstRemainder);
    std::string rootDigits = x.rootText;
    bool decimal = false;
    for (int i = 2; i <= pairs; ++i) {
        const auto pairAt = static_cast<std::size_t>(3 * i - 3);
        // Pair i starts at 3 * i - 3, so the character before it is the separator. From the
        // decimal symbol on, each step counts as decimal; rootText takes the symbol, rootDigits
        // holds digits only.
        if (pairText.substr(pairAt - 1, decimalSymbol.size()) == decimalSymbol) {
            decimal = true;
            x.rootText += decimalSymbol;
        }
        ExtractionStep step;
        step.position = i;
        step.decimal = decimal;
        // Taken before work replaces the remainder. The texts are joined as they are, so remainder
        // 0 and pair 01 read "001".
        step.stepText = texts->keep(toText(arithmetic.remainder()) + std::string(pairText.substr(pairAt, 2)));
        step.rootDigitsBefore = texts->keep(rootDigits);
        arithmetic.work(static_cast<unsigned>(engine::PairValue(pairText, i)), step, *texts);
        rootDigits += static_cast<char>('0' + step.digit);
        x.rootText += rootDigits.back();
        x.steps.push_back(step);
    }
    return x;
}

}  // namespace zelmora::bench
