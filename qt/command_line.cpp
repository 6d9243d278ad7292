/*
 * asksForInformation scans the raw arguments before any application object exists, so help and
 * version need no display; describeProgram sets the name, version and help text, and
 * processArguments must come after it, since parser.process answers --help and --version from what
 * was set there.
 */
#include "qt/command_line.h"

#include "koyomimaru/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace Qt::StringLiterals;

bool asksForInformation(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "-v"
            || argument == "--version" || argument == "--help-all")
            return true;
    }
    return false;
}

void describeProgram(QCommandLineParser &parser, QCoreApplication &app)
{
    app.setApplicationName(u"koyomimaru"_s);
    app.setApplicationVersion(QString::fromUtf8(
        koyomimaru::Version.data(), static_cast<qsizetype>(koyomimaru::Version.size())));
    parser.setApplicationDescription(
        u"Koyomimaru (暦丸) states a year of the Meiji, Taisho, Showa or Heisei era or of the "
        "Western calendar in all five, in a window."_s);
    parser.addHelpOption();
    parser.addVersionOption();
}

void processArguments(QCommandLineParser &parser, QCoreApplication &app)
{
    parser.process(app); // answers --help and --version; reports an unknown option, status 1
    // Any positional argument ends the program with status 1, and only the first one is named.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "koyomimaru: unexpected argument '%s'; try 'koyomimaru --help'.\n",
            qUtf8Printable(parser.positionalArguments().constFirst()));
        std::exit(EXIT_FAILURE);
    }
}
