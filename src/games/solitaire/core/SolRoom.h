#pragma once
// The room every solitaire game is played in: it makes the game chosen in the player's record,
// drives it through the room script, answers the shell's questions about it (new game, saving,
// restoring, the end of a game, undo), shows a hint over the pile or stock under the pointer and
// builds the game's page of the settings dialog. While it lives its table answers the game.
#include "card/CardRoom.h"
#include "games/solitaire/core/SolTable.h"

class RoomSol;
class vekText;

// The table on screen: the room script, the shell's sounds, the room's menu items and hints.
class RoomSolTable : public SolTable {
public:
    explicit RoomSolTable(RoomSol& room) : m_room(room) {}

    void SetScriptState(i32 state, i32 ticks) override;
    i32 GetScriptState() override;
    void SetScriptNext(i32 state) override;
    vekScript* GetRoomScript() override;
    void RemoveSubScript() override;
    void StartSubScript(vekScript* sub) override;
    void PlaySound(i32 number) override;
    void StopSound(i32 number) override;
    void EnableCommand(i32 command, bool enabled) override;
    void ShowStockHint(i32 size) override;
    i32 GetCardBackView() override;
    i32 GetCardFaceSet() override;
    vekPlane* GetMainPlane() override;
    void ShowGettingStartedOnce() override;
    void PlayWinAnimation(vekScript* caller) override;
    bool PumpMessages() override;
    void PresentChanges() override;
    void PresentAll() override;
    void Pause(i32 milliseconds) override;
    void RequestQuit() override;

    // The pause's clock; tests put their own in place.
    static void (*sleep)(u32 milliseconds);

private:
    RoomSol& m_room;
};

class RoomSol : public CardRoom {
public:
    RoomSol();
    ~RoomSol() override;
    RoomSol(const RoomSol&) = delete;
    RoomSol& operator=(const RoomSol&) = delete;

    void Init() override;
    void HandleEvent(vekEvent* event) override;
    void Doit() override;
    bool CreateMenus() override;
    bool InitMenu(vekMenu* menu, i32 menuId) override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    void DisableCurrentGameMenuItem() override;
    bool CanDiscardGame() override;
    // The question names the solitaire game being left, not the room's own title.
    bool ConfirmLeaveGame() override;
    void NewGame(bool confirmed) override;
    bool HasFixedSaveSize() override { return false; }
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    // Checked against the saved game's own record: its chosen game decides the block's shape.
    bool IsBadSavedGameFor(const u8* state, u32 size, const u8* settings, u32 settingsSize) override;
    void RestoreGame(const u8* state, u32 size) override;
    // The saved game's own table decides, not the one on the table now.
    bool IsSavedTableBackground(i32 picture, const u8* settings, u32 settingsSize) override;
    bool ShowsCharacters() override { return false; }
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    bool HasFixedBackground() override;
    void OnCardBacksChanged() override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    void EndGame() override;
    i32 GetPlaqueView(bool highlighted) override;

    // Makes the game of an id the current one (a bad id makes none) and names the window after it.
    void RoomSolGameFactory(i32 id);
    // The hint over a pile (by its kind) and over the stock, when the game's hint option is on.
    void ShowPileHint(i32 x, i32 y, i32 kind);
    void ShowStockHint(i32 x, i32 y, i32 count);
    void PlaceHint(i32 left, i32 top, i32 cardTop);

    vekText* pileHint = nullptr;
    bool gettingStartedShown = false;

private:
    // The pointer hints and the drop targets of a mouse move over the table.
    void ShowHints(vekEvent* event);
    void GreyUndoWhereNotOffered();

    RoomSolTable m_table;
    SolTable* m_previousTable = nullptr;
    i32 m_tableGame = -1;  // the game solGame was made for
};

// The solitaire room while it lives.
extern RoomSol* roomSol;

// The room number of the solitaire lobby.
constexpr i32 SOL_LOBBY_ROOM = 19;
