// A class set: one sheet per pupil of a class list, each pupil's exercises drawn from a seed of
// their own (itself drawn from the class's seed, so the same list and seed give the same set),
// every set of the same difficulty and no two alike, and one marking table for the teacher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/ExerciseGenerator.h"
#include "exercises/ExerciseSheet.h"

namespace zelmora::exercises {

inline constexpr int MaxPupils = 60;
inline constexpr std::size_t MaxNameLength = 60;

enum class ClassListProblem { None, Empty, TooMany, NameTooLong };

struct ClassList {
    std::vector<std::string> names;  // cp1252, in the order given
    ClassListProblem problem = ClassListProblem::None;
    std::string culprit;  // the name refused
};

// One name a line (CR LF, CR or LF); blanks around a name and empty lines are left out.
ClassList ParseClassList(std::string_view text);

struct PupilSet {
    std::string name;
    std::uint64_t seed = 0;  // the pupil's own: a sheet made with it alone is the same sheet
    std::vector<Exercise> exercises;
};

struct ClassSet {
    std::vector<PupilSet> pupils;
    // False when the choices cannot give every pupil a set of their own (one small exercise for
    // many pupils): the pupils then hold only those drawn before.
    bool complete = true;
};

// The seeds are drawn one after the other from SeededDraw(options.seed), each below 10^19; a
// seed whose set repeats an earlier pupil's is passed over, at most 1,000 times a pupil.
ClassSet DrawClassSet(const ExerciseOptions& options, const std::vector<std::string>& names);

// Each pupil's sheet: the options with the pupil's seed, the title line naming the pupil.
std::vector<ExerciseSheet> ClassSheets(const ExerciseOptions& options, const ClassSet& set);

struct MarkingRow {
    std::string pupil;
    int exercise = 0;
    std::string radicand, root, remainder;  // in the number format in force, cp1252
};

// Every pupil's every exercise with the root and remainder of its key, in the number format in
// force: the proof line "radicand = root² + remainder" of the key, in a row.
std::vector<MarkingRow> MarkingTable(const ClassSet& set, const std::vector<ExerciseSheet>& sheets);

// The title line of a pupil's sheet: "Class 7b: Ana" or the name alone (cp1252).
std::string PupilTitle(const std::string& title, const std::string& name);

}  // namespace zelmora::exercises
