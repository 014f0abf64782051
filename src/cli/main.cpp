// zelmora-sqrt-cli: square-root worksheets and documents without the window, for teachers
// and scripts.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ProgramFolders.h"
#include "base/ProgramVersion.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExactDocumentCommand.h"
#include "cli/ExerciseCommand.h"
#include "cli/OutputFiles.h"
#include "cli/PdfCommand.h"
#include "cli/PracticeCommand.h"
#include "cli/PrintedText.h"
#include "cli/RadicandInput.h"
#include "cli/RoundingNotes.h"
#include "cli/ShownArgument.h"
#include "cli/WorksheetCommand.h"
#include "i18n/Catalogue.h"
#include "i18n/FileErrorTexts.h"

namespace {

using namespace zelmora;

constexpr int UsageErrorStatus = 2;

// Prints the problem and returns the exit status, so that callers can leave with "return
// usageError(...)". Status 2 keeps a wrong command line apart from a failure while working, which
// gives 1.
int usageError(const std::string& problem) {
    std::cerr << "zelmora-sqrt-cli: " << problem << "\nTry --help for more information.\n";
    return UsageErrorStatus;
}

// Every radicand, standard input's too, is read and checked before the document is worked.
std::string radicandProblem(cli::Options& options) {
    // Collects the radicands with "-" replaced by the lines read for it. Later steps then work
    // from plain texts and need not read standard input again, which is used up by now.
    std::vector<std::string> all;
    std::string problem;
    cli::ForEachRadicand(options.radicands, std::cin, [&](const cli::Radicand& radicand) {
        problem = cli::RadicandProblem(radicand, options.encoding);
        all.push_back(radicand.text);
        return problem.empty();
    });
    // The list is replaced even when a radicand was bad. It then ends at that radicand, which does
    // no harm because run gives up on any problem returned.
    options.radicands = std::move(all);
    if (!problem.empty()) return problem;
    if (const std::string given = cli::GivenRadicandProblem(options); !given.empty()) return given;
    // An empty list is accepted when a document is opened or an exercise sheet is asked for. It
    // can be empty although "-" was given, if the input had only blank lines.
    if (options.radicands.empty() && !options.openPath && !cli::AsksForSheet(options.exercises))
        return "no radicand given";
    return cli::ExercisePlacesProblem(options);
}

// A full disk or a closed pipe is a failure, not a success with nothing printed.
int statusOfStandardOutput() {
    // Buffered text may fail only when it is flushed, so the state is tested afterwards.
    std::cout.flush();
    if (std::cout) return 0;
    // Saved before writing to std::cerr, which may change errno. It can be 0, as a stream need not
    // set it when it fails, and the message then uses a fixed phrase.
    const int error = errno;
    std::cerr << "zelmora-sqrt-cli: Cannot write standard output: "
              << (error != 0 ? std::strerror(error) : "the output was not taken") << "\n";
    return 1;
}

// The failure's own name ("std::bad_alloc") tells the user nothing; the sentence does, in the
// language the command speaks.
int outOfMemory(const cli::Options& options) {
    std::cerr << "zelmora-sqrt-cli: "
              << cli::PrintedText(i18n::OutOfMemoryText(i18n::LanguageOfTextsInForce()), options) << "\n";
    return 1;
}

// Settings are applied first, then one of four routes is taken: practice, bare worksheets, an
// exact document printed as it is made, or a command whose whole output is built before printing.
// Each route ends by checking standard output.
int run(cli::Options& options) {
    cli::ApplySettings(options);
    if (options.practice) {
        cli::NoteRoundedRadicands(options, std::cerr);
        const int status = cli::RunPractice(options, std::cin, std::cout, std::cerr);
        // The practice status is passed on only if its output arrived; otherwise the result is 1.
        return statusOfStandardOutput() == 0 ? status : 1;
    }
    // Has to come before radicandProblem, which reads standard input to its end and would leave
    // PrintWorksheets nothing to read or print step by step.
    if (options.worksheet) {
        // Worksheets may already have been printed when a bad input line turns up; the exit status
        // is still that of a usage error.
        if (const std::string problem = cli::PrintWorksheets(options, std::cin, std::cout, std::cerr); !problem.empty())
            return usageError(problem);
        return statusOfStandardOutput();
    }
    if (const std::string problem = radicandProblem(options); !problem.empty()) return usageError(problem);
    cli::NoteRoundedRadicands(options, std::cerr);
    if (cli::PrintsExactDocumentAsItGoes(options)) {
        cli::PrintExactDocument(options, std::cout);
        return statusOfStandardOutput();
    }
    const std::string output = cli::RunCommand(options);
    cli::WritePrintedText(std::cout, output, options);
    return statusOfStandardOutput();
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file size limit then fails as on a full disk, and its temporary goes.
    std::signal(SIGXFSZ, SIG_IGN);
    base::UseFolders(base::FoldersOfThisProgram());
    const cli::ParseResult parsed = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return usageError(parsed.error);
    cli::Options options = parsed.options;
    // Help and version are answered before the remaining checks, so they work beside options that
    // clash.
    if (options.help) {
        std::cout << cli::UsageText();
        return statusOfStandardOutput();
    }
    if (options.version) {
        std::cout << base::VersionLine("zelmora-sqrt-cli");
        return statusOfStandardOutput();
    }
    if (const std::string problem = cli::OutputClashProblem(options); !problem.empty()) return usageError(problem);
    // A problem here is a failure of the work and not of the command line, so it gives status 1
    // without the hint about --help.
    if (const std::string problem = cli::HandOverPdfCommand(options, argv); !problem.empty()) {
        std::cerr << "zelmora-sqrt-cli: " << problem << "\n";
        return 1;
    }
    // The two memory handlers must stand before the one for std::exception, their base class,
    // which would otherwise catch both and print what().
    try {
        return run(options);
    } catch (const std::bad_alloc&) {
        return outOfMemory(options);
    } catch (const std::length_error&) {
        // A string or vector asked to grow past its maximum size throws this instead of
        // std::bad_alloc; the user gets the same sentence.
        return outOfMemory(options);
    } catch (const std::exception& error) {
        std::cerr << "zelmora-sqrt-cli: " << error.what() << "\n";
        return 1;
    }
}
