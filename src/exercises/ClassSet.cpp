/*
 * Draws a different set of exercises for each name of a class list, then derives the sheets and
 * the marking table from that one result. ParseClassList checks the names, DrawClassSet gives each
 * pupil a seed and exercises, ClassSheets builds a sheet from each, and MarkingTable pairs pupils
 * and sheets by index. The order of names therefore has to stay the same throughout.
 */
#include "exercises/ClassSet.h"

#include <set>

#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "exercises/SeededDraw.h"

namespace zelmora::exercises {
namespace {

constexpr std::uint64_t SeedBound = 10'000'000'000'000'000'000ULL;  // 19 digits, as the dialog takes them
constexpr int MostRedraws = 1000;

// A line of blanks alone gives an empty text, which the parser skips.
std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Exercise digits are stored with '.' as decimal symbol whatever the format in force, so they are
// read with a fixed format.
engine::ExactNumber digitsOf(const Exercise& exercise) {
    engine::NumberFormat plain;
    plain.DecimalSymbol = '.';
    plain.GroupingSymbol = ',';
    return engine::ReadExactNumber(exercise.digits, plain);
}

}  // namespace

ClassList ParseClassList(std::string_view text) {
    ClassList list;
    for (const std::string& line : base::SplitLines(std::string(text))) {
        std::string name = trimmed(line);
        if (name.empty()) continue;
        // Checked after trimming, so outer blanks do not count. The first name that is too long
        // ends the parse, even if the list also has too many names.
        if (name.size() > MaxNameLength) {
            list.problem = ClassListProblem::NameTooLong;
            list.culprit = std::move(name);
            list.names.clear();
            return list;
        }
        list.names.push_back(std::move(name));
    }
    if (list.names.empty()) list.problem = ClassListProblem::Empty;
    if (list.names.size() > static_cast<std::size_t>(MaxPupils)) {
        list.problem = ClassListProblem::TooMany;
        // A refused list holds no names, so a caller cannot go on with part of it.
        list.names.clear();
    }
    return list;
}

ClassSet DrawClassSet(const ExerciseOptions& requested, const std::vector<std::string>& names) {
    ExerciseOptions options = Reduced(requested);
    options.givenRadicands = false;
    // A pupil's seed depends on the place in the list, not on the name: renaming a pupil keeps the
    // exercises, while inserting one can change those of the pupils after.
    SeededDraw draw(options.seed);
    std::set<std::string> drawn;
    ClassSet set;
    for (const std::string& name : names) {
        bool found = false;
        // Runs up to 1001 times: the first draw and 1000 redraws.
        for (int attempt = 0; attempt <= MostRedraws && !found; ++attempt) {
            options.seed = draw.Below(SeedBound);
            std::vector<Exercise> exercises = GenerateExercises(options);
            // insert reports false when an earlier pupil already has this listing. The seed is
            // spent all the same, and the next attempt takes the following one.
            found = drawn.insert(RadicandListing(exercises)).second;
            if (found) set.pupils.push_back({name, options.seed, std::move(exercises)});
        }
        if (!found) {
            set.complete = false;
            return set;
        }
    }
    return set;
}

std::string PupilTitle(const std::string& title, const std::string& name) {
    return title.empty() ? name : title + ": " + name;
}

std::vector<ExerciseSheet> ClassSheets(const ExerciseOptions& options, const ClassSet& set) {
    std::vector<ExerciseSheet> sheets;
    for (const PupilSet& pupil : set.pupils) {
        ExerciseOptions own = options;
        own.seed = pupil.seed;
        own.givenRadicands = false;
        own.title = PupilTitle(options.title, pupil.name);
        sheets.push_back(BuildExerciseSheet(own, pupil.exercises));
    }
    return sheets;
}

std::vector<MarkingRow> MarkingTable(const ClassSet& set, const std::vector<ExerciseSheet>& sheets) {
    const engine::NumberFormat format = engine::FormatInForce();
    std::vector<MarkingRow> rows;
    for (std::size_t p = 0; p < set.pupils.size() && p < sheets.size(); ++p) {
        for (const Exercise& exercise : set.pupils[p].exercises) {
            // Worked to the places of the pupil's own sheet, not those of the format in force.
            const engine::ExactCalculation c = engine::CalculateExact(digitsOf(exercise), sheets[p].rootPlaces, format);
            // The remainder comes as bare digits with two decimals per pair: 3 worked to one pair
            // has the root 1.7 and the remainder digits 11, which stand for 0.11.
            const int places = 2 * c.decimalPairs;
            MarkingRow row;
            row.pupil = set.pupils[p].name;
            row.exercise = exercise.number;
            row.radicand = PlainRadicand(exercise);
            row.root = engine::ExactRootText(c, format);
            row.remainder = c.finalRemainder == "0" ? std::string("0")
                                                    : engine::WriteScaledNumber(c.finalRemainder, places, format);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace zelmora::exercises
