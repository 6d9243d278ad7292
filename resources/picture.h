// The window icon's picture as pixels, read from the XPM text that the toolkits also read, so
// that every icon file is drawn from the one picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // row by row from the top; alpha 0 where transparent

    [[nodiscard]] std::uint32_t at(int x, int y) const
    {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(x)];
    }
};

// The picture of an XPM of one character per pixel whose colours are "c #RRGGBB" or "c None";
// an empty picture where the text is not such an XPM.
[[nodiscard]] Picture ReadXpm(std::span<const char *const> xpm);

// The picture at size x size pixels, each taking the colour of the picture's pixel it falls on
// (at a multiple of the picture's size, every pixel repeated), never blended.
[[nodiscard]] Picture Scaled(const Picture &picture, int size);

// The picture in the middle of a square of size x size pixels of the colour `background`, which
// shows where the picture is transparent. The picture is no larger than the square.
[[nodiscard]] Picture Centred(const Picture &picture, int size, std::uint32_t background);
