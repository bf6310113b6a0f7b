#pragma once
#include "veklib/platform/VTimer.h"

// A clock that stands still until it is set or advanced (headless runs and tests).
class NullTimer : public VTimer {
public:
    explicit NullTimer(u32 milliseconds = 60000) : m_uMilliseconds(milliseconds) {}

    u32 GetTicks() override { return TicksFromMilliseconds(m_uMilliseconds); }
    u32 GetMilliseconds() override { return m_uMilliseconds; }

    void SetMilliseconds(u32 milliseconds) { m_uMilliseconds = milliseconds; }
    void Advance(u32 milliseconds) { m_uMilliseconds += milliseconds; }

private:
    u32 m_uMilliseconds;
};
