// Lists of lines, the program's container for settings files, documents, indexes and exports:
// read at CR LF, CR or LF, written with CR LF after every line. Files are raw cp1252 bytes.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::i18n {

using Lines = std::vector<std::string>;

// A file that cannot be read or written; what() names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits at CR LF, CR or LF. A final line break does not add an empty line.
Lines SplitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const Lines& lines);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
std::optional<Lines> ReadLinesFile(const std::string& path);

// Writes to a temporary file in the same folder and puts it in place only when complete,
// so a failed write leaves any previous file untouched. Throws FileError.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// The same for a file written piece by piece, so that it need not be held in memory whole.
void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write);
void WriteLinesFile(const std::string& path, const Lines& lines);

}  // namespace zelmora::i18n
