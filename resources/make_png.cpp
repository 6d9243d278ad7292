// Writes the window icon as a PNG of SIZE x SIZE pixels for the desktop's icon theme or the
// browser, on the pixel grid (IconAt).
//
//     make_png FILE.png SIZE [maskable]
//
// A maskable icon (for a web app's home-screen icon, which the system cuts to its own shape)
// has the picture on an opaque white square, small enough to stay whole inside the circle of
// 80 % of the size that every cut keeps.
#include "resources/icon.h"
#include "resources/png.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

// The picture, the largest whole multiple of its size whose diagonal fits the safe circle, in
// the middle of an opaque white square of `size` pixels.
Picture Maskable(int size)
{
    const Picture &picture = IconPictures().back();
    int scaled = picture.width;
    while ((scaled + picture.width) * 1.4143 <= size * 0.8)
        scaled += picture.width;
    return Centred(Scaled(picture, scaled), size, 0xFFFFFFFF);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
    if (argc != 3 && !maskable)
        return 2;
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > 1024)
        return 2;
    const std::string png = Png(maskable ? Maskable(size) : IconAt(size));
    if (png.empty())
        return 1;
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    return file.flush() ? 0 : 1;
}
