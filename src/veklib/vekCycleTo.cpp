/*
 * Steps a prop towards a target cel and ends there through the base CycleDone, which cues the
 * caller and gives the cycler up. The target comes from a constructor, SetTarget or Init.
 */
#include "veklib/vekCycleTo.h"

#include "veklib/vekProp.h"

void vekCycleTo::DoCycle()
{
    if (!m_bActive)
        return;
    const i32 next = NextCel();
    if (next == m_poClient->GetCel())
        return;
    // Already at the goal (a one-cel or missing picture cannot step there): done, or the
    // caller would wait for ever.
    if (m_poClient->GetCel() == m_iTarget) {
        CycleDone();
        // The cycler is already deleted here, so no member may be used.
        return;
    }
    if (next == m_iTarget || m_iTarget == -1) {
        m_poClient->SetCel(m_iTarget);
        CycleDone();
    } else {
        m_poClient->SetCel(next);
    }
}

vekCycleForwardTo::vekCycleForwardTo(i32 target, vekScript* caller) : vekCycleTo(caller)
{
    m_iDirection = 1;
    m_iTarget = target;
}

vekCycleReverseTo::vekCycleReverseTo(i32 target, vekScript* caller) : vekCycleTo(caller)
{
    m_iDirection = -1;
    m_iTarget = target;
}

void vekCycleReverseToZero::Init(vekProp* prop, bool hideWhenDone)
{
    vekCycleTo::Init(prop, hideWhenDone);
    m_iDirection = -1;
    m_iTarget = 0;
}

void vekCycleForwardToEnd::Init(vekProp* prop, bool hideWhenDone)
{
    vekCycleTo::Init(prop, hideWhenDone);
    m_iDirection = 1;
    // Must follow the base Init, which reads the last cel from the prop.
    m_iTarget = m_iLastCel;
}
