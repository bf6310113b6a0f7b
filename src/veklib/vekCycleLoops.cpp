/*
 * Steps a prop's cel endlessly in several patterns. The stepping cyclers ask NextCel for a cel and
 * hand a step past either end to their own CycleDone. Those overrides do not call the base
 * version, so the cycler stays active and attached, and the next interval carries on.
 */
#include "veklib/vekCycleLoops.h"

#include <cstdlib>

#include "base/RandomNumbers.h"
#include "veklib/vekProp.h"
#include "veklib/vekScript.h"

vekCycleForward::vekCycleForward(vekScript* caller) : vekCycle(caller) { m_iDirection = 1; }

void vekCycleForward::DoCycle()
{
    if (!m_bActive)
        return;
    const i32 next = NextCel();
    // An unchanged cel means that the interval has not passed yet.
    if (next == m_poClient->GetCel())
        return;
    if (next > m_iLastCel)
        CycleDone();
    else
        m_poClient->SetCel(next);
}

void vekCycleForward::CycleDone() { m_poClient->SetCel(0); }

void vekCycleForwardWithCue::CycleDone()
{
    // Cues before the wrap and keeps the caller, so the next wrap can cue it again.
    if (m_poCaller)
        m_poCaller->Wait(0);
    vekCycleForward::CycleDone();
}

vekCycleReverse::vekCycleReverse(vekScript* caller) : vekCycle(caller) { m_iDirection = -1; }

void vekCycleReverse::DoCycle()
{
    if (!m_bActive)
        return;
    const i32 next = NextCel();
    if (next == m_poClient->GetCel())
        return;
    if (next < 0)
        CycleDone();
    else
        m_poClient->SetCel(next);
}

void vekCycleReverse::CycleDone() { m_poClient->SetCel(m_iLastCel); }

void vekCycleReverseWithCue::CycleDone()
{
    if (m_poCaller)
        m_poCaller->Wait(0);
    vekCycleReverse::CycleDone();
}

vekCycleOscillate::vekCycleOscillate() : vekCycle(nullptr) { m_iDirection = 1; }

void vekCycleOscillate::DoCycle()
{
    if (!m_bActive)
        return;
    const i32 next = NextCel();
    if (next == m_poClient->GetCel())
        return;
    if (next > m_iLastCel || next < 0)
        CycleDone();
    else
        m_poClient->SetCel(next);
}

// Only the direction changes here, not the cel: with a last cel of 2 the prop shows 0, 1, 2, 2, 1,
// 0, 0, 1.
void vekCycleOscillate::CycleDone() { m_iDirection = -m_iDirection; }

vekCycleToggle::vekCycleToggle(i32 celA, i32 celB) : vekCycle(nullptr), m_iCelA(celA), m_iCelB(celB) {}

void vekCycleToggle::DoCycle()
{
    if (!m_bActive || !IsTimeToCycle())
        return;
    // A prop standing on neither cel goes to m_iCelA first.
    m_poClient->SetCel(m_poClient->GetCel() == m_iCelA ? m_iCelB : m_iCelA);
}

vekCycleRandom::vekCycleRandom() : vekCycle(nullptr) {}

void vekCycleRandom::DoCycle()
{
    if (!m_bActive)
        return;
    m_poClient->SetCel(RandomCel());
}

i32 vekCycleRandom::RandomCel()
{
    const i32 now = vekGameTime();
    // The same test as IsTimeToCycle, but here a tick that is too early answers with the current
    // cel.
    if (std::abs(now - m_iLastStepTime) < m_poClient->cycleSpeed)
        return m_poClient->GetCel();
    m_iLastStepTime = now;
    return RandomBelow(m_iLastCel + 1);
}
