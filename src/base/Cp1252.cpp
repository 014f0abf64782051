#include "base/Cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A byte above ASCII needs more than copying, and with crToo a CR does.
bool needsMoreThanCopying(char c, bool crToo) { return static_cast<unsigned char>(c) >= 0x80 || (crToo && c == '\r'); }

// Copies a block of bytes from in, which has at least PlainBlock of them, and gives how many
// stand before the first that needs more than copying.
#if defined(__SSE2__)
constexpr std::size_t PlainBlock = 16;

std::size_t copyPlainBlock(const char* in, char* out, bool crToo) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
    int marks = _mm_movemask_epi8(block);
    if (crToo) marks |= _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')));
    return marks == 0 ? PlainBlock : static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(marks)));
}
#else
constexpr std::size_t PlainBlock = 8;

// Each marked byte has its top bit set; the first mark is always right, later CR marks may not be.
std::size_t copyPlainBlock(const char* in, char* out, bool crToo) {
    constexpr std::uint64_t lowBits = 0x0101010101010101u;
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    std::uint64_t eight;
    std::memcpy(&eight, in, 8);
    std::memcpy(out, &eight, 8);
    const std::uint64_t crs = eight ^ (lowBits * '\r');  // zero bytes where the CRs are
    const std::uint64_t marks = (eight & highBits) | (crToo ? (crs - lowBits) & ~crs & highBits : 0);
    if (marks == 0) return PlainBlock;
    const int bits = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
    return static_cast<std::size_t>(bits / 8);
}
#endif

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
    std::string out(MaxUtf8PerCp1252 * cp1252.size(), '\0');
    out.resize(static_cast<std::size_t>(WriteUtf8FromCp1252(out.data(), cp1252) - out.data()));
    return out;
}

char* WriteUtf8FromCp1252(char* out, std::string_view cp1252, LineEnds lineEnds) {
    static const std::array<Utf8Sequence, 128> upperHalf = upperHalfInUtf8();
    const bool lf = lineEnds == LineEnds::Lf;
    const char* in = cp1252.data();
    const char* const end = in + cp1252.size();
    while (in < end) {
        // A block at a time, copied before it is looked at: the tool prints whole worksheets
        // through here, and they are nearly all ASCII. The room for three bytes a character
        // holds the copy; what follows a byte that needs more is written again.
        if (static_cast<std::size_t>(end - in) >= PlainBlock) {
            const std::size_t plain = copyPlainBlock(in, out, lf);
            in += plain;
            out += plain;
            if (plain == PlainBlock) continue;
        } else if (!needsMoreThanCopying(*in, lf)) {
            *out++ = *in++;
            continue;
        }
        if (*in == '\r') {
            // The CR of a CR LF is dropped; a lone CR stays.
            if (in + 1 == end || in[1] != '\n') *out++ = '\r';
            ++in;
            continue;
        }
        // A run of one character at a time, three bytes always written as there is room for
        // them: worksheets have long runs of em dashes.
        const char character = *in;
        const Utf8Sequence& sequence = upperHalf[static_cast<unsigned char>(character) - 0x80];
        for (; in < end && *in == character; ++in) {
            std::memcpy(out, sequence.bytes.data(), MaxUtf8PerCp1252);
            out += sequence.length;
        }
    }
    return out;
}

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) out += byteOf(nextCodePoint(utf8, pos));
    return out;
}

}  // namespace zelmora::base
