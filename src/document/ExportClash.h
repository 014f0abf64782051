// Whether an export would replace the document file it was made from: the window and the tool
// refuse that, since the document would be lost without a word.
#pragma once

#include <string>

namespace zelmora::document {

enum class ExportKind { Html, Rtf };

// True when the export's file, or a web page's logo beside it, is the document's file. An empty
// document path (a document never saved) clashes with nothing.
bool ExportReplacesDocument(const std::string& exportPath, ExportKind kind, const std::string& documentPath);

}  // namespace zelmora::document
