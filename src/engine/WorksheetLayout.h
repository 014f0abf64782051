// The layouts a worksheet can take: the program's own, the box of Spain, Latin America,
// Portugal, Brazil, Italy and France, and the division form of India, the United Kingdom and
// the United States.
#pragma once

#include <optional>
#include <string_view>

namespace zelmora::engine {

enum class WorksheetLayout { Zelmora, Box, Division };

// "zelmora", "box", "division": the names the tool and the settings file use.
std::string_view LayoutName(WorksheetLayout layout);
std::optional<WorksheetLayout> LayoutNamed(std::string_view name);

}  // namespace zelmora::engine
