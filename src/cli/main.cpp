// zelmora-sqrt-cli: square-root worksheets without the window, for teachers and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "i18n/Cp1252.h"
#include "i18n/LanguageSetting.h"

namespace {

using namespace zelmora;

std::string toProgramText(const std::string& argument, cli::Encoding encoding) {
    return encoding == cli::Encoding::Utf8 ? i18n::Cp1252FromUtf8(argument) : argument;
}

void write(const std::string& cp1252, cli::Encoding encoding) {
    const std::string bytes = encoding == cli::Encoding::Utf8 ? i18n::Utf8FromCp1252(cp1252) : cp1252;
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void applySettings(const cli::Options& options) {
    if (options.format)
        engine::ConfigLines() = {toProgramText(*options.format, options.encoding)};
    else
        engine::LoadConfigLines();
    i18n::PTraduzir(options.language ? *options.language : i18n::ReadLanguageByRuleA());
}

std::string worksheets(const cli::Options& options) {
    std::string text;
    for (const std::string& radicand : options.radicands) {
        if (!text.empty()) text += "\r\n";
        text += engine::RaizQuadrada(engine::PCFormatNum(toProgramText(radicand, options.encoding)));
        if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const cli::ParseResult parsed = cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "zelmora-sqrt-cli: " << parsed.error << "\n" << cli::UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << cli::UsageText();
        return 0;
    }
    applySettings(parsed.options);
    write(worksheets(parsed.options), parsed.options.encoding);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
