/*
 * Settles the places of a sheet's roots and lends them to the shared configuration's first line
 * while a ScopedRootPlaces lives.
 */
#include "exercises/RootPlaces.h"

#include <algorithm>

#include "engine/ConfigLines.h"
#include "engine/NumberFormat.h"

namespace zelmora::exercises {

int SheetRootPlaces(const ExerciseOptions& options) {
    if (options.rootPlaces) return std::clamp(*options.rootPlaces, 0, MaxRootPlaces);
    return engine::FormatInForce().DecimalPlaces;
}

ScopedRootPlaces::ScopedRootPlaces(std::optional<int> rootPlaces) {
    if (!rootPlaces || *rootPlaces < 1 || *rootPlaces > 7) return;
    base::Lines& lines = engine::ConfigLines();
    if (lines.empty()) lines.emplace_back(engine::DefaultNumberFormatCode);
    savedLine_ = lines.front();
    std::string code = savedLine_;
    // A code too short to decode stands for the default format; give it its full six characters.
    if (code.size() < 6) code = std::string(engine::DefaultNumberFormatCode);
    // The second character of the code holds the places as one digit, hence the range tested
    // above.
    code[1] = static_cast<char>('0' + *rootPlaces);
    lines.front() = code;
    changed_ = true;
}

ScopedRootPlaces::~ScopedRootPlaces() {
    // The line is put back only if it was changed and the list still has a first line.
    if (changed_ && !engine::ConfigLines().empty()) engine::ConfigLines().front() = savedLine_;
}

}  // namespace zelmora::exercises
