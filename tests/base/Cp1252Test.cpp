// cp1252 to UTF-8 and back: the tool prints every worksheet through this conversion.
#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"

namespace {

using namespace zelmora::base;

// One row of the table. The name becomes the test's suffix, so it may hold only letters, digits
// and underscores.
struct Conversion {
    const char* name;
    std::string cp1252;
    std::string utf8;
};

class Cp1252ToUtf8 : public testing::TestWithParam<Conversion> {};

TEST_P(Cp1252ToUtf8, GivesTheCharactersBytes) {
    EXPECT_EQ(Utf8FromCp1252(GetParam().cp1252), GetParam().utf8);
    // Room for the worst case plus one guard byte. Euro, for example, turns one byte into three;
    // for the empty row the room is the guard alone and the returned end must equal the start.
    std::string room(MaxUtf8PerCp1252 * GetParam().cp1252.size() + 1, '#');
    char* const end = WriteUtf8FromCp1252(room.data(), GetParam().cp1252);
    EXPECT_EQ(std::string(room.data(), end), GetParam().utf8);
    EXPECT_EQ(room.back(), '#');  // nothing written past the room
}

// A hex escape takes in every hex digit that follows it, so each one here is followed by another
// escape, a character that is no hex digit, or the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp1252ToUtf8,
    testing::Values(Conversion{"Empty", "", ""}, Conversion{"Ascii", "39.601 = 199\r\n", "39.601 = 199\r\n"},
                    Conversion{"Euro", "\x80", "\xE2\x82\xAC"}, Conversion{"EmDashRule", "\x97\x97|", "——|"},
                    Conversion{"Latin1", "Extracci\xF3n \xB2\xBA", "Extracción ²º"},
                    Conversion{"Undefined", "a\x81z", "a\xEF\xBF\xBDz"}, Conversion{"LastByte", "\xFF", "ÿ"}),
    [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

TEST(Cp1252, EveryCharacterComesBackFromUtf8) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        // These five bytes have no character in cp1252. They become U+FFFD on the way out, which
        // cp1252 cannot hold, so they come back as a question mark.
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(one)), undefined ? "?" : one) << "byte " << byte;
    }
}

TEST(Cp1252, LongTextsConvertWhole) {
    std::string cp1252;
    std::string utf8;
    for (int i = 0; i < 70000; ++i) {
        // Every seventh character is an em dash, 10000 in all, so 70000 bytes grow to 90000.
        cp1252 += i % 7 == 0 ? '\x97' : static_cast<char>('0' + i % 10);
        utf8 += i % 7 == 0 ? std::string("—") : std::string(1, static_cast<char>('0' + i % 10));
    }
    EXPECT_EQ(Utf8FromCp1252(cp1252), utf8);
}

// Line breaks, em dash runs and lone CRs at every place in and across the blocks converted at
// once, against the same text converted a character at a time.
TEST(Cp1252, CrLfBecomesLfAtEveryPlace) {
    const std::string pieces[] = {"12.345", "\r\n", "\x97\x97\x97", "\r", "..", "\xF3", "\r\n\r\n", "\x97"};
    std::string cp1252;
    // Since 5 and 8 share no factor, each run of eight uses every piece once, and i / 8 shifts the
    // order from run to run.
    for (int i = 0; i < 400; ++i) cp1252 += pieces[(i * 5 + i / 8) % 8];
    for (std::size_t length = 0; length <= 80; ++length) {
        const std::string text = cp1252.substr(length, 3 * length);
        std::string expected;
        // A CR is dropped only when an LF follows inside the text; a CR cut off from its LF by the
        // end of the text is kept.
        for (std::size_t k = 0; k < text.size(); ++k)
            if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n'))
                expected += Utf8FromCp1252(text.substr(k, 1));
        std::string room(MaxUtf8PerCp1252 * text.size(), '#');
        char* const end = WriteUtf8FromCp1252(room.data(), text, LineEnds::Lf);
        EXPECT_EQ(std::string(room.data(), end), expected) << "length " << length;
    }
}

}  // namespace
