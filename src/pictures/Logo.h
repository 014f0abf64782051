// The program's logo, a 133 x 40 picture drawn in code so that every build carries the same
// pixels without a picture file: the main window shows it, the HTML export writes it as the
// page's bitmap and the RTF export embeds it as a metafile. The drawing runs once, while the
// program is built; the program carries its pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace zelmora::pictures {

struct RgbPixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const RgbPixel&, const RgbPixel&) = default;
};
// Tightly packed, so the pixels can be handed to a picture class as 24-bit RGB rows.
static_assert(sizeof(RgbPixel) == 3);

// Pixels row by row from the top-left corner; pixels.size() == width * height.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<RgbPixel> pixels;

    const RgbPixel& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

inline constexpr int LogoWidth = 133;
inline constexpr int LogoHeight = 40;

// The logo: a rounded band shading from deep blue to teal, an amber radical sign whose bar
// runs over the word "Zelmora" in white. Built from the pixels drawn at build time.
const Picture& ZelmoraLogo();

// Draws the logo pixel by pixel (some millions of distance computations).
Picture DrawZelmoraLogo();

}  // namespace zelmora::pictures
