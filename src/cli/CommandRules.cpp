#include "cli/CommandRules.h"

#include <CLI/CLI.hpp>

#include <vector>

namespace zelmora::cli {
namespace {

// A command (the flag that asks for it) and the options it refuses. The document, asked for by
// no flag, takes every option that no line below keeps for another command.
struct Refusals {
    const char* command;
    std::vector<const char*> options;
};

const std::vector<Refusals> RefusedByCommand = {
    {"--worksheet", {"--open", "--save", "--html", "--rtf", "--pdf", "--paper"}},
    {"--practice",
     {"--worksheet", "--open", "--save", "--html", "--rtf", "--pdf", "--paper", "--stdin", "--explanation"}},
    {"--exercises",
     {"--open", "--html", "--rtf", "--pdf", "--worksheet", "--explanation", "--practice", "--stdin", "--trials"}},
};

// Options that only one command takes, and the options that command cannot do without. --pairs
// and --radicand-places go with --exercises or --practice (ExerciseProblem).
struct CommandOnly {
    const char* command;
    std::vector<const char*> options;
};

const std::vector<CommandOnly> OnlyWithCommand = {
    {"--exercises", {"--perfect", "--seed"}},
};

// The sheets' files are judged with --radicands and --quiz in mind (ExerciseProblem).
const std::vector<CommandOnly> NeededByCommand = {};

}  // namespace

void ApplyCommandRules(CLI::App& app) {
    for (const Refusals& line : RefusedByCommand)
        for (const char* option : line.options) app.get_option(line.command)->excludes(app.get_option(option));
    for (const CommandOnly& line : OnlyWithCommand)
        for (const char* option : line.options) app.get_option(option)->needs(app.get_option(line.command));
    for (const CommandOnly& line : NeededByCommand)
        for (const char* option : line.options) app.get_option(line.command)->needs(app.get_option(option));
}

}  // namespace zelmora::cli
