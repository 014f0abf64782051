#include "cli/RadicandInput.h"

#include "base/Cp1252.h"
#include "cli/ShownArgument.h"
#include "engine/ConfigLines.h"
#include "engine/NumberTextChecks.h"
#include "engine/RadicandMarks.h"
#include "i18n/Catalogue.h"

namespace zelmora::cli {
namespace {

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The byte-order mark editors put at the head of a UTF-8 file: no part of the first radicand.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool readLines(std::istream& in, std::size_t& lineNumber, const std::function<bool(const Radicand&)>& take) {
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (lineNumber == 1 && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isBlank(line) && !take(Radicand{line, lineNumber})) return false;
    }
    return true;
}

std::string typed(const std::string& cp1252, Encoding encoding) {
    return encoding == Encoding::Utf8 ? base::Utf8FromCp1252(cp1252) : cp1252;
}

std::string whereTyped(const Radicand& radicand) {
    return radicand.inputLine == 0 ? std::string()
                                   : "line " + std::to_string(radicand.inputLine) + " of standard input: ";
}

}  // namespace

void ForEachRadicand(const std::vector<std::string>& radicands, std::istream& in,
                     const std::function<bool(const Radicand&)>& take) {
    bool inputRead = false;
    std::size_t lineNumber = 0;
    for (const std::string& radicand : radicands) {
        if (radicand != StandardInputRadicand) {
            if (!take(Radicand{radicand, 0})) return;
        } else if (!inputRead) {
            inputRead = true;
            if (!readLines(in, lineNumber, take)) return;
        }
    }
}

std::string RadicandProblem(const Radicand& radicand, Encoding encoding) {
    const engine::NumberFormat format = engine::FormatInForce();
    const std::string text = encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(radicand.text) : radicand.text;
    if (!engine::IsNumberText(text, format))
        return whereTyped(radicand) + "radicand \"" + ShownArgument(radicand.text) + "\" is not a number";
    const std::string marks = engine::RadicandMarksProblemInForce(text, i18n::LanguageOfTextsInForce());
    if (!marks.empty()) return whereTyped(radicand) + typed(marks, encoding);
    return {};
}

}  // namespace zelmora::cli
