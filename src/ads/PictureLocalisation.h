// An online page is shown from a local file, so its pictures must be local too: each picture
// address in the page is downloaded into Publ/TMP and the page is rewritten to name the copy.
#pragma once

#include <string>

#include "ads/Downloads.h"

namespace zelmora::ads {

inline constexpr const char* kFallbackPicture = "Publ/TMP/ErroOpenImagePubl.png";

// "Publ/TMP/Buffer(3)Img(-2).JPG": picture k of page b, keeping the extension as written.
std::string LocalPictureName(int page, int pictureNumber, const std::string& extension);

// The text from the leftmost "." among the last five characters of the address; empty when
// there is none.
std::string PictureExtension(const std::string& address);

// One of ".bmp", ".jpg", ".jpeg", ".png", ".xpm", in any case.
bool IsSupportedPictureExtension(const std::string& extension);

// A page asks for at most this many pictures; any further one shows the fallback picture, so
// a broken page cannot keep the window blocked with downloads.
inline constexpr int kMaxPicturesPerPage = 50;

// Rewrites the first double-quoted address after "src" behind every "img" (any case), from
// the end of the page towards its start, with pictures numbered from -2. A picture that
// cannot be downloaded or written, or whose extension is not supported, becomes the fallback
// picture. Downloaded pictures are registered as temporary files.
std::string Alterar_HtmlOnLine_HtmlOffLine(const std::string& text, int page, Downloads downloads);

}  // namespace zelmora::ads
