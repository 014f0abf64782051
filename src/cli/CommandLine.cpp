#include "cli/CommandLine.h"

#include <functional>
#include <map>

#include "i18n/Catalogue.h"

namespace zelmora::cli {
namespace {

using ValueHandler = std::function<std::string(Options&, const std::string&)>;

std::string setEncoding(Options& options, const std::string& value) {
    if (value == "utf-8" || value == "utf8" || value == "UTF-8") {
        options.encoding = Encoding::Utf8;
    } else if (value == "cp1252" || value == "windows-1252") {
        options.encoding = Encoding::Cp1252;
    } else {
        return "unknown encoding \"" + value + "\" (use utf-8 or cp1252)";
    }
    return {};
}

std::string setLanguage(Options& options, const std::string& value) {
    if (!i18n::IsLanguageCode(value)) return "unknown language \"" + value + "\" (use EN, ES or PT)";
    options.language = value;
    return {};
}

// Options that take a value; each returns an error text, empty when the value is accepted.
const std::map<std::string, ValueHandler>& valueOptions() {
    static const std::map<std::string, ValueHandler> handlers = {
        {"--format", [](Options& o, const std::string& v) { o.format = v; return std::string(); }},
        {"--lang", setLanguage},
        {"--encoding", setEncoding},
        {"--open", [](Options& o, const std::string& v) { o.openPath = v; return std::string(); }},
        {"--save", [](Options& o, const std::string& v) { o.savePath = v; return std::string(); }},
        {"--html", [](Options& o, const std::string& v) { o.htmlPath = v; return std::string(); }},
        {"--rtf", [](Options& o, const std::string& v) { o.rtfPath = v; return std::string(); }},
    };
    return handlers;
}

// "-4" and "-,5" are negative radicands, not options.
bool looksLikeNumber(const std::string& argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == ',' || argument[1] == '.');
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-' || looksLikeNumber(argument)) {
            options.radicands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "--explanation") {
            options.explanation = true;
            continue;
        }
        if (argument == "--worksheet") {
            options.worksheet = true;
            continue;
        }
        if (argument == "--trials") {
            options.trials = true;
            continue;
        }
        if (argument == "--practice") {
            options.practice = true;
            continue;
        }
        std::optional<std::string> value;
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
        }
        const auto handler = valueOptions().find(argument);
        if (handler == valueOptions().end()) {
            result.error = "unknown option " + argument;
            return result;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = "option " + argument + " needs a value";
                return result;
            }
            value = arguments[++i];
        }
        if (std::string error = handler->second(options, *value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    const bool documentFiles = options.openPath || options.savePath || options.htmlPath || options.rtfPath;
    if (options.help) return result;
    if (options.practice && (options.worksheet || documentFiles))
        result.error = "--practice cannot be combined with --worksheet, --open, --save, --html or --rtf";
    else if (options.practice && options.radicands.size() > 1)
        result.error = "--practice takes at most one radicand";
    else if (options.practice)
        return result;
    else if (options.worksheet && documentFiles)
        result.error = "--worksheet cannot be combined with --open, --save, --html or --rtf";
    else if (options.radicands.empty() && !options.openPath)
        result.error = "no radicand given";
    return result;
}

std::string UsageText() {
    return "Usage: zelmora-sqrt-cli [OPTIONS] RADICAND...\n"
           "       zelmora-sqrt-cli [OPTIONS] --open FILE [RADICAND...]\n"
           "       zelmora-sqrt-cli [OPTIONS] --practice [RADICAND]\n"
           "Works out the long-hand square root of every RADICAND as numbered calculations of one\n"
           "document, as the program's window does, and prints its result text.\n"
           "\n"
           "Options:\n"
           "  --open FILE          start from a document file (.zlr_sqr); radicands are added after it\n"
           "  --save FILE          write the document file\n"
           "  --html FILE          export the result text as a web page, its logo beside it as .bmp\n"
           "  --rtf FILE           export the result text as an RTF document\n"
           "                       (with --html or --rtf the result text is not printed)\n"
           "  --explanation        put the brief explanation of the method at the head\n"
           "  --worksheet          print bare worksheets, one after another, instead of a document\n"
           "  --trials             write the trials under each step's multiplication\n"
           "  --practice [RADICAND]\n"
           "                       practise the extraction step by step: questions on stdout,\n"
           "                       one answer per line on stdin (a radicand is picked if none given)\n"
           "  --format CODE        number format, e.g. \",2N.10\" (default: line 1 of CONFIG.INI)\n"
           "  --lang EN|ES|PT      language of the texts (default: line 1 of LC.INI, else EN)\n"
           "  --encoding utf-8|cp1252\n"
           "                       encoding of the output and of the arguments (default: utf-8)\n"
           "  --help               show this text\n"
           "\n"
           "Radicands are typed in the number format in force; use -- before radicands that\n"
           "begin with \"-\" and are not numbers.\n";
}

}  // namespace zelmora::cli
