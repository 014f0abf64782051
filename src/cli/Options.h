// What the user asked zelmora-sqrt-cli for, as plain data: CommandLine fills it from argv, the
// option groups (exercises, quiz, picture) define and judge their parts of it, and the commands
// read it. It includes none of them, so every arrow points here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/Paper.h"
#include "engine/WorksheetLayout.h"

namespace zelmora::cli {

enum class Encoding { Utf8, Cp1252 };
using base::LineEnds;

// A radicand written as this reads radicands from standard input, one per line, at its place.
inline constexpr const char* StandardInputRadicand = "-";
// A file named so stands for standard input or output.
inline constexpr const char* StandardStreamPath = "-";

struct ExerciseRequest {
    std::optional<int> count;          // --exercises N: the tool makes a sheet instead of a document
    std::string pairs = "1-2";         // --pairs A-B (or A)
    int radicandPlaces = 0;            // --radicand-places P
    std::string perfect = "none";      // --perfect none|some|all
    std::string seed = "1";            // --seed S
    std::optional<std::string> title;  // --title TEXT, in the encoding of the arguments
    std::optional<std::string> sheetPath, keyPath;
    std::optional<std::string> givenRadicands;  // --radicands "A;B;C": instead of the draw
    bool showPairs = false;                     // --show-pairs: the sheet writes the digit pairs
    std::optional<std::string> classListPath;   // --class-list FILE: one sheet a pupil
};

// --exercises or --radicands: the tool makes a sheet instead of a document.
inline bool AsksForSheet(const ExerciseRequest& request) { return request.count || request.givenRadicands; }

struct QuizRequest {
    std::optional<std::string> path;    // --quiz FILE
    std::optional<std::string> format;  // --quiz-format moodle|gift|cloze
    bool rounded = false;               // --quiz-rounded: a correctly rounded root earns the mark too
};

struct PictureRequest {
    std::optional<std::string> svgPath, pngPath;
    std::optional<std::string> calculation;  // --calculation N
    std::optional<std::string> scale;        // --picture-scale S
    bool dark = false;
    bool transparent = false;
};

struct Options {
    std::optional<std::string> format;    // NumberFormatCode; CONFIG.INI's line 1 when absent
    std::optional<std::string> language;  // "EN", "ES" or "PT"; LC.INI's language when absent
    Encoding encoding = Encoding::Utf8;
    std::optional<LineEnds> lineEnds;  // of the printed text; LF for UTF-8, CR LF for cp1252 when absent
    bool help = false;
    bool version = false;
    bool explanation = false;  // the brief explanation at the head of the output
    bool worksheet = false;    // bare worksheets instead of the document's result text
    bool trials = false;       // the trials under each step's multiplication
    bool practice = false;     // practise one radicand (or a picked one) on stdin/stdout
    bool fullSteps = false;    // --full-steps: the practice asks the pair brought down and the doubled root too
    engine::WorksheetLayout layout = engine::WorksheetLayout::Zelmora;  // of every worksheet
    std::optional<std::string> openPath;                                // start from this document file
    std::optional<std::string> savePath;                                // write the document file here
    std::optional<std::string> htmlPath;                                // export the result text as HTML here
    std::optional<std::string> rtfPath;                                 // export the result text as RTF here
    std::optional<std::string> pdfPath;                                 // print the result text into a PDF file here
    std::optional<base::Paper> paper;                                   // of every PDF file; LC_PAPER's when absent
    ExerciseRequest exercises;           // an exercise sheet and its key instead of a document
    QuizRequest quiz;                    // the exercises as quiz questions too
    PictureRequest picture;              // one calculation as an SVG or PNG picture
    std::optional<int> rootPlaces;       // exact digits: every typed digit, the root to this many places
    std::vector<std::string> radicands;  // as typed, in the number format in force
};

}  // namespace zelmora::cli
