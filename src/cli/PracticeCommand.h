// zelmora-sqrt-cli --practice: the practice dialogue in the terminal, one question per line
// on the output and one answer per line from the input, so that it can be scripted. The end of
// the input stops it with the score so far.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "cli/Options.h"
#include "teaching/PracticeSession.h"

namespace zelmora::cli {

// The exit status: 0 after the practice (finished or stopped), 1 for a negative radicand.
int RunPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

// The same with --root-places or a school --layout (RunPractice hands it over).
int RunChosenPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

// Asks the session's questions until it is finished or the answers run out, then shows the
// worksheet (when finished) and the score. say takes cp1252 text; gridSoFar, when given, is
// shown again before a question whenever it has grown.
void AskUntilDone(teaching::PracticeSession& session, std::istream& in,
                  const std::function<void(const std::string&)>& say,
                  const std::function<std::string()>& gridSoFar = {});

}  // namespace zelmora::cli
