/*
 * Chooses the settings, shipped and written folders from where the executable lies and what the
 * environment says, then builds paths under them. FoldersOfThisProgram leads to InstalledFolders
 * for an installed layout and to RuntimeFolders, whose folders are all empty, otherwise. An empty
 * folder stands for the working folder throughout. The choice takes effect only once it is handed
 * to UseFolders, which overwrites the single object FoldersInForce refers to.
 */
#include "base/ProgramFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "base/SafePath.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

constexpr const char* ProgramName = "zelmora-sqrt";

std::string joined(const fs::path& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return (folder / fs::path(name)).string();
}

// The result is the path as joined, not resolved, though the checks follow links: a link to a
// regular file inside the folder is accepted.
std::optional<std::string> regularFileInside(const fs::path& folder, std::string_view reference) {
    auto file = PathInside(folder, reference);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
    return file;
}

// The XDG base folder named by variable, else home joined with fallback; nothing without a
// home. The XDG base-directory rules say a relative path in those variables is to be ignored.
std::optional<fs::path> baseFolder(const Environment& environment, const char* variable, const char* fallback) {
    if (const auto value = environment(variable); value && fs::path(*value).is_absolute()) return *value;
    if (const auto home = HomeFolder(environment)) return *home / fallback;
    return std::nullopt;
}

// Without a base the path stays empty rather than becoming a bare program folder, and joined then
// gives plain names.
fs::path programFolderIn(const std::optional<fs::path>& base) { return base ? *base / ProgramName : fs::path(); }

bool isHome(const fs::path& folder) { return folder.is_absolute() && folder != folder.root_path(); }

std::optional<fs::path> homeOfPasswordEntry() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fallback size. The entry's strings point
    // into this buffer, so pw_dir has to be copied into a path before returning.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return std::nullopt;
    return fs::path(found->pw_dir);
}

// For /usr/bin/tool this gives /usr/share/zelmora-sqrt: the first parent_path drops the file name,
// the second drops bin.
fs::path dataFolderOf(const fs::path& executable) {
    return executable.parent_path().parent_path() / "share" / ProgramName;
}

ProgramFolders& foldersInForce() {
    static ProgramFolders folders = RuntimeFolders();
    return folders;
}

}  // namespace

std::string ProgramFolders::SettingsFile(std::string_view name) const { return joined(settings, name); }

std::string ProgramFolders::WrittenFile(std::string_view relativePath) const { return joined(written, relativePath); }

std::optional<std::string> ProgramFolders::FindFile(std::string_view reference) const {
    if (auto file = regularFileInside(written, reference)) return file;
    // In the runtime setup both folders are empty, and a second search would only repeat the
    // first.
    if (shipped == written) return std::nullopt;
    return regularFileInside(shipped, reference);
}

ProgramFolders RuntimeFolders() { return {}; }

Environment ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, so the callers' fallbacks apply to it
        // too.
        if (!value || !*value) return std::nullopt;
        return std::string(value);
    };
}

std::optional<fs::path> HomeFolder(const Environment& environment) {
    if (const auto home = environment("HOME"); home && isHome(*home)) return fs::path(*home);
    const auto home = homeOfPasswordEntry();
    return home && isHome(*home) ? home : std::nullopt;
}

void SetHomeWhenUnusable() {
    const Environment environment = ProcessEnvironment();
    if (const auto home = environment("HOME"); home && isHome(*home)) return;
    // HOME was just rejected, so this can only find the password entry's folder. With none there,
    // HOME is left as it was.
    if (const auto home = HomeFolder(environment)) setenv("HOME", home->c_str(), 1);
}

ProgramFolders InstalledFolders(const fs::path& dataFolder, const Environment& environment) {
    return {programFolderIn(baseFolder(environment, "XDG_CONFIG_HOME", ".config")), dataFolder,
            programFolderIn(baseFolder(environment, "XDG_CACHE_HOME", ".cache"))};
}

bool IsInstalledExecutable(const fs::path& executable) {
    std::error_code ec;
    return executable.parent_path().filename() == "bin" && fs::is_directory(dataFolderOf(executable) / "help", ec);
}

ProgramFolders FoldersForExecutable(const fs::path& executable, const Environment& environment) {
    if (!IsInstalledExecutable(executable)) return RuntimeFolders();
    return InstalledFolders(dataFolderOf(executable), environment);
}

const ProgramFolders& FoldersInForce() { return foldersInForce(); }

void UseFolders(ProgramFolders folders) { foldersInForce() = std::move(folders); }

ProgramFolders FoldersOfThisProgram() {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return RuntimeFolders();
    return FoldersForExecutable(executable, ProcessEnvironment());
}

void CreateWritableFolders(const ProgramFolders& folders) {
    std::error_code ec;
    if (!folders.settings.empty()) fs::create_directories(folders.settings, ec);
    // An empty written folder is the working folder, where no subfolders are made. Below,
    // create_directories also makes the written folder itself as a parent.
    if (folders.written.empty()) return;
    fs::create_directories(folders.written / "help", ec);
    fs::create_directories(folders.written / "Publ" / "TMP", ec);
}

}  // namespace zelmora::base
