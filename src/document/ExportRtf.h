// The result text as a word-processor document (RTF): the logo and the window's title on the
// first row, then every result line in Courier New with the calculation headers in bold.
// The document is cp1252 text, CR LF after every line.
#pragma once

#include "base/TextLines.h"

#include <string>
#include <string_view>

namespace zelmora::document {

// The logo is embedded as a metafile whose window is this many logical units wide and high,
// shown 1,994 x 600 twips.
inline constexpr int RtfLogoExtentWidth = 3518;
inline constexpr int RtfLogoExtentHeight = 1058;
inline constexpr std::size_t RtfHexDigitsPerLine = 78;

// "\", "{" and "}" preceded by "\", so that a result line cannot turn into control words.
std::string RtfEscape(std::string_view text);

// The bytes as lower-case hexadecimal digits, digitsPerLine to a line, the last line shorter.
base::Lines HexLines(std::string_view bytes, std::size_t digitsPerLine);

// The paragraph holding the logo picture: its opening line, the metafile in hexadecimal and
// the "}" that closes the picture group (416 lines).
const base::Lines& RtfLogoParagraph();

base::Lines RtfDocumentLines(const base::Lines& resultLines, const std::string& title);

// Writes the document; an existing file is replaced only once the new one is complete.
// Throws base::FileError.
void ExportRtf(const std::string& path, const base::Lines& resultLines, const std::string& title);
// The same for a whole result text, its lines as ExportLinesOf gives them, written one by one.
void ExportRtfFromText(const std::string& path, std::string_view resultText, const std::string& title);

}  // namespace zelmora::document
