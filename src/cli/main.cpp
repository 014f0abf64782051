// zelmora-sqrt-cli: square-root worksheets and documents without the window, for teachers
// and scripts.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExerciseCommand.h"
#include "cli/PdfCommand.h"
#include "cli/PrintedText.h"
#include "cli/RadicandInput.h"
#include "cli/ShownArgument.h"
#include "cli/RoundingNotes.h"
#include "base/ProgramFolders.h"
#include "cli/PracticeCommand.h"
#include "base/ProgramVersion.h"

namespace {

using namespace zelmora;

constexpr int UsageErrorStatus = 2;

int usageError(const std::string& problem) {
    std::cerr << "zelmora-sqrt-cli: " << problem << "\nTry --help for more information.\n";
    return UsageErrorStatus;
}

// Standard input and the radicands can only be judged once the number format is known.
std::string radicandProblem(cli::Options& options) {
    options.radicands = cli::WithStandardInput(options.radicands, std::cin);
    if (const std::string given = cli::GivenRadicandProblem(options); !given.empty()) return given;
    if (options.radicands.empty() && !options.openPath && !cli::AsksForSheet(options.exercises))
        return "no radicand given";
    if (const auto wrong = cli::FirstNonNumber(options.radicands, options.encoding))
        return "radicand \"" + cli::ShownArgument(*wrong) + "\" is not a number";
    return cli::ExercisePlacesProblem(options);
}

// Output that did not reach its file or pipe is a failure of the command.
int withOutputChecked(int status) {
    std::cout.flush();
    if (std::cout) return status;
    const int error = errno;
    std::cerr << "zelmora-sqrt-cli: Cannot write standard output: "
              << (error != 0 ? std::strerror(error) : "the output was not taken") << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file size limit then fails as on a full disk, and its temporary goes.
    std::signal(SIGXFSZ, SIG_IGN);
    base::UseFolders(base::FoldersOfThisProgram());
    const cli::ParseResult parsed = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return usageError(parsed.error);
    cli::Options options = parsed.options;
    if (options.help) {
        std::cout << cli::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << base::VersionLine("zelmora-sqrt-cli");
        return 0;
    }
    if (const std::string problem = cli::HandOverPdfCommand(options, argv); !problem.empty()) {
        std::cerr << "zelmora-sqrt-cli: " << problem << "\n";
        return 1;
    }
    std::string output;
    try {
        cli::ApplySettings(options);
        if (options.practice) return withOutputChecked(cli::RunPractice(options, std::cin, std::cout));
        if (const std::string problem = radicandProblem(options); !problem.empty()) return usageError(problem);
        cli::NoteRoundedRadicands(options, std::cerr);
        output = cli::RunCommand(options);
    } catch (const std::exception& error) {
        std::cerr << "zelmora-sqrt-cli: " << error.what() << "\n";
        return 1;
    }
    cli::WritePrintedText(std::cout, output, options);
    return withOutputChecked(0);
}
