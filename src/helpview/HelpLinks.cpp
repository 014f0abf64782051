/*
 * Sorts link targets into desktop addresses, page files and nothing, and finds picture files with
 * a default to fall back on. The start of the target decides first; only a target that does not
 * look like a web address is looked up as a file among the program's folders.
 */
#include "helpview/HelpLinks.h"

#include <algorithm>

#include "base/ProgramFolders.h"
#include "helpview/HelpFiles.h"

namespace zelmora::helpview {
namespace {

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool isWebTarget(std::string_view target) {
    return startsWith(target, "htt") || startsWith(target, "ftp") || startsWith(target, "www");
}

// Blanks and control characters have no place in an address; refusing them keeps the
// desktop handler from reading one target as several arguments.
bool hasBlankOrControl(std::string_view target) {
    return std::any_of(target.begin(), target.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

std::optional<std::string> desktopAddress(std::string_view target) {
    if (hasBlankOrControl(target)) return std::nullopt;
    if (startsWith(target, "http://") || startsWith(target, "https://") || startsWith(target, "ftp://")) {
        return std::string(target);
    }
    if (startsWith(target, "www")) return "http://" + std::string(target);
    if (startsWith(target, "ftp")) return "ftp://" + std::string(target);
    // Reached by targets such as "httx:", which begin like a web address but have no accepted
    // scheme.
    return std::nullopt;
}

}  // namespace

LinkAction ResolveLinkTarget(std::string_view target) {
    if (isWebTarget(target)) {
        auto address = desktopAddress(target);
        // A refused web target ends here and is not tried as a file, so a page file whose name
        // begins with "www" cannot be opened by a link.
        if (!address) return {};
        return {LinkKind::Desktop, std::move(*address)};
    }
    auto page = base::FoldersInForce().FindFile(target);
    if (!page) return {};
    return {LinkKind::Page, std::move(*page)};
}

std::optional<std::string> PictureFile(std::string_view reference) {
    return base::FoldersInForce().FindFile(reference);
}

std::optional<std::string> DefaultPictureFile() {
    return base::FoldersInForce().FindFile(DefaultPictureFileName);
}

std::optional<std::string> NovoGetImage(std::string_view reference) {
    // The default is looked up only when the reference finds no file; if both are missing the
    // result is empty.
    if (auto file = PictureFile(reference)) return file;
    return DefaultPictureFile();
}

}  // namespace zelmora::helpview
