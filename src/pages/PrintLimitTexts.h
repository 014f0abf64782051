// What a printed page says in place of lines too wide to read on the paper, in the language in
// force, as cp1252 bytes.
#pragma once

#include <string>

namespace zelmora::pages {

// "This worksheet is 2,004 columns wide; the page holds 86 at a readable size. ..."
std::string TooWideToPrint(int columns, int most);

}  // namespace zelmora::pages
