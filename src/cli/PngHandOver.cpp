// The PNG side of the tool as zelmora-sqrt-cli has it: a command that asks for a PNG is handed
// over to the sibling with Qt before it runs (HandOverPdfCommand).
#include <stdexcept>

#include "cli/PictureOption.h"

namespace zelmora::cli {

void WritePicturePng(const std::string&, const base::Lines&, const pictures::PictureOptions&) {
    throw std::logic_error("a PNG command reached the tool without Qt");
}

}  // namespace zelmora::cli
