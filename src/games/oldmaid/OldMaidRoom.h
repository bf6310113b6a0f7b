#pragma once
// The room of Old Maid (room 9): on the room template, which owns the state, the host, the game
// flow, the computer player, the table display and the room script, it blinks the hints every
// frame, answers the shell about the game in progress (discarding, saving, restoring, whose
// move), asks before a new game, keeps the game going when the players change and builds the
// Old Maid page of the settings dialog.
#include "card/GameRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidDisplay.h"
#include "games/oldmaid/OldMaidGame.h"
#include "games/oldmaid/OldMaidRoomHost.h"
#include "games/oldmaid/OldMaidState.h"
#include "veklib/vekScript.h"

// Its only work is to call the game flow's next step.
class OldMaidRoomScript : public vekScript {
public:
    void HandleState() override;
};

// The help pane of the settings page: the line of the hints check box while the mouse is on it.
class OldMaidSettingsHelpText : public GameSettingsHelpText {
public:
    OldMaidSettingsHelpText();
};

class OldMaidRoom;
// The room points it at itself from its Init to its end.
extern OldMaidRoom* oldMaidRoom;

class OldMaidRoom
    : public GameRoom<oldMaidRoom, oldMaidState, oldMaidGame, oldMaidAI, oldMaidDisplay, OldMaidRoomScript,
                      OldMaidRoomHost> {
public:
    OldMaidRoom();

    void Doit() override;
    // Unconfirmed, the room asks first.
    void NewGame(bool confirmed) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    // A block that is not a possible game is refused before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog*, i32) override { return false; }
    bool HasFixedBackground() override { return true; }
    bool HasFixedCardBacks() override { return true; }
    // The game goes on with the new players.
    void OnPlayersChanged(bool restart) override;
    i32 GetPlaqueView(bool highlighted) override;

protected:
    void StartGame() override { oldMaidGame->StartNewGame(); }
    void ClearTable() override { oldMaidDisplay->Reset(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;
};
