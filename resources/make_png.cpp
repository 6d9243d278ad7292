// Writes the window icon as a PNG of SIZE x SIZE pixels for the desktop's icon theme, its
// pixels repeated, never blended; compressed with zlib, which every Linux system has.
//
//     make_png FILE.png SIZE [maskable]
//
// A maskable icon (for a web app's home-screen icon, which the system cuts to its own shape)
// has the picture on an opaque white square, small enough to stay whole inside the circle of
// 80 % of the size that every cut keeps.
#include "resources/picture.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "resources/koyomimaru.xpm"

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

// 8-bit RGBA, not interlaced; each row unfiltered, which compresses well enough for a picture
// of large flat squares.
bool Png(const Picture &picture, std::string &png)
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
        return false;
    compressed.resize(size);

    png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return true;
}

} // namespace

// The picture, the largest whole multiple of its size whose diagonal fits the safe circle, in
// the middle of an opaque white square of `size` pixels.
Picture Maskable(const Picture &picture, int size)
{
    int scaled = picture.width;
    while ((scaled + picture.width) * 1.4143 <= size * 0.8)
        scaled += picture.width;
    const Picture inner = Scaled(picture, scaled);
    Picture square { size, size, std::vector<std::uint32_t>(std::size_t(size) * size, 0xFFFFFFFF) };
    const int offset = (size - scaled) / 2;
    for (int y = 0; y < scaled; ++y)
        for (int x = 0; x < scaled; ++x)
            if (const std::uint32_t argb = inner.at(x, y); argb >> 24)
                square.argb[std::size_t(y + offset) * size + std::size_t(x + offset)] = argb;
    return square;
}

int main(int argc, char *argv[])
{
    const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
    if (argc != 3 && !maskable)
        return 2;
    const int size = std::atoi(argv[2]);
    const Picture picture = ReadXpm(koyomimaru_xpm);
    std::string png;
    if (picture.argb.empty() || size < 1 || size > 1024
        || !Png(maskable ? Maskable(picture, size) : Scaled(picture, size), png))
        return 1;
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    return file.flush() ? 0 : 1;
}
