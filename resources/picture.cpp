/*
 * Turns the window icon's XPM text into ARGB pixels, then resizes and frames them. ReadXpm reads
 * the header numbers with TakeNumber, then the colour lines into a palette of 256 entries, one per
 * byte value, then each pixel row through that palette. Any fault in the text gives an empty
 * picture rather than a partial one. Scaled repeats source pixels without blending. Centred lays a
 * picture over a filled square, so transparent pixels show the background.
 */
#include "resources/picture.h"

#include <array>
#include <charconv>

namespace
{

// The number at the start of text, and the text after it and its blanks.
bool TakeNumber(std::string_view &text, int &number)
{
    // from_chars skips no leading blanks and accepts a minus sign, so a header like "16 16 3 1" is
    // read one number at a time, with the blanks after each removed below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return true;
}

} // namespace

Picture ReadXpm(std::span<const char *const> xpm)
{
    if (xpm.empty())
        return {};
    std::string_view header = xpm[0];
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (!TakeNumber(header, width) || !TakeNumber(header, height) || !TakeNumber(header, colours)
        || !TakeNumber(header, perPixel) || perPixel != 1 || width <= 0 || height <= 0
        || xpm.size() != static_cast<std::size_t>(1 + colours + height))
        return {};

    // With one entry per unsigned char value, any pixel character indexes inside the array; a key
    // given twice keeps its last colour.
    std::array<std::uint32_t, 256> palette {};
    // Tells a character defined as "None", whose palette value is 0, from one no colour line
    // defines.
    std::array<bool, 256> known {};
    for (int i = 0; i < colours; ++i) {
        const std::string_view line = xpm[static_cast<std::size_t>(1 + i)];
        if (line.size() < 5 || line.substr(1, 3) != " c ")
            return {};
        const auto key = static_cast<unsigned char>(line[0]);
        const std::string_view value = line.substr(4);
        std::uint32_t rgb = 0;
        if (value == "None") {
            palette[key] = 0;
        } else if (value.size() == 7 && value[0] == '#'
            && std::from_chars(value.data() + 1, value.data() + 7, rgb, 16).ptr
                == value.data() + 7) {
            // The full alpha byte makes every "#RRGGBB" colour opaque; only "None" is transparent.
            palette[key] = 0xFF000000u | rgb;
        } else {
            return {};
        }
        known[key] = true;
    }

    Picture picture { width, height, {} };
    picture.argb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::string_view line = xpm[static_cast<std::size_t>(1 + colours + y)];
        // Each row must hold exactly width characters, since at() finds pixels as y * width + x.
        if (line.size() != static_cast<std::size_t>(width))
            return {};
        for (const char c : line) {
            if (!known[static_cast<unsigned char>(c)])
                return {};
            picture.argb.push_back(palette[static_cast<unsigned char>(c)]);
        }
    }
    return picture;
}

Picture Scaled(const Picture &picture, int size)
{
    Picture scaled { size, size, {} };
    scaled.argb.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            scaled.argb.push_back(picture.at(x * picture.width / size, y * picture.height / size));
    return scaled;
}

Picture Centred(const Picture &picture, int size, std::uint32_t background)
{
    const auto index = [size](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size)
            + static_cast<std::size_t>(x);
    };
    Picture square { size, size, std::vector<std::uint32_t>(index(0, size), background) };
    // Halves round down, so with an odd margin the extra pixel goes right or below: width 32 in
    // size 49 gives left 8.
    const int left = (size - picture.width) / 2, top = (size - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (const std::uint32_t argb = picture.at(x, y); argb >> 24)
                square.argb[index(left + x, top + y)] = argb;
    return square;
}
