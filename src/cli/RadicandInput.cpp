#include "cli/RadicandInput.h"

#include "engine/ConfigLines.h"
#include "engine/NumberTextChecks.h"
#include "base/Cp1252.h"

namespace zelmora::cli {
namespace {

std::vector<std::string> nonBlankLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> WithStandardInput(const std::vector<std::string>& radicands, std::istream& in) {
    std::vector<std::string> all;
    bool inputRead = false;
    for (const std::string& radicand : radicands) {
        if (radicand != StandardInputRadicand) {
            all.push_back(radicand);
        } else if (!inputRead) {
            inputRead = true;
            const std::vector<std::string> lines = nonBlankLines(in);
            all.insert(all.end(), lines.begin(), lines.end());
        }
    }
    return all;
}

std::optional<std::string> FirstNonNumber(const std::vector<std::string>& radicands, Encoding encoding) {
    const engine::NumberFormat format = engine::FormatInForce();
    for (const std::string& radicand : radicands) {
        const std::string text = encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(radicand) : radicand;
        if (!engine::IsNumberText(text, format)) return radicand;
    }
    return std::nullopt;
}

}  // namespace zelmora::cli
