// Lists of lines, the program's container for settings files, documents, indexes and exports:
// read at CR LF, CR or LF, written with CR LF after every line. Files are raw cp1252 bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileError.h"
#include "base/LimitedRead.h"

namespace zelmora::base {

using Lines = std::vector<std::string>;

// Splits at CR LF, CR or LF. A final line break does not add an empty line.
Lines SplitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const Lines& lines);

// JoinLines(lines) == text, without joining: it costs no more than the shorter of the two.
bool JoinedLinesEqual(const Lines& lines, std::string_view text);

// The whole file, or nothing when it does not exist or cannot be read. Only for the program's
// own files; one the user names is read with a limit (base/LimitedRead.h).
std::optional<std::string> ReadFileBytes(const std::string& path);
// The lines of a settings file, an index or a list of topics; a file past the limit, which none
// of them comes near, reads as one that cannot be read, and none of it is held.
inline constexpr std::size_t LargestLinesFileBytes = std::size_t{16} << 20;
std::optional<Lines> ReadLinesFile(const std::string& path);

// Replaces the file whole, never half-written: the bytes go to a locked temporary beside it and
// take its place only once on disk. A link stays a link and its target gets the bytes, where the
// kernel would follow the link; the file keeps its permissions, owner, group, ACL and extended
// attributes. A file the user may not write is refused, as is a file whose folder takes no
// temporary; a device or pipe is written in place (a pipe that no program reads is refused), and
// /dev/stdout through the descriptor itself. A failed write leaves the old bytes and no
// temporary; throws FileError (FileWriter.cpp), of kind WrittenButNotClosed when only the
// closing of the new file failed.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// The same for a file written piece by piece, so that it need not be held in memory whole.
void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write);
void WriteLinesFile(const std::string& path, const Lines& lines);

}  // namespace zelmora::base
