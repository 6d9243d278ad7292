/*
 * CurrentYear asks the function SetClock pinned, if any, and otherwise reads the system's local
 * date.
 */
#include "form/clock.h"

#include <ctime>

namespace form
{

namespace
{

int (*pinnedClock)() = nullptr;

int LocalYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts years since 1900, so 126 gives 2026.
    return local.tm_year + 1900;
}

} // namespace

int CurrentYear()
{
    return pinnedClock ? pinnedClock() : LocalYear();
}

void SetClock(int (*clock)())
{
    pinnedClock = clock;
}

} // namespace form
