#pragma once
// The room Cribbage is played in: on the room template, which owns the game object (state and
// flow in one), the host that answers it on screen, the table display and the room script that
// runs the game's numbered steps, it answers the shell about the game in progress (saving,
// restoring, discarding, whose move it is).
#include "card/GameRoom.h"
#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribRoomHost.h"

// The template's state and computer-player parts: Cribbage's game object holds its table and
// calls its computer player's choices itself, so these stay empty.
struct CribNoPart {};
extern CribNoPart* cribStatePart;
extern CribNoPart* cribComputerPart;

class CribRoom;
// The room points it at itself from its Init to its end.
extern CribRoom* cribRoom;

class CribRoom
    : public GameRoom<cribRoom, cribStatePart, cribGame, cribComputerPart, cribDisplay, CribRoomScript, CribRoomHost> {
public:
    CribRoom();

    void OnButtonClicked(i32 id) override;
    bool CanDiscardGame() override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    // A block that is not a possible game is refused with a message before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    // The first dealer waits for a new game once the first deal is out; muggins and the match
    // once the game is under way.
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? CRIB_VIEW_PLATE + 1 : CRIB_VIEW_PLATE; }
    // Each seat's peg colour and track on the players page; choosing the other seat's swaps them.
    void BuildPlayersPageExtras(vekTab* tab, SettingsDialog* dialog, i32 idBase) override;
    void OnSettingsDropListChosen(SettingsDialog* dialog, i32 idBase, i32 item, i32 id) override;
    void ShowPlayersPageHelp(vekEvent* event, i32 helpText) override;
    // Outside the settings dialog, the top seat changing between a person and a computer asks
    // first, and starts a new game once the players are in.
    bool CanChangePlayer(i32 seat, Player* player, bool fromSeatMenu) override;
    void OnPlayersChanged(bool restart) override;

protected:
    void StartGame() override;
    void ClearTable() override;
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;

private:
    // The players page's choices of each seat, 0 or 1; the two seats always differ.
    i32 m_pegChoice[CRIB_NUM_SEATS] = {0, 1};
    i32 m_trackChoice[CRIB_NUM_SEATS] = {1, 0};
    bool m_newGameOnPlayerChange = false;
};
