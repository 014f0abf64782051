// cp1252 to UTF-8 and back: the tool prints every worksheet through this conversion.
#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"

namespace {

using namespace zelmora::base;

struct Conversion {
    const char* name;
    std::string cp1252;
    std::string utf8;
};

class Cp1252ToUtf8 : public testing::TestWithParam<Conversion> {};

TEST_P(Cp1252ToUtf8, GivesTheCharactersBytes) {
    EXPECT_EQ(Utf8FromCp1252(GetParam().cp1252), GetParam().utf8);
    std::string appended = "Nº";
    AppendUtf8FromCp1252(appended, GetParam().cp1252);
    EXPECT_EQ(appended, "Nº" + GetParam().utf8);
}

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
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(one)), undefined ? "?" : one) << "byte " << byte;
    }
}

TEST(Cp1252, LongTextsConvertWhole) {
    std::string cp1252;
    std::string utf8;
    for (int i = 0; i < 70000; ++i) {
        cp1252 += i % 7 == 0 ? '\x97' : static_cast<char>('0' + i % 10);
        utf8 += i % 7 == 0 ? std::string("—") : std::string(1, static_cast<char>('0' + i % 10));
    }
    EXPECT_EQ(Utf8FromCp1252(cp1252), utf8);
}

}  // namespace
