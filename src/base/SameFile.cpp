/*
 * Judges two paths by the device and inode stat reports, so two hard links count as one file, and
 * compares the paths as text when neither can be looked at. FirstFileClash takes the outputs in
 * order and tests each against the input before the outputs after it, so the earliest output in
 * the list decides which clash is reported.
 */
#include "base/SameFile.h"

#include <sys/stat.h>

#include <filesystem>

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

std::string normalisedPath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return fs::path(path).lexically_normal().string();
    const fs::path followed = fs::weakly_canonical(absolute, error);
    return (error ? absolute : followed).lexically_normal().string();
}

bool isWrittenThrough(const std::string& path) {
    const auto status = statusOf(path);
    return status && !S_ISREG(status->st_mode) && !S_ISDIR(status->st_mode);
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
    const auto a = statusOf(first);
    const auto b = statusOf(second);
    if (a && b) return a->st_dev == b->st_dev && a->st_ino == b->st_ino;
    // With only one of them found they count as different, and the paths are not compared.
    if (a || b) return false;
    return normalisedPath(first) == normalisedPath(second);
}

std::optional<FileClash> FirstFileClash(const std::vector<NamedFile>& outputs, const std::optional<NamedFile>& input) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (isWrittenThrough(outputs[i].path)) continue;
        if (input && !outputs[i].mayReplaceInput && SameFile(outputs[i].path, input->path))
            return FileClash{outputs[i], *input, true};
        // Earlier pairs are already tested: three outputs give 0-1, 0-2, 1-2.
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (SameFile(outputs[i].path, outputs[j].path)) return FileClash{outputs[i], outputs[j], false};
    }
    return std::nullopt;
}

}  // namespace zelmora::base
