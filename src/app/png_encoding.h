// PNG files of exported pictures, written directly with zlib.
#pragma once

#include <string>

#include <QImage>

namespace plandrax {

// The image as an 8-bit RGB PNG file with its resolution; the scanlines are compressed fast,
// which for drawings (long runs of white) costs little in size. Empty when `image` is null.
std::string encodePng(const QImage& image);

} // namespace plandrax
