// The program around its window: the command line, the display, the accessibility bus, the
// toolkit's translations and the end from outside, so that the entry reads as Qt's own.
#pragma once

#include <QApplication>

class Program : public QApplication
{
public:
    // Answers --help and --version, which need no display, and ends the program; otherwise opens
    // the display (one sentence and status 1 where none opens) and checks the arguments the
    // toolkit leaves, ending the program with status 1 where they are not the program's.
    Program(int &argc, char **argv);

    // Shows the window and runs the event loop until the window is closed, or the program is
    // ended from outside as the close box ends it; the exit status.
    int run(QWidget &window);
};
