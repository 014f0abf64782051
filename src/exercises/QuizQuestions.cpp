#include "exercises/QuizQuestions.h"

#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"
#include "engine/ExactWorksheet.h"
#include "exercises/ExerciseDocument.h"
#include "exercises/RootPlaces.h"
#include "i18n/QuizTexts.h"

namespace zelmora::exercises {
namespace {

std::string withoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Control characters have no place in a quiz file (XML refuses most of them).
std::string printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

std::string categoryOf(const ExerciseOptions& options, const i18n::QuizTexts& texts) {
    const std::string title = options.title.empty() ? texts.CategoryWithoutTitle : printable(options.title);
    return title + " (" + texts.CategorySeed + " " + std::to_string(options.seed) + ")";
}

std::string nameOf(const ExerciseOptions& options, const Exercise& exercise, const i18n::QuizTexts& texts) {
    const std::string head = options.title.empty() ? texts.QuestionName : printable(options.title);
    return head + " " + std::to_string(exercise.number);
}

}  // namespace

std::string RootAtPlaces(const std::string& typedRadicand, int places) {
    const engine::NumberFormat format = engine::FormatInForce();
    const engine::ExactNumber radicand = engine::ReadExactNumber(typedRadicand, format);
    const engine::ExactCalculation c = engine::CalculateExact(radicand, places, format);
    const std::string& root = c.extraction.rootText;
    const auto symbol = root.find(format.DecimalSymbol);
    std::string answer = withoutLeadingZeros(root.substr(0, symbol));
    if (places <= 0) return answer;
    std::string decimals = symbol == std::string::npos ? std::string() : root.substr(symbol + 1);
    // A perfect square ends the extraction early: its missing places are zeros.
    decimals.resize(static_cast<std::size_t>(places), '0');
    return answer + "." + decimals;
}

std::string HalfUnitInLastPlace(int places) {
    if (places <= 0) return "0.5";
    return "0." + std::string(static_cast<std::size_t>(places), '0') + "5";
}

Quiz BuildQuiz(const ExerciseOptions& options, const std::vector<Exercise>& exercises) {
    const ScopedRootPlaces scoped(options.rootPlaces);
    const engine::NumberFormat format = engine::FormatInForce();
    const i18n::QuizTexts texts = i18n::QuizTextsInForce();
    Quiz quiz;
    quiz.category = categoryOf(options, texts);
    quiz.rootPlaces = SheetRootPlaces(options);
    for (const Exercise& exercise : exercises) {
        const std::string typed = TypedRadicand(exercise);
        const std::string shown = engine::WriteExactNumber(engine::ReadExactNumber(typed, format), format);
        QuizQuestion q;
        q.name = nameOf(options, exercise, texts);
        q.text = i18n::QuizQuestionText(texts, shown, quiz.rootPlaces, format.DecimalSymbol);
        q.answer = RootAtPlaces(typed, quiz.rootPlaces);
        q.tolerance = HalfUnitInLastPlace(quiz.rootPlaces);
        q.worksheet = base::SplitLines(engine::ExactWorksheet(typed, quiz.rootPlaces));
        quiz.questions.push_back(std::move(q));
    }
    return quiz;
}

}  // namespace zelmora::exercises
