// Writes the window icon into an image file of the format its name ends in: PNG for the
// desktop's icon theme and ICO for the program file on Windows, at SIZE pixels (32, its own,
// by default) with every pixel repeated; or SVG, the scalable icon, one square per pixel, so
// that it stays the same picture, crisp at any size.
//
//     make_icon FILE [SIZE]
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdlib>

#include "resources/koyomimaru.xpm"

namespace
{

// Each run of pixels of one colour in a row is one rectangle; transparent pixels are left out.
bool writeSvg(const QImage &icon, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream svg(&file);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width() << "\" height=\""
        << icon.height() << "\" viewBox=\"0 0 " << icon.width() << ' ' << icon.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb colour = icon.pixel(x, y);
            int end = x + 1;
            while (end < icon.width() && icon.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
            x = end;
        }
    }
    svg << "</svg>\n";
    return svg.status() == QTextStream::Ok && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    const int size = argc > 2 ? std::atoi(argv[2]) : 32;
    const QImage icon(koyomimaru_xpm);
    if (fileName.endsWith(QLatin1StringView(".svg")))
        return writeSvg(icon, fileName) ? 0 : 1;
    const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return scaled.save(fileName) ? 0 : 1;
}
