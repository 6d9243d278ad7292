// The program: its one window and the event loop, until the window is closed.
#include "qt/form1.h"
#include "qt/program.h"

int main(int argc, char *argv[])
{
    Program program(argc, argv);
    Form1 window;
    return program.run(window);
}
