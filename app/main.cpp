// The program: its one window and the event loop, until the window is closed.
#include "window/main_window.h"
#include "window/qt_translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installQtTranslations(app);
    Form1 window;
    window.show();
    return app.exec();
}
