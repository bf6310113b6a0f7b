#pragma once
// The celebration of a won game: one of fourteen animated pictures with its sound, some with a
// second picture, flying pieces or the winner's name, played once, faded out, and then the
// script that asked for it is cued so the game goes on. A click ends it at once. The room makes
// it on the first win and keeps it.
#include "base/Types.h"
#include "veklib/vekActor.h"
#include "veklib/vekScript.h"

class vekSound;
class vekText;

class WinAnimation : public vekActor {
public:
    static constexpr i32 kNumCelebrations = 14;
    static constexpr i32 kNumPieces = 15;

    WinAnimation();
    // Deletes the extras without cueing the caller.
    ~WinAnimation() override;

    // Starts a celebration of the seat's win; caller (may be null) is cued when it ends.
    void Start(vekScript* caller, i32 seat);
    // Ends it: byClick also cuts its sound at once. The caller is cued exactly once.
    void Finish(bool byClick);
    bool IsRunning() const { return m_bRunning; }
    // The song that played before; Finish plays it again when the music choice is random.
    void SetPreviousSong(i32 song) { m_iPreviousSong = song; }
    i32 GetPreviousSong() const { return m_iPreviousSong; }

    void MakePieces();
    // The three state machines the script runs, by the picture.
    void RunPiecesCelebration(i32 state);
    void RunSteppedCelebration(i32 state);
    void RunCycledCelebration(i32 state);
    void OnCelChanged() override;

    i32 GetPicture() const { return m_iPicture; }
    i32 GetSound() const { return m_iSound; }
    const char* GetWinnerName() const { return m_pszWinnerName; }
    vekText* GetNameText() const { return m_poNameText; }
    vekActor* GetPiece(i32 index) const { return index >= 0 && index < kNumPieces ? m_apPieces[index] : nullptr; }
    vekProp* GetSecondPicture() const { return m_poSecondPicture; }
    vekSound* GetOwnSound() const { return m_poOwnSound; }

protected:
    // The room's state 3: the room ends the celebration and keeps the object.
    void StopFromScript();
    // One step of the cycled and pieces fades (state 2): the picture and its name or pieces
    // darken together; at the last level the next state is the end.
    void FadeStep(i32 ticks);
    void DeleteExtras();

    vekScriptRef m_poCaller;
    vekText* m_poNameText = nullptr;          // owned
    vekActor* m_apPieces[kNumPieces] = {};    // owned
    vekProp* m_poSecondPicture = nullptr;     // owned
    vekSound* m_poOwnSound = nullptr;         // owned
    i32 m_iPicture = 0;
    i32 m_iSound = 0;
    i32 m_iPreviousSong = -1;
    const char* m_pszWinnerName = "";
    bool m_bRunning = false;
};

// Drives the room's win animation through the state machine its picture asks for.
class WinAnimationScript : public vekScript {
public:
    WinAnimationScript() : vekScript(nullptr) {}
    void HandleState() override;
};
