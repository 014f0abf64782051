/*
 * Defines the exercise options, judges their values and turns them into what the generator and the
 * practice command need. The parser fills an ExerciseRequest, and the functions that return a text
 * name the first problem found, or nothing when the request is fine. Some of these checks read the
 * number format or the language, so they must wait until the settings are in force. The functions
 * that build options, exercises or a difficulty dereference optionals untested, so they may run
 * only after the matching checks have passed.
 */
#include "cli/ExerciseCommand.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <random>

#include "base/Cp1252.h"
#include "base/LimitedRead.h"
#include "cli/Options.h"
#include "engine/ConfigLines.h"
#include "exercises/ClassSetTexts.h"
#include "exercises/ExerciseGenerator.h"
#include "exercises/ExerciseSheetTexts.h"
#include "exercises/GivenRadicands.h"
#include "exercises/RadicandPlaces.h"
#include "i18n/Catalogue.h"

namespace zelmora::cli {
namespace {

// The whole text must be digits: from_chars takes no leading space or plus sign, and no minus for
// an unsigned type, and the end pointer shows up anything left over. So "12a", "-1" and an empty
// text give nothing, as does a number too large for 64 bits.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both ends are included, so low equal to high means one fixed number of pairs.
struct PairRange {
    int low = 0, high = 0;
};

// "A-B" or "A", each 1 to 8, A not above B.
std::optional<PairRange> pairRange(const std::string& text) {
    // Without a dash, substr takes the whole text and high copies low: "3" becomes 3 to 3. "2-4"
    // is cut at the first dash into 2 and 4; "1-2-3" fails because "2-3" is not a whole number,
    // and "-3" because its low part is empty.
    const auto dash = text.find('-');
    const auto low = wholeNumber(std::string_view(text).substr(0, dash));
    const auto high = dash == std::string::npos ? low : wholeNumber(std::string_view(text).substr(dash + 1));
    // The limits are tested on the 64-bit values, before the casts to int below could cut a huge
    // number down to one that looks valid.
    if (!low || !high || *low < 1 || *high > exercises::MaxPairs || *low > *high) return std::nullopt;
    return PairRange{static_cast<int>(*low), static_cast<int>(*high)};
}

// Works on its own copy, lowering ASCII letters only, so "Some" and "SOME" both match.
std::optional<exercises::PerfectSquares> perfectSquares(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (text == "none") return exercises::PerfectSquares::None;
    if (text == "some") return exercises::PerfectSquares::Some;
    if (text == "all") return exercises::PerfectSquares::All;
    return std::nullopt;
}

// Reports the first value out of range. The count is tested only when given, because a sheet made
// from --radicands can do without it.
std::string rangeProblem(const ExerciseRequest& r, std::optional<int> rootPlaces) {
    if (r.count && (*r.count < 1 || *r.count > exercises::MaxExercises)) return "--exercises takes 1 to 60 exercises";
    if (!pairRange(r.pairs)) return "--pairs takes A-B or A, digit pairs from 1 to 8, A not above B";
    if (r.radicandPlaces < 0 || r.radicandPlaces > exercises::MaxRadicandPlaces)
        return "--radicand-places takes 0 to 3";
    if (!perfectSquares(r.perfect)) return "--perfect takes none, some or all";
    if (rootPlaces && *rootPlaces > exercises::MaxRootPlaces)
        return "--root-places takes 0 to " + std::to_string(exercises::MaxRootPlaces) + " for a sheet";
    if (!wholeNumber(r.seed)) return "--seed takes a whole number from 0 to 18446744073709551615";
    return {};
}

// Sixty names of sixty characters, with room for line ends and a byte-order mark.
constexpr std::size_t MostClassListBytes = 16 * 1024;

}  // namespace

// CLI11 keeps references to the fields of r and writes them while parsing, so r must outlive the
// parse. A field whose option is not given keeps its initial value, which the checks below use as
// the default.
void DefineExerciseOptions(CLI::App& app, ExerciseRequest& r) {
    app.add_option("--exercises", r.count,
                   "write an exercise sheet of N exercises and its answer key\n"
                   "(instead of a document; needs --sheet and --key)")
        ->type_name("N");
    app.add_option("--pairs", r.pairs, "digit pairs of the radicands' integer part, A to B (default: 1-2)")
        ->type_name("A-B");
    app.add_option("--radicand-places", r.radicandPlaces, "decimal places of the radicands, 0 to 3 (default: 0)")
        ->type_name("P");
    app.add_option("--perfect", r.perfect, "perfect squares among the radicands (default: none)")
        ->type_name("none|some|all");
    app.add_option("--seed", r.seed, "the seed the radicands are drawn from (default: 1)")->type_name("S");
    app.add_option("--title", r.title, "a title line for both sheets (class, date)")->type_name("TEXT");
    // A file named "-" would be mistaken for standard output.
    const auto notStandardOutput = [](const std::string& path) {
        // For a CLI11 check an empty string means accepted; other text is the error shown to the
        // user.
        return path == "-" ? std::string("takes a file name, not - (standard output)") : std::string();
    };
    app.add_option("--sheet", r.sheetPath, "the student sheet, a PDF file")
        ->type_name("FILE")
        ->check(notStandardOutput);
    app.add_option("--key", r.keyPath, "the answer key, a PDF file")->type_name("FILE")->check(notStandardOutput);
    app.add_option("--radicands", r.givenRadicands,
                   "the sheet's radicands, separated by \";\" (instead of --exercises;\n"
                   "the draw's options are then not used)")
        ->type_name("\"A;B;C\"");
    app.add_flag("--show-pairs", r.showPairs, "write the radicands on the sheet in their digit pairs");
    app.add_option("--class-list", r.classListPath,
                   "with --exercises: one sheet a pupil, names one a line in FILE; --sheet\n"
                   "gets every pupil's sheet, --key the marking table and every key")
        ->type_name("FILE");
}

// Parses the list with the decimal symbol in force, since that symbol decides how a radicand is
// read.
std::string GivenRadicandProblem(const Options& options) {
    const ExerciseRequest& r = options.exercises;
    if (!r.givenRadicands) return {};
    const char decimalSymbol = engine::FormatInForce().DecimalSymbol;
    const exercises::RadicandList list = exercises::ParseRadicandList(*r.givenRadicands, decimalSymbol);
    if (list.problem == exercises::RadicandListProblem::None) {
        // --exercises may accompany --radicands only as a matching count: with a list of three, 3
        // passes and 5 is refused.
        if (!r.count || *r.count == static_cast<int>(list.exercises.size())) return {};
        return "--exercises " + std::to_string(*r.count) + " asks for another number of exercises than the " +
               std::to_string(list.exercises.size()) + " of --radicands; leave out --exercises or make them agree";
    }
    return "--radicands: " + exercises::RadicandListMessage(list, decimalSymbol, i18n::Language::English);
}

// The list is parsed afresh, not kept from GivenRadicandProblem, so the number format must not
// change between the two calls. A problem in the list is not reported from here.
std::vector<exercises::Exercise> ExercisesOf(const Options& options) {
    const ExerciseRequest& r = options.exercises;
    if (!r.givenRadicands) return exercises::GenerateExercises(ExerciseOptionsOf(options));
    return exercises::ParseRadicandList(*r.givenRadicands, engine::FormatInForce().DecimalSymbol).exercises;
}

std::string ExerciseProblem(const Options& options) {
    const ExerciseRequest& r = options.exercises;
    if (!AsksForSheet(r)) {
        if (r.sheetPath || r.keyPath) return "--sheet and --key need --exercises or --radicands";
        if (r.title) return "--title requires --exercises or --radicands";
        if (r.showPairs) return "--show-pairs requires --exercises or --radicands";
        if (r.classListPath) return "--class-list requires --exercises";
        // Pairs and places hold a value even when not given, so they are compared with a fresh
        // request. Typing the default value therefore counts as not giving the option.
        const ExerciseRequest plain;
        if (r.pairs != plain.pairs) return "--pairs requires --exercises or --practice";
        if (r.radicandPlaces != plain.radicandPlaces) return "--radicand-places requires --exercises or --practice";
        return {};
    }
    if (!options.radicands.empty() || options.openPath || options.htmlPath || options.rtfPath || options.pdfPath ||
        options.worksheet || options.explanation)
        return "--exercises and --radicands cannot be combined with radicands, --open, --html, --rtf, --pdf, "
               "--worksheet or --explanation";
    if (r.classListPath && (r.givenRadicands || options.quiz.path || options.savePath))
        return "--class-list draws each pupil's exercises: it cannot be combined with --radicands, --quiz or --save";
    // A quiz can stand without PDF files, but naming one of them calls for the other: --quiz with
    // --sheet and no --key is refused.
    const bool quizAlone = options.quiz.path && !r.sheetPath && !r.keyPath;
    if (!quizAlone && (!r.sheetPath || !r.keyPath))
        return "--exercises and --radicands need --sheet FILE and --key FILE, or --quiz FILE";
    return rangeProblem(r, options.rootPlaces);
}

std::string ExercisePlacesProblem(const Options& options) {
    // Given radicands are not drawn, so there are no places to judge for them.
    if (!options.exercises.count || options.exercises.givenRadicands) return {};
    std::string problem = exercises::RadicandPlacesProblem(exercises::Reduced(ExerciseOptionsOf(options)));
    // The class list is read and its set drawn here just to learn of a problem. writeClassSet
    // calls ClassSetOf again and uses only the set, so a bad list has to be reported at this
    // point.
    if (problem.empty() && options.exercises.classListPath) problem = ClassSetOf(options).problem;
    // The messages are built in cp1252 and go back to UTF-8 when the user's arguments are in
    // UTF-8.
    return options.encoding == Encoding::Utf8 ? base::Utf8FromCp1252(problem) : problem;
}

// pairRange admits the wider range of the sheets, so the upper end is tested again against the
// practice limit.
std::string PracticeDifficultyProblem(const Options& options) {
    const ExerciseRequest& r = options.exercises;
    const auto pairs = pairRange(r.pairs);
    if (!pairs || pairs->high > teaching::MaxPracticePairs)
        return "--pairs with --practice takes A-B or A, digit pairs from 1 to 6, A not above B";
    if (r.radicandPlaces < 0 || r.radicandPlaces > teaching::MaxPracticeDecimals)
        return "--radicand-places with --practice takes 0 to 3";
    return {};
}

std::optional<teaching::PracticeDifficulty> PracticeDifficultyOf(const Options& options) {
    const ExerciseRequest& r = options.exercises;
    const ExerciseRequest plain;
    // With both values at their defaults there is no difficulty to impose, and the caller gets
    // nothing.
    if (r.pairs == plain.pairs && r.radicandPlaces == plain.radicandPlaces) return std::nullopt;
    const PairRange pairs = *pairRange(r.pairs);
    std::random_device device;
    const int span = pairs.high - pairs.low + 1;
    // Picks one number of pairs within the range: for "2-4" the span is 3, the remainder is 0, 1
    // or 2, and the result 2, 3 or 4. The span is at least 1 because pairRange refuses a low end
    // above the high one, so the modulo never divides by zero.
    return teaching::PracticeDifficulty{pairs.low + static_cast<int>(device() % static_cast<unsigned>(span)),
                                        r.radicandPlaces};
}

// Needs --class-list to be given. When the file cannot be read or its list is refused, the set
// stays as constructed and only the problem is filled in.
ClassSetRequest ClassSetOf(const Options& options) {
    const std::string& path = *options.exercises.classListPath;
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    const base::LimitedRead read = base::ReadFileBytesUpTo(path, MostClassListBytes);
    ClassSetRequest request;
    if (!read.bytes) {
        // The path is converted because the whole message is cp1252, whatever the encoding of the
        // arguments.
        const std::string name = options.encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(path) : path;
        request.problem =
            "--class-list: " + name + ": " +
            (read.tooLarge ? exercises::ClassListMessage({{}, exercises::ClassListProblem::TooMany, {}}, language)
                           : std::string("cannot be read"));
        return request;
    }
    const std::string text = options.encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(*read.bytes) : *read.bytes;
    const exercises::ClassList list = exercises::ParseClassList(text);
    if (list.problem != exercises::ClassListProblem::None) {
        request.problem = "--class-list: " + exercises::ClassListMessage(list, language);
        return request;
    }
    request.set = exercises::DrawClassSet(ExerciseOptionsOf(options), list.names);
    // An incomplete draw is returned together with its problem, so callers must look at the
    // problem before using the set.
    if (!request.set.complete) request.problem = exercises::TooFewSetsMessage(list.names.size(), language);
    return request;
}

// The pairs, the perfect squares and the seed are parsed again from their texts and dereferenced
// at once, which holds only for a request that ExerciseProblem accepts.
exercises::ExerciseOptions ExerciseOptionsOf(const Options& options) {
    const ExerciseRequest& r = options.exercises;
    const PairRange pairs = *pairRange(r.pairs);
    exercises::ExerciseOptions o;
    // With --radicands alone the count is 1, but ExercisesOf then takes its exercises from the
    // list and not from this number.
    o.count = r.count ? *r.count : 1;
    o.givenRadicands = r.givenRadicands.has_value();
    o.showPairs = r.showPairs;
    o.minPairs = pairs.low;
    o.maxPairs = pairs.high;
    o.radicandPlaces = r.radicandPlaces;
    o.perfect = *perfectSquares(r.perfect);
    o.seed = *wholeNumber(r.seed);
    o.layout = options.layout;
    o.rootPlaces = options.rootPlaces;
    // This title is the cp1252 one; RunExercises sets the UTF-8 title on the sheet separately.
    if (r.title) o.title = options.encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(*r.title) : *r.title;
    return o;
}

}  // namespace zelmora::cli
