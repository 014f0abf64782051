/*
 * Schoolbook arithmetic on strings of digits, so length is limited only by memory. The functions
 * expect digits only and do not check them; IsDigitText is the test to make first on typed text.
 * Results pass through WithoutLeadingZeros, which keeps zero as "0".
 */
#include "teaching/DigitText.h"

#include <algorithm>

namespace zelmora::teaching {

std::string WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return "0";
    return std::string(digits.substr(first));
}

std::string TimesDigit(std::string_view digits, int digit) {
    std::string reversed;
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // At most 9 × 9 + 8 = 89, so the carry stays a single digit. "25" times 5 writes 5, then
        // 2, then the carry 1: "125".
        const int v = (*it - '0') * digit + carry;
        reversed += static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    if (carry > 0) reversed += static_cast<char>('0' + carry);
    std::reverse(reversed.begin(), reversed.end());
    return WithoutLeadingZeros(reversed);
}

std::string Minus(std::string_view a, std::string_view b) {
    std::string reversed;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int fromB = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        // For "100" minus "96": 0 - 6 borrows and gives 4, 0 - 9 - 1 borrows and gives 0, 1 - 1
        // gives 0, so "004" becomes "4".
        int v = (a[a.size() - 1 - i] - '0') - fromB - borrow;
        borrow = v < 0 ? 1 : 0;
        reversed += static_cast<char>('0' + v + 10 * borrow);
    }
    std::reverse(reversed.begin(), reversed.end());
    return WithoutLeadingZeros(reversed);
}

int CompareDigitTexts(std::string_view a, std::string_view b) {
    const std::string x = WithoutLeadingZeros(a);
    const std::string y = WithoutLeadingZeros(b);
    // Without leading zeros the longer text is the larger number; at equal length text order is
    // number order.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

std::string QuotientOf(std::string_view dividend, std::string_view divisor) {
    if (CompareDigitTexts(divisor, "0") == 0) return "0";
    std::string quotient;
    std::string part;
    for (char c : dividend) {
        // The part left over is always below the divisor, so one more digit never needs a quotient
        // digit above 9. For "100" by "7" the digits are 0, 1, 4.
        part = WithoutLeadingZeros(part + c);
        int digit = 9;
        while (digit > 0 && CompareDigitTexts(TimesDigit(divisor, digit), part) > 0) --digit;
        part = Minus(part, TimesDigit(divisor, digit));
        quotient += static_cast<char>('0' + digit);
    }
    return WithoutLeadingZeros(quotient);
}

bool IsDigitText(std::string_view text) {
    // The empty text needs its own test, because all_of is true for it.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace zelmora::teaching
