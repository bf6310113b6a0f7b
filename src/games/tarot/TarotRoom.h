#pragma once
// The room of French Tarot: on the room template, which owns the state, the host, the game flow,
// the computer player, the table display and the room script, it answers the shell about the
// game in progress (saving, restoring, discarding, the defenders' partners), hands the table's
// buttons and the Tarot menu's commands on, and builds the Tarot page of the settings dialog.
#include "card/GameRoom.h"
#include "games/tarot/TarotAI.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotRoomHost.h"
#include "games/tarot/TarotState.h"
#include "veklib/vekScript.h"

// Its only work is to call the game flow's next step.
class TarotRoomScript : public vekScript {
public:
    void HandleState() override;
};

class TarotRoom;
// The room points it at itself from its Init to its end.
extern TarotRoom* tarotRoom;
// The room's computer player while the room lives.
extern TarotAI* tarotAI;

class TarotRoom : public GameRoom<tarotRoom, tarotState, tarotGame, tarotAI, tarotDisplay, TarotRoomScript, TarotRoomHost> {
public:
    TarotRoom();

    void Init() override;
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
    bool HasFixedCardBacks() override { return true; }
    i32 GetPlaqueView(bool highlighted) override;
    // A defender's partner is the other defender of lowest seat; the taker and every seat before
    // the auction ends have none.
    i32 GetPartner(i32 seat) override;

protected:
    void StartGame() override { tarotGame->NewGame(); }
    void ClearTable() override;
    void RefreshSeats() override { tarotDisplay->ShowCharacters(); }
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override { return tarotState->GetRecord().promptSeat; }

private:
    // The game end the settings page showed when it was built.
    i32 m_shownGameEnd = -1;
};
