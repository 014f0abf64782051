#include "helpview/HelpLanguage.h"

#include "i18n/TextLines.h"

namespace zelmora::helpview {
namespace {

// A settings line may be written as name=value; only the value counts then.
std::string_view valueOfLine(std::string_view line) {
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

}  // namespace

bool IsLanguageCode(std::string_view code) {
    return code == "EN" || code == "ES" || code == "PT";
}

std::string ReadHelpLanguage(const std::string& path) {
    const auto lines = i18n::ReadLinesFile(path);
    if (!lines || lines->empty()) return "EN";
    const std::string_view code = valueOfLine(lines->front());
    return IsLanguageCode(code) ? std::string(code) : "EN";
}

}  // namespace zelmora::helpview
