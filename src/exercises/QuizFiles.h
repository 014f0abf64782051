// Quiz questions written for learning platforms: Moodle XML and GIFT numerical questions, and
// Moodle XML embedded-answers (Cloze) questions with an integer blank for every root digit,
// product and remainder; all UTF-8 with LF line ends, as the platforms' importers read them.
// The worksheet goes into the general feedback as fixed-pitch HTML, so that its columns stay
// aligned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/QuizQuestions.h"

namespace zelmora::exercises {

enum class QuizFormat { Moodle, Gift, Cloze };

// "moodle", "gift" or "cloze".
std::optional<QuizFormat> QuizFormatNamed(std::string_view name);

// By the file's extension: .xml Moodle XML, .gift (or .txt) GIFT; any case. Cloze is only chosen.
std::optional<QuizFormat> QuizFormatOfPath(std::string_view path);

// ~ = # { } : and the backslash behind a backslash, as GIFT reads them.
std::string GiftEscaped(std::string_view text);

// The worksheet as an HTML <pre> block, every line escaped, joined by LF.
std::string WorksheetPre(const base::Lines& worksheet);

std::string MoodleXml(const Quiz& quiz);
std::string GiftText(const Quiz& quiz);
std::string ClozeXml(const Quiz& quiz);

// Writes the quiz whole or not at all; throws base::FileError.
void WriteQuizFile(const std::string& path, const Quiz& quiz, QuizFormat format);

}  // namespace zelmora::exercises
