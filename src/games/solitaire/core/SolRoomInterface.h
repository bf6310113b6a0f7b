#pragma once
// Solitaire as the card shell sees it: one game of the shell with fifty solitaire games inside,
// chosen from the games submenus (or the lobby), each with its own options and statistics in
// the player's record; its statistics page lists the games of a group to choose from.
#include "shell/MenuRecords.h"
#include "shell/RoomInterface.h"
#include "veklib/vekListBox.h"

class StatisticsDialog;

// A game of the statistics page's list.
class SolitaireStatsListBoxItem : public vekListBoxItem {
public:
    explicit SolitaireStatsListBoxItem(i32 id) : gameId(id) {}

    i32 gameId;
};

// The statistics page's list of games: choosing one shows its rows.
class StatisticsSolitaireGamesListBox : public vekListBox {
public:
    explicit StatisticsSolitaireGamesListBox(StatisticsDialog* dialog) : m_poDialog(dialog) {}

    void OnSelectionChanged() override;

private:
    StatisticsDialog* m_poDialog;
};

class SolitaireRoomInterface : public RoomInterface {
public:
    // The ids of the statistics page's parts and of its group list's items.
    enum : i32 {
        kGroupCaptionText = 7,
        kGamesCaptionText = 8,
        kGamesList = 1,
        kGroupList = 4,
        kGroupMenu = 3101056,
        kClassicGroupItem = 3101057,
        kTwoDecksGroupItem = 3101058,
        kArcadeGroupItem = 3101059,
        kFirstGameItem = 3101006,
    };

    CardRoom* CreateRoom() override;
    // The lobby of the fifty games.
    CardRoom* CreateOtherRoom(i32 roomNumber) override;
    const char* GetTitle() override;
    bool CopyTitle(char* buffer, i32 size) override;
    const char* GetKeyName() override { return "sol"; }
    RoomNameList GetResourceFolders() override;
    RoomNameList GetPrfFiles() override;
    i32 GetMinPlayers() override { return 1; }
    i32 GetMaxPlayers() override { return 4; }
    // Bowling takes one to four humans; every other game one.
    bool GetPlayerLimits(i32* limits, i32 variant) override;
    i32 GetSizeOfSettings() override;
    bool InitSettings(u8* block) override;
    // A restored game's option bits and game; the player keeps their own statistics.
    bool CopySettings(u8* block) override;
    bool ResetStatistics(u8* block) override;
    bool ShowVariationDialog() override;
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override;
    bool ClearStatistics(StatisticsDialog* dialog) override;
    bool SelectStatistics(i32 textId) override;
    bool OnStatisticsCheckBoxChanged(i32 id) override;
    bool OnStatisticsSpinBoxChanged(i32 id) override;
    const MenuItemRecord* GetGamesMenuEntry() override;
    const MenuBarRecord* GetSubMenu(i32 menuId) override;
    const MenuRecord* GetMenuDefs() override;
    const MenuItemRecord* GetMenuItemDefs() override;
    bool DoMenuCommand(i32 commandId, i32 menuId) override;
    // Chooses the game and the seats it takes; the shell then enters the room.
    bool SelectVariant(i32 game, i32 variant) override;
    i32 GetHelpTopic(i32 textBase) override;

    // The rows of one game for the player whose statistics the dialog shows.
    void ShowSolGameStatistics(StatisticsDialog* dialog, i32 id);
    // Empties the page's list and fills it with a group's games, sorted by name.
    void FillSolGamesList(StatisticsDialog* dialog, i32 group);

private:
    MenuBarRecord m_bar{};
};

// Starts a solitaire game by id, from the lobby or a games menu; a game without its rules says so
// and leaves the player where they are.
void StartSolGame(i32 id);

// The rows' won figure: the games won with their share of those played, or "0" before any.
void FormatSolGamesWon(char* text, i32 size, i32 played, i32 won);
