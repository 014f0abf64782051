/*
 * Builds a picture's title from the program name and the last worksheet line that is not blank,
 * trimmed of spaces.
 */
#include "pictures/PictureTitle.h"

#include <algorithm>

namespace zelmora::pictures {
namespace {

const std::string ProgramName = "Zelmora - Square Root";

bool blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::string PictureTitle(const base::Lines& worksheet) {
    const auto last = std::find_if_not(worksheet.rbegin(), worksheet.rend(), blank);
    // An empty or wholly blank worksheet gets the name alone.
    if (last == worksheet.rend()) return ProgramName;
    const std::size_t start = last->find_first_not_of(' ');
    // "  = 12 " has start 2 and its last character at 5, so 4 characters remain: "= 12".
    return ProgramName + ": " + last->substr(start, last->find_last_not_of(' ') + 1 - start);
}

}  // namespace zelmora::pictures
