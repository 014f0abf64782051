// The wording of a FileProblem in each language. The path is kept out of the wording, since it
// is in the file system's encoding while the wording is cp1252.
#pragma once

#include <string>

#include "i18n/Language.h"
#include "base/FileError.h"

namespace zelmora::i18n {

using base::FileProblem;
using base::FileProblemWording;

// The cp1252 text around the path: Before + path + After.
FileProblemWording WordingOf(const FileProblem& problem, Language language);

// The whole message with the path as it stands in the problem.
std::string FileProblemText(const FileProblem& problem, Language language);

// "Unexpected error." in one language, for failures that say nothing of themselves.
// A command that ran out of memory: what the user reads instead of the failure's own name.
std::string OutOfMemoryText(Language language);
std::string UnexpectedErrorText(Language language);

}  // namespace zelmora::i18n
