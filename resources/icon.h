// The window icon at any size, from the design's 32 x 32 picture and the pictures drawn again
// for the small sizes, where shrinking the design's would lose its arrows. A picture is only
// ever enlarged by a whole number, so that every edge stays on the pixel grid.
#pragma once

#include "resources/picture.h"

#include <span>

// Every drawn picture of the icon (16, 20, 24 and the design's 32 pixels), the smallest first.
[[nodiscard]] std::span<const Picture> IconPictures();

// The icon at size x size pixels: the largest whole multiple of a drawn picture that fits, of the
// most detailed picture where several reach it, in the middle of a transparent square. Below the
// smallest picture, that picture scaled.
[[nodiscard]] Picture IconAt(int size);
