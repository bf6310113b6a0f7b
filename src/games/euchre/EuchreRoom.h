#pragma once
// The screen Euchre is played on: on the room template, which owns the saved-game image, the
// host, the game object (the room script's flow), the computer player, the table display and the
// room script, it answers the shell about the game in progress (saving, restoring, discarding,
// whose move it is), hands the tray's OK button on and builds the Euchre page of the settings
// dialog.
#include "card/GameRoom.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDisplay.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreRoomHost.h"
#include "games/euchre/EuchreSaveBlock.h"
#include "veklib/vekScript.h"

// Its only work is to run the state the game object named.
class EuchreRoomScript : public vekScript {
public:
    void HandleState() override;
};

class EuchreRoom;
// The room points it at itself from its Init to its end.
extern EuchreRoom* euchreRoom;

class EuchreRoom
    : public GameRoom<euchreRoom, euchreSaveImage, euchreGame, euchreAI, euchreDisplay, EuchreRoomScript, EuchreRoomHost> {
public:
    EuchreRoom();

    void Doit() override;
    bool SaveOnlyWhenIdle() override { return false; }
    void OnButtonClicked(i32 id) override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    // The plates and the score display show the new names; the game goes on where it stands.
    void OnPlayersChanged(bool restart) override;
    u32 GetSaveGameSize() override { return EUCHRE_SAVE_BLOCK_SIZE; }
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    bool IsAtStartOfHand() override;
    i32 GetPartner(i32 seat) override { return (seat + 2) % 4; }
    // A human is to play a card: the one moment a game can be saved.
    bool CanSaveNow();

protected:
    void StartGame() override;
    void ClearTable() override { euchreDisplay->Reset(); }
    void RefreshSeats() override;
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;
};

// The options page's control numbers.
constexpr i32 EUCHRE_SETTINGS_SORT = 1;
constexpr i32 EUCHRE_SETTINGS_TARGET = 2;
constexpr i32 EUCHRE_SETTINGS_SKILL = 3;
constexpr i32 EUCHRE_SETTINGS_RULES = 10;
constexpr i32 EUCHRE_SETTINGS_STICK = 11;
constexpr i32 EUCHRE_SETTINGS_LONE_LEAD = 12;
constexpr i32 EUCHRE_SETTINGS_HELP = 100;

struct SettingsHelpEntry;
// The help rows of the page (their help carries the new-game notice while the game cannot be
// dropped: the target's three and the two rules).
bool EuchreSettingNeedsNewGame(i32 row);
const SettingsHelpEntry* GetEuchreSettingsHelp(i32* count);
