#pragma once
// The base of every game room. The room framework gives it its table, its idle remarks and its
// saved-game slots; the shell only needs to tell a game room from the others.
#include "shell/Room.h"
#include "veklib/platform/OSHelpers.h"

class CardRoom : public Room {
public:
    CardRoom() : m_uLastInputTime(GetSystemMilliseconds()) {}

    // The system's milliseconds at the last input or activity; the idle remark counts from it.
    u32 GetLastInputTime() const { return m_uLastInputTime; }
    void NoteActivity() { m_uLastInputTime = GetSystemMilliseconds(); }

protected:
    u32 m_uLastInputTime;
};

// The current room when it is a game room, else null.
extern CardRoom* cardRoom;
