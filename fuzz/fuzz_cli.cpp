// The command line of zelmora-sqrt-cli: the input's arguments parsed and, when they make a
// command, run with every file it names moved into a private folder. CONFIG.INI and LC.INI are
// read from the working directory as the tool does; nothing is written there.
// Input: the arguments, separated by NUL bytes.
#include <exception>

#include "FuzzSupport.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"

using namespace zelmora;

namespace {

// A worksheet grows with its radicand's digits; the command stays quick with a few short ones.
constexpr std::size_t kMaxRadicands = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::WorkingFolder();
        fuzz::WriteWorkingFile("opened.zlr_sqr", "2\r\n1\r\n39601\r\n2\r\n2,5\r\n");
        return true;
    }();
    static_cast<void>(ready);
    std::vector<std::string> arguments = fuzz::SplitAtNul(data, size);
    if (arguments.size() == 1 && arguments.front().empty()) arguments.clear();
    cli::ParseResult parsed = cli::ParseCommandLine(arguments);
    if (!parsed.error.empty() || parsed.options.help) return 0;
    cli::Options& options = parsed.options;
    if (options.radicands.size() > kMaxRadicands) return 0;
    // PDF files are drawn by the tool's sibling built with Qt; this target runs the tool without it.
    if (options.pdfPath || options.exercises.count) return 0;
    const auto inFolder = [](const char* name) { return (fuzz::WorkingFolder() / name).string(); };
    if (options.openPath) options.openPath = inFolder("opened.zlr_sqr");
    if (options.savePath) options.savePath = inFolder("saved.zlr_sqr");
    if (options.htmlPath) options.htmlPath = inFolder("export.html");
    if (options.rtfPath) options.rtfPath = inFolder("export.rtf");
    try {
        cli::ApplySettings(options);
        cli::RunCommand(options);
    } catch (const std::exception&) {
        // A file that cannot be read or written is a reported outcome, not a fault.
    }
    return 0;
}
