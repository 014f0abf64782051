/*
 * Collects the files a command would write, each with the option that named it, and words the
 * first clash among them as a sentence. exportsOf lists the exports, then OutputClashProblem adds
 * the --save file and hands the list, with the opened document as input, to base::FirstFileClash.
 * Nothing is written here.
 */
#include "cli/OutputFiles.h"

#include "base/SameFile.h"
#include "cli/StandardStreams.h"
#include "document/ExportHtml.h"

namespace zelmora::cli {
namespace {

using base::NamedFile;

// An absent option adds nothing. "-" is left out because it names a stream, so it must not be
// compared as a file called "-".
void addOutput(std::vector<NamedFile>& outputs, const char* role, const std::optional<std::string>& path) {
    if (path && *path != StandardStreamPath) outputs.push_back({role, *path});
}

// Every file the command writes except the document file, in the order of the usage text.
std::vector<NamedFile> exportsOf(const Options& options) {
    std::vector<NamedFile> outputs;
    addOutput(outputs, "--html", options.htmlPath);
    // The logo's path is derived from the HTML path, so another output could hit it without the
    // user having typed that name twice.
    if (options.htmlPath && *options.htmlPath != StandardStreamPath)
        outputs.push_back({"--html's logo", document::HtmlLogoPath(*options.htmlPath)});
    addOutput(outputs, "--rtf", options.rtfPath);
    addOutput(outputs, "--pdf", options.pdfPath);
    addOutput(outputs, "--svg", options.picture.svgPath);
    addOutput(outputs, "--png", options.picture.pngPath);
    addOutput(outputs, "--quiz", options.quiz.path);
    addOutput(outputs, "--sheet", options.exercises.sheetPath);
    addOutput(outputs, "--key", options.exercises.keyPath);
    return outputs;
}

std::string named(const NamedFile& file) { return file.role + " " + file.path; }

}  // namespace

std::string OutputClashProblem(const Options& options) {
    // Asked first, because the list below leaves out every "-" and cannot show a clash over a
    // stream.
    if (const std::string streams = StandardStreamProblem(options); !streams.empty()) return streams;
    std::vector<NamedFile> outputs = exportsOf(options);
    addOutput(outputs, "--save", options.savePath);
    // The document file may replace the document it was read from: that is saving it.
    if (options.savePath) outputs.back().mayReplaceInput = true;
    std::optional<NamedFile> input;
    if (options.openPath && *options.openPath != StandardStreamPath) input = NamedFile{"--open", *options.openPath};
    const auto clash = base::FirstFileClash(outputs, input);
    if (!clash) return {};
    // The input has its own sentence. Two outputs read, for example, "--html a.out and --pdf a.out
    // name the same file".
    if (clash->secondIsTheInput)
        return named(clash->first) + " names the document read with --open; only --save may replace it";
    return named(clash->first) + " and " + named(clash->second) + " name the same file";
}

}  // namespace zelmora::cli
