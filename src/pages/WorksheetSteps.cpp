/*
 * Cuts a worksheet into groups of lines at its separators; the groups joined in order give back
 * the input, and an empty worksheet gives no group.
 */
#include "pages/WorksheetSteps.h"

namespace zelmora::pages {

bool IsStepSeparator(std::string_view line) {
    const auto bar = line.find('|');
    // Dashes are needed on both sides of the bar, so "|---" and "---|" fail.
    if (bar == 0 || bar == std::string_view::npos || bar + 1 == line.size()) return false;
    return line.find_first_not_of('-') == bar && line.find_first_not_of('-', bar + 1) == std::string_view::npos;
}

std::vector<base::Lines> StepGroups(const base::Lines& lines) {
    std::vector<base::Lines> groups;
    for (const std::string& line : lines) {
        if (groups.empty() || IsStepSeparator(line)) groups.emplace_back();
        groups.back().push_back(line);
    }
    return groups;
}

}  // namespace zelmora::pages
