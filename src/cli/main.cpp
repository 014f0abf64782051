// zelmora-sqrt-cli: square-root worksheets and documents without the window, for teachers
// and scripts.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "i18n/Cp1252.h"

int main(int argc, char** argv) {
    using namespace zelmora;
    const cli::ParseResult parsed = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "zelmora-sqrt-cli: " << parsed.error << "\n" << cli::UsageText();
        return 2;
    }
    const cli::Options& options = parsed.options;
    if (options.help) {
        std::cout << cli::UsageText();
        return 0;
    }
    std::string output;
    try {
        cli::ApplySettings(options);
        output = cli::RunCommand(options);
    } catch (const std::exception& error) {
        std::cerr << "zelmora-sqrt-cli: " << error.what() << "\n";
        return 1;
    }
    cli::WriteOutput(std::cout, output, options.encoding);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
