#include "resources/icon.h"

#include <array>
#include <cstddef>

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
    const Picture enlarged = Scaled(*best, drawn);
    Picture square { size, size,
        std::vector<std::uint32_t>(
            static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) };
    const int margin = (size - drawn) / 2;
    for (int y = 0; y < drawn; ++y)
        for (int x = 0; x < drawn; ++x)
            square.argb[static_cast<std::size_t>(y + margin) * static_cast<std::size_t>(size)
                + static_cast<std::size_t>(x + margin)]
                = enlarged.at(x, y);
    return square;
}
