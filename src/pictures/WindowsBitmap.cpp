/*
 * Serialises a Picture byte by byte into Windows bitmap and metafile layouts, independent of the
 * host's byte order. DeviceIndependentBitmap produces the info header and rows that the two other
 * public functions wrap: the .bmp behind a file header, the metafile inside its StretchDIBits
 * record. The returned strings are binary and contain zero bytes, so callers must go by their
 * size. Sizes are written before the data they describe and have to match it exactly.
 */
#include "pictures/WindowsBitmap.h"

#include <cstdint>

namespace zelmora::pictures {
namespace {

constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint16_t BitsPerPixel = 24;

// Metafile record functions and the values they need.
constexpr std::uint16_t MemoryMetafile = 1;
constexpr std::uint16_t MetafileVersion = 0x0300;
// Metafile sizes count 16-bit words, not bytes: this header is 18 bytes long.
constexpr std::uint16_t MetaHeaderWords = 9;
constexpr std::uint16_t MetaSetWindowOrg = 0x020B;
constexpr std::uint16_t MetaSetWindowExt = 0x020C;
constexpr std::uint16_t MetaStretchDib = 0x0F43;
constexpr std::uint16_t MetaEof = 0x0000;
constexpr std::uint32_t Srccopy = 0x00CC0020;
constexpr std::uint16_t DibRgbColours = 0;
// Record size and function, then the ten parameter words of StretchDIBits before its bitmap.
constexpr std::uint32_t WindowRecordWords = 5;
// Three words for record size and function; then two for the raster operation, one for the colour
// use and eight for the source and destination rectangles. Must match what putStretchDib writes
// ahead of the bitmap.
constexpr std::uint32_t StretchDibFixedWords = 3 + 11;
constexpr std::uint32_t EofRecordWords = 3;

// Low byte first, as both formats require; putDoubleWord likewise puts the low word first, so
// 0x00CC0020 becomes 20 00 CC 00.
void putWord(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void putDoubleWord(std::string& out, std::uint32_t value) {
    putWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    putWord(out, static_cast<std::uint16_t>(value >> 16));
}

// Rounds up to a multiple of four: the logo's 133 pixels take 399 bytes and fill a row of 400.
std::uint32_t rowBytes(const Picture& picture) { return (static_cast<std::uint32_t>(picture.width) * 3 + 3) / 4 * 4; }

std::uint32_t imageBytes(const Picture& picture) {
    return rowBytes(picture) * static_cast<std::uint32_t>(picture.height);
}

void putInfoHeader(std::string& out, const Picture& picture) {
    putDoubleWord(out, InfoHeaderSize);
    putDoubleWord(out, static_cast<std::uint32_t>(picture.width));
    putDoubleWord(out, static_cast<std::uint32_t>(picture.height));  // positive: rows bottom-up
    putWord(out, 1);                                                 // planes
    putWord(out, BitsPerPixel);
    putDoubleWord(out, 0);  // no compression
    putDoubleWord(out, imageBytes(picture));
    putDoubleWord(out, 2835);  // 72 pixels per inch, as pixels per metre
    putDoubleWord(out, 2835);
    putDoubleWord(out, 0);  // no colour table
    putDoubleWord(out, 0);
}

void putRows(std::string& out, const Picture& picture) {
    const std::uint32_t padding = rowBytes(picture) - static_cast<std::uint32_t>(picture.width) * 3;
    // From the last row up, to agree with the positive height in the info header; a top-down loop
    // would turn the picture upside down.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const RgbPixel& p = picture.at(x, y);
            // The format stores blue first, the reverse of RgbPixel.
            out += static_cast<char>(p.blue);
            out += static_cast<char>(p.green);
            out += static_cast<char>(p.red);
        }
        // One byte for the logo, none when the row already ends on a multiple of four. Without it
        // each following row would be read shifted.
        out.append(padding, '\0');
    }
}

void putWindowRecord(std::string& out, std::uint16_t function, int x, int y) {
    putDoubleWord(out, WindowRecordWords);
    putWord(out, function);
    // Metafile parameters are stored in reverse order of the call's arguments, so y precedes x,
    // and height precedes width for the extent.
    putWord(out, static_cast<std::uint16_t>(y));
    putWord(out, static_cast<std::uint16_t>(x));
}

// Source and destination both start at (0, 0), so the whole picture fills width x height. These
// are written as 16-bit words and must fit in one.
void putStretchDib(std::string& out, const Picture& picture, const std::string& dib, int width, int height) {
    putDoubleWord(out, StretchDibFixedWords + static_cast<std::uint32_t>(dib.size() / 2));
    putWord(out, MetaStretchDib);
    putDoubleWord(out, Srccopy);
    putWord(out, DibRgbColours);
    putWord(out, static_cast<std::uint16_t>(picture.height));  // source height, width, y, x
    putWord(out, static_cast<std::uint16_t>(picture.width));
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, static_cast<std::uint16_t>(height));  // destination height, width, y, x
    putWord(out, static_cast<std::uint16_t>(width));
    putWord(out, 0);
    putWord(out, 0);
    out += dib;
}

}  // namespace

std::string DeviceIndependentBitmap(const Picture& picture) {
    std::string out;
    out.reserve(InfoHeaderSize + imageBytes(picture));
    putInfoHeader(out, picture);
    putRows(out, picture);
    return out;
}

std::string WindowsBitmapFile(const Picture& picture) {
    const std::string dib = DeviceIndependentBitmap(picture);
    std::string out = "BM";
    putDoubleWord(out, FileHeaderSize + static_cast<std::uint32_t>(dib.size()));
    putDoubleWord(out, 0);  // two reserved words
    // Where the pixels begin, 54 bytes into the file: no colour table stands between the header
    // and the rows.
    putDoubleWord(out, FileHeaderSize + InfoHeaderSize);
    return out + dib;
}

std::string WindowsMetafile(const Picture& picture, int extentWidth, int extentHeight) {
    const std::string dib = DeviceIndependentBitmap(picture);  // an even number of bytes: rows are padded to 4
    const std::uint32_t stretchWords = StretchDibFixedWords + static_cast<std::uint32_t>(dib.size() / 2);
    // For the logo the bitmap has 40 + 16000 bytes, or 8020 words; the stretch record takes 14 +
    // 8020 = 8034 and the file 9 + 10 + 8034 + 3 = 8056 words.
    const std::uint32_t totalWords = MetaHeaderWords + 2 * WindowRecordWords + stretchWords + EofRecordWords;
    std::string out;
    out.reserve(std::size_t{totalWords} * 2);
    putWord(out, MemoryMetafile);
    putWord(out, MetaHeaderWords);
    putWord(out, MetafileVersion);
    putDoubleWord(out, totalWords);
    putWord(out, 0);  // no objects
    // The header wants the size of the largest record. That is the stretch record, whose fixed
    // part alone exceeds the others. putStretchDib computes the same size for the record itself,
    // so the two formulas must change together.
    putDoubleWord(out, stretchWords);
    putWord(out, 0);  // unused
    putWindowRecord(out, MetaSetWindowOrg, 0, 0);
    putWindowRecord(out, MetaSetWindowExt, extentWidth, extentHeight);
    putStretchDib(out, picture, dib, extentWidth, extentHeight);
    putDoubleWord(out, EofRecordWords);
    putWord(out, MetaEof);
    return out;
}

}  // namespace zelmora::pictures
