// Prints the window's caption, as the build's own file for the scripts that look for it.
#include "form/design.h"

#include <cstdio>

int main()
{
    std::fputs(form::WindowTitle().c_str(), stdout);
}
