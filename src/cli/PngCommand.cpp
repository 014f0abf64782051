// The PNG side of the tool, built into zelmora-sqrt-cli-pdf only.
#include "cli/HelperApplication.h"
#include "cli/PictureOption.h"
#include "pages/WorksheetImage.h"
#include "pictures/PictureTitle.h"

namespace zelmora::cli {

void WritePicturePng(const std::string& path, const base::Lines& worksheet, const pictures::PictureOptions& options) {
    WithHelperApplication(HelperPlatform::DisplayWhenThere, [&] {
        pages::WritePng(path, pages::WorksheetImage(worksheet, options), pictures::PictureTitle(worksheet));
    });
}

}  // namespace zelmora::cli
