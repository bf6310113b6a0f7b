#pragma once
// The screen Pitch is played on: on the room template, which owns the state, the flow, the
// computer player, the table display and the room script, it answers the shell's room questions
// that are Pitch's own (saving and restoring, the options page, whose turn it is) and hands the
// bid dialog's buttons on.
#include "card/GameRoom.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchRoomHost.h"
#include "games/pitch/PitchState.h"

class PitchRoom;
// The room points it at itself from its Init to its end.
extern PitchRoom* pitchRoom;

class PitchRoom : public GameRoom<pitchRoom, pitchState, pitchGame, pitchAI, pitchDisplay, PitchRoomScript, PitchRoomHost> {
public:
    PitchRoom();

    void OnButtonClicked(i32 id) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    bool IsAtStartOfHand() override;

protected:
    void StartGame() override { pitchGame->NewGame(); }
    void ClearTable() override { pitchDisplay->Reset(); }
    void RefreshSeats() override { pitchDisplay->RefreshCharacters(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override { return IsScriptBusy() ? -1 : pitchState->Record().currentPlayer; }
};

// The options page's control numbers.
constexpr i32 PITCH_SETTINGS_HAND_ORDER = 1;
constexpr i32 PITCH_SETTINGS_SKILL = 2;
constexpr i32 PITCH_SETTINGS_TARGET = 3;
constexpr i32 PITCH_SETTINGS_HELP = 100;
