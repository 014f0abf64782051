// Where the program finds and keeps its files. Two setups: the runtime folder of a build, where
// everything lies in the working folder beside the program (the paths are the bare names the
// program has always used), and the installed program, which follows the XDG conventions:
// settings in $XDG_CONFIG_HOME/zelmora-sqrt, the shipped help and side-panel pages read in place
// from the installation, and what the program writes itself in $XDG_CACHE_HOME/zelmora-sqrt.
// Files written over shipped ones (the offline advertising update) go to the written folder,
// which is read before the shipped one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora::base {

struct ProgramFolders {
    std::filesystem::path settings;  // CONFIG.INI, LC.INI; empty: the working folder
    std::filesystem::path shipped;   // help, Publ and pictures as installed, read only
    std::filesystem::path written;   // downloads, the search page, updates of shipped files

    // Empty folders give the bare name, exactly as before the folders were configurable.
    std::string SettingsFile(std::string_view name) const;
    std::string WrittenFile(std::string_view relativePath) const;

    // The regular file a reference names, looked for in the written folder, then in the
    // shipped one; nothing when it is in neither or when the rule of base/SafePath.h refuses
    // it there. References come from files, so this is the only way to follow them. Empty
    // folders give the bare relative path with "/" separators.
    std::optional<std::string> FindFile(std::string_view reference) const;

    bool operator==(const ProgramFolders&) const = default;
};

// Everything in the working folder.
ProgramFolders RuntimeFolders();

// Reads one environment variable; nothing when it is unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment ProcessEnvironment();

// The user's home folder: $HOME, else the home of the user's password entry, as the shell and
// other programs take it when HOME is unset (a service, `env -i`). Only an absolute folder other
// than "/" counts; nothing when neither gives one.
std::optional<std::filesystem::path> HomeFolder(const Environment& environment);

// Sets HOME from the password entry when it is unset or no home, for the libraries that know
// only HOME: Qt takes "/" then, and would make its folders at the root of the file system.
void SetHomeWhenUnusable();

// The installed program whose shipped files lie in dataFolder (.../share/zelmora-sqrt). Without
// any home folder, what the XDG variables do not place stays in the working folder, as in a
// build's runtime folder.
ProgramFolders InstalledFolders(const std::filesystem::path& dataFolder, const Environment& environment);

// An executable in .../bin is installed when .../share/zelmora-sqrt holds its help folder.
bool IsInstalledExecutable(const std::filesystem::path& executable);

// The installed program follows the XDG conventions; anywhere else (a build's runtime folder)
// the working folder is used.
ProgramFolders FoldersForExecutable(const std::filesystem::path& executable, const Environment& environment);

// The folders of the running program: set once at start, RuntimeFolders() until then.
const ProgramFolders& FoldersInForce();
void UseFolders(ProgramFolders folders);

// FoldersForExecutable of this process's own executable.
ProgramFolders FoldersOfThisProgram();

// Creates the settings folder and the written folder with the subfolders the program writes
// into. Problems are left for the writes themselves to report.
void CreateWritableFolders(const ProgramFolders& folders);

}  // namespace zelmora::base
