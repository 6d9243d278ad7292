// The floor for a Qt Widgets program: one window with one label, as large as the program's.
// Built twice: with a Latin label in the default face, and with JAPANESE_LABEL, with a
// Japanese label in the program's face, the floor for any window that shows Japanese text.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef JAPANESE_LABEL
    QLabel label(QStringLiteral("年号相互変換"));
    QFont font;
    font.setFamilies({ QStringLiteral("IPAPGothic") });
    font.setPointSize(12);
    label.setFont(font);
#else
    QLabel label(QStringLiteral("Hello"));
#endif
    label.setFixedSize(534, 284);
    label.show();
    return app.exec();
}
