/*
 * Unpacks the embedded bytes into a Picture on the first call and hands out that one object from
 * then on.
 */
#include "pictures/Logo.h"

#include "LogoPixels.inc"

namespace zelmora::pictures {

const Picture& ZelmoraLogo() {
    static const Picture logo = [] {
        Picture picture{LogoWidth, LogoHeight, {}};
        picture.pixels.reserve(static_cast<std::size_t>(LogoWidth) * static_cast<std::size_t>(LogoHeight));
        // Three bytes make a pixel; Picture's size rule needs 133 * 40 * 3 = 15960 of them.
        for (std::size_t i = 0; i + 2 < sizeof LogoPixelBytes; i += 3)
            picture.pixels.push_back({LogoPixelBytes[i], LogoPixelBytes[i + 1], LogoPixelBytes[i + 2]});
        return picture;
    }();
    return logo;
}

}  // namespace zelmora::pictures
