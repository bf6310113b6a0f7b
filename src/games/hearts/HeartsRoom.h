#pragma once
// The screen Hearts is played on: on the room template, which owns the state, the flow, the
// computer player, the table display and the room script, it answers the shell's room questions
// that are Hearts' own (saving and restoring, the Hearts menu, the options page, whose turn it is).
#include "card/GameRoom.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsRoomHost.h"
#include "games/hearts/HeartsState.h"

constexpr u32 HEARTS_SAVE_SIZE = 760;

class HeartsRoom;
// The room points it at itself from its Init to its end.
extern HeartsRoom* heartsRoom;

class HeartsRoom : public GameRoom<heartsRoom, heartsState, heartsGame, heartsAI, heartsDisplay, HeartsRoomScript, HeartsRoomHost> {
public:
    HeartsRoom();

    void OnButtonClicked(i32 id) override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override { return HEARTS_SAVE_SIZE; }
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    bool IsAtStartOfHand() override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;

protected:
    void StartGame() override { heartsGame->StartNewGame(); }
    void ClearTable() override { heartsDisplay->Reset(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;
};

// Whether a saved block of the room holds a sound position: both records in range, every card
// of the current one in one place only.
bool IsHeartsSaveBlockSound(const u8* state, u32 size);
