#pragma once
// The room of Crazy Eights (room 2): on the room template, which owns the state, the host, the
// game flow, the computer player, the table display and the room script, it answers the shell
// about the game in progress (saving, restoring, discarding, the players changing), passes the
// suit buttons to the display and builds the game's page of the settings dialog.
#include "card/GameRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/crazyeights/CrazyAI.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazyGame.h"
#include "games/crazyeights/CrazyRoomHost.h"
#include "games/crazyeights/CrazyState.h"
#include "veklib/vekScript.h"

// Its only work is to call the game flow's next step.
class CrazyRoomScript : public vekScript {
public:
    void HandleState() override;
};

// The help pane of the settings page: the rules, points and reshuffle rows wait for a new game.
class CrazySettingsHelpText : public GameSettingsHelpText {
public:
    CrazySettingsHelpText();
};

class CrazyRoom;
// The room points it at itself from its Init to its end.
extern CrazyRoom* crazyRoom;

class CrazyRoom
    : public GameRoom<crazyRoom, crazyState, crazyGame, crazyAI, crazyDisplay, CrazyRoomScript, CrazyRoomHost> {
public:
    CrazyRoom();

    void Init() override;
    void OnButtonClicked(i32 id) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override { return CRAZY_RECORD_SIZE; }
    void SaveGame(u8* state) override;
    // A block that is not a possible game is refused with a message before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    void OnPlayersChanged(bool restart) override;
    bool HasFixedBackground() override { return true; }
    bool HasFixedCardBacks() override { return true; }

    Character* GetCharacterToMove() override;

protected:
    void StartGame() override { crazyGame->NewGameAndStart(); }
    void ClearTable() override { crazyDisplay->StopAll(); }
    void RefreshSeats() override { crazyDisplay->RefreshCharacters(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override { return crazyState->GetRecord().turnSeat; }
};
