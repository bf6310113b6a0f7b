#pragma once
// The Memory Match game on screen while its room lives: the rules core, one card for each cell,
// the players' plates and the bonus marks, the standings. The room script drives it; a card the
// player turns up comes here to be judged, and the match and no-match scripts finish the turn.
#include "games/memory/MemoryCore.h"
#include "veklib/vekObject.h"

class MemoryCard;
class MemoryIndicator;
class MemoryPlayer;
class MemoryStandingsDialog;

class MemoryGame : public vekObject {
public:
    MemoryGame();
    ~MemoryGame() override;

    void NewGame();
    // The room's new-game command.
    void Restart();
    // The grid laid out face down.
    void Deal();
    void FlipCard(MemoryCard* card);
    void ClearSelection() { m_core.ClearSelection(); }
    void RemoveSelection() { m_core.RemoveSelection(); }
    void NextTurn() { m_core.NextTurn(); }
    MemoryPlayer* GetCurrentPlayer() const;
    bool IsGameOver() const { return m_core.IsGameOver(); }
    bool IsGridCleared() const { return m_core.IsGridCleared(); }
    void NextGrid();
    void EndGame();
    void ShowStandings();
    void ShowAllFaces(bool faces);
    bool IsBlackoutGrid() const { return IsMemoryBlackoutGrid(m_core.GridNumber()); }
    i32 GetPeekTicks() const { return MemoryPeekTicks(m_core.GridNumber()); }
    bool IsNotStarted() const { return m_core.IsNotStarted(); }
    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    void SetUpPlayers();
    // The score line of the current player after a turn.
    void ShowCurrentScore();
    void SaveGame(u8* buffer) const;
    // The block has been checked.
    void RestoreGame(const MemorySaveBlock& block);
    // The new back on every card at once, each shown as it lies.
    void ApplyCardBack();

    // The options of the logged-in player's block.
    static bool GetPeekOption();
    static int GetGridSize();
    static int GetCardBack();
    static int GetPictureSet();
    static int GetTarget();
    static int GetNumPlayers();

    const MemoryCore& Core() const { return m_core; }
    MemoryCard* GetCard(int cell) const { return m_cards[cell]; }
    MemoryCard* GetSelected(int which) const;  // 0 first, 1 second, 2 partner
    MemoryPlayer* GetPlayer(int seat) const { return m_players[seat]; }
    MemoryIndicator* GetIndicator() const { return m_indicator; }
    MemoryStandingsDialog* GetStandings() const { return m_standings; }

private:
    void PrepareCards();

    MemoryCore m_core;
    MemoryCard* m_cards[MEMORY_LARGEST_GRID] = {};
    MemoryPlayer* m_players[2] = {};
    MemoryIndicator* m_indicator = nullptr;
    MemoryStandingsDialog* m_standings = nullptr;
    bool m_busy = false;
};

// The game of the live Memory Match room, else null.
extern MemoryGame* memoryGame;
