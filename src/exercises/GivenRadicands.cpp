/*
 * Turns the teacher's text into numbered exercises of the same form as the drawn ones.
 * ParseRadicandList splits the text with entriesOf, has digitsOf check and normalise each entry,
 * and passes the digits to exerciseOf, which adds the value and the square test. The first bad
 * entry ends the work. Entries are views into the caller's text until digitsOf or the culprit
 * copies them.
 */
#include "exercises/GivenRadicands.h"

#include "base/FloatText.h"
#include "engine/ExactCalculation.h"

namespace zelmora::exercises {
namespace {

constexpr std::size_t MostIntegerDigits = 15;  // below 10^15, as the draw keeps them

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ';' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> entriesOf(std::string_view text) {
    std::vector<std::string_view> entries;
    std::size_t start = 0;
    // Runs one step past the end so that the last entry needs no separator. "4;;9" followed by CR
    // LF gives 4 and 9, as the empty stretches are dropped.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i])) continue;
        if (const auto entry = trimmed(text.substr(start, i - start)); !entry.empty()) entries.push_back(entry);
        start = i + 1;
    }
    return entries;
}

// The entry as the generator writes its radicands ("123.45"), or the problem with it.
RadicandListProblem digitsOf(std::string_view entry, char decimalSymbol, std::string& digits) {
    const auto symbol = entry.find(decimalSymbol);
    std::string_view integer = entry.substr(0, symbol);
    const std::string_view fraction = symbol == std::string_view::npos ? std::string_view() : entry.substr(symbol + 1);
    for (std::string_view part : {integer, fraction})
        for (char c : part)
            if (!isDigit(c)) return RadicandListProblem::NotANumber;
    // Catches a decimal symbol alone. A second symbol has already failed above, because it falls
    // into the fraction, where only digits pass.
    if (integer.empty() && fraction.empty()) return RadicandListProblem::NotANumber;
    while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
    // ",5" becomes "0.5". The view may point to the literal, which lives as long as the program.
    if (integer.empty()) integer = "0";
    if (fraction.size() > static_cast<std::size_t>(MaxGivenPlaces)) return RadicandListProblem::TooManyPlaces;
    // Counted after the leading zeros are gone, so zeros in front never make an entry too large.
    if (integer.size() > MostIntegerDigits) return RadicandListProblem::TooLarge;
    digits = std::string(integer);
    if (!fraction.empty()) digits += "." + std::string(fraction);
    return RadicandListProblem::None;
}

// Worked exactly, as the key works it: beyond 15 digits a double would not hold the radicand.
bool isSquare(const std::string& digits) {
    engine::NumberFormat plain;
    plain.DecimalSymbol = '.';
    plain.GroupingSymbol = ',';
    const engine::ExactNumber radicand = engine::ReadExactNumber(digits, plain);
    if (radicand.fraction.size() % 2 == 1) return false;  // an odd number of decimals is no square of a decimal
    // The root of a square has half as many decimals: 2.25 is worked to one pair, giving 1.5 and
    // no remainder.
    const int pairs = static_cast<int>(radicand.fraction.size() / 2);
    return engine::CalculateExact(radicand, pairs, plain).finalRemainder == "0";
}

Exercise exerciseOf(std::string digits, int number) {
    Exercise exercise;
    exercise.number = number;
    exercise.digits = std::move(digits);
    exercise.value = base::ReadDecimal(exercise.digits).value;
    exercise.perfect = isSquare(exercise.digits);
    return exercise;
}

}  // namespace

RadicandList ParseRadicandList(std::string_view text, char decimalSymbol) {
    RadicandList list;
    const std::vector<std::string_view> entries = entriesOf(text);
    if (entries.empty()) {
        list.problem = RadicandListProblem::Empty;
        return list;
    }
    // Tested before any entry is read, so an overlong list is reported as such even if it also
    // holds bad entries.
    if (entries.size() > static_cast<std::size_t>(MaxExercises)) {
        list.problem = RadicandListProblem::TooMany;
        return list;
    }
    for (const std::string_view entry : entries) {
        std::string digits;
        list.problem = digitsOf(entry, decimalSymbol, digits);
        if (list.problem != RadicandListProblem::None) {
            list.culprit = std::string(entry);
            // A refused list gives no exercises at all, not even those accepted before the bad
            // entry.
            list.exercises.clear();
            return list;
        }
        list.exercises.push_back(exerciseOf(std::move(digits), static_cast<int>(list.exercises.size()) + 1));
    }
    return list;
}

}  // namespace zelmora::exercises
