#pragma once
// The statistics every game keeps for every player with a player file: a list of the players, a
// list of the games, the rows the chosen game fills in, and resets that reach the files on OK.
#include "shell/Player.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekListBox.h"

class StatisticsDialog;

// A listed player with its file and, per game, whether its statistics are to be reset.
class StatisticsPlayersListBoxItem : public vekListBoxItem {
public:
    static constexpr i32 kUserFileSize = 13;

    explicit StatisticsPlayersListBoxItem(i32 numGames);
    ~StatisticsPlayersListBoxItem() override;

    void SetUserFile(const char* fileName);
    const char* GetUserFile() const { return m_szUserFile; }
    bool IsMarked(i32 game) const;
    void Mark(i32 game);

private:
    char m_szUserFile[kUserFileSize] = {};
    u8* m_pResetMarks;  // owned, one per game
    i32 m_iNumGames;
};

class StatisticsPlayersListBox : public vekListBox {
public:
    explicit StatisticsPlayersListBox(StatisticsDialog* dialog) : m_poDialog(dialog) {}
    ~StatisticsPlayersListBox() override = default;

    // Loads the chosen player and shows the chosen game's rows.
    void OnSelectionChanged() override;

private:
    StatisticsDialog* m_poDialog;
};

class StatisticsDialog : public vekDialogBox {
public:
    enum : i32 {
        kOkButton = 0,
        kCancelButton = 1,
        kResetButton = 2,
        kTitleText = 0,
        kPlayersList = 0,
        kGamesList = 3,
        kLastRowText = 99,
    };

    StatisticsDialog();
    ~StatisticsDialog() override;

    void Build();
    void FillPlayersList();

    void OnButtonClicked(i32 id) override;
    void OnCheckBoxChanged(i32 id) override;
    void OnSpinBoxChanged(i32 id) override;
    void OnDropListChosen(i32 itemId, i32 buttonId) override;

    // The rows the games' FillStatistics adds: row r's label is text 2r + 1, its value 2r + 2.
    void AddStatistic(i32 row, const char* label, const char* value);
    void AddStatisticInt(i32 row, const char* label, i32 value);
    void AddStatisticIntAt(i32 row, const char* label, i32 value, i32 labelWidth);
    void AddStatisticDoubleAt(i32 row, const char* label, double value, i32 labelWidth);

    void ShowGameStatistics(i32 game);
    void ClearGameStatistics(i32 game);
    void ResetSelected();
    void ApplyResets();
    // The game whose entry the game list shows, -1 when none.
    i32 GetSelectedGame();
    // The entry of the game list that stands for the game, -1 when the game has none.
    i32 GetMenuIndexOfGame(i32 game);
    void OnPlayerSelected();

    Player& GetScratchPlayer() { return m_oScratchPlayer; }
    StatisticsPlayersListBox* GetPlayersList() const { return m_poPlayersList; }
    StatisticsPlayersListBoxItem* GetSelectedItem() const;
    bool AreRowsReady() const { return m_bRowsReady != 0; }

private:
    void RemoveRows();
    // A label w wide at x 260 and its value w - 50 wide after it.
    void AddStatisticAt(i32 row, const char* label, const char* value, i32 labelWidth);
    bool LoadScratch(const char* fileName);

    u8 m_bRowsReady = 1;
    Player m_oScratchPlayer;
    StatisticsPlayersListBox* m_poPlayersList = nullptr;  // one of the plane's list boxes
};

// The open statistics dialog, null when none is open.
extern StatisticsDialog* statisticsDialog;
