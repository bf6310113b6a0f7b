#pragma once
// The room War is played in: on the room template, which owns the state, the host, the game flow,
// the computer player, the table display and the room script, it answers the shell about the
// game in progress (saving the snapshot at any moment, restoring, discarding, whose turn it is),
// plays a card from the War menu and builds War's page of the settings dialog.
#include "card/GameRoom.h"
#include "games/war/WarAI.h"
#include "games/war/WarDisplay.h"
#include "games/war/WarGame.h"
#include "games/war/WarRoomHost.h"
#include "games/war/WarState.h"

class WarRoom;
// The room points it at itself from its Init to its end.
extern WarRoom* warRoom;

class WarRoom : public GameRoom<warRoom, warState, warGame, warAI, warDisplay, WarRoomScript, WarRoomHost> {
public:
    WarRoom();

    void DoMenuCommand(i32 commandId, i32 menuId) override;
    bool CanDiscardGame() override;
    // The snapshot is what a save holds, so a save may come while a card is in flight.
    bool SaveOnlyWhenIdle() override { return false; }
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void OnPlayersChanged(bool restart) override;
    bool HasFixedBackground() override { return true; }
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;

protected:
    void StartGame() override { warGame->StartGame(); }
    void ClearTable() override { warDisplay->StopAnimations(); }
    void RefreshSeats() override { warDisplay->PlaceCharacters(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;
};

// The settings page's controls.
constexpr i32 WAR_SETTINGS_WARS_TO_WIN = 1;
constexpr i32 WAR_SETTINGS_OPTIONS_BOX = 2;
constexpr i32 WAR_SETTINGS_CROSSING = 3;
constexpr i32 WAR_SETTINGS_HELP = 4;
