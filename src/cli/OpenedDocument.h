// The document --open names, checked before it is opened: the window opens any file and reads a
// first line that is not a number as an empty document, but a script that opens the wrong file
// wants to be told rather than get an empty result.
#pragma once

#include "document/DocumentBytes.h"

namespace zelmora::cli {

// The document of --open, from its file or from standard input ("-"), read with the cap of every
// document; throws base::FileError naming it as the user did.
document::DocumentBytes ReadOpenedDocument(const std::string& openPath);

// Throws base::FileError, worded for the tool, when the bytes are no calculation document: their
// first line is not a count of calculations. An empty file is left to the document's own error.
void CheckIsDocument(const document::DocumentBytes& read);

}  // namespace zelmora::cli
