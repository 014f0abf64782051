// The current calculation revealed one stage at a time for a class: the radicand in pairs, the
// first digit and its subtraction, then for each step bringing down the pair, doubling the
// root, trying the digit and subtracting, then the proof and the result. Every stage carries
// the rule sentence that explains it and the worksheet as far as it goes.
#pragma once

#include <string>
#include <vector>

#include "teaching/StepTrials.h"

namespace zelmora::teaching {

struct RevealStage {
    std::string rule;          // cp1252, language in force
    std::string worksheet;     // the worksheet's first lines, CR LF after each
    std::size_t stepFrom = 0;  // the line where the step being worked begins: a projection keeps it whole in view
};

struct Reveal {
    int digitSteps = 0;               // one per pair of the radicand
    std::vector<RevealStage> stages;  // the last one holds the whole worksheet
};

// The stages of RaizQuadrada(radicand) in the number format and language in force.
Reveal RevealCalculation(double radicand, bool showTrials);

// The stages of a worksheet in the program's own layout whose steps x explains; exact says
// which result the last stage announces.
Reveal RevealWorksheet(const std::string& worksheet, const ExplainedExtraction& x, bool showTrials, bool exact);

}  // namespace zelmora::teaching
