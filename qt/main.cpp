// The program: its one window and the event loop, until the window is closed.
#include "qt/command_line.h"
#include "qt/form1.h"
#include "qt/no_display.h"
#include "qt/outside_end.h"
#include "qt/qt_translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    // Help and the version need no display: answered before the toolkit opens one.
    if (asksForInformation(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        describeProgram(parser, app);
        processArguments(parser, app);
    }

    // The toolkit (6.4) joins the accessibility bus only where a screen reader was already
    // running when the program started: always join it, so that one started later finds the
    // window too. Where there is no accessibility bus, this costs nothing.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    watchForNoDisplay();
    QApplication app(argc, argv); // takes the toolkit's own options out of the arguments
    displayOpened();
    // The Wayland app_id, which matches the window to its menu entry and icon, whatever the
    // program file is called.
    QGuiApplication::setDesktopFileName(QStringLiteral("koyomimaru"));
    QCommandLineParser parser;
    describeProgram(parser, app);
    processArguments(parser, app);

    installQtTranslations(app);
    Form1 window;
    closeWhenEndedFromOutside(window);
    window.show();
    return app.exec();
}
