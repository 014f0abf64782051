// The document --open names, checked before it is read: the window opens any file and reads a
// first line that is not a number as an empty document, but a script that opens the wrong file
// wants to be told rather than get an empty result.
#pragma once

#include <string>

namespace zelmora::cli {

// Throws base::FileError, worded for the tool, when the file cannot be read or is not a
// calculation document: its first line is not a count of calculations. Messages name the file
// as shown (standard input's copy is no file of the user's).
void CheckIsDocumentFile(const std::string& path, const std::string& shown);

}  // namespace zelmora::cli
