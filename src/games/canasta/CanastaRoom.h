#pragma once
// The room of Canasta: on the room template, which owns the state, the host, the game flow, the
// computer player, the table display and the room script, it answers the shell about the game in
// progress (saving only between moves, a damaged saved game refused before anything changes,
// discarding only while nothing is at stake), passes the table's buttons to the display and
// builds the game's page of the settings dialog.
#include "card/GameRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaGame.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoomHost.h"
#include "games/canasta/CanastaState.h"
#include "veklib/vekScript.h"

// Its only work is to call the flow's next step.
class CanastaRoomScript : public vekScript {
public:
    void HandleState() override;
};

// The help pane of the settings page: the skill under the mouse; no change waits for a new game.
class CanastaSettingsHelpText : public GameSettingsHelpText {
public:
    CanastaSettingsHelpText();
};

// The computer player and the flow as the room makes them: on the room's state, the flow asking
// the room's computer player.
class CanastaRoomAI : public CanastaAI {
public:
    CanastaRoomAI();
};

class CanastaRoomGame : public CanastaGame {
public:
    explicit CanastaRoomGame(CanastaRoomHost& host);
};

class CanastaRoom;
extern CanastaState* canastaState;
extern CanastaRoomGame* canastaGame;
extern CanastaRoomAI* canastaAI;
// The room points it at itself from its Init to its end.
extern CanastaRoom* canastaRoom;

class CanastaRoom : public GameRoom<canastaRoom, canastaState, canastaGame, canastaAI, canastaDisplay,
                                    CanastaRoomScript, CanastaRoomHost> {
public:
    CanastaRoom();

    void OnButtonClicked(i32 id) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override { return CANASTA_SAVE_BLOCK_SIZE; }
    void SaveGame(u8* state) override;
    // A block that fails the record's check is refused with a message before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog*, i32) override { return false; }
    bool IsAtStartOfHand() override { return false; }
    i32 GetPlaqueView(bool highlighted) override;
    // The page sets only the computers' skill, and Getting Started says so.
    i32 GetGettingStartedOptionsText() override { return CANASTA_TEXT_OPTIONS_BOX; }

protected:
    void StartGame() override { canastaGame->NewGame(); }
    void ClearTable() override { canastaDisplay->Reset(); }
    void RefreshSeats() override { canastaDisplay->RefreshNames(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;
};
