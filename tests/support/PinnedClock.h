#pragma once

#include "LegacyRandom.h"

// While it lives, the clock that the result picks read stands at one
// second, so that a test meets the tools and materials of that second and
// not those of the moment it runs.
class PinnedClock
{
public:
    explicit PinnedClock(uint second)
    {
        s_second = second;
        LegacyRandom::setClock([] { return s_second; });
    }
    ~PinnedClock() { LegacyRandom::setClock(nullptr); }
    PinnedClock(const PinnedClock &) = delete;
    PinnedClock &operator=(const PinnedClock &) = delete;

    // Moves the pinned clock on, as a second passing would.
    static void set(uint second) { s_second = second; }

private:
    static inline uint s_second = 0;
};
