#include "qt/program.h"

#include "qt/command_line.h"
#include "qt/end_from_outside.h"
#include "qt/no_display.h"
#include "qt/qt_translations.h"

#include <QCommandLineParser>
#include <QWidget>

namespace
{

// What must be settled before the toolkit opens a display; gives back argc for the toolkit.
int &beforeTheDisplay(int &argc, char **argv)
{
    // Help and the version need no display: answered, and the program ended, before the
    // toolkit opens one.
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
    return argc;
}

} // namespace

Program::Program(int &argc, char **argv)
    : QApplication(beforeTheDisplay(argc, argv), argv) // takes the toolkit's own options out
{
    displayOpened();
    // The Wayland app_id, which matches the window to its menu entry and icon, whatever the
    // program file is called.
    setDesktopFileName(QStringLiteral("koyomimaru"));
    QCommandLineParser parser;
    describeProgram(parser, *this);
    processArguments(parser, *this);
    installQtTranslations(*this);
}

int Program::run(QWidget &window)
{
    closeWhenEndedFromOutside(window);
    window.show();
    return exec();
}
