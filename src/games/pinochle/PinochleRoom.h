#pragma once
// The room Pinochle is played in: on the room template, which owns the game object (state and
// flow in one), the host that answers it on screen, the table display and the room script that
// runs the hand's numbered steps, it answers the shell about the game in progress: saving at a
// human's card turn, restoring a checked block, discarding, whose move it is, partners.
#include "card/GameRoom.h"
#include "games/pinochle/PinochleDisplay.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRoomHost.h"
#include "games/pinochle/PinochleSaveBlock.h"

// The template's state and computer-player parts: Pinochle's game object holds its table and
// its computer player, so these stay empty.
struct PinochleNoPart {};
extern PinochleNoPart* pinochleStatePart;
extern PinochleNoPart* pinochleComputerPart;
// The game while the room lives.
extern PinochleGame* pinochleGame;

class PinochleRoom;
// The room points it at itself from its Init to its end.
extern PinochleRoom* pinochleRoom;

class PinochleRoom : public GameRoom<pinochleRoom, pinochleStatePart, pinochleGame, pinochleComputerPart,
                                     pinochleDisplay, RoomPinochleScript, PinochleRoomHost> {
public:
    PinochleRoom();
    ~PinochleRoom() override;

    void Doit() override;
    void DisableCurrentGameMenuItem() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override { return PIN_SAVE_BLOCK_SIZE; }
    void SaveGame(u8* state) override;
    // Checked under the variant of the player's options, or of the options saved with it.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    bool IsBadSavedGameFor(const u8* state, u32 size, const u8* settings, u32 settingsSize) override;
    void RestoreGame(const u8* state, u32 size) override;
    void OnPlayersChanged(bool restart) override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    i32 GetPartner(i32 seat) override;
    // The options page (PinochleSettingsPage.cpp).
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    // Saving is allowed only at a human's card turn, which the game enables itself.
    bool SaveOnlyWhenIdle() override { return false; }

    // The host the game was made with (none before the room's Init).
    PinochleRoomHost* Host() const;

protected:
    void StartGame() override;
    void ClearTable() override;
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;
};
