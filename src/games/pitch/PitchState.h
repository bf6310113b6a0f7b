#pragma once
// The rules and the whole position of a game of Pitch: four seats each playing for themselves, a
// six-card deal, one round of bidding, the pitch naming trump, six tricks, and the points high,
// low, jack and game, to a target score.
#include "card/CardCodes.h"
#include "games/pitch/PitchStateRecord.h"
#include "veklib/vekObject.h"

class PitchState : public vekObject {
public:
    PitchState();
    ~PitchState() override;

    // The current record, and the copy the game flow takes at the start of each step (a saved
    // game holds the copy).
    PitchStateRecord& Record() { return m_current; }
    const PitchStateRecord& Record() const { return m_current; }
    const PitchStateRecord& Snapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_current; }
    void RestoreRecord(const PitchStateRecord& record) { m_current = m_snapshot = record; }

    // Options of the logged-in player, read from the shell's block each time.
    int GetHandOrder() const;
    void SetHandOrder(int order);
    int GetTargetScore() const;
    void SetTargetScore(int score);
    int GetSkillLevel() const;
    void SetSkillLevel(int skill);
    bool GetDealerMustBid() const;
    void SetDealerMustBid(bool on);
    bool GetDealerCanMatch() const;
    void SetDealerCanMatch(bool on);

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void ClearTable();

    // Turn order.
    int GetCurrentPlayer() const;
    int GetNextBidder() const;
    int GetNextToPlay() const;
    bool IsBiddingOver() const { return GetNextBidder() == -1; }
    bool IsTrickFull() const { return GetNextToPlay() == -1; }
    bool IsAnyCardOnTable() const;
    bool HasTrickBeenTaken() const { return m_current.trickNumber > 1; }
    bool IsHandOver() const { return m_current.trickNumber > PITCH_NUM_TRICKS; }
    bool IsGameOver() const;
    int GetGameWinner() const;
    bool IsCurrentPlayerHuman() const;
    bool IsAtGameStart() const;
    static int GetNextSeat(int seat) { return (seat + 1) % PITCH_NUM_PLAYERS; }
    static int GetOppositeSeat(int seat) { return (seat + 2) % PITCH_NUM_PLAYERS; }

    // Seat fields.
    int GetScore(int seat) const { return m_current.seats[seat].score; }
    int GetBid(int seat) const { return m_current.seats[seat].bid; }
    CardCode GetTableCard(int seat) const { return m_current.seats[seat].tableCard; }
    const CardCode* GetHand(int seat) const { return m_current.seats[seat].hand; }
    CardCode* GetHand(int seat) { return m_current.seats[seat].hand; }
    const CardCode* GetTaken(int seat) const { return m_current.seats[seat].taken; }
    const CardCode* GetPlayed(int seat) const { return m_current.seats[seat].played; }
    bool IsShownVoid(int seat, int suit) const { return m_current.seats[seat].shownVoid[suit] != 0; }
    int GetTrumpSuit() const { return m_current.trumpSuit; }
    int GetLeader() const { return m_current.leader; }
    int GetDealer() const { return m_current.dealer; }
    int GetTricksLedInSuit(int suit) const { return m_current.tricksLedInSuit[suit]; }

    // Bidding.
    int GetHighBid() const;
    int GetBidWinner() const;
    bool IsLegalBid(int bid) const;
    void MakeBid(int seat, int bid);

    // Play.
    int GetLedSuit() const;
    bool IsLegalPlay(int seat, CardCode card, int* reason) const;
    void PlayCard(int seat, CardCode card);
    int GetTrickWinner() const;
    void TakeTrick(int winner);

    // Counting cards.
    int CountCardsInHand(int seat) const;
    int CountCardsTaken(int seat) const;
    int CountCardsPlayed(int seat) const;
    int CountAllCardsPlayed() const;
    int GetTricksWon(int seat) const { return CountCardsTaken(seat) / PITCH_NUM_PLAYERS; }
    bool IsCardTaken(CardCode card) const;
    bool IsCardOnTable(CardCode card) const;
    bool IsCardOut(CardCode card) const { return IsCardTaken(card) || IsCardOnTable(card); }
    int GetCardTaker(CardCode card) const;
    CardCode GetHighestInHand(int seat, int suit) const;

    // Who holds the points so far.
    CardCode GetHighestTrumpTaken() const;
    CardCode GetLowestTrumpTaken() const;
    int GetHighTaker() const;
    int GetLowTaker() const;
    int GetJackTaker() const;
    bool IsHighTaker(int seat) const { return GetHighTaker() == seat; }
    bool IsLowTaker(int seat) const { return GetLowTaker() == seat; }
    bool IsJackTaker(int seat) const { return GetJackTaker() == seat; }
    bool IsJackTaken() const { return GetJackTaker() != -1; }
    int GetGamePoints(int seat) const;
    // What a card counts towards the game point: ten 10, jack 1, queen 2, king 3, ace 4.
    static int GetCardGamePoints(CardCode card);
    bool IsPointCardOnTable() const;
    bool AreTwoPointCardsOnTable() const;

    // After the hand.
    int GetHighWinner() const;
    int GetLowWinner() const;
    int GetJackWinner() const;
    int GetGamePointWinner() const;
    bool WonHigh(int seat) const { return GetHighWinner() == seat; }
    bool WonLow(int seat) const { return GetLowWinner() == seat; }
    bool WonJack(int seat) const { return GetJackWinner() == seat; }
    bool WonGamePoint(int seat) const { return GetGamePointWinner() == seat; }
    bool IsBidderSet() const;
    void ScoreHand();
    int GetHandPoints(int seat) const;

    // Orders a dealt hand by suit for showing: longest suits first, colours alternating.
    void SortHand(CardCode* cards, int n, int seat) const;

private:
    int CountPointCardsOnTable() const;
    CardCode FindTrumpTaken(bool highest) const;
    void AddToScore(int seat, int delta);
    bool IsHandOverChecked(int line) const;

    PitchStateRecord m_current;
    PitchStateRecord m_snapshot;
};

extern PitchState* pitchState;
