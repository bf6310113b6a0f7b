/*
 * Paces a cycler by game time: Init ties it to a prop, NextCel steps the cel only when
 * IsTimeToCycle agrees, and CycleDone cues the caller before it lets go of the prop.
 */
#include "veklib/vekCycle.h"

#include <cstdlib>

#include "veklib/vekProp.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"

i32 vekGameTime() { return VEKshell ? VEKshell->GetTime() : 0; }

vekCycle::vekCycle(vekScript* caller) : m_poCaller(caller), m_iLastStepTime(vekGameTime()) {}

void vekCycle::Init(vekProp* prop, bool hideWhenDone)
{
    m_poClient = prop;
    m_iLastCel = prop->GetLastCel();
    m_bActive = true;
    m_bHideWhenDone = hideWhenDone;
}

bool vekCycle::IsTimeToCycle()
{
    const i32 now = vekGameTime();
    // With a cycleSpeed of 6 and a last step at 100, time 105 is too early and 106 is due.
    if (std::abs(now - m_iLastStepTime) < m_poClient->cycleSpeed)
        return false;
    m_iLastStepTime = now;
    return true;
}

i32 vekCycle::NextCel()
{
    const i32 cel = m_poClient->GetCel();
    return IsTimeToCycle() ? cel + m_iDirection : cel;
}

void vekCycle::CycleDone()
{
    if (m_poCaller)
        m_poCaller->Wait(0);
    m_bActive = false;
    vekProp* client = m_poClient;
    if (m_bHideWhenDone)
        client->Hide();
    // Comes last, because the prop deletes this cycler here.
    client->SetCycle(nullptr);
}
