/*
 * Checks the logo's pixels and the two containers that carry them, a Windows bitmap file and a
 * Windows metafile. Both embed the same device-independent bitmap, so expectLogoDib verifies it
 * for either one at a given offset. The metafile tests read the header, walk the records and then
 * look inside the record that draws the picture. Numbers are read from fixed byte offsets, so a
 * change of layout in front of them moves them all.
 */
#include "document/ExportRtf.h"
#include "pictures/Logo.h"
#include "pictures/WindowsBitmap.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "support/Bytes.h"

namespace zelmora::pictures {
namespace {

using support::doubleWord;
using support::word;

constexpr std::size_t RowBytes = 400;  // 133 pixels of 3 bytes, padded to a multiple of 4
// 400 bytes times 40 rows is 16000, the figure behind the file sizes expected below.
constexpr std::size_t ImageBytes = RowBytes * LogoHeight;

// Checks a 40-byte info header at `at` and that the rows after it hold the logo bottom-up.
void expectLogoDib(const std::string& bytes, std::size_t at) {
    EXPECT_EQ(doubleWord(bytes, at), 40u);
    EXPECT_EQ(doubleWord(bytes, at + 4), 133u);
    EXPECT_EQ(doubleWord(bytes, at + 8), 40u) << "positive height: rows bottom-up";
    EXPECT_EQ(word(bytes, at + 12), 1u);
    EXPECT_EQ(word(bytes, at + 14), 24u);
    EXPECT_EQ(doubleWord(bytes, at + 16), 0u) << "uncompressed";
    EXPECT_EQ(doubleWord(bytes, at + 20), ImageBytes);
    EXPECT_EQ(doubleWord(bytes, at + 32), 0u) << "no colour table";
    // Stops before the loop reads rows that are not there.
    ASSERT_EQ(bytes.size() - at - 40 >= ImageBytes, true);
    const Picture& logo = ZelmoraLogo();
    const std::size_t rows = at + 40;
    for (int y = 0; y < LogoHeight; ++y) {
        // The rows are stored from the bottom up: y = 0 is the last one, 39 × 400 = 15600 bytes
        // into the pixels, and y = 39 is the first.
        const std::size_t row = rows + static_cast<std::size_t>(LogoHeight - 1 - y) * RowBytes;
        for (int x = 0; x < LogoWidth; ++x) {
            const RgbPixel& p = logo.at(x, y);
            const auto pixel = row + static_cast<std::size_t>(x) * 3;
            // The bytes are stored blue, green, red. The colours are cast to char to match the
            // string's elements, as otherwise values above 127 could compare unequal where char is
            // signed.
            ASSERT_EQ(std::make_tuple(bytes[pixel], bytes[pixel + 1], bytes[pixel + 2]),
                      std::make_tuple(char(p.blue), char(p.green), char(p.red)))
                << "pixel " << x << "," << y;
        }
        // 133 pixels fill bytes 0 to 398, which leaves byte 399 as the one padding byte.
        ASSERT_EQ(bytes[row + RowBytes - 1], '\0') << "padding of row " << y;
    }
}

TEST(Logo, IsAPictureOnAWhiteGround) {
    const Picture& logo = ZelmoraLogo();
    ASSERT_EQ(logo.width, 133);
    ASSERT_EQ(logo.height, 40);
    ASSERT_EQ(logo.pixels.size(), 133u * 40u);
    const RgbPixel white{255, 255, 255};
    // The band has rounded corners, so the very corners show the window's white.
    EXPECT_EQ(logo.at(0, 0), white);
    EXPECT_EQ(logo.at(132, 39), white);
    std::set<std::tuple<int, int, int>> colours;
    // The set keeps each colour once, so its size is the number of different colours.
    for (const RgbPixel& p : logo.pixels) colours.insert({p.red, p.green, p.blue});
    EXPECT_GT(colours.size(), 200u) << "a shaded, anti-aliased picture, not a flat placeholder";
}

// The logo is kept as ready pixels and can also be drawn anew. A change to the drawing therefore
// has to be carried over to the stored pixels, or this fails.
TEST(Logo, CarriedPixelsAreTheDrawing) {
    const Picture drawn = DrawZelmoraLogo();
    const Picture& carried = ZelmoraLogo();
    ASSERT_EQ(carried.width, drawn.width);
    ASSERT_EQ(carried.height, drawn.height);
    EXPECT_TRUE(carried.pixels == drawn.pixels);
}

TEST(WindowsBitmapFile, HasFileHeaderInfoHeaderAndPaddedRows) {
    const std::string bmp = WindowsBitmapFile(ZelmoraLogo());
    // 14 bytes of file header, 40 of info header and 16000 of pixels make 16054.
    ASSERT_EQ(bmp.size(), 14u + 40u + ImageBytes);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(doubleWord(bmp, 2), bmp.size());
    EXPECT_EQ(doubleWord(bmp, 6), 0u);
    EXPECT_EQ(doubleWord(bmp, 10), 54u) << "pixels right after the two headers";
    expectLogoDib(bmp, 14);
}

// One pixel takes 3 bytes, so each row gets one zero byte to reach 4. Two rows after the 40-byte
// header give 48 bytes.
TEST(WindowsBitmapFile, OddWidthRowsArePaddedToFourBytes) {
    const Picture picture{1, 2, {{1, 2, 3}, {4, 5, 6}}};
    const std::string dib = DeviceIndependentBitmap(picture);
    ASSERT_EQ(dib.size(), 40u + 2 * 4);
    // The length 8 is passed explicitly because the literal contains zero bytes, at the first of
    // which the string would otherwise end.
    EXPECT_EQ(dib.substr(40), std::string("\x06\x05\x04\x00\x03\x02\x01\x00", 8)) << "bottom row first, BGR";
}

class LogoMetafile : public ::testing::Test {
protected:
    // Built anew for each test. The extents passed here come back as the window and destination
    // sizes, 3518 wide and 1058 high.
    const std::string wmf = WindowsMetafile(ZelmoraLogo(), document::RtfLogoExtentWidth, document::RtfLogoExtentHeight);
};

TEST_F(LogoMetafile, HeaderDescribesTheWholeFile) {
    // The sum of its parts: 18 for the header, 10 for each of the two window records, 16068 for
    // the picture and 6 for the end record.
    ASSERT_EQ(wmf.size(), 16112u);
    EXPECT_EQ(word(wmf, 0), 1u) << "memory metafile";
    EXPECT_EQ(word(wmf, 2), 9u) << "header words";
    EXPECT_EQ(word(wmf, 4), 0x0300u);
    // Metafile sizes count 16-bit words, so this is 16112 / 2.
    EXPECT_EQ(doubleWord(wmf, 6), 8056u) << "size in words";
    EXPECT_EQ(word(wmf, 10), 0u) << "no objects";
    // The picture record has 28 bytes of record header and parameters, 40 of info header and 16000
    // of pixels: 16068 bytes, or 8034 words.
    EXPECT_EQ(doubleWord(wmf, 12), 8034u) << "largest record";
    EXPECT_EQ(word(wmf, 16), 0u);
}

TEST_F(LogoMetafile, RecordsFollowOneAnotherToTheEnd) {
    // The position is in bytes from the start of the file, while the length is in words and
    // includes the record's own size and function fields.
    struct Record {
        std::size_t at;
        std::uint32_t words;
        std::uint32_t function;
    };
    std::vector<Record> records;
    // Starts behind the 18-byte header and goes on while the 6 bytes of size and function can
    // still be read.
    for (std::size_t at = 18; at + 6 <= wmf.size();) {
        const Record r{at, doubleWord(wmf, at), word(wmf, at + 4)};
        // Three words are the size and function fields alone. The check also keeps the walk from
        // standing still on a length of 0.
        ASSERT_GE(r.words, 3u);
        records.push_back(r);
        at += r.words * 2;
        if (r.function == 0) {
            EXPECT_EQ(at, wmf.size()) << "end record closes the file";
            break;
        }
    }
    // The records are accessed by index below, so their number must be certain first.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].function, 0x020Bu);  // SetWindowOrg (0, 0)
    EXPECT_EQ(records[0].words, 5u);
    EXPECT_EQ(doubleWord(wmf, records[0].at + 6), 0u);
    EXPECT_EQ(records[1].function, 0x020Cu);  // SetWindowExt: height, then width
    EXPECT_EQ(records[1].words, 5u);
    EXPECT_EQ(word(wmf, records[1].at + 6), 1058u);
    EXPECT_EQ(word(wmf, records[1].at + 8), 3518u);
    EXPECT_EQ(records[2].function, 0x0F43u);  // StretchDIBits
    EXPECT_EQ(records[2].words, 8034u);
    EXPECT_EQ(records[3].function, 0x0000u);
    EXPECT_EQ(records[3].words, 3u);
}

TEST_F(LogoMetafile, StretchesTheWholeLogoOverTheWindow) {
    // Skips the 18-byte header and the two window records of 10 bytes each, which places it at the
    // start of the picture record.
    const std::size_t at = 18 + 10 + 10;
    EXPECT_EQ(doubleWord(wmf, at + 6), 0x00CC0020u) << "SRCCOPY";
    EXPECT_EQ(word(wmf, at + 10), 0u) << "RGB colours";
    const std::uint32_t expected[] = {40, 133, 0, 0, 1058, 3518, 0, 0};  // source h, w, y, x; destination h, w, y, x
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(word(wmf, at + 12 + 2 * i), expected[i]) << i;
    // The bitmap follows 6 bytes of size and function, 4 of raster operation, 2 of colour usage
    // and 16 for the eight coordinates, 28 in all.
    expectLogoDib(wmf, at + 28);
}

}  // namespace
}  // namespace zelmora::pictures
