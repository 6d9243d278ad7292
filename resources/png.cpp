#include "resources/png.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace
{

void PutBigEndian(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::string &png, std::string_view type, const std::string &data)
{
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    PutBigEndian(png,
        static_cast<std::uint32_t>(crc32(
            0L, reinterpret_cast<const Bytef *>(typed.data()), static_cast<uInt>(typed.size()))));
}

} // namespace

// Not interlaced; each row unfiltered, which compresses well enough for a picture of large flat
// squares.
std::string Png(const Picture &picture)
{
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(picture.width));
    PutBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header += std::string { 8, 6, 0, 0, 0 }; // depth, RGBA, deflate, filtering, no interlace

    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t argb = picture.at(x, y);
            for (const int shift : { 16, 8, 0, 24 })
                rows += static_cast<char>((argb >> shift) & 0xFF);
        }
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(compressed.data()), &size,
            reinterpret_cast<const Bytef *>(rows.data()), static_cast<uLong>(rows.size()),
            Z_BEST_COMPRESSION)
        != Z_OK)
        return {};
    compressed.resize(size);

    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}
