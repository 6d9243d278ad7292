#include "qt/program.h"

#include "qt/command_line.h"
#include "qt/end_from_outside.h"
#include "qt/no_display.h"
#include "qt/qt_translations.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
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
    // Outside a desktop session (su, a container) there is no runtime folder, and the toolkit
    // would warn and make a shared one that outlives the program: a private one instead, removed
    // when the program ends.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        if (runtime.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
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
