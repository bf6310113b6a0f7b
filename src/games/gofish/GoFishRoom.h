#pragma once
// The room of Go Fish: on the room template, which owns the state, the host, the game flow, the
// computer player, the table display and the room script, it blinks the current seat's turn
// marker, answers the shell about the game in progress (discarding, saving, restoring, whose move
// it is) and builds the Go Fish page of the settings dialog.
#include "card/GameRoom.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishDisplay.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishRoomHost.h"
#include "games/gofish/GoFishState.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"

// Its only work is to call the game flow's next step.
class GoFishRoomScript : public vekScript {
public:
    void HandleState() override;
};

// The help pane of the settings page: the help of the skill under the mouse.
class GoFishSettingsHelpText : public vekText {
public:
    void HandleEvent(vekEvent* event) override;
};

class GoFishRoom;
// The room points it at itself from its Init to its end.
extern GoFishRoom* goFishRoom;

class GoFishRoom
    : public GameRoom<goFishRoom, goFishState, goFishGame, goFishAI, goFishDisplay, GoFishRoomScript, GoFishRoomHost>,
      public GoFishCharacters {
public:
    GoFishRoom();
    ~GoFishRoom() override;

    void Doit() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override { return GOFISH_RECORD_SIZE; }
    void SaveGame(u8* state) override;
    // A block that fails the record's check is refused before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog*, i32) override { return false; }
    void OnPlayersChanged(bool restart) override;
    // Go Fish draws its own plates.
    i32 GetPlaqueView(bool) override { return 0; }
    bool HasFixedBackground() override { return true; }
    bool HasFixedCardBacks() override { return true; }

    int GetCharacterId(int seat) const override;
    int GetBlinkCounter() const { return m_blinkCounter; }

protected:
    void StartGame() override;
    void ClearTable() override { goFishDisplay->Reset(); }
    void RefreshSeats() override;
    ShellPoint GetCharacterPlace(i32 seat) override;
    i32 GetSeatToMove() override;

private:
    int m_blinkCounter = 0;
};
