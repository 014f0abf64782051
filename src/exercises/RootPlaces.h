// The root's decimal places of an exercise sheet: the sheet's own places, or those of the number
// format in force, and the format with the sheet's places for as long as worksheets are written.
#pragma once

#include <optional>
#include <string>

#include "exercises/ExerciseGenerator.h"

namespace zelmora::exercises {

// The places the sheet's roots are extracted to: the options' own, else the number format's.
int SheetRootPlaces(const ExerciseOptions& options);

// Puts places the number format can hold (1..7) into line 1 of ConfigLines and restores the line
// on leaving; other places, and none, leave the format in force as it is.
class ScopedRootPlaces {
public:
    explicit ScopedRootPlaces(std::optional<int> rootPlaces);
    ~ScopedRootPlaces();
    ScopedRootPlaces(const ScopedRootPlaces&) = delete;
    ScopedRootPlaces& operator=(const ScopedRootPlaces&) = delete;

private:
    std::string savedLine_;
    bool changed_ = false;
};

}  // namespace zelmora::exercises
