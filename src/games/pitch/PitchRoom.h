#pragma once
// The screen Pitch is played on. While it lives it owns the state, the flow and its host, the
// computer player and the table display; it answers the shell's room questions for Pitch (saving
// and restoring, the options page, seats, whose turn it is) and hands the bid dialog's buttons on.
#include "card/CardRoom.h"
#include "games/pitch/PitchRoomHost.h"
#include "veklib/vekText.h"

class vekScript;

class PitchRoom : public CardRoom {
public:
    PitchRoom();
    ~PitchRoom() override;

    void Init() override;
    void OnButtonClicked(i32 id) override;
    bool CreateMenus() override { return CardRoom::CreateMenus(); }
    void DisableCurrentGameMenuItem() override;
    bool SaveOnlyWhenIdle() override { return true; }
    void RefreshDisplay() override;
    bool CanDiscardGame() override;
    void NewGame(bool confirmed) override;
    u32 GetSaveGameSize() override;
    void SaveGame(u8* state) override;
    bool IsBadSavedGame(const u8* state, u32 size) override;
    void RestoreGame(const u8* state, u32 size) override;
    void BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase) override;
    void ApplySettingsPage(SettingsDialog* dialog, i32 idBase) override;
    bool SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase) override;
    void OnCardBacksChanged() override;
    void OnPlayersChanged(bool restart) override;
    void FillGettingStarted(GettingStartedDialog* dialog) override;
    i32 GetPlaqueView(bool highlighted) override { return highlighted ? 2300603 : 2300602; }
    i32 GetSeatX(i32 seat) override;
    i32 GetSeatY(i32 seat) override;
    bool IsAtStartOfHand() override;
    Character* GetCharacterToMove() override;

private:
    PitchRoomHost m_host{*this};
};

// The options page's control numbers.
constexpr i32 PITCH_SETTINGS_HAND_ORDER = 1;
constexpr i32 PITCH_SETTINGS_SKILL = 2;
constexpr i32 PITCH_SETTINGS_TARGET = 3;
constexpr i32 PITCH_SETTINGS_HELP = 100;

extern PitchRoom* pitchRoom;
