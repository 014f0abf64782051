// Pictures in the two Windows formats the exports need: a bitmap file (.bmp) beside the HTML
// page, and a metafile that draws the bitmap, which the RTF export embeds as hexadecimal text.
// Both hold the picture as a 24-bit device-independent bitmap, rows bottom-up, each row padded
// to a multiple of four bytes.
#pragma once

#include "pictures/Logo.h"

#include <string>

namespace zelmora::pictures {

// The 40-byte info header followed by the pixel rows, as both formats embed it.
std::string DeviceIndependentBitmap(const Picture& picture);

// A complete .bmp file: the 14-byte file header, then the device-independent bitmap.
std::string WindowsBitmapFile(const Picture& picture);

// A memory metafile that sets its window to (0, 0, extentWidth x extentHeight) and stretches
// the whole picture into it: header, SetWindowOrg, SetWindowExt, StretchDIBits, end record.
std::string WindowsMetafile(const Picture& picture, int extentWidth, int extentHeight);

}  // namespace zelmora::pictures
