// What the student sheet and the answer key print: for every exercise its number, the radicand
// as a plain number and in digit pairs as the worksheet writes it, and the program's whole
// worksheet of it, all in the number format in force with the root's decimal places of the options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "engine/GridDrawing.h"
#include "exercises/ExerciseGenerator.h"

namespace zelmora::exercises {

struct SheetEntry {
    int number = 0;
    std::string radicand;       // digit pairs, e.g. "03.96.01,00.00" (cp1252)
    std::string plainRadicand;  // the number with its own decimals, e.g. "39.601" (cp1252)
    base::Lines worksheet;      // the answer, line by line
    // A school grid: every line before the first empty one keeps its columns.
    bool grid = false;
    // In a school layout, the pupil's frame: the grid of every pair worked emptied, alike for
    // squares and the rest (SheetFrames.h).
    engine::GridDrawing frame;
    // The radicand as written: the digits before and after its decimal symbol.
    int integerDigits = 0, decimalDigits = 0;
};

struct ExerciseSheet {
    std::string title;      // the teacher's title line (cp1252)
    std::string titleUtf8;  // as typed, for the PDF pages; empty: title stands
    std::uint64_t seed = 0;
    int rootPlaces = 0;      // the places the roots are extracted to
    bool seeded = true;      // drawn from the seed, rather than given by the teacher
    bool showPairs = false;  // the student sheet writes the radicands in digit pairs
    std::vector<SheetEntry> entries;
};

// The radicand's digits ("12345.678") in the number format in force, with its own decimals.
std::string PlainRadicand(const Exercise& exercise);

ExerciseSheet BuildExerciseSheet(const ExerciseOptions& options, const std::vector<Exercise>& exercises);

}  // namespace zelmora::exercises
