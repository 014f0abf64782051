#include "engine/DigitTexts.h"

namespace zelmora::engine {

void MultiplyByDigit(const std::string& number, unsigned digit, std::string& product) {
    if (digit == 0 || number == "0") {
        product.assign(1, '0');
        return;
    }
    product.assign(number.size() + 1, '0');
    unsigned carry = 0;
    for (std::size_t i = number.size(); i-- > 0;) {
        const unsigned v = static_cast<unsigned>(number[i] - '0') * digit + carry;
        product[i + 1] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    if (carry > 0)
        product[0] = static_cast<char>('0' + carry);
    else
        product.erase(0, 1);
}

// 2(10r + d) = 10 x 2r + 2d.
void AppendDoubledDigit(std::string& doubled, unsigned digit) {
    if (doubled == "0") {
        doubled = std::to_string(2 * digit);
        return;
    }
    doubled += '0';
    unsigned carry = 2 * digit;
    for (std::size_t i = doubled.size(); carry > 0 && i-- > 0;) {
        const unsigned v = static_cast<unsigned>(doubled[i] - '0') + carry;
        doubled[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    if (carry > 0) doubled.insert(doubled.begin(), static_cast<char>('0' + carry));
}

}  // namespace zelmora::engine
