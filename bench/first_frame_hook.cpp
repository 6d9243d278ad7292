// Preloaded into a program run under callgrind: at the program's first drawing request to the
// X server (an image put into a window, as Qt's backing store draws a frame), dumps the
// instruction counts so far and ends the program. What it counts is the work from exec to the
// first frame a user sees, whatever follows.
#include <valgrind/callgrind.h>

#include <unistd.h>

namespace
{

[[noreturn]] void firstFrame()
{
    CALLGRIND_DUMP_STATS_AT("first frame");
    _exit(0);
}

} // namespace

// The two ways an image reaches a window; the arguments do not matter, as neither returns.
extern "C" {
void xcb_put_image()
{
    firstFrame();
}
void xcb_shm_put_image()
{
    firstFrame();
}
}
