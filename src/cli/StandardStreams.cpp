/*
 * Gives "-" its meaning as a file name: recognises it, refuses uses that would share one stream,
 * and translates it into a path to write to or a name to show. StandardStreamProblem looks at the
 * options as typed, while "-" still stands among the radicands.
 */
#include "cli/StandardStreams.h"

#include <utility>

namespace zelmora::cli {
namespace {

// Lets an export that takes a file path write to standard output without a case of its own.
constexpr const char* StandardOutputPath = "/dev/stdout";

bool readsStandardInputRadicands(const Options& options) {
    for (const std::string& radicand : options.radicands)
        if (radicand == StandardInputRadicand) return true;
    return false;
}

}  // namespace

// An option that was not given has no path and so is no standard stream.
bool IsStandardStream(const std::optional<std::string>& path) { return path && *path == StandardStreamPath; }

std::string StandardStreamProblem(const Options& options) {
    const std::pair<const char*, const std::optional<std::string>*> outputs[] = {{"--rtf", &options.rtfPath},
                                                                                 {"--pdf", &options.pdfPath},
                                                                                 {"--svg", &options.picture.svgPath},
                                                                                 {"--png", &options.picture.pngPath},
                                                                                 {"--quiz", &options.quiz.path}};
    // Holds the first output found with "-"; the next one found makes the clash. The table's order
    // decides the wording, so "--png - --rtf -" is reported as --rtf and --png.
    const char* first = nullptr;
    for (const auto& [option, path] : outputs) {
        if (!IsStandardStream(*path)) continue;
        if (first != nullptr)
            return std::string(first) + " - and " + option +
                   " - would both write to standard output; name a file for one of them";
        first = option;
    }
    // Both conditions are needed: the document may come from standard input as long as no radicand
    // is "-".
    if (IsStandardStream(options.openPath) && readsStandardInputRadicands(options))
        return "--open - reads the document from standard input, so the radicands cannot come from it too";
    return {};
}

std::string OutputTarget(const std::string& path) { return path == StandardStreamPath ? StandardOutputPath : path; }

std::string ShownFileName(const std::string& path, bool input) {
    if (path != StandardStreamPath) return path;
    return input ? "standard input" : "standard output";
}

}  // namespace zelmora::cli
