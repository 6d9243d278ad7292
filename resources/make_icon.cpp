// Writes the window icon as the program file's icon on Windows (ICO: the icon at each size given,
// on the pixel grid (IconAt); the 256-pixel one compressed as PNG, as Windows reads it since
// Vista, the smaller ones as bitmaps, which every reader takes) or as the scalable icon (SVG: one
// square per pixel of the design's picture, so that it stays the same picture, crisp at any
// size).
//
//     make_icon FILE.ico SIZE...
//     make_icon FILE.svg
#include "resources/icon.h"
#include "resources/png.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The lowest `bytes` bytes of value (at most 4), lowest first.
void PutLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One icon image: a 32-bit bottom-up bitmap with its alpha, and the mask that older readers
// take transparency from, one bit a pixel, rows padded to four bytes.
std::string IconImage(const Picture &picture)
{
    const auto maskRow = static_cast<std::uint32_t>((picture.width + 31) / 32 * 4);
    const auto size = static_cast<std::uint32_t>(picture.width * picture.height * 4)
        + maskRow * static_cast<std::uint32_t>(picture.height);
    std::string image;
    PutLittleEndian(image, 40, 4); // the header's size
    PutLittleEndian(image, static_cast<std::uint32_t>(picture.width), 4);
    PutLittleEndian(image, static_cast<std::uint32_t>(picture.height * 2), 4); // with the mask
    PutLittleEndian(image, 1, 2); // planes
    PutLittleEndian(image, 32, 2); // bits per pixel
    PutLittleEndian(image, 0, 4); // uncompressed
    PutLittleEndian(image, size, 4);
    image.append(16, '\0'); // resolution and palette: none
    for (int y = picture.height - 1; y >= 0; --y)
        for (int x = 0; x < picture.width; ++x)
            PutLittleEndian(image, picture.at(x, y), 4); // B, G, R, A
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < picture.width; ++x)
            if ((picture.at(x, y) >> 24) == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        image += row;
    }
    return image;
}

// The ICO of the icon at each size; empty where an image cannot be made.
std::string Ico(const std::vector<int> &sizes)
{
    std::vector<std::string> images;
    for (const int size : sizes) {
        const Picture picture = IconAt(size);
        images.push_back(size >= 256 ? Png(picture) : IconImage(picture));
        if (images.back().empty())
            return {};
    }
    std::string ico;
    PutLittleEndian(ico, 0, 2);
    PutLittleEndian(ico, 1, 2); // an icon
    PutLittleEndian(ico, static_cast<std::uint32_t>(images.size()), 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        PutLittleEndian(ico, static_cast<std::uint32_t>(size % 256), 1); // 256 is written 0
        PutLittleEndian(ico, static_cast<std::uint32_t>(size % 256), 1);
        PutLittleEndian(ico, 0, 2); // no palette
        PutLittleEndian(ico, 1, 2); // planes
        PutLittleEndian(ico, 32, 2); // bits per pixel
        PutLittleEndian(ico, static_cast<std::uint32_t>(images[i].size()), 4);
        PutLittleEndian(ico, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string &image : images)
        ico += image;
    return ico;
}

// Each run of pixels of one colour in a row is one rectangle; transparent pixels are left out.
std::string Svg(const Picture &picture)
{
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width << "\" height=\""
        << picture.height << "\" viewBox=\"0 0 " << picture.width << ' ' << picture.height
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            const std::uint32_t colour = picture.at(x, y);
            int end = x + 1;
            while (end < picture.width && picture.at(end, y) == colour)
                ++end;
            if ((colour >> 24) != 0) {
                char rgb[8];
                std::snprintf(rgb, sizeof rgb, "#%06x", colour & 0xFFFFFFu);
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << rgb << "\"/>\n";
            }
            x = end;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const std::string_view fileName = argv[1];
    std::string contents;
    if (fileName.ends_with(".svg")) {
        contents = Svg(IconPictures().back());
    } else if (fileName.ends_with(".ico") && argc > 2) {
        std::vector<int> sizes;
        for (int i = 2; i < argc; ++i) {
            sizes.push_back(std::atoi(argv[i]));
            if (sizes.back() < 1 || sizes.back() > 256)
                return 2;
        }
        contents = Ico(sizes);
        if (contents.empty())
            return 1;
    } else {
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return file.flush() ? 0 : 1;
}
