// Which options each command of the tool takes, as CLI11 rules: an option that does not apply to
// the command asked for is refused by the parser itself ("--pdf excludes --practice", "--seed
// requires --exercises"). The table is in CommandRules.cpp; a new option adds its line there.
#pragma once

namespace CLI {
class App;
}

namespace zelmora::cli {

// Called once every option is defined.
void ApplyCommandRules(CLI::App& app);

}  // namespace zelmora::cli
