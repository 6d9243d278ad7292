// The program: its one window and the event loop, until the window is closed.
#include "window/main_window.h"
#include "window/qt_translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The toolkit (6.4) joins the accessibility bus only where a screen reader was already
    // running when the program started: always join it, so that one started later finds the
    // window too. Where there is no accessibility bus, this costs nothing.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    installQtTranslations(app);
    Form1 window;
    window.show();
    return app.exec();
}
