#pragma once
// The room of Spades: on the room template, which owns the state, the host, the game flow, the
// computer player, the table display and the room script, it answers the shell about the game in
// progress (saving, restoring, discarding), handles the Spades menu's commands and builds the
// Spades page of the settings dialog.
#include "card/GameRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRoomHost.h"
#include "games/spades/SpadesState.h"
#include "veklib/vekScript.h"

// Its only work is to call the game flow's next step.
class SpadesRoomScript : public vekScript {
public:
    SpadesRoomScript() = default;
    ~SpadesRoomScript() override = default;
    void HandleState() override;
};

// The help pane of the settings page: the help of the control under the mouse.
class SpadesSettingsHelpText : public GameSettingsHelpText {
public:
    SpadesSettingsHelpText();

    // The play-to and lose-at rows (after row 5) get the new-game notice appended while the game
    // may not be discarded; answers the font the pane shows the text in.
    static i32 AddNewGameNotice(i32 row, bool canDiscard, char* text, i32 size);
};

class SpadesRoom;
// The room points it at itself from its Init to its end.
extern SpadesRoom* spadesRoom;

class SpadesRoom
    : public GameRoom<spadesRoom, spadesState, spadesGame, spadesAI, spadesDisplay, SpadesRoomScript, SpadesRoomHost> {
public:
    SpadesRoom();

    void OnButtonClicked(i32 id) override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    // A block that is not a possible game is refused with a message before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;

    // An animation script is over: the flow goes on at the next frame.
    void EndScript();

protected:
    void StartGame() override { spadesGame->StartNewGame(); }
    void ClearTable() override { spadesDisplay->StopAnimations(); }
    void RefreshSeats() override { spadesDisplay->RefreshPlaques(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override { return spadesState->GetRecord().seatToAct; }
};
