#pragma once
// One game of War for two seats: the record of the game and the rules that play it, one card
// at a time (seat 1 turns up first, seat 0 answers and the two are compared). The options are
// read from the logged-in player's settings block whenever they are needed.
#include "card/CardCodes.h"
#include "games/war/WarRecord.h"
#include "veklib/platform/Object.h"

class WarState : public Object {
public:
    WarState();
    ~WarState() override = default;

    void Reset();
    // The room's start: the first deal.
    void Init() { Reset(); }
    void NewDeal();

    int GetSeatToPlay() const;
    int CountCards(int p, int type) const;
    CardCode GetPlayerCard(int p, int type, int i) const;
    CardCode TakeTopCard(int p);
    void AddCard(int p, int type, CardCode card);
    CardCode GetLastCard(int p, int type) const;

    // Plays the next card (of the seat to play) and, when it completes a comparison, carries it
    // out: winner is the seat that collected the table (-1 none), close a won comparison by one
    // or two ranks, warCards[seat][k] the cards a tie put face down (0 where none). Returns the
    // seat that played.
    int PlayCard(int& winner, bool& close, CardCode& card, CardCode warCards[WAR_NUM_SEATS][WAR_MAX_DOWN]);
    void CollectTable(int winner);
    void CheckGameOver();
    void StartNextRound();
    bool IsGameOver() const { return m_current.result != WAR_IN_PROGRESS; }
    bool DidHumanWin() const;
    bool CanDiscardGame() const;

    // The current record, and the snapshot the flow takes at the start of each step: a saved
    // game holds the snapshot, a restored one becomes both.
    const WarRecord& GetRecord() const { return m_current; }
    WarRecord& Record() { return m_current; }
    const WarRecord& GetSnapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_current; }
    bool SaveGame(u8* block, u32 size) const;
    // A block the check refuses changes nothing and answers false.
    bool RestoreGame(const u8* block, u32 size);
    static bool IsBadSavedGame(const u8* block, u32 size);

    // The options.
    static int GetWarsToWin();
    static void SetWarsToWin(int n);
    static bool IsCrossingOn();
    static void SetCrossingOn(bool on);

private:
    bool IsPile(int p, int type) const;
    CardCode* Pile(int p, int type) { return m_current.seats[p].piles[type]; }

    WarRecord m_current;
    WarRecord m_snapshot;
};

// The room points it at its state from its Init to its end; the simulator at its own.
extern WarState* warState;
