#pragma once
// The room of Gin Rummy: on the room template, which owns the table, the host, the flow, the
// computer player, the display and the room script, it answers the shell about the match in
// progress (saving at a human decision, restoring, discarding), passes the knock and pass
// buttons to the display, spreads the human's hand while Shift is held, and builds the game's
// page of the settings dialog.
#include "card/GameRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/gin/GinComputerPlayer.h"
#include "games/gin/GinDisplay.h"
#include "games/gin/GinGame.h"
#include "games/gin/GinRoomHost.h"
#include "games/gin/GinTable.h"
#include "veklib/vekScript.h"

// Its only work is to call the flow's next state.
class GinRoomScript : public vekScript {
public:
    void HandleState() override;
};

// The help pane of the settings page: the variant and the match length wait for a new game
// while a match is under way.
class GinSettingsHelpText : public GameSettingsHelpText {
public:
    GinSettingsHelpText();
    static bool NeedsNewGameNote(i32 entry);
};

class GinRoom;
// The room points it at itself from its Init to its end.
extern GinRoom* ginRoom;

class GinRoom : public GameRoom<ginRoom, ginTable, ginGame, ginAI, ginDisplay, GinRoomScript, GinRoomHost> {
public:
    GinRoom();
    ~GinRoom() override;

    void Doit() override;
    void OnButtonClicked(i32 id) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override { return GIN_SAVE_SIZE; }
    void SaveGame(u8* state) override;
    // A damaged block is refused before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    bool IsAtStartOfHand() override;
    bool HasFixedBackground() override { return false; }
    // The bullets name the knock rule and the match length the player chose.
    void FillGettingStarted(GettingStartedDialog* dialog) override;

    // The window title of the variant.
    static void ShowTitle(i32 variant);

protected:
    void StartGame() override;
    void ClearTable() override;
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override { return ginGame ? ginGame->SeatToMove() : -1; }
};
