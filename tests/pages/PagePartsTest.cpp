#include "pages/PageParts.h"

#include <gtest/gtest.h>

#include "pictures/Logo.h"

namespace zelmora::pages {
namespace {

// The page's logo is the document's logo pixel for pixel, colours in their own channels.
TEST(MakerLogoImage, HoldsEveryPixelOfTheLogo) {
    const pictures::Picture& logo = pictures::ZelmoraLogo();
    const QImage image = MakerLogoImage();
    ASSERT_EQ(image.size(), QSize(logo.width, logo.height));
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
            const pictures::RgbPixel& pixel = logo.at(x, y);
            ASSERT_EQ(image.pixel(x, y), qRgb(pixel.red, pixel.green, pixel.blue)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace zelmora::pages
