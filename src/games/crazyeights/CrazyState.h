#pragma once
// One Crazy Eights game for two to four seats and its rules: the deal, the stock and discard
// pile, the turn and its direction, the wild eight and its named suit, the special cards of the
// second rule set (two, jack, queen of spades, king), forced draws, passes, the hand's end and
// scoring. It decides nothing: the flow tells it what a seat did, the computer player reads it.
// Options are read from the logged-in player's block at the moment they are needed.
#include "games/crazyeights/CrazyRecord.h"
#include "games/crazyeights/CrazySettings.h"
#include "veklib/platform/Object.h"

class LogicalDeck;

// Indices of GetSpecialValue.
constexpr int CRAZY_RANK_WILD = 0;
constexpr int CRAZY_RANK_DRAWTWO = 1;
constexpr int CRAZY_RANK_SKIP = 2;
constexpr int CRAZY_RANK_DRAWFIVE = 3;
constexpr int CRAZY_SUIT_DRAWFIVE = 4;
constexpr int CRAZY_RANK_REVERSE = 5;

class CrazyState : public Object {
public:
    CrazyState();
    ~CrazyState() override = default;

    // The record and its snapshot (taken at the start of every flow step: what a game saves).
    const CrazyEightsSaveBlock& GetRecord() const { return m_current; }
    CrazyEightsSaveBlock& Record() { return m_current; }
    const CrazyEightsSaveBlock& GetSnapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_current; }
    // A saved block's fault, nullptr when it is a possible game. It reads the block alone: the
    // saver asks before it restores the saved seats.
    static const char* CheckSavedBlock(const u8* block, u32 size);

    // Cards and seats.
    static int GetSpecialValue(int index);
    static int GetCardPoints(CardCode card);
    static bool HasSpecialRank(CardCode card, int index) { return GetRank(card) == GetSpecialValue(index); }
    static bool IsQueenOfSpades(CardCode card);
    int GetHandPoints(int seat) const;
    int CountCards(int seat) const;
    const u16* GetHand(int seat) const { return m_current.seats[seat].hand; }
    bool IsOccupied(int seat) const;
    int CountActiveSeats() const;
    int CountHumanSeats() const;
    bool IsCurrentPlayerHuman() const;
    int GetNextSeat(int seat, int direction) const;
    int GetNextSeat(int seat) const { return GetNextSeat(seat, m_current.direction); }
    CardCode GetUpcard(int depth = 0) const;
    bool IsInDiscard(CardCode card) const;
    CardCode PeekStock() const;
    int GetStockCount() const { return m_current.stockTop + 1; }
    int GetDiscardCount() const { return m_current.discardTop + 1; }
    int GetChosenSuit() const { return m_current.chosenSuit; }
    int GetCurrentSeat() const { return m_current.currentSeat; }
    int GetDealer() const { return m_current.dealer; }
    int GetDirection() const { return m_current.direction; }
    int GetPenalty() const { return m_current.penalty; }
    int GetScore(int seat) const { return m_current.seats[seat].score; }

    // The rules.
    int GetDrawableCount() const;
    bool IsLegalPlay(CardCode card) const;
    bool CannotPlay() const;
    bool MustCurrentPlayerPass() const { return CannotPlay() && GetDrawableCount() == 0; }
    bool IsDealPending() const { return m_current.stockTop < 0 && m_current.discardTop < 0; }
    bool IsHandOver() const;
    int GetHandWinner() const;
    int GetGameWinner() const;
    bool IsGameOver() const { return GetGameWinner() != -1; }
    bool IsGameWinnerHuman() const;
    bool IsAtStartOfGame() const;

    // Changes.
    void Init();
    void NewGame();
    void NewHand();
    // A fresh deck of the game, shuffled with the program's random numbers, the top reset.
    static void ShuffleDeck(LogicalDeck& deck);
    // Seven cards each for two seats, else five, one at a time from the seat after the dealer;
    // the rest onto the stock in deal order; the top turned as the first upcard (an eight names
    // its own suit); every hand sorted. The hand has just been begun with NewHand.
    void Deal(LogicalDeck& deck);
    // The deal's end, once every hand holds its cards: the stock, the upcard, the sorted hands.
    void FinishDeal(LogicalDeck& deck);
    int GetDealSize() const { return CountActiveSeats() == 2 ? 7 : 5; }
    void PushStock(CardCode card);
    CardCode PopStock();
    void PushDiscard(CardCode card);
    void SetPenalty(int value);
    void AdvanceTurn();
    CardCode DrawCard();
    void PlayCard(CardCode card);
    void ChooseSuit(int suit);
    void Pass();
    void ScoreHand();
    // With the option on, an empty stock and two cards or more on the discard pile: the discards
    // but the upcard become the stock in a fresh shuffled order. True when it happened.
    bool ReshuffleDiscards();

    // Options.
    int GetRules() const { return Settings().rules; }
    void SetRules(int rules);
    bool GetAutoDraw() const { return Settings().autoDraw != 0; }
    void SetAutoDraw(bool on);
    bool GetReshuffle() const { return Settings().reshuffle != 0; }
    void SetReshuffle(int on);
    int GetPointsToWin() const { return Settings().pointsToWin; }
    void SetPointsToWin(int points);
    int GetSkill() const { return Settings().skill; }
    void SetSkill(int skill);

private:
    CrazyEightsGameSettings Settings() const;
    template <typename Change> void ChangeSettings(Change change);
    bool IsSeat(int seat) const;
    void ApplySpecialCard(CardCode card, int player, int penaltyBefore);

    CrazyEightsSaveBlock m_current;
    CrazyEightsSaveBlock m_snapshot;
};

// The room makes it and keeps it here while it lives.
extern CrazyState* crazyState;
