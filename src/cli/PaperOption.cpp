/*
 * Reads --paper into an optional that stays empty when the option is not given, so that
 * PaperInForce can tell a choice from the locale's default.
 */
#include "cli/PaperOption.h"

#include <CLI/CLI.hpp>

namespace zelmora::cli {
namespace {

// The options that write PDF files; --paper needs one of them.
constexpr const char* PdfOutputs[] = {"--pdf", "--sheet", "--key"};

}  // namespace

// The transform runs before the callback and replaces "A4" by the listed spelling "a4", so
// PaperNamed sees only listed names.
void DefinePaperOption(CLI::App& app, std::optional<base::Paper>& paper) {
    app.add_option_function<std::string>(
           "--paper", [&paper](const std::string& name) { paper = base::PaperNamed(name); },
           "paper of the PDF files (default: the paper of LC_PAPER)")
        ->type_name("a4|letter")
        ->transform(
            CLI::IsMember({base::PaperName(base::Paper::A4), base::PaperName(base::Paper::Letter)}, CLI::ignore_case)
                .description(""));
}

void RequirePdfForPaper(CLI::App& app) {
    // Runs after parsing, when the counts are known. count looks options up by name, so those in
    // PdfOutputs must be defined by then.
    app.final_callback([&app] {
        if (app.count("--paper") == 0) return;
        for (const char* output : PdfOutputs)
            if (app.count(output) > 0) return;
        throw CLI::RequiresError("--paper", "--pdf, --sheet or --key");
    });
}

base::Paper PaperInForce(const std::optional<base::Paper>& asked) { return asked.value_or(base::PaperOfLocale("")); }

}  // namespace zelmora::cli
