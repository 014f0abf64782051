// The pages' bridge from the program's cp1252 texts to the QString that Qt paints.
#pragma once

#include <QString>
#include <string_view>

namespace zelmora::pages {

QString PageString(std::string_view cp1252);

}  // namespace zelmora::pages
