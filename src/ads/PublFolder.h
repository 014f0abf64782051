// Every file the advertising panel reads or writes lies below the program's folder (the
// working directory in normal use). Paths come from indexes and from the server, so each one
// is checked before use: relative, without "..", written with "\" or "/".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora::ads {

// The relative path named by text, with both separators accepted; nothing when the text is
// empty, absolute (a leading separator or a drive such as "C:"), or contains ".." or ":".
std::optional<std::filesystem::path> SafeRelativePath(std::string_view text);

class PublFolder {
public:
    // root is the program's folder; "." means the working directory.
    explicit PublFolder(std::filesystem::path root = ".");

    const std::filesystem::path& Root() const { return root_; }

    // The file named by a checked relative path, when it is a regular file.
    std::optional<std::filesystem::path> ExistingFile(std::string_view relativePath) const;

    // Writes a temporary advertising file (a page buffer or a picture). False when it cannot
    // be written; an existing file or link there is replaced, never followed.
    bool WriteTemporary(std::string_view relativePath, std::string_view bytes) const;

    // Writes a file of the offline advertising: only to a destination that lies inside the
    // Publ folder once every link on the way is resolved, and only within the folder's budget
    // (PublBudget). False when refused or not written.
    bool WriteInsidePubl(std::string_view relativePath, std::string_view bytes) const;

private:
    bool liesInsidePubl(const std::filesystem::path& target) const;

    std::filesystem::path root_;
};

}  // namespace zelmora::ads
