// Every file the advertising panel reads or writes lies below the program's folder (the
// working directory in a build's runtime folder). An installed program reads the shipped pages
// from the installation and writes below its written folder, which is read first, so written
// files overlay the shipped ones. Paths come from indexes and from the server, so each one
// passes the rule of base/SafePath.h before use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/ProgramFolders.h"

namespace zelmora::ads {

class PublFolder {
public:
    // The folders of the running program.
    PublFolder();

    // root is the program's folder, read and written alike; "." means the working directory.
    explicit PublFolder(const std::filesystem::path& root);

    explicit PublFolder(const base::ProgramFolders& folders);

    // Where files are written.
    const std::filesystem::path& Root() const { return folders_.written; }

    // A settings file (LC.INI) of the program.
    std::filesystem::path SettingsFile(std::string_view name) const { return folders_.settings / name; }

    // The regular file a relative path names, the written copy before the shipped one.
    std::optional<std::filesystem::path> ExistingFile(std::string_view relativePath) const;

    // Writes a temporary advertising file (a page buffer or a picture). False when refused or
    // not written. A link there that leads outside the folder refuses the write; any other
    // file or link there is replaced, never followed.
    bool WriteTemporary(std::string_view relativePath, std::string_view bytes) const;

    // Writes a file of the offline advertising: only to a destination that lies inside the
    // Publ folder once every link on the way is resolved, and only within the folder's budget
    // (PublBudget). False when refused or not written.
    bool WriteInsidePubl(std::string_view relativePath, std::string_view bytes) const;

private:
    base::ProgramFolders folders_;  // "." in place of an empty folder
};

}  // namespace zelmora::ads
