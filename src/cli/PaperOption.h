// --paper a4|letter: the paper of the PDF files the tool writes (--pdf, --sheet, --key); without
// it the paper of the locale's LC_PAPER.
#pragma once

#include <optional>

#include "base/Paper.h"

namespace CLI {
class App;
}

namespace zelmora::cli {

// Adds --paper, read in either case.
void DefinePaperOption(CLI::App& app, std::optional<base::Paper>& paper);

// Refuses --paper where no PDF is written; called once the other rules are in place.
void RequirePdfForPaper(CLI::App& app);

// The paper asked for, else the locale's.
base::Paper PaperInForce(const std::optional<base::Paper>& asked);

}  // namespace zelmora::cli
