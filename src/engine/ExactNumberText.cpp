/*
 * Reads and writes numbers as digit texts, so their length is not bound by a numeric type.
 * ReadExactNumber splits typed text into an integer and a fraction and strips the zeros that carry
 * no value, which lets later code test for zero by comparing with "0" and an empty fraction. The
 * writers go the other way: WriteScaledNumber places the decimal symbol by counting digits, and it
 * and the signed overload both end in the WriteExactNumber that groups the integer digits.
 */
#include "engine/ExactNumberText.h"

namespace zelmora::engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutLeadingZeros(std::string digits) {
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    return digits.empty() ? "0" : digits;
}

// All zeros give an empty text, not "0", since an empty fraction is what marks a whole number.
std::string withoutTrailingZeros(std::string digits) {
    const auto last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
    return digits;
}

std::string groupIntegerDigits(const std::string& digits, char symbol, int pattern) {
    const std::size_t length = digits.size();
    // Digits from the right that stand between two marks: threes, twos, or three then twos.
    const auto groupEnds = [&](std::size_t fromRight) {
        switch (pattern) {
            case 1: return fromRight % 3 == 0;
            case 2: return fromRight % 2 == 0;
            // 1234567 becomes 12,34,567 with a comma as the symbol: marks go where 5 and 3 digits
            // are left.
            case 3: return fromRight == 3 || (fromRight > 3 && (fromRight - 3) % 2 == 0);
            default: return false;
        }
    };
    std::string grouped;
    grouped.reserve(length + length / 2);
    for (std::size_t i = 0; i < length; ++i) {
        // Without i > 0, a number such as 123456 would start with a mark under the pattern of
        // threes.
        if (i > 0 && groupEnds(length - i)) grouped += symbol;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

ExactNumber ReadExactNumber(std::string_view text, const NumberFormat& format) {
    std::string integer;
    std::string fraction;
    bool decimalMet = false;
    // From the right, so that the rightmost decimal symbol is the one that counts.
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == format.GroupingSymbol) continue;
        if (c == format.DecimalSymbol && !decimalMet) {
            decimalMet = true;
            // What was gathered so far turns out to be the fraction, and integer starts again
            // empty. With ',' as decimal symbol, "1,2,3" gives the fraction 3 and the integer 12,
            // the left comma being passed over.
            fraction.swap(integer);
        } else if (isDigit(c)) {
            integer += c;
        }
    }
    ExactNumber number;
    // The digits were gathered from right to left, so both texts are turned round here before
    // their zeros are stripped.
    number.integer = withoutLeadingZeros({integer.rbegin(), integer.rend()});
    number.fraction = withoutTrailingZeros({fraction.rbegin(), fraction.rend()});
    // Relies on the zeros being stripped already: "-0" followed by zero decimals has become "0"
    // and an empty fraction, and so loses its sign.
    number.negative = !text.empty() && text.front() == '-' && (number.integer != "0" || !number.fraction.empty());
    return number;
}

std::string WriteExactNumber(const std::string& integer, const std::string& fraction, const NumberFormat& format) {
    std::string text;
    if (!(integer == "0" && format.HideLeadingZero == 1 && !fraction.empty()))
        text = groupIntegerDigits(integer, format.GroupingSymbol, format.GroupingPattern);
    if (!fraction.empty()) {
        text += format.DecimalSymbol;
        text += fraction;
    }
    return text;
}

std::string WriteScaledNumber(const std::string& digits, int places, const NumberFormat& format) {
    const std::string plain = withoutLeadingZeros(digits);
    // Zero is written without decimals, whatever the places.
    if (plain == "0" || places <= 0) return WriteExactNumber(plain, "", format);
    const auto count = static_cast<std::size_t>(places);
    // Pads to at least one digit before the decimals: 119 at 4 places becomes 00119, which splits
    // into 0 and 0119.
    const std::string padded = plain.size() > count ? plain : std::string(count + 1 - plain.size(), '0') + plain;
    const std::size_t integerLength = padded.size() - count;
    return WriteExactNumber(padded.substr(0, integerLength), padded.substr(integerLength), format);
}

std::string WriteExactNumber(const ExactNumber& number, const NumberFormat& format) {
    return (number.negative ? "-" : "") + WriteExactNumber(number.integer, number.fraction, format);
}

}  // namespace zelmora::engine
