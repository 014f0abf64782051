// --svg FILE and --png FILE: one calculation's worksheet as a picture for slides, the first
// calculation or --calculation N, at --picture-scale S, light or --picture-dark, with a white
// (or dark) background or --picture-transparent. The PNG is drawn with Qt, so the tool hands a
// command that asks for one over to its sibling, as it does for PDF files.
#pragma once

#include <string>

#include "base/TextLines.h"
#include "cli/Options.h"
#include "pictures/WorksheetPicture.h"

namespace CLI {
class App;
}

namespace zelmora::document {
class CalculationDocument;
}

namespace zelmora::cli {

// Adds --svg, --png, --calculation, --picture-scale, --picture-dark and --picture-transparent.
void DefinePictureOptions(CLI::App& app, PictureRequest& request);

bool PicturesAsked(const Options& options);

// What is wrong with the picture options; empty when fine or not asked for.
std::string PictureProblem(const Options& options);

// Writes the pictures asked for of the document's calculation. Throws base::FileError, and
// std::runtime_error when the document has no such calculation.
void WritePictures(const document::CalculationDocument& doc, const Options& options);

// Draws and writes the PNG (in the program with Qt). Throws base::FileError.
void WritePicturePng(const std::string& path, const base::Lines& worksheet, const pictures::PictureOptions& options);

}  // namespace zelmora::cli
