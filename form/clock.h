// The clock the current-year button reads: the year of the local date, the one thing the
// program takes from the system's time.
#pragma once

namespace form
{

// The year of the current local date, in the time zone the system is set to.
[[nodiscard]] int CurrentYear();

// Makes CurrentYear return clock()'s year instead, for tests that pin the year; nullptr gives
// back the system's clock.
void SetClock(int (*clock)());

} // namespace form
