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

// What went wrong with a file, kept apart from the wording so that a window can say it in the
// language in force (i18n/FileErrorTexts.h).
struct FileProblem {
    enum class Kind { CannotRead, CannotWrite, EmptyDocument, IncompleteDocument };
    enum class Reason { None, NoFileName, IsAFolder, System };
    Kind kind = Kind::CannotRead;
    std::string path;             // as the file system spells it
    Reason reason = Reason::None; // why a write failed
    int systemError = 0;          // errno, for Reason::System
    std::string systemText;       // the system's own English text for it
    std::string documentTitle;    // the kind of document a refused file is not
    std::string announced;        // first line of an incomplete document, shortened, cp1252
    std::size_t held = 0;         // calculations an incomplete document really holds
};

// A file that cannot be read or written; what() names the file and the reason in English.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit FileError(FileProblem problem);
    // Empty for errors raised with a bare English text.
    const std::optional<FileProblem>& Problem() const { return problem_; }

private:
    std::optional<FileProblem> problem_;
};

// Splits at CR LF, CR or LF. A final line break does not add an empty line.
Lines SplitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const Lines& lines);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
std::optional<Lines> ReadLinesFile(const std::string& path);

// Replaces the file whole, never half-written: the bytes go to a temporary beside it and take its
// place only once on disk. A link stays a link and its target gets the bytes; the file keeps its
// permissions; a device or pipe, and a file whose folder takes no temporary, is written in place.
// A failed write leaves the old bytes and no temporary; throws FileError
// (FileWriter.cpp).
void WriteFileAtomically(const std::string& path, std::string_view bytes);
// The same for a file written piece by piece, so that it need not be held in memory whole.
void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write);
void WriteLinesFile(const std::string& path, const Lines& lines);

}  // namespace zelmora::i18n
