/*
 * Works out the questions of a quiz from an exercise set. BuildQuiz first puts the sheet's root
 * places into the number format, then gathers what the questions share in a QuizSetting and has
 * questionOf fill them in one at a time. The answers come from RootAtPlaces, which cuts, and
 * RoundedRootAtPlaces, which extracts one digit more and rounds the digit text. Numbers to be
 * marked keep a point, while those shown to the pupil take the platform's symbol.
 */
#include "exercises/QuizQuestions.h"

#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"
#include "engine/ExactWorksheet.h"
#include "engine/WorksheetOptions.h"
#include "exercises/ExerciseDocument.h"
#include "exercises/RootPlaces.h"
#include "i18n/Catalogue.h"
#include "i18n/QuizTexts.h"

namespace zelmora::exercises {
namespace {

// "007" gives "7"; a text of zeros alone, or an empty one, gives "0", so a blank or an integer
// part is not left without a digit.
std::string withoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Control characters have no place in a quiz file (XML refuses most of them).
std::string printable(std::string text) {
    // Without the cast the accented letters of cp1252, negative where char is signed, would count
    // as control characters and be blanked.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

std::string categoryOf(const ExerciseOptions& options, const i18n::QuizTexts& texts) {
    std::string title = options.title.empty() ? texts.CategoryWithoutTitle : printable(options.title);
    // The teacher's own radicands come from no seed, as their sheet says.
    if (options.givenRadicands) return title;
    // The seed keeps sets of the same title but different seeds in categories of their own.
    return title + " (" + texts.CategorySeed + " " + std::to_string(options.seed) + ")";
}

std::string nameOf(const ExerciseOptions& options, const Exercise& exercise, const i18n::QuizTexts& texts) {
    const std::string head = options.title.empty() ? texts.QuestionName : printable(options.title);
    return head + " " + std::to_string(exercise.number);
}

// The digits of a point-written number, the last one up by one, carrying: "26.39" -> "26.40".
std::string oneUnitUp(std::string number) {
    // Runs from the last digit leftwards, turning nines to zeros until a digit can take the carry.
    // If none can, a 1 goes in front: "9.99" becomes "0.00" and then "10.00".
    for (auto c = number.rbegin(); c != number.rend(); ++c) {
        if (*c == '.') continue;
        if (*c != '9') {
            ++*c;
            return number;
        }
        *c = '0';
    }
    return "1" + number;
}

std::string withSymbol(std::string number, char symbol) {
    for (char& c : number)
        if (c == '.') c = symbol;
    return number;
}

std::vector<QuizStep> stepsOf(const engine::Extraction& x, char symbol) {
    // The first pair has its own fields in the extraction, and its product is the digit's square:
    // pair 6 gives digit 2, product 4 and remainder 2.
    const int first = x.firstDigit;
    std::vector<QuizStep> steps{
        {x.firstPair, std::to_string(first), std::to_string(first * first), std::to_string(x.firstRemainder)}};
    bool decimalSeen = false;
    for (const engine::ExtractionStep& s : x.steps) {
        // The pair brought down is the last two characters of stepText, which must hold at least
        // two. Only the first decimal pair gets the symbol: 693.70 gives "6", "93" and ",70".
        std::string pair(s.stepText.substr(s.stepText.size() - 2));
        if (s.decimal && !decimalSeen) pair = std::string(1, symbol) + pair;
        decimalSeen = decimalSeen || s.decimal;
        steps.push_back({pair, std::to_string(s.digit), withoutLeadingZeros(std::string(s.product)),
                         withoutLeadingZeros(std::string(s.remainder))});
    }
    return steps;
}

std::optional<QuizAnswer> roundedAnswer(const std::string& typed, const std::string& cut, int places,
                                        const i18n::QuizTexts& texts, char symbol) {
    const std::string rounded = RoundedRootAtPlaces(typed, places);
    // When rounding leaves the cut root as it is, a second answer would merely repeat the first.
    // For 693.7 at two places 26.33 and 26.34 differ, so there is one.
    if (rounded == cut) return std::nullopt;
    return QuizAnswer{rounded, HalfUnitInLastPlace(places),
                      texts.RoundedFeedbackHead + withSymbol(cut, symbol) + texts.RoundedFeedbackTail};
}

}  // namespace

char PlatformDecimalSymbol(i18n::Language language) { return language == i18n::Language::English ? '.' : ','; }

std::string RootAtPlaces(const std::string& typedRadicand, int places) {
    const engine::NumberFormat format = engine::FormatInForce();
    const engine::ExactNumber radicand = engine::ReadExactNumber(typedRadicand, format);
    const engine::ExactCalculation c = engine::CalculateExact(radicand, places, format);
    const std::string& root = c.extraction.rootText;
    // The engine writes the root with the symbol of the format in force, while the answer is put
    // together with a point. Without a symbol the whole text is the integer part.
    const auto symbol = root.find(format.DecimalSymbol);
    std::string answer = withoutLeadingZeros(root.substr(0, symbol));
    if (places <= 0) return answer;
    std::string decimals = symbol == std::string::npos ? std::string() : root.substr(symbol + 1);
    // A perfect square ends the extraction early: its missing places are zeros.
    decimals.resize(static_cast<std::size_t>(places), '0');
    return answer + "." + decimals;
}

std::string RoundedRootAtPlaces(const std::string& typedRadicand, int places) {
    // The digits are cut, so one further digit decides a half-up rounding. For 693.7 at two places
    // "26.338" gives next = 8 and "26.33", which goes up to "26.34". At 0 places "26.3" also loses
    // its point.
    std::string longer = RootAtPlaces(typedRadicand, places + 1);
    const char next = longer.back();
    longer.pop_back();
    if (places <= 0) longer.pop_back();  // the point
    return next >= '5' ? oneUnitUp(longer) : longer;
}

std::string HalfUnitInLastPlace(int places) {
    if (places <= 0) return "0.5";
    // For two places this is "0." + "00" + "5", that is 0.005.
    return "0." + std::string(static_cast<std::size_t>(places), '0') + "5";
}

namespace {

// What every question of a quiz is written with.
struct QuizSetting {
    // Options and choices are references, so a setting must not outlive the arguments of
    // BuildQuiz.
    const ExerciseOptions& options;
    const QuizChoices& choices;
    engine::NumberFormat format;
    i18n::QuizTexts texts;
    char platformSymbol;
    int places;
};

QuizQuestion questionOf(const Exercise& exercise, const QuizSetting& s) {
    // The typed form is what the engine reads under the number format; the shown form has the
    // platform's symbol, which may differ from the format's.
    const std::string typed = TypedRadicand(exercise);
    const std::string shown = withSymbol(exercise.digits, s.platformSymbol);
    const engine::ExactCalculation c =
        engine::CalculateExact(engine::ReadExactNumber(typed, s.format), s.places, s.format);
    engine::WorksheetOptions layout;
    layout.layout = s.options.layout;
    QuizQuestion q;
    q.name = nameOf(s.options, exercise, s.texts);
    q.text = i18n::QuizQuestionText(s.texts, shown, s.places, s.choices.roundedEarns);
    q.answer = RootAtPlaces(typed, s.places);
    q.tolerance = HalfUnitInLastPlace(s.places);
    // The worksheet has to be set before ClozeWorksheet looks for the blanks in it, as the answer
    // has to be before roundedAnswer compares with it.
    q.worksheet = base::SplitLines(engine::ExactWorksheet(c, layout));
    if (s.choices.roundedEarns) q.rounded = roundedAnswer(typed, q.answer, s.places, s.texts, s.platformSymbol);
    q.clozeText = i18n::QuizClozeText(s.texts, shown, s.places);
    q.steps = stepsOf(c.extraction, s.platformSymbol);
    q.clozeSheet = ClozeWorksheet(q.worksheet, c.extraction, s.options.layout);
    return q;
}

}  // namespace

Quiz BuildQuiz(const ExerciseOptions& options, const std::vector<Exercise>& exercises, const QuizChoices& choices) {
    // Must stand before FormatInForce is read, or the format would carry the old places. It lasts
    // until the return, since RootAtPlaces reads the format in force again for each question.
    const ScopedRootPlaces scoped(options.rootPlaces);
    const engine::NumberFormat format = engine::FormatInForce();
    const QuizSetting setting{options,
                              choices,
                              format,
                              i18n::QuizTextsInForce(),
                              PlatformDecimalSymbol(i18n::LanguageOfTextsInForce()),
                              SheetRootPlaces(options)};
    const i18n::QuizTexts& texts = setting.texts;
    Quiz quiz;
    quiz.category = categoryOf(options, texts);
    quiz.rootPlaces = setting.places;
    quiz.stepHeads = {texts.ClozePair, texts.ClozeDigit, texts.ClozeProduct, texts.ClozeRemainder};
    for (const Exercise& exercise : exercises) quiz.questions.push_back(questionOf(exercise, setting));
    return quiz;
}

}  // namespace zelmora::exercises
