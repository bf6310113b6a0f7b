/*
 * Turns a sound number into a play on the application's sound manager and keeps the tick at which
 * it ends, which IsDone compares with the clock. Play also holds a client script back until then,
 * and Stop lets go of it. The helpers answer null or 0 while there is no application or shell.
 */
#include "veklib/vekSound.h"

#include "veklib/platform/VApplication.h"
#include "veklib/platform/VSoundManager.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"

namespace {

VSoundManager* Manager() { return application ? application->GetSoundManager() : nullptr; }
i32 Ticks() { return VEKshell ? VEKshell->GetTicks() : 0; }
i32 GameTime() { return VEKshell ? VEKshell->GetTime() : 0; }

}  // namespace

i32 vekSound::Play(i32 number, i32 volume, vekScript* client, i32 pan)
{
    (void)volume;
    if (number != -1)
        m_iNumber = number;
    if (pan != -1)
        m_iPan = pan;
    m_iEndTick = m_iStartTick = 0;

    i32 remaining = 0;
    VSoundManager* manager = Manager();
    if (manager && ((VEKshell && VEKshell->IsSoundOn()) || m_bExclusive)) {
        if (m_iPlayHandle) {
            manager->StopSound(m_iPlayHandle, true);
            m_iPlayHandle = 0;
        }
        remaining = manager->PlaySound(m_iNumber, m_poManager, m_iLoopCount, &m_iPlayHandle, -1, m_iPan,
                                       m_bExclusive != 0);
    }

    // The lag is added on top: 120 ticks of sound at clock 1000 and game time 990 make a wait of
    // 130.
    m_poClient = client;
    // The client's wait counts in game time, which may lag the clock.
    if (m_poClient)
        m_poClient->Wait(remaining + (Ticks() - GameTime()));
    m_iStartTick = Ticks();
    m_iEndTick = m_iStartTick + remaining;
    m_iLoopCount = 0;
    return remaining;
}

bool vekSound::IsDone() const { return Ticks() >= m_iEndTick; }

void vekSound::Stop(bool wakeClient)
{
    // Tested before the end tick is cleared below, since an end tick of 0 makes IsDone true.
    if (m_poClient && !IsDone() && wakeClient)
        m_poClient->Wait(0);
    m_poClient = nullptr;
    m_iEndTick = 0;
    if (m_iPlayHandle && Manager())
        Manager()->StopSound(m_iPlayHandle, true);
    m_iPlayHandle = 0;
}

i32 vekSound::GetPosition() const
{
    if (!m_iPlayHandle || !Manager())
        return -1;
    return Manager()->GetBytesPlayed(m_iPlayHandle);
}
