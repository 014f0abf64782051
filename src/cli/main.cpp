// zelmora-sqrt-cli: square-root worksheets and documents without the window, for teachers
// and scripts.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/PracticeCommand.h"
#include "i18n/Cp1252.h"
#include "i18n/ProgramVersion.h"

namespace {

constexpr int UsageErrorStatus = 2;

int usageError(const std::string& problem) {
    std::cerr << "zelmora-sqrt-cli: " << problem << "\nTry --help for more information.\n";
    return UsageErrorStatus;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zelmora;
    const cli::ParseResult parsed = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return usageError(parsed.error);
    const cli::Options& options = parsed.options;
    if (options.help) {
        std::cout << cli::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << i18n::VersionLine("zelmora-sqrt-cli");
        return 0;
    }
    std::string output;
    try {
        cli::ApplySettings(options);
        if (options.practice) return cli::RunPractice(options, std::cin, std::cout);
        output = cli::RunCommand(options);
    } catch (const std::exception& error) {
        std::cerr << "zelmora-sqrt-cli: " << error.what() << "\n";
        return 1;
    }
    if (options.encoding == cli::Encoding::Utf8) output = i18n::Utf8FromCp1252(output);
    std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
    std::cout.flush();
    if (std::cout) return 0;
    const int error = errno;
    std::cerr << "zelmora-sqrt-cli: Cannot write standard output: "
              << (error != 0 ? std::strerror(error) : "the output was not taken") << "\n";
    return 1;
}
