// The worksheet as schools write it: the box ("caja", "chave") of Spain, Latin America,
// Portugal, Brazil, Italy and France, and the division form of India, the United Kingdom and
// the United States. Each grid is a pure function of an exact extraction and the radicand's
// digit texts; texts are digits and symbols only, the same in every language.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DecimalDigits.h"
#include "engine/Extraction.h"
#include "engine/GridDrawing.h"
#include "engine/WorksheetLayout.h"

namespace zelmora::engine {

// The symbols the grids write; the decimal symbol also marks the root's integer digits.
struct GridSymbols {
    char decimalSymbol = ',';
    char groupingSymbol = '.';
};

// radicand holds the integer digits without leading zeros ("0" below 1) and the decimal digits
// as typed; x is its exact extraction (see SchoolExtraction.h). Lines end with CR LF.
std::string BoxGrid(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols);
std::string DivisionGrid(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols);

// The same grids with the strokes paper draws instead of typing (see GridDrawing.h).
GridSketch BoxSketch(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols);
GridSketch DivisionSketch(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols);

// What a pupil's sheet draws of the layout's grid before the working: EmptyFrame of the grid's
// drawing. Zelmora, which is no grid, gives an empty drawing.
GridDrawing SchoolFrame(WorksheetLayout layout, const Extraction& x, const DecimalDigits& radicand,
                        const GridSymbols& symbols);

// "radicand = root² + remainder" without grouping marks, exact; no line break.
std::string ExactIdentity(const Extraction& x, const DecimalDigits& radicand, char decimalSymbol);

// Lines listing each step's trials, for SchoolWorksheet (cp1252, no line breaks).
using StepTrials = std::function<std::vector<std::string>(const ExtractionStep&)>;

// The grid of the layout, an empty line and the identity; Zelmora gives an empty text,
// since that worksheet is RaizQuadrada's. With trials, one line per step lists them under the
// grid ("Step 2: ...; ..."), an empty line before and after.
std::string SchoolWorksheet(WorksheetLayout layout, const Extraction& x, const DecimalDigits& radicand,
                            const GridSymbols& symbols, const StepTrials& trials = {});

// The school worksheet of a radicand typed in the number format in force, its sign passed over
// (SchoolRadicandInForce).
std::string SchoolWorksheetInForce(std::string_view typedText, WorksheetLayout layout, const StepTrials& trials = {});

}  // namespace zelmora::engine
