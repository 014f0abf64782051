// The command line of zelmora-sqrt-cli: what the user asked for, read from argv.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/ExerciseCommand.h"
#include "base/Cp1252.h"
#include "base/Paper.h"
#include "engine/WorksheetLayout.h"
#include "cli/PictureOption.h"
#include "cli/QuizOption.h"

namespace zelmora::cli {

enum class Encoding { Utf8, Cp1252 };
using base::LineEnds;

// A radicand written as this reads radicands from standard input, one per line, at its place.
inline constexpr const char* StandardInputRadicand = "-";
// A file named so stands for standard input or output.
inline constexpr const char* StandardStreamPath = "-";

struct Options {
    std::optional<std::string> format;    // NumberFormatCode; CONFIG.INI's line 1 when absent
    std::optional<std::string> language;  // "EN", "ES" or "PT"; LC.INI's language when absent
    Encoding encoding = Encoding::Utf8;
    std::optional<LineEnds> lineEnds;  // of the printed text; LF for UTF-8, CR LF for cp1252 when absent
    bool help = false;
    bool version = false;
    bool explanation = false;             // the brief explanation at the head of the output
    bool worksheet = false;               // bare worksheets instead of the document's result text
    bool trials = false;                  // the trials under each step's multiplication
    bool practice = false;                // practise one radicand (or a picked one) on stdin/stdout
    engine::WorksheetLayout layout = engine::WorksheetLayout::Zelmora;  // of every worksheet
    std::optional<std::string> openPath;  // start from this document file
    std::optional<std::string> savePath;  // write the document file here
    std::optional<std::string> htmlPath;  // export the result text as HTML here
    std::optional<std::string> rtfPath;   // export the result text as RTF here
    std::optional<std::string> pdfPath;   // print the result text into a PDF file here
    std::optional<base::Paper> paper;     // of every PDF file; LC_PAPER's when absent
    ExerciseRequest exercises;            // an exercise sheet and its key instead of a document
    QuizRequest quiz;                     // the exercises as quiz questions too
    PictureRequest picture;               // one calculation as an SVG or PNG picture
    std::optional<int> rootPlaces;        // exact digits: every typed digit, the root to this many places
    std::vector<std::string> radicands;   // as typed, in the number format in force
};

// Either the options or a one-line description of what is wrong with the command line.
struct ParseResult {
    Options options;
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace zelmora::cli
