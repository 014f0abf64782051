// PDF files from the command-line tool. Qt paints them, in a QGuiApplication that is created
// only for them (on the offscreen platform when there is no display), so that every other use
// of the tool starts as fast as without Qt.
#pragma once

#include <functional>
#include <string>

#include "i18n/TextLines.h"

namespace zelmora::cli {

// Runs work with a Qt application in existence.
void WithPdfApplication(const std::function<void()>& work);

// The result text as the window prints it. Throws i18n::FileError.
void WriteResultPdf(const std::string& path, const i18n::Lines& lines, const std::string& windowTitle);

}  // namespace zelmora::cli
