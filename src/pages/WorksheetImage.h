// A calculation's worksheet drawn as a bitmap for slides: the same grid of fixed-pitch cells as
// the SVG picture, white, dark or transparent behind it, for the PNG file and the clipboard.
#pragma once

#include <QImage>

#include <string>

#include "base/TextLines.h"
#include "pictures/WorksheetPicture.h"

namespace zelmora::pages {

// The largest bitmap drawn: a longer worksheet is drawn at a smaller scale.
inline constexpr int MaxImageSide = 16384;
inline constexpr double MaxImagePixels = 64.0 * 1024 * 1024;

// Lines are cp1252.
QImage WorksheetImage(const base::Lines& lines, const pictures::PictureOptions& options);

// Replaces the file only when complete. A picture that holds no colour is written as grey
// levels, a third of the size; title (cp1252) is the file's Title. Throws base::FileError.
void WritePng(const std::string& path, const QImage& image, const std::string& title);

}  // namespace zelmora::pages
