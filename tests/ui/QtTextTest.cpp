/*
 * Checks the conversion between cp1252 bytes and QString both ways: one character per byte, a
 * lossless round trip, and a question mark for characters the code page lacks.
 */
#include <gtest/gtest.h>

#include "ui/common/QtText.h"

namespace zelmora::ui {
namespace {

TEST(QtText, EveryByteIsOneCharacterAndComesBack) {
    std::string all;
    // Byte 0 is left out; codes that cp1252 leaves unassigned, such as 0x81, must come back too.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const QString text = QtFromCp1252(all);
    ASSERT_EQ(text.size(), static_cast<qsizetype>(all.size()));
    EXPECT_EQ(Cp1252FromQt(text), all);
}

TEST(QtText, SpecialSignsAreTheirUnicodeCharacters) {
    EXPECT_EQ(QtFromCp1252("\x97"), QString(QChar(0x2014)));
    EXPECT_EQ(QtFromCp1252("\x96"), QString(QChar(0x2013)));
    EXPECT_EQ(QtFromCp1252("\xD7\xB2\xAF\xBA\x80"), QStringLiteral(u"\u00D7\u00B2\u00AF\u00BA\u20AC"));
}

TEST(QtText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Cp1252FromQt(QStringLiteral(u"a\u4E00b\u2014")), std::string("a?b\x97"));
}

}  // namespace
}  // namespace zelmora::ui
