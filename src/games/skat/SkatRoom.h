#pragma once
// The screen Skat is played on: on the room template, which owns the state, the host, the flow,
// the computer player, the table display and the room script, it answers the shell about the game
// in progress (new game, saving and restoring, seats, partners, whose move it is), turns the
// table's buttons into the flow's calls and builds the Skat page of the settings dialog. The table
// asks it through SkatDisplayRoom.
#include "card/GameRoom.h"
#include "games/skat/SkatAI.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatRoomHost.h"
#include "games/skat/SkatState.h"
#include "veklib/vekScript.h"

// State 1 takes the flow's next step; state 2 ends a replay.
class SkatRoomScript : public vekScript {
public:
    void HandleState() override;
};

class SkatRoom;
// The room points it at itself from its Init to its end.
extern SkatRoom* skatRoom;

class SkatRoom : public GameRoom<skatRoom, skatState, skatGame, skatAI, skatDisplay, SkatRoomScript, SkatRoomHost>,
                 public SkatDisplayRoom {
public:
    SkatRoom();
    ~SkatRoom() override;

    void Init() override;
    void Doit() override;
    void OnButtonClicked(i32 id) override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    void OnPlayersChanged(bool restart) override;
    bool CompactsSeats() override { return false; }
    i32 GetSettingsTableSeat(i32 pageSeat) override;
    u32 GetSaveGameSize() override { return SKAT_SAVE_BLOCK_SIZE; }
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void OnSettingsButtonClicked(SettingsDialog* dialog, i32 idBase, i32 id) override;
    void OnSettingsCheckBoxChanged(SettingsDialog* dialog, i32 idBase, i32 id) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    i32 GetPartner(i32 seat) override;

    // The table's questions.
    CardRoom& GetCardRoom() override { return *this; }
    bool IsBusy() override;
    void ContinueGame(int ticks) override { ContinueAfter(ticks); }
    void RunPlayCardScript(int player, CardCode card, SkatCardDisplay* display) override;
    bool IsRamschEffectPending() override { return skatGame && skatGame->ramschEffectPending; }
    void OnSkatPushed() override;
    void ClearEndOfHandFlags() override;
    void EndAnimation() override;
    // An animation begins: the room counts as busy and the table's buttons 100 and 101 step back.
    void BeginAnimation();
    // The skat shown and carried to its owner, as the room script's sub-script.
    void RunExchangeSkatScript(CardCode card1, CardCode card2);
    // A moment whose script is still to come: after its effect the flow goes on next tick, and
    // the room script lets go of any script that asked for it.
    void GoOnAtOnce();
    // The end of a replay: the real hand back, its sheet, and the review over it at the trick shown.
    void EndReplay();
    // A hand's score or an end-of-hand effect is still to come: no save may skip it.
    bool IsHandEndPending() const;
    // The save command as each tick sets it, at once: a modal sheet holds the room's ticks back.
    void UpdateSaveCommand();

protected:
    void StartGame() override;
    void ClearTable() override { skatDisplay->StopAll(); }
    void RefreshSeats() override { skatDisplay->RefreshSeats(false, false); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;

private:
    // The item of the game-length list when the settings page was built.
    i32 m_gameLengthItem = 0;
};
