// What the main window shows and asks about a document's unsaved work: its title, and the
// question before the window closes on work that was never saved.
#pragma once

#include <string>

namespace zelmora::document {

class CalculationDocument;

// The document's file name, then " - Zelmora - Square Root"; the product title alone while the
// document has no file. A "*" leads while the radicand list differs from what was last saved
// or opened. The bytes of the file system's encoding (the product title is plain ASCII).
std::string MainWindowTitle(const CalculationDocument& doc);

// The text of the question before closing on unsaved work, in the language in force (cp1252).
std::string UnsavedWorkQuestion();

}  // namespace zelmora::document
