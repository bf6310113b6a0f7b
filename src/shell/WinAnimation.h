#pragma once
// The celebration of a won game: one of fourteen animated pictures with its sound, played once,
// faded out, and then the script that asked for it is cued so the game goes on. A click ends it
// at once. The room makes it on the first win and keeps it.
#include "veklib/platform/Types.h"
#include "veklib/vekActor.h"

class vekScript;

class WinAnimation : public vekActor {
public:
    WinAnimation();
    ~WinAnimation() override;

    // Starts a celebration of the seat's win; caller (may be null) is cued when it ends.
    void Start(vekScript* caller, i32 seat);
    // Ends it: byClick also cuts its sound at once.
    void Finish(bool byClick);
    bool IsRunning() const { return m_bRunning; }
    // The song that played before; Finish plays it again when the music choice is random.
    void SetPreviousSong(i32 song) { m_iPreviousSong = song; }
    i32 GetPreviousSong() const { return m_iPreviousSong; }

protected:
    vekScript* m_poCaller = nullptr;
    i32 m_iPreviousSong = -1;
    bool m_bRunning = false;
};
