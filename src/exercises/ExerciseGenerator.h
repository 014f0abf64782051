// Exercise sheets: radicands drawn from a seed and a few choices of the teacher, so that the
// same seed and choices give the same radicands on every machine.
//
// The mapping from seed and options to radicands, exercise by exercise, all draws from one
// SeededDraw seeded with the seed:
//  1. pairs k: Between(minPairs, maxPairs).
//  2. perfect: none -> no, all -> yes, some -> Below(3) == 0 (one exercise in three, on average).
//  3. Every radicand keeps to 15 significant digits, so that a double holds it exactly and the
//     worksheet shows the digits drawn. An integer part of k pairs has 2k-1 or 2k digits
//     (1 to 99 for one pair); for k = 8 it is kept below 10^15.
//  4. A perfect square is r^2 with r = m / 10^q, q = radicandPlaces / 2 (rounded down), and
//     m = Between(low, high) with low = 10^(k-1+q) (1 when k = 1 and q = 0) and high the largest
//     m with m^2 < 10^(2k+2q) and m^2 < 10^15; while low > high, q is lowered by one.
//  5. Any other radicand is i + f / 10^d: i = Between(10^(2k-2), min(10^(2k), 10^15) - 1) with
//     10^0 read as 1, d = min(radicandPlaces, 15 - digits of i); for d > 0, f = 10 *
//     Below(10^(d-1)) + Between(1, 9), so the last decimal is never 0. A draw that happens to be
//     a perfect square is drawn again from step 5.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/WorksheetLayout.h"

namespace zelmora::exercises {

enum class PerfectSquares { None, Some, All };

inline constexpr int MaxExercises = 60;
inline constexpr int MaxPairs = 8;
inline constexpr int MaxRadicandPlaces = 3;
// A sheet's roots are worked with exact digits, to at most 100 places: a key of 60 exercises of
// eight pairs then takes seconds and about 100 MB, and grows with the square of the places.
inline constexpr int MaxRootPlaces = 100;

struct ExerciseOptions {
    int count = 10;    // 1..60
    int minPairs = 1;  // digit pairs of the integer part, 1..8
    int maxPairs = 2;
    int radicandPlaces = 0;  // decimal places of the radicand, 0..3
    PerfectSquares perfect = PerfectSquares::None;
    // Decimal places of the root, 0..MaxRootPlaces (0: the integer root and its remainder);
    // none keeps the number format's.
    std::optional<int> rootPlaces;
    std::string title;  // class, date: a free line at the head of both sheets (cp1252)
    std::uint64_t seed = 1;
    bool showPairs = false;       // the sheet writes each radicand in its digit pairs
    bool givenRadicands = false;  // the teacher gave the radicands: no seed to print

    // The key's worksheets in the layout the teacher works in.
    engine::WorksheetLayout layout = engine::WorksheetLayout::Zelmora;
};

// Every field brought into its range (a reversed pair range is swapped).
ExerciseOptions Reduced(ExerciseOptions options);

struct Exercise {
    int number = 0;      // 1, 2, ...
    std::string digits;  // the radicand as plain digits with "." before any decimals
    double value = 0.0;
    bool perfect = false;
};

// The exercises of the (reduced) options, numbered from 1.
std::vector<Exercise> GenerateExercises(const ExerciseOptions& options);

// Whether scaled / 10^places is the square of a decimal.
bool IsPerfectSquare(std::uint64_t scaled, int places);

// The radicands alone, one a line followed by CR LF: what the same seed must reproduce.
std::string RadicandListing(const std::vector<Exercise>& exercises);

}  // namespace zelmora::exercises
