#pragma once
// The screen Hearts is played on. While it lives it owns the state, the flow, the computer
// player, the table display and the room script that drives the flow; it answers the shell's
// room questions for Hearts (saving and restoring, menus, seats, whose turn it is).
#include "card/CardRoom.h"
#include "veklib/vekText.h"

#include <memory>

class HeartsRoomHost;
class vekScript;

constexpr u32 HEARTS_SAVE_SIZE = 760;

class HeartsRoom : public CardRoom {
public:
    HeartsRoom();
    ~HeartsRoom() override;

    void Init() override;
    void OnButtonClicked(i32 id) override;
    bool CreateMenus() override;
    void DoMenuCommand(i32 commandId, i32 menuId) override;
    void DisableCurrentGameMenuItem() override;
    bool SaveOnlyWhenIdle() override { return true; }
    void RefreshDisplay() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override { return HEARTS_SAVE_SIZE; }
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void OnCardBacksChanged() override;
    void OnPlayersChanged(bool restart) override;
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? 2300603 : 2300602; }
    i32 GetSeatX(i32 seat) override;
    i32 GetSeatY(i32 seat) override;
    bool IsAtStartOfHand() override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    Character* GetCharacterToMove() override;

    // The flow's next step is scheduled and has not run yet.
    bool IsFlowPending();

private:
    std::unique_ptr<HeartsRoomHost> m_host;  // the flow's table
};

// Whether a saved block of the room holds a sound position: both records in range, every card
// of the current one in one place only.
bool IsHeartsSaveBlockSound(const u8* state, u32 size);

extern HeartsRoom* heartsRoom;
