// Writes the window icon into an image file of the format its name ends in (PNG for the
// desktop's icon theme, ICO for the program file on Windows): at its own 32 x 32 pixels, or
// enlarged by a whole factor with every pixel repeated, so that it stays the same picture.
//
//     make_icon FILE [FACTOR]
#include <QImage>

#include <cstdlib>

#include "resources/koyomimaru.xpm"

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const int factor = argc > 2 ? std::atoi(argv[2]) : 1;
    const QImage icon(koyomimaru_xpm);
    const QImage scaled
        = icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return scaled.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
