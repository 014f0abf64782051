// Every file the advertising panel reads or writes lies below the program's folder (the
// working directory in a build's runtime folder). An installed program reads the shipped pages
// from the installation and writes below its written folder, which is read first, so written
// files overlay the shipped ones. Paths come from indexes and from the server, so each one is
// checked before use: relative, without "..", written with "\" or "/".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/ProgramFolders.h"

namespace zelmora::ads {

// The relative path named by text, with both separators accepted; nothing when the text is
// empty, absolute (a leading separator or a drive such as "C:"), or contains ".." or ":".
std::optional<std::filesystem::path> SafeRelativePath(std::string_view text);

class PublFolder {
public:
    // The folders of the running program.
    PublFolder();

    // root is the program's folder, read and written alike; "." means the working directory.
    explicit PublFolder(std::filesystem::path root);

    explicit PublFolder(const base::ProgramFolders& folders);

    // Where files are written.
    const std::filesystem::path& Root() const { return root_; }

    // A settings file (LC.INI) of the program.
    std::filesystem::path SettingsFile(std::string_view name) const { return settings_ / name; }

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
    std::filesystem::path shipped_;
    std::filesystem::path settings_;
};

}  // namespace zelmora::ads
