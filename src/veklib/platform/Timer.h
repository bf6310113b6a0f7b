#pragma once
#include "veklib/platform/VTimer.h"

// Milliseconds since the program started, plus 60,000 so that the tick count is never 0 (a
// wake tick of 0 means "not waiting") and does not wrap within a session.
u32 GetProgramMilliseconds();

class Timer : public VTimer {
public:
    u32 GetTicks() override { return TicksFromMilliseconds(GetProgramMilliseconds()); }
    u32 GetMilliseconds() override { return GetProgramMilliseconds(); }
};
