// An argument as an error message quotes it: what a user typed may be long or hold terminal
// escape sequences, and neither should reach the terminal as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelmora::cli {

inline constexpr std::size_t ShownArgumentLength = 40;

// At most ShownArgumentLength characters, then "..."; control characters, and bytes that are no
// UTF-8 character, written as \xHH.
std::string ShownArgument(std::string_view argument);

}  // namespace zelmora::cli
