#pragma once
#include "base/Types.h"
#include "veklib/vekCycle.h"

// Blinks a prop: by hiding and showing it (level 0) or by switching its draw level between the
// flash level and 255. Each return to "on" uses up one of the count, unless endless.
class vekCycleFlash : public vekCycle {
public:
    vekCycleFlash(i32 count, bool visibleAtEnd, bool endless, i32 level, vekScript* caller);
    void DoCycle() override;
    void CycleDone() override;

protected:
    i32 m_iCount;
    bool m_bVisibleAtEnd;
    bool m_bEndless;
    i32 m_iFlashLevel;
};

// Fades a prop's draw level up (direction +1) to 255 or down (-1) to 0 by step per interval.
class vekCycleFade : public vekCycle {
public:
    vekCycleFade(vekScript* caller, i8 step, bool hideWhenDone, i32 direction);
    void DoCycle() override;
    void CycleDone() override;

protected:
    i8 m_iStep;
    bool m_bFadeHideWhenDone;
};
