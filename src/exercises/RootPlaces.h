// The root's decimal places of an exercise sheet: the number format in force with another
// number of places, for as long as the sheet's worksheets are written.
#pragma once

#include <string>

namespace zelmora::exercises {

// Puts the places (1..7) into line 1 of ConfigLines and restores the line on leaving;
// 0 leaves the format in force as it is.
class ScopedRootPlaces {
public:
    explicit ScopedRootPlaces(int rootPlaces);
    ~ScopedRootPlaces();
    ScopedRootPlaces(const ScopedRootPlaces&) = delete;
    ScopedRootPlaces& operator=(const ScopedRootPlaces&) = delete;

private:
    std::string savedLine_;
    bool changed_ = false;
};

}  // namespace zelmora::exercises
