/*
 * Turns the tool's arguments into an Options record, checks that they go together, and writes the
 * usage text. ParseCommandLine and UsageText both build a CLI11 app with defineOptions, so parser
 * and help come from the same definitions. Parsing first sorts radicands from options by asking
 * that app what it knows, then lets CLI11 run the setters, which write straight into the result's
 * Options. combinationProblem comes last, because a setter cannot know which options follow it.
 * Problems travel as text, and an empty error means the arguments were accepted.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <sstream>

#include "base/Cp1252.h"
#include "cli/CommandRules.h"
#include "cli/ExerciseCommand.h"
#include "cli/PaperOption.h"
#include "cli/PictureOption.h"
#include "cli/QuizOption.h"
#include "cli/RootPlacesOption.h"
#include "engine/NumberTextChecks.h"
#include "i18n/Catalogue.h"

namespace zelmora::cli {
namespace {

using ValueSetter = std::function<void(const std::string&)>;

// Thrown from an option's callback: the text is the whole message shown to the user.
CLI::ValidationError refused(const std::string& message) { return CLI::ValidationError(message); }

// The setter does not run here but during app.parse, and may throw refused() to reject the value.
// valueName is kept as CLI11's type name, which valueHint later prints in the usage text.
void addValueOption(CLI::App& app, const std::string& name, const std::string& valueName,
                    const std::string& description, ValueSetter set) {
    app.add_option_function<std::string>(name, std::move(set), description)->type_name(valueName);
}

// "-" is standard input or output where the option can use a stream (cli/StandardStreams.h);
// elsewhere it is refused, never taken for a file named "-".
ValueSetter fileSetter(const std::string& name, std::optional<std::string>& path, const char* whyNoStream = nullptr) {
    // path is held by reference, so the Options it belongs to must outlive the parse; name is
    // copied because the setter is called after fileSetter has returned. A null whyNoStream means
    // "-" is accepted and stored like any other value.
    return [name, &path, whyNoStream](const std::string& value) {
        if (value == StandardStreamPath && whyNoStream != nullptr)
            throw refused(name + " takes a file name, not - (" + whyNoStream + ")");
        path = value;
    };
}

// Values users type in either case ("--lang es", "--encoding CP1252") are read in either case.
std::string lowerCase(std::string text) {
    // Only the ASCII letters change, whatever the locale; bytes of a UTF-8 or cp1252 character
    // pass through untouched.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The lowered copy is only for comparing; the refusal quotes the value as it was typed.
void setEncoding(Options& options, const std::string& typed) {
    const std::string value = lowerCase(typed);
    if (value == "utf-8" || value == "utf8")
        options.encoding = Encoding::Utf8;
    else if (value == "cp1252" || value == "windows-1252")
        options.encoding = Encoding::Cp1252;
    else
        throw refused("unknown encoding \"" + typed + "\" (use utf-8 or cp1252)");
}

void setLineEnds(Options& options, const std::string& typed) {
    const std::string value = lowerCase(typed);
    if (value == "crlf")
        options.lineEnds = LineEnds::CrLf;
    else if (value == "lf")
        options.lineEnds = LineEnds::Lf;
    else
        throw refused("unknown line ends \"" + typed + "\" (use crlf or lf)");
}

void setLanguage(Options& options, const std::string& typed) {
    const std::string value = upperCase(typed);
    // The upper-case form is both checked and stored, so "es" and "ES" leave the same value in
    // options.language.
    if (!i18n::IsLanguageCode(value)) throw refused("unknown language \"" + typed + "\" (use EN, ES or PT)");
    options.language = value;
}

void setLayout(Options& options, const std::string& value) {
    const auto layout = engine::LayoutNamed(value);
    if (!layout) throw refused("unknown layout \"" + value + "\" (use zelmora, box or division)");
    options.layout = *layout;
}

// Every option of the tool, in the order the usage text lists them. The radicands are not
// among them: they are sorted out before CLI11 sees the arguments (see splitArguments).
void defineOptions(CLI::App& app, Options& o) {
    // Takes away the help flag CLI11 adds by itself. Its names would clash with the -h,--help
    // defined below, which only sets o.help and lets the parse go on.
    app.set_help_flag();
    // CLI11 copies these defaults into an option when it is added, so this must come before the
    // first one. A repeated option then takes its last value instead of being an error: "--lang es
    // --lang pt" gives PT.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    addValueOption(app, "--open", "FILE", "start from a document file (.zlr_sqr); radicands are added after it",
                   fileSetter("--open", o.openPath));
    addValueOption(app, "--save", "FILE", "write the document file",
                   fileSetter("--save", o.savePath, "the document file is replaced only once complete"));
    addValueOption(app, "--html", "FILE", "export the result text as a web page, its logo beside it as .bmp",
                   fileSetter("--html", o.htmlPath, "the page's logo is written beside it"));
    addValueOption(app, "--rtf", "FILE",
                   "export the result text as an RTF document\n(with --html or --rtf the result text is not printed)",
                   fileSetter("--rtf", o.rtfPath));
    addValueOption(app, "--pdf", "FILE", "print the result text into a PDF file (not printed then either)",
                   fileSetter("--pdf", o.pdfPath));
    DefinePaperOption(app, o.paper);
    DefineExerciseOptions(app, o.exercises);
    DefineQuizOptions(app, o.quiz);
    DefinePictureOptions(app, o.picture);
    app.add_flag("--explanation", o.explanation, "put the brief explanation of the method at the head");
    app.add_flag("--worksheet", o.worksheet, "print bare worksheets, one after another, instead of a document");
    app.add_flag("--trials", o.trials,
                 "write under each step's multiplication the trials from the estimate\ndown: the rejected ones and "
                 "why, then the one that fits");
    app.add_flag("--practice", o.practice,
                 "practise the extraction step by step: the questions on standard output,\none answer per line "
                 "from standard input (a radicand is picked when none\nis given, of --pairs A (1 to 6) and "
                 "--radicand-places P (0 to 3)\nwhen given)");
    app.add_flag("--full-steps", o.fullSteps,
                 "with --practice: also ask the number each pair brings down and the\ndoubled root");
    addValueOption(app, "--root-places", "N", RootPlacesDescription,
                   [&o](const std::string& v) { o.rootPlaces = ReadRootPlaces(v); });
    addValueOption(app, "--layout", "zelmora|box|division",
                   "layout of the worksheets: the program's own (default), the box of\nSpain, Latin America, "
                   "Portugal, Brazil, Italy and France, or the\ndivision form of India, the United Kingdom "
                   "and the United States",
                   [&o](const std::string& v) { setLayout(o, v); });
    // Only stored here. The code is checked in combinationProblem, once --encoding is known, since
    // that may stand after --format.
    addValueOption(app, "--format", "CODE", "number format, e.g. \",2N.10\" (default: line 1 of CONFIG.INI)",
                   [&o](const std::string& v) { o.format = v; });
    addValueOption(
        app, "--lang", "EN|ES|PT",
        "language of the texts (default: line 1 of LC.INI, else the\nlanguage of LC_ALL, LC_MESSAGES or LANG)",
        [&o](const std::string& v) { setLanguage(o, v); });
    addValueOption(app, "--encoding", "utf-8|cp1252", "encoding of the output and of the arguments (default: utf-8)",
                   [&o](const std::string& v) { setEncoding(o, v); });
    addValueOption(app, "--line-ends", "crlf|lf",
                   "line ends of the printed text (default: lf with utf-8, crlf with cp1252)",
                   [&o](const std::string& v) { setLineEnds(o, v); });
    // Adds to the radicands during the parse, while those typed as plain arguments are still
    // waiting in SortedArguments; ParseCommandLine puts them in front afterwards.
    app.add_flag_callback(
        "--stdin", [&o] { o.radicands.push_back(StandardInputRadicand); },
        "read radicands from standard input, one per line (as the radicand -)");
    app.add_flag("-h,--help", o.help, "show this text");
    app.add_flag("--version", o.version, "show the name and version of the program");
    ApplyCommandRules(app);
    RequirePdfForPaper(app);
}

// "-4" and "-,5" are negative radicands, not options; "-" alone stands for standard input.
bool isRadicand(const std::string& argument) {
    // The length test comes first so that argument[1] exists. Text without a leading "-" is a
    // radicand too, even when empty, while "-h" is not. "--" would count as an option here, so
    // splitArguments deals with it before calling this.
    if (argument.size() < 2 || argument[0] != '-') return true;
    const char second = argument[1];
    return (second >= '0' && second <= '9') || second == ',' || second == '.';
}

// What splitArguments found. When error is set the two lists stop at the argument that caused it,
// and ParseCommandLine does not use them.
struct SortedArguments {
    std::vector<std::string> optionTokens;  // one token per option, a value joined with "="
    std::vector<std::string> radicands;
    std::string error;
};

// "--lang=es" gives "--lang". Without a "=" find returns npos, and substr then keeps the whole
// token.
std::string optionName(const std::string& token) { return token.substr(0, token.find('=')); }

// Sorts the arguments into options and radicands by the options CLI11 knows, so that a radicand
// that begins with "-" never reaches CLI11 as an option and the radicands keep their order.
SortedArguments splitArguments(const CLI::App& app, const std::vector<std::string>& arguments) {
    SortedArguments sorted;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // Whatever follows the first "--" is a radicand, even "--help" or another "--". The
            // cast is there because iterators move by a signed distance.
            sorted.radicands.insert(sorted.radicands.end(), arguments.begin() + static_cast<long>(i) + 1,
                                    arguments.end());
            break;
        }
        if (isRadicand(argument)) {
            sorted.radicands.push_back(argument);
            continue;
        }
        const std::string name = optionName(argument);
        // The lookup wants the exact name and gives null for an unknown one, so a shortened
        // "--lan" is refused here with this tool's own message.
        const CLI::Option* option = app.get_option_no_throw(name);
        if (!option) {
            sorted.error = "unknown option " + name;
            return sorted;
        }
        // Flags expect no items, so their minimum is 0; an option with a value expects at least
        // one.
        const bool takesValue = option->get_items_expected_min() > 0;
        // The name is shorter than the argument only when a "=" follows it. Such a token already
        // carries its value and goes on whole, as does a bare flag.
        if (!takesValue || name.size() < argument.size()) {
            sorted.optionTokens.push_back(argument);
        } else if (i + 1 < arguments.size()) {
            // The next argument is the value whatever it looks like, and ++i keeps it from being
            // sorted again. Joined with "=", a value that begins with "-" cannot be read as an
            // option: "--open" and "-" become "--open=-".
            sorted.optionTokens.push_back(name + "=" + arguments[++i]);
        } else {
            sorted.error = "option " + name + " needs a value";
            return sorted;
        }
    }
    return sorted;
}

// CLI11 takes the arguments last one first.
void parseOptions(CLI::App& app, const std::vector<std::string>& tokens) {
    // parse consumes the vector it is given, so it gets a copy of its own.
    std::vector<std::string> reversed(tokens.rbegin(), tokens.rend());
    app.parse(reversed);
}

// The program's texts are cp1252, so UTF-8 arguments are converted and cp1252 ones are used as
// they came.
std::string programText(const std::string& argument, Encoding encoding) {
    return encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(argument) : argument;
}

// Like the other problem functions, returns the message to show, or an empty string when nothing
// is wrong. Practice without a radicand is allowed, as one is then picked.
std::string practiceProblem(const Options& options) {
    if (options.radicands.size() > 1) return "--practice takes at most one radicand";
    if (!options.radicands.empty() && options.radicands.front() == StandardInputRadicand)
        return "--practice reads its answers from standard input, not a radicand";
    return PracticeDifficultyProblem(options);
}

// The first problem found is the one reported, so the order decides the message. Practice and
// exercise sheets return their own verdict even when it is empty: neither needs a radicand on the
// command line, which the last check would demand.
std::string combinationProblem(const Options& options) {
    if (options.fullSteps && !options.practice) return "--full-steps requires --practice";
    if (options.practice) return practiceProblem(options);
    if (const std::string quiz = QuizProblem(options); !quiz.empty()) return quiz;
    if (const std::string picture = PictureProblem(options); !picture.empty()) return picture;
    const ExerciseRequest& sheet = options.exercises;
    // Holds the default values, so that pairs or radicand places set to something else count as
    // exercise options even when no sheet was asked for; ExerciseProblem then judges them.
    const ExerciseRequest plain;
    if (AsksForSheet(sheet) || sheet.sheetPath || sheet.keyPath || sheet.title || sheet.showPairs ||
        sheet.classListPath || sheet.pairs != plain.pairs || sheet.radicandPlaces != plain.radicandPlaces)
        return ExerciseProblem(options);
    // Checked after conversion, because in cp1252 a character is one byte, while in UTF-8 a symbol
    // outside ASCII takes several. The message quotes the code as typed.
    if (options.format && !engine::IsCompleteNumberFormatCode(programText(*options.format, options.encoding)))
        return "invalid number format \"" + *options.format + "\" (six characters, e.g. \",2N.10\")";
    if (options.radicands.empty() && !options.openPath) return "no radicand given";
    return {};
}

std::string valueHint(const CLI::Option& option) {
    return option.get_items_expected_min() > 0 ? " " + option.get_type_name() : std::string();
}

// "  --name VALUE" padded to the description column (a long one puts the description below),
// the description's words wrapped so that no line passes the 80th column.
std::string optionLines(const CLI::Option& option) {
    constexpr std::size_t DescriptionColumn = 23;
    constexpr std::size_t LineWidth = 79;
    std::string names = option.get_name(false, true);
    // CLI11 joins the names with a bare comma, so "-h,--help" becomes "-h, --help".
    if (const auto comma = names.find(','); comma != std::string::npos) names.insert(comma + 1, " ");
    std::string head = "  " + names + valueHint(option);
    // "  --open FILE" is 13 characters and gets 10 spaces. "  --encoding utf-8|cp1252" is 25, past
    // the column, so its description starts on the next line. At least one space always parts the
    // two, since a head of exactly 23 also breaks.
    std::string text = head.size() < DescriptionColumn ? head + std::string(DescriptionColumn - head.size(), ' ')
                                                       : head + "\n" + std::string(DescriptionColumn, ' ');
    std::size_t column = DescriptionColumn;
    bool lineStart = true;
    // Reading word by word treats the line breaks inside a description as plain spaces, so only
    // the width decides where lines end.
    std::istringstream words(option.get_description());
    for (std::string word; words >> word;) {
        // The 1 is the space before the word. At column 70 a word of 8 ends at 79 and stays, one
        // of 9 wraps. The first word of a line is never wrapped, however long, so no empty line
        // arises.
        if (!lineStart && column + 1 + word.size() > LineWidth) {
            text += "\n" + std::string(DescriptionColumn, ' ');
            column = DescriptionColumn;
            lineStart = true;
        }
        if (!lineStart) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        lineStart = false;
    }
    return text + "\n";
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    // Declared before app, whose setters hold references into result.options, so the options
    // outlive them.
    ParseResult result;
    CLI::App app;
    defineOptions(app, result.options);
    // Needs the options defined already, since the app is asked which names exist and which take a
    // value.
    SortedArguments sorted = splitArguments(app, arguments);
    if (!sorted.error.empty()) {
        result.error = sorted.error;
        return result;
    }
    try {
        parseOptions(app, sorted.optionTokens);
    } catch (const CLI::ParseError& error) {
        // Refusals thrown by the setters arrive here as well as CLI11's own errors, because
        // ValidationError is a ParseError.
        result.error = error.what();
        return result;
    }
    Options& options = result.options;
    // Typed radicands go in front of the one --stdin may have added, so "--stdin 2 3" works 2,
    // then 3, then those from standard input.
    options.radicands.insert(options.radicands.begin(), sorted.radicands.begin(), sorted.radicands.end());
    // Help and version need no radicand, so the combinations are not checked for them. An unknown
    // option or a bad value beside --help has already returned its error above.
    if (!options.help && !options.version) result.error = combinationProblem(options);
    return result;
}

std::string UsageText() {
    // Nothing is parsed here; the setters merely need an Options to refer to.
    Options unused;
    CLI::App app;
    defineOptions(app, unused);
    std::string text =
        "Usage: zelmora-sqrt-cli [OPTIONS] RADICAND...\n"
        "       zelmora-sqrt-cli [OPTIONS] --open FILE [RADICAND...]\n"
        "       zelmora-sqrt-cli [OPTIONS] --worksheet RADICAND...\n"
        "       zelmora-sqrt-cli [OPTIONS] --practice [RADICAND]\n"
        "       zelmora-sqrt-cli [OPTIONS] --exercises N --sheet FILE --key FILE\n"
        "Works out the long-hand square root of every RADICAND as numbered calculations\n"
        "of one document, as the program's window does, and prints its result text.\n"
        "\n"
        "Options:\n";
    // Options come in the order they were added, so one added to defineOptions appears here by
    // itself. The usage forms above and the notes below are fixed text and must be kept in step by
    // hand.
    for (const CLI::Option* option : app.get_options()) text += optionLines(*option);
    return text +
           "\n"
           "Radicands are typed in the number format in force; a radicand - reads radicands\n"
           "from standard input, one per line (blank lines are skipped). Use -- before\n"
           "radicands that begin with \"-\" and are not numbers. A FILE - is standard input\n"
           "for --open and standard output for --rtf, --pdf, --svg, --png and --quiz.\n";
}

}  // namespace zelmora::cli
