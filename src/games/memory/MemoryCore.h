#pragma once
// The rules of a Memory Match game apart from the screen: the grid's cards and which are gone,
// the counts, the streak and bonuses, whose turn it is, the grid number and the wild-card choice.
// It judges each card turned, ends grids and games, scores, and reads and writes the saved block.
// The room's game drives the cards from it; the simulator and the rules tests use it alone.
#include "games/memory/MemoryRecord.h"
#include "games/memory/MemoryRules.h"

struct MemoryOptions {
    int players = 1;
    int grid = 0;
    int pictures = 1;
    int target = 0;
    bool peek = true;
};

enum class MemoryTurn {
    First,    // the first card of a turn
    Lone,     // the last card on the table, turned alone: it leaves without a match
    Match,    // the second card matched (with a wild card, the partner turned up too)
    Miss,
    Refused,  // a third card while two are up
};

struct MemoryTurnResult {
    MemoryTurn kind = MemoryTurn::Refused;
    int partner = -1;    // the cell of the matched picture's partner
    bool bonus = false;  // this match made a streak of three
};

class MemoryCore {
public:
    // Draws, in this order: the wild-card choice, the wild picture (when chosen), the shuffle,
    // and with two players the starting player.
    void NewGame(const MemoryOptions& options);
    // The next grid of a two-player game: the other player starts; the choice drawn before
    // applies, and the choice for the grid after is drawn.
    void NextGrid();

    // The player turned the face-down card in this cell.
    MemoryTurnResult TurnUp(int cell);
    void ClearSelection();
    // The selected cards leave the table.
    void RemoveSelection();
    // After a miss: the other of two players is to turn.
    void NextTurn();

    bool IsGameOver() const;
    bool IsGridCleared() const;
    i32 OnePlayerScore() const;
    // The seat of two players that reached the target.
    int Winner() const { return m_matches[0] > m_matches[1] ? 0 : 1; }

    void Save(MemorySaveBlock& block, i32 timerTicks) const;
    // The block has been checked (CheckMemorySaveBlock); the players are those at the table.
    void Restore(const MemorySaveBlock& block, int players);

    const MemoryOptions& Options() const { return m_options; }
    int Cards() const { return memoryGrids[m_options.grid].cards; }
    i32 Rank(int cell) const { return m_ranks[cell]; }
    bool IsOnTable(int cell) const { return !m_removed[cell]; }
    int CardsOnTable() const;
    bool IsSelected(int cell) const { return cell == m_first || cell == m_second || cell == m_partner; }
    int First() const { return m_first; }
    int Second() const { return m_second; }
    int Partner() const { return m_partner; }
    i32 Matches(int player) const { return m_matches[player]; }
    i32 Misses() const { return m_misses; }
    i32 Streak() const { return m_streak; }
    i32 Bonus() const { return m_bonus; }
    i32 GridNumber() const { return m_gridNumber; }
    int CurrentPlayer() const { return m_current; }
    int StartingPlayer() const { return m_starting; }
    i32 WildPicture() const { return m_wildPicture; }
    bool HasWildCards() const { return m_wildChosen; }
    bool GridHasWildCards() const;
    bool IsNotStarted() const { return m_notStarted; }

private:
    void BuildGrid();
    int FindPartner(int cell) const;

    MemoryOptions m_options;
    i32 m_ranks[MEMORY_LARGEST_GRID] = {};  // by cell; 1 a wild card
    bool m_removed[MEMORY_LARGEST_GRID] = {};
    i32 m_matches[2] = {};
    i32 m_misses = 0;
    i32 m_streak = 0;
    i32 m_bonus = 0;
    i32 m_gridNumber = 1;
    int m_current = 0;
    int m_starting = 0;
    i32 m_wildPicture = 0;
    bool m_wildChosen = false;
    bool m_notStarted = true;
    int m_first = -1, m_second = -1, m_partner = -1;
};
