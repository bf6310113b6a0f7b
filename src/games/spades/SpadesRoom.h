#pragma once
// The room of Spades: it makes and owns the state, the game flow, the computer player and the
// table display for as long as it lives, runs the game through its room script, answers the
// shell about the game in progress (saving, restoring, discarding, whose turn it is), adds the
// Spades menu and builds the Spades page of the settings dialog.
#include "card/CardRoom.h"
#include "card/GameSettingsHelpText.h"
#include "games/spades/SpadesRoomHost.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"

class vekEvent;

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

class SpadesRoom : public CardRoom {
public:
    SpadesRoom();
    ~SpadesRoom() override;

    void Init() override;
    void OnButtonClicked(i32 id) override;
    bool CreateMenus() override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    void DisableCurrentGameMenuItem() override;
    bool SaveOnlyWhenIdle() override { return true; }
    void RefreshDisplay() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    // A block that is not a possible game is refused with a message before anything changes.
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    void OnCardBacksChanged() override;
    void OnPlayersChanged(bool restart) override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    i32 GetPlaqueView(bool highlighted) override;
    void PositionPlaqueSecondLine(Plaque* plaque, Character* character) override;
    i32 GetSeatX(i32 seat) override;
    i32 GetSeatY(i32 seat) override;
    Character* GetCharacterToMove() override;

private:
    // What the game flow asks of the table.
    SpadesRoomHost m_oHost{*this};
};

// The room sets it while it lives.
extern SpadesRoom* spadesRoom;
