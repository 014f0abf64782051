// Conversion between the program's cp1252 texts and UTF-8, for the command-line tool,
// the language tables (written in UTF-8 source) and anything else that leaves the program.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::base {

// The special characters of the texts, named once.
inline constexpr char EmDash = '\x97';
inline constexpr char EnDash = '\x96';
inline constexpr char Times = '\xD7';
inline constexpr char Squared = '\xB2';
inline constexpr char Macron = '\xAF';
inline constexpr char Ordinal = '\xBA';

// Bytes of cp1252 that have no character (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string Utf8FromCp1252(std::string_view cp1252);
// The program's texts end their lines with CR LF; printed text may end them with LF.
enum class LineEnds { CrLf, Lf };

// The same, written into out, which has room for MaxUtf8PerCp1252 bytes a character; gives
// the end of what was written. For a writer that keeps one buffer; with Lf, each CR LF is
// written as LF.
inline constexpr std::size_t MaxUtf8PerCp1252 = 3;
char* WriteUtf8FromCp1252(char* out, std::string_view cp1252, LineEnds lineEnds = LineEnds::CrLf);

// Characters that cp1252 cannot hold, and malformed UTF-8, become "?".
std::string Cp1252FromUtf8(std::string_view utf8);

}  // namespace zelmora::base
