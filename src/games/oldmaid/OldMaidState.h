#pragma once
// One game of Old Maid for four seats: the record of the game, the rule questions the flow, the
// computer player and the table ask of it, and the changes they decide (the deal card by card, a
// pair laid down, a card drawn from the neighbour below, the next turn).
#include "card/CardCodes.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "veklib/platform/Object.h"

class OldMaidState : public Object {
public:
    OldMaidState();
    ~OldMaidState() override = default;

    // The records: the current one every operation works on, and the snapshot the flow takes at
    // the start of each step (what a saved game holds).
    const OldMaidRecord& GetRecord() const { return m_current; }
    OldMaidRecord& Record() { return m_current; }
    const OldMaidRecord& GetSnapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_current; }

    u32 GetGamesBegun() const { return m_current.gamesBegun; }
    void SetGamesBegun(u32 n) { m_current.gamesBegun = n; }
    u32 GetHandNumber() const { return m_current.handNumber; }
    void SetHandNumber(u32 n) { m_current.handNumber = n; }
    int GetTurnNumber() const { return m_current.turnNumber; }
    int GetDealer() const { return m_current.dealer; }
    void SetDealer(int seat) { m_current.dealer = static_cast<i8>(seat); }
    int GetCurrentPlayer() const { return m_current.currentPlayer; }
    void SetCurrentPlayer(int newPlayer);
    bool IsUntouched() const { return m_current.untouched != 0; }
    void SetUntouched(bool on) { m_current.untouched = on ? 1 : 0; }
    bool IsDealPending() const { return m_current.dealPending != 0; }
    bool HasDrawn() const { return m_current.hasDrawn != 0; }
    void SetDrawn() { m_current.hasDrawn = 1; }
    bool WasPairPromptGiven() const { return m_current.pairPromptGiven != 0; }
    void SetPairPromptGiven() { m_current.pairPromptGiven = 1; }
    bool WasDrawPromptGiven() const { return m_current.drawPromptGiven != 0; }
    void SetDrawPromptGiven() { m_current.drawPromptGiven = 1; }
    CardCode GetCard(int seat, int slot) const;
    void SetCard(int seat, int slot, CardCode card);
    // The seat's OLDMAID_HAND_SIZE slots; seat 0's for a bad seat (reported).
    u16* GetHand(int seat);

    // Seats: play passes to the next seat; the player to move draws from the previous one.
    static int GetNextSeat(int seat) { return (seat + 1) % OLDMAID_NUM_PLAYERS; }
    static int GetPreviousSeat(int seat) { return seat == 0 ? OLDMAID_NUM_PLAYERS - 1 : seat - 1; }
    static int GetSeatAtPosition(int position);
    static int GetPositionOfSeat(int seat);
    bool IsCurrentPlayerHuman() const { return IsPlayerHuman(GetCurrentPlayer()); }
    bool IsPlayerHuman(int seat) const;
    bool IsPlayerAI(int seat) const;

    bool IsFirstRound() const { return m_current.turnNumber <= OLDMAID_NUM_PLAYERS; }
    bool IsGameOver() const { return GetTotalCardCount() == 1; }
    int GetLoser() const;
    int GetTrollHolder() const;
    int GetCardCount(int seat) const;
    int GetTotalCardCount() const;

    // Pairs in the current player's hand; the troll pairs with nothing.
    bool FindPair(int& first, int& second) const;
    int FindPartner(int slot) const;
    // Empties slot first and, when second > 0, slot second; then closes the gaps.
    void RemoveCards(int seat, int first, int second);
    void CompactHand(int seat);

    // The human's selection of up to two slots; a negative slot clears it.
    void ToggleSelection(int slot);
    bool IsSelected(int slot) const;
    int GetFirstSelected() const;

    // The deal script's outcome card by card, and its end.
    void DealCard(int seat, CardCode card);
    void EndDeal() { m_current.dealPending = 0; }
    // The drawing script's outcome: the neighbour's card at the slot goes to the end of the
    // current player's hand. Answers the card (0 for a slot the neighbour does not hold).
    CardCode DrawFromNeighbour(int slot);

    void Reset();
    void NewGame();
    void NewHand();
    void NextTurn();

private:
    bool CheckSeat(int seat) const;

    OldMaidRecord m_current;
    OldMaidRecord m_snapshot;
};

// The room makes it and keeps it here while it lives.
extern OldMaidState* oldMaidState;
