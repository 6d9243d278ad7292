// Reading the icon's XPM text into pixels, scaling it without blending, and the icon at each
// size drawn on the pixel grid.
#include "resources/icon.h"
#include "resources/picture.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace
{

constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Clear = 0;

TEST(ReadXpm, ReadsColoursAndTransparency)
{
    const std::array<const char *, 5> xpm = { "3 2 2 1", ". c None", "r c #FF0000", "r.r", "..r" };
    const Picture picture = ReadXpm(xpm);
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.argb, (std::vector<std::uint32_t> { Red, Clear, Red, Clear, Clear, Red }));
}

TEST(ReadXpm, GivesNothingForAnythingElse)
{
    const struct {
        const char *what;
        std::vector<const char *> xpm;
    } cases[] = {
        { "no header", {} },
        { "two characters per pixel", { "1 1 1 2", ".. c None", ".." } },
        { "a row missing", { "1 2 1 1", ". c None", "." } },
        { "a row too short", { "2 1 1 1", ". c None", "." } },
        { "an undefined colour", { "1 1 1 1", ". c None", "x" } },
        { "a named colour", { "1 1 1 1", ". c red", "." } },
        { "a short colour", { "1 1 1 1", ". c #F00", "." } },
        { "no size", { "a b c d" } },
    };
    for (const auto &[what, xpm] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(ReadXpm(xpm).argb.empty());
    }
}

TEST(Scaled, RepeatsPixelsAndNeverBlends)
{
    const std::array<const char *, 5> xpm = { "2 2 2 1", ". c None", "r c #FF0000", "r.", ".r" };
    const Picture picture = ReadXpm(xpm);
    EXPECT_EQ(Scaled(picture, 4).argb,
        (std::vector<std::uint32_t> { Red, Red, Clear, Clear, Red, Red, Clear, Clear, Clear, Clear,
            Red, Red, Clear, Clear, Red, Red }));
    // A size that is no multiple: each pixel takes the colour of the one it falls on.
    EXPECT_EQ(Scaled(picture, 3).argb,
        (std::vector<std::uint32_t> { Red, Red, Clear, Red, Red, Clear, Clear, Clear, Red }));
}

// Every drawn picture holds the whole design at its size: the red H, the blue S, their black
// outlines and the green arrows, and nothing else.
TEST(IconPictures, EachHoldsTheDesignsColoursAtItsSize)
{
    const std::set<std::uint32_t> design = { Clear, 0xFF000000, Red, 0xFF0000FF, 0xFF008000 };
    const std::array sizes = { 16, 20, 24, 32 };
    ASSERT_EQ(IconPictures().size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Picture &picture = IconPictures()[i];
        SCOPED_TRACE(sizes[i]);
        EXPECT_EQ(picture.width, sizes[i]);
        EXPECT_EQ(picture.height, sizes[i]);
        EXPECT_EQ(std::set<std::uint32_t>(picture.argb.begin(), picture.argb.end()), design);
    }
}

// Each size is a drawn picture enlarged by a whole number, the most detailed where several fit
// as well, in the middle of a transparent margin; never a picture shrunk or stretched unevenly.
TEST(IconAt, EnlargesTheBestDrawnPictureByAWholeNumber)
{
    const struct {
        int size;
        int picture; // its size
        int factor;
    } cases[] = {
        { 16, 16, 1 },
        { 20, 20, 1 },
        { 22, 20, 1 },
        { 24, 24, 1 },
        { 32, 32, 1 },
        { 40, 20, 2 },
        { 48, 24, 2 },
        { 64, 32, 2 },
        { 96, 32, 3 },
        { 100, 20, 5 },
        { 256, 32, 8 },
    };
    for (const auto &[size, pictureSize, factor] : cases) {
        SCOPED_TRACE(size);
        const Picture icon = IconAt(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        const Picture *picture = nullptr;
        for (const Picture &drawn : IconPictures())
            if (drawn.width == pictureSize)
                picture = &drawn;
        ASSERT_NE(picture, nullptr);
        const int margin = (size - pictureSize * factor) / 2;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int px = (x - margin) / factor, py = (y - margin) / factor;
                const bool inside
                    = x >= margin && y >= margin && px < pictureSize && py < pictureSize;
                ASSERT_EQ(icon.at(x, y), inside ? picture->at(px, py) : Clear) << x << ", " << y;
            }
    }
}

} // namespace
