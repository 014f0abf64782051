#include "base/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace zelmora::base {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks a byte without a character.
constexpr std::array<char32_t, 32> HighControlRange = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t cp = HighControlRange[byte - 0x80];
    return cp ? cp : 0xFFFD;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Utf8Sequence {
    std::array<char, 3> bytes{};
    std::size_t length = 0;
};

// The UTF-8 of the bytes 0x80..0xFF, each at most three bytes long.
std::array<Utf8Sequence, 128> upperHalfInUtf8() {
    std::array<Utf8Sequence, 128> table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::string utf8;
        appendUtf8(utf8, codePointOf(static_cast<unsigned char>(0x80 + i)));
        std::copy(utf8.begin(), utf8.end(), table[i].bytes.begin());
        table[i].length = utf8.size();
    }
    return table;
}

// The first byte from in on that is not ASCII, or end; eight bytes are tested at once.
const char* endOfAscii(const char* in, const char* const end) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    for (std::uint64_t eight; end - in >= 8; in += 8) {
        std::memcpy(&eight, in, 8);
        if (eight & highBits) break;
    }
    while (in < end && static_cast<unsigned char>(*in) < 0x80) ++in;
    return in;
}

char byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at pos; advances pos. Returns 0xFFFD for malformed input.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    return cp;
}

}  // namespace

std::string Utf8FromCp1252(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    AppendUtf8FromCp1252(out, cp1252);
    return out;
}

void AppendUtf8FromCp1252(std::string& out, std::string_view cp1252) {
    // Written into room made once, ASCII a run at a time: the tool prints whole worksheets
    // through here, and they are nearly all ASCII.
    static const std::array<Utf8Sequence, 128> upperHalf = upperHalfInUtf8();
    const std::size_t start = out.size();
    out.resize(start + 3 * cp1252.size());
    char* next = out.data() + start;
    const char* in = cp1252.data();
    const char* const end = in + cp1252.size();
    while (in < end) {
        const char* const run = in;
        in = endOfAscii(in, end);
        next = std::copy(run, in, next);
        if (in == end) break;
        const Utf8Sequence& sequence = upperHalf[static_cast<unsigned char>(*in++) - 0x80];
        next = std::copy_n(sequence.bytes.data(), sequence.length, next);
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) out += byteOf(nextCodePoint(utf8, pos));
    return out;
}

}  // namespace zelmora::base
