#include "engine/DigitTexts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zelmora::engine {
namespace {

// Eight digits are held in a 64-bit word, one to a byte, the last digit in the lowest byte, so
// that the carries of whole-word sums run from digit to digit. Every byte that goes past 9 goes
// past 255 once 246 (0xF6) is added to it, which hands its carry to the next byte.
constexpr std::uint64_t ZeroCharacters = 0x3030303030303030;  // "00000000"
constexpr std::uint64_t ByteLows = 0x0101010101010101;
constexpr std::uint64_t CarryBias = 0xF6 * ByteLows;
constexpr std::size_t Block = 8;

std::uint64_t fromText(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, Block);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

void toText(char* at, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(at, &word, Block);
}

// The first `count` (< 8) characters of a text as a block whose missing leading digits are 0;
// byte by byte, as a call to copy so few costs more than the loop.
std::uint64_t fromShortText(const char* at, std::size_t count) {
    std::uint64_t word = ZeroCharacters;
    for (std::size_t i = 0; i < count; ++i) word = (word << 8) | static_cast<unsigned char>(at[i]);
    return word;
}

void toShortText(char* at, std::size_t count, std::uint64_t word) {
    for (std::size_t i = count; i-- > 0; word >>= 8) at[i] = static_cast<char>(word & 0xFF);
}

// Bytes that went past 9 in a biased sum have carried and hold their digit; the others still
// hold their bias, which shows in their top bit.
std::uint64_t withoutBias(std::uint64_t biased) { return biased - ((biased >> 7) & ByteLows) * 0xF6; }

// Eight digits (bytes 0..9) times a digit, plus the carry 0..8 of the digits after them; the
// carry of the block replaces it.
[[gnu::always_inline]] inline std::uint64_t timesDigit(std::uint64_t digits, unsigned digit, unsigned& carry) {
    const std::uint64_t products = digits * digit;  // at most 81 a byte: no byte spills
    // Tens of each byte as (p x 103) >> 10, exact up to 99, in 16-bit lanes.
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FF;
    constexpr std::uint64_t laneTens = 0x000F000F000F000F;
    const std::uint64_t evenTens = (((products & evenBytes) * 103) >> 10) & laneTens;
    const std::uint64_t oddTens = ((((products >> 8) & evenBytes) * 103) >> 10) & laneTens;
    const std::uint64_t tens = evenTens | (oddTens << 8);
    const std::uint64_t units = products - tens * 10;
    // Each byte's units plus the tens of the byte below it: at most 17 a byte.
    const std::uint64_t sum = units + (tens << 8) + carry;
    std::uint64_t biased;
    const bool carriedOut = __builtin_add_overflow(sum, CarryBias, &biased);
    carry = static_cast<unsigned>(tens >> 56) + (carriedOut ? 1 : 0);
    return withoutBias(biased);
}

// Eight digit characters minus eight others and a borrow 0 or 1; the borrow of the block
// replaces it. A byte that borrows wraps to 256 + its difference, 246 more than the digit.
std::uint64_t minusDigits(std::uint64_t minuend, std::uint64_t subtrahend, unsigned& borrow) {
    const std::uint64_t wrapped = minuend - subtrahend - borrow;
    borrow = static_cast<unsigned>(wrapped >> 63);
    return withoutBias(wrapped) + ZeroCharacters;
}

// The `count` digits of a text that end `fromEnd` digits before its end, as a block of digit
// characters; zeros stand where the text has no digits.
std::uint64_t blockOf(std::string_view text, std::size_t fromEnd, std::size_t count) {
    if (fromEnd >= text.size()) return ZeroCharacters;
    const std::size_t end = text.size() - fromEnd;
    if (end < count) return fromShortText(text.data(), end);
    return count == Block ? fromText(text.data() + end - Block) : fromShortText(text.data() + end - count, count);
}

// Digits read from text as a machine number; at most 18 of them, so that it never overflows.
std::uint64_t leadingValue(std::string_view digits, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<unsigned>(digits[i] - '0');
    return value;
}

}  // namespace

StepNumbers SubtractProduct(std::string_view number, unsigned digit, std::string_view minuend, char* productOut,
                            char* differenceOut) {
    const std::size_t length = std::max(minuend.size(), number.size() + 1);
    unsigned carry = 0;
    unsigned borrow = 0;
    const auto work = [&](std::size_t done, std::size_t count, std::uint64_t numberBlock, std::uint64_t minuendBlock) {
        const std::uint64_t product = timesDigit(numberBlock - ZeroCharacters, digit, carry) + ZeroCharacters;
        const std::uint64_t difference = minusDigits(minuendBlock, product, borrow);
        const std::size_t at = length - done - count;
        if (count == Block) {
            toText(productOut + at, product);
            toText(differenceOut + at, difference);
        } else {
            toShortText(productOut + at, count, product);
            toShortText(differenceOut + at, count, difference);
        }
    };
    // Blocks from the right: whole blocks of both texts, then the rest with zeros where a text
    // has no digits; the leftmost may be short.
    std::size_t done = 0;
    for (const std::size_t both = std::min(minuend.size(), number.size()); done + Block <= both; done += Block)
        work(done, Block, fromText(number.data() + number.size() - done - Block),
             fromText(minuend.data() + minuend.size() - done - Block));
    for (std::size_t count; done < length; done += count) {
        count = std::min(Block, length - done);
        work(done, count, blockOf(number, done, count), blockOf(minuend, done, count));
    }
    return {WithoutLeadingZeros({productOut, length}), WithoutLeadingZeros({differenceOut, length}), borrow == 0};
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    std::size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    return digits.substr(first);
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

// The digit is at most value / 20r. From the leading digits of both, (a + 1) / b bounds that
// quotient from above and, with 9 digits of b, nearly always equals it: it misses only when the
// quotient lies within about a millionth of a whole number.
unsigned DigitBound(std::string_view value, std::string_view doubled) {
    if (doubled == "0") return 9;
    const std::size_t baseLength = doubled.size() + 1;  // 20r is 2r with a 0 after it
    if (value.size() < baseLength) return 0;
    const std::size_t kept = std::min<std::size_t>(baseLength, 9);
    const std::size_t valueKept = kept + (value.size() - baseLength);
    if (valueKept > 18) return 9;
    const std::uint64_t base =
        kept > doubled.size() ? leadingValue(doubled, doubled.size()) * 10 : leadingValue(doubled, kept);
    if (base == 0) return 9;  // a doubled root with leading zeros; 9 bounds every digit
    const std::uint64_t bound = (leadingValue(value, valueKept) + 1) / base;
    return bound < 9 ? static_cast<unsigned>(bound) : 9;
}

}  // namespace zelmora::engine
