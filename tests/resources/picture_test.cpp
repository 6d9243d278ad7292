// Reading the icon's XPM text into pixels, and scaling it without blending.
#include "resources/picture.h"

#include <gtest/gtest.h>

#include <array>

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

} // namespace
