// PNG files of exported pictures, written directly with zlib: Qt's image writer would first
// load every image format plugin of the system.
#include "app/png_encoding.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <zlib.h>

namespace plandrax {

namespace {

// A fast zlib level: on drawings (long runs of white) it takes less than half the time of the
// default level for about a fifth more bytes, about the size Qt's writer gives. The scanlines
// are left unfiltered, which for drawings compresses best.
constexpr int compressionLevel = 3;

void appendUint32Be(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(char((v >> shift) & 0xFF));
    }
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendUint32Be(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.append(type).append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    appendUint32Be(out, uint32_t(crc32(crc32(0, nullptr, 0), bytes, uInt(out.size() - start))));
}

// Scanline `y` with filter byte 0 and its pixels as R, G, B.
void scanline(const QImage& rgb, int y, std::string& row) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    const int width = rgb.width();
    row.resize(size_t(width) * 3 + 1);
    char* out = row.data();
    *out++ = '\0';
    for (int x = 0; x < width; ++x) {
        *out++ = char(qRed(pixels[x]));
        *out++ = char(qGreen(pixels[x]));
        *out++ = char(qBlue(pixels[x]));
    }
}

// The compressed scanlines, fed to zlib one at a time.
std::string compressedScanlines(const QImage& rgb) {
    z_stream stream{};
    deflateInit2(&stream, compressionLevel, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    std::string out;
    std::string row;
    std::array<char, 1 << 16> buffer;
    for (int y = 0; y <= rgb.height(); ++y) {
        const bool last = y == rgb.height();
        if (!last) {
            scanline(rgb, y, row);
        }
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

} // namespace

std::string encodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::string header;
    appendUint32Be(header, uint32_t(rgb.width()));
    appendUint32Be(header, uint32_t(rgb.height()));
    header += std::string_view("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    std::string density;
    appendUint32Be(density, uint32_t(rgb.dotsPerMeterX()));
    appendUint32Be(density, uint32_t(rgb.dotsPerMeterY()));
    density.push_back('\x01'); // per metre
    std::string out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    appendChunk(out, "pHYs", density);
    appendChunk(out, "IDAT", compressedScanlines(rgb));
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace plandrax
