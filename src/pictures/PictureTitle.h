// The title a picture file carries, for the programs that list or search pictures: the
// program's name and the worksheet's last line, which states the root (the result, or the
// school layouts' identity).
#pragma once

#include <string>

#include "base/TextLines.h"

namespace zelmora::pictures {

// cp1252, no line break.
std::string PictureTitle(const base::Lines& worksheet);

}  // namespace zelmora::pictures
