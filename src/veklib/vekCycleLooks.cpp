/*
 * Changes a prop's look instead of its cel, by blinking or by fading. Both cyclers read the
 * current state back from the prop at each step, and both set the prop's final look before the
 * base CycleDone, which ends their life.
 */
#include "veklib/vekCycleLooks.h"

#include "veklib/vekProp.h"

namespace {
constexpr i32 kFullLevel = 255;
}

vekCycleFlash::vekCycleFlash(i32 count, bool visibleAtEnd, bool endless, i32 level, vekScript* caller)
    : vekCycle(caller), m_iCount(count), m_bVisibleAtEnd(visibleAtEnd), m_bEndless(endless), m_iFlashLevel(level)
{
}

void vekCycleFlash::DoCycle()
{
    if (!m_bActive)
        return;
    if (IsTimeToCycle()) {
        const bool off = m_iFlashLevel == 0 ? m_poClient->IsHidden() : m_poClient->GetLevel() != kFullLevel;
        if (!off) {
            if (m_iFlashLevel == 0)
                m_poClient->Hide();
            else
                m_poClient->SetLevel(static_cast<u8>(m_iFlashLevel));
        } else {
            if (m_iFlashLevel == 0)
                m_poClient->Show();
            else
                m_poClient->SetLevel(kFullLevel);
            // A count of 2 on a visible prop gives off, on, off, on, and then the end.
            if (!m_bEndless)
                --m_iCount;
        }
    }
    // Tested outside the interval, so a count below 1 ends at the first active tick without a
    // wait.
    if (!m_bEndless && m_iCount < 1)
        CycleDone();
}

void vekCycleFlash::CycleDone()
{
    if (m_bVisibleAtEnd) {
        // The base call below still hides the prop if Init was given hideWhenDone.
        m_poClient->Show();
        if (m_iFlashLevel != 0)
            m_poClient->SetLevel(kFullLevel);
    } else {
        m_poClient->Hide();
    }
    vekCycle::CycleDone();
}

vekCycleFade::vekCycleFade(vekScript* caller, i8 step, bool hideWhenDone, i32 direction)
    : vekCycle(caller), m_iStep(step), m_bFadeHideWhenDone(hideWhenDone)
{
    m_iDirection = direction;
}

void vekCycleFade::DoCycle()
{
    if (!m_bActive || !IsTimeToCycle())
        return;
    const i32 current = m_poClient->GetLevel();
    i32 level = current + m_iDirection * m_iStep;
    // Compared before clamping: a step of 0 does nothing, while a prop already at its goal still
    // gets through and ends. Fading down from 10 by 16 gives -6, which becomes 0 and ends.
    if (level == current)
        return;
    if (level < 1)
        level = 0;
    else if (level > 254)
        level = kFullLevel;
    m_poClient->SetLevel(static_cast<u8>(level));
    if ((level == 0 && m_iDirection == -1) || (level == kFullLevel && m_iDirection == 1))
        CycleDone();
}

void vekCycleFade::CycleDone()
{
    if (m_bFadeHideWhenDone)
        m_poClient->Hide();
    vekCycle::CycleDone();
}
