// The program's command line: --help and --version, answered without a display, and nothing
// else of its own; the toolkit's options (-platform, -style, ...) are the toolkit's.
#pragma once

class QCoreApplication;
class QCommandLineParser;

// Whether the arguments ask only for information (--help, --version), which needs no display.
bool asksForInformation(int argc, char *argv[]);

// The program's options, its description and its version, set on parser and app.
void describeProgram(QCommandLineParser &parser, QCoreApplication &app);

// Checks the arguments the toolkit has left: prints help or the version and ends the program
// where asked to, prints what is wrong and ends it with status 1 where they are not the
// program's.
void processArguments(QCommandLineParser &parser, QCoreApplication &app);
