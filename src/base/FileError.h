// The program's one error for files that cannot be read, written or understood. What went wrong
// is kept apart from the wording, so that a window or the tool can say it in any language.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace zelmora::base {

// What went wrong with a file, kept apart from the wording so that a window can say it in the
// language in force (i18n/FileErrorTexts.h); here it is worded in English only.
struct FileProblem {
    // WrittenButNotClosed: the new bytes are in place and were flushed, but closing the file
    // then failed; the file is not what it was, so this is no "cannot write".
    enum class Kind {
        CannotRead,
        CannotWrite,
        EmptyDocument,
        IncompleteDocument,
        MisnumberedDocument,
        HugeDocument,
        WrittenButNotClosed
    };
    // NoTemporary: an existing file whose folder takes no temporary, left as it was rather than
    // written in place. NoReader: a pipe that no program has open for reading, which would
    // otherwise keep the write waiting for ever.
    enum class Reason { None, NoFileName, IsAFolder, System, NoTemporary, NoReader };
    Kind kind = Kind::CannotRead;
    std::string path{};              // as the file system spells it
    Reason reason = Reason::None;    // why a write failed
    int systemError = 0;             // errno, for Reason::System and WrittenButNotClosed
    std::string systemText{};        // the system's own English text for it
    std::string documentTitle{};     // the kind of document a refused file is not
    std::string announced{};         // first line of an incomplete document, shortened, cp1252
    std::size_t held = 0;            // calculations an incomplete document really holds
    std::size_t misnumbered = 0;     // the calculation whose number line reads otherwise
    std::string numbered{};          // what that line reads, shortened, cp1252
    std::size_t limitMegabytes = 0;  // the largest document read, for HugeDocument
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

// The text around the path, in cp1252: Before + path + After. The path is kept out, since it is
// in the file system's encoding.
struct FileProblemWording {
    std::string Before;
    std::string After;
};

// The English wording, which what() carries (i18n/FileErrorTexts.h has the others).
FileProblemWording EnglishWording(const FileProblem& problem);

}  // namespace zelmora::base
