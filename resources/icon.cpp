/*
 * Decodes the four included pictures once, on the first call, smallest first as they are listed.
 * IconAt tries each picture's largest whole multiple within size, keeps the biggest, and centres
 * that enlargement in the square.
 */
#include "resources/icon.h"

#include <array>

namespace
{

#include "resources/koyomimaru.xpm"
#include "resources/koyomimaru_16.xpm"
#include "resources/koyomimaru_20.xpm"
#include "resources/koyomimaru_24.xpm"

} // namespace

std::span<const Picture> IconPictures()
{
    static const std::array pictures = { ReadXpm(koyomimaru_16_xpm), ReadXpm(koyomimaru_20_xpm),
        ReadXpm(koyomimaru_24_xpm), ReadXpm(koyomimaru_xpm) };
    return pictures;
}

Picture IconAt(int size)
{
    const std::span<const Picture> pictures = IconPictures();
    const Picture *best = &pictures.front();
    int drawn = 0;
    // E.g. at size 40 the multiples are 32, 40, 24 and 32, so the 20-pixel picture is drawn at 40.
    for (const Picture &picture : pictures) {
        // The later picture is the more detailed: it wins a tie.
        if (const int multiple = size / picture.width * picture.width;
            multiple > 0 && multiple >= drawn) {
            best = &picture;
            drawn = multiple;
        }
    }
    if (drawn == 0)
        return Scaled(*best, size);
    return Centred(Scaled(*best, drawn), size, 0);
}
