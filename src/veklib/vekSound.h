#pragma once
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "veklib/vekScript.h"

class ResourceManager;

// The engine's handle on one sound effect or spoken line: a sound number and its play
// parameters, started through the application's sound manager. It knows when the play ends
// (in the shell's 60 Hz ticks) and can make a script wait until then.
class vekSound : public vekObject {
public:
    // A null manager stands for the application's main one.
    explicit vekSound(ResourceManager* manager = nullptr) : m_poManager(manager) {}
    ~vekSound() override = default;  // a play still going on is not stopped

    // Starts the sound (number -1: the current one; pan -1: keep). The volume is not used.
    // Answers the ticks until it ends, 0 when nothing played; a client waits that long.
    i32 Play(i32 number = -1, i32 volume = -1, vekScript* client = nullptr, i32 pan = -1);
    bool IsDone() const;
    // Ends the play; a waiting client is woken now when wakeClient is set and the play was
    // not over yet.
    void Stop(bool wakeClient);
    void SetNumber(i32 number) { m_iNumber = number; }
    // Applies to the next play only.
    void SetLoopCount(i32 count) { m_iLoopCount = count; }
    void SetPan(i32 pan) { m_iPan = pan; }
    // Plays even with the shell's sound effects off, and keeps other sounds from starting on
    // an output that plays one at a time.
    void SetExclusive(bool exclusive) { m_bExclusive = exclusive ? 1 : 0; }
    // Ticks played of the current play; -1 without one.
    i32 GetPosition() const;

    i32 GetNumber() const { return m_iNumber; }
    i32 GetLoopCount() const { return m_iLoopCount; }
    i32 GetPan() const { return m_iPan; }
    i32 GetPlayHandle() const { return m_iPlayHandle; }
    i32 GetStartTick() const { return m_iStartTick; }
    i32 GetEndTick() const { return m_iEndTick; }
    vekScript* GetClient() const { return m_poClient.Get(); }

private:
    u8 m_bExclusive = 0;
    ResourceManager* m_poManager;
    i32 m_iNumber = -1;
    i32 m_iVolume = 127;  // kept, not passed to the output
    i32 m_iLoopCount = 0;
    i32 m_iPlayHandle = 0;
    i32 m_iPan = -1;
    i32 m_iEndTick = 0;
    i32 m_iStartTick = 0;
    vekScriptRef m_poClient;
};
