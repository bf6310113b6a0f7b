#pragma once
// One game of Go Fish: the record (hands, books, stock, turn and stage) and the rules that act on
// it. It decides nothing for a player. The move operations are the state changes of the table's
// move scripts (deal, refill, book, question, fish), made between their animations; the
// headless host makes them one after another.
#include "card/CardCodes.h"
#include "games/gofish/GoFishRecord.h"
#include "veklib/platform/Object.h"

#include <string>

class LogicalDeck;

class GoFishState : public Object {
public:
    GoFishState();
    ~GoFishState() override = default;

    void Init();
    void NewGame();
    void NewHand();
    void NextTurn();
    CardCode DrawFromStock();
    void RemoveCards(int seat, int i1, int i2, int i3, int i4);
    void AddCards(int seat, CardCode c1, CardCode c2, CardCode c3);
    void CompactHand(int seat);
    // The display's order: each hand ascending by rank, then suit, empty slots last.
    void SortHands();

    // The records: the current one and the snapshot the room saves.
    GoFishSaveBlock& Record() { return m_current; }
    const GoFishSaveBlock& GetRecord() const { return m_current; }
    const GoFishSaveBlock& GetSnapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_current; }

    u32 GetGameNumber() const { return m_current.gameNumber; }
    u32 GetHandNumber() const { return m_current.handNumber; }
    i32 GetTurnNumber() const { return m_current.turnNumber; }
    void SetTurnNumber(i32 n) { m_current.turnNumber = n; }
    int GetDealer() const { return m_current.dealer; }
    int GetCurrentPlayer() const { return m_current.currentPlayer; }
    void SetCurrentPlayer(int newPlayer);
    int GetChosenPlayer() const { return m_current.chosenPlayer; }
    void SetChosenPlayer(int seat) { m_current.chosenPlayer = static_cast<i8>(seat); }
    int GetChosenCardIndex() const { return m_current.chosenCardIndex; }
    void SetChosenCardIndex(int index) { m_current.chosenCardIndex = static_cast<i8>(index); }
    bool IsGameUntouched() const { return m_current.untouched != 0; }
    void SetGameUntouched(bool untouched) { m_current.untouched = untouched ? 1 : 0; }
    void SetLuckyFish(bool lucky) { m_current.lucky = lucky ? 1 : 0; }
    int GetBooks(int seat) const;
    void SetBooks(int seat, int books);
    const CardCode* GetHand(int seat) const;
    CardCode GetHandCard(int seat, int index) const;
    const CardCode* GetStock() const { return m_current.stock; }
    CardCode GetStockCard(int pos) const;
    void SetStockPosition(int pos) { m_current.stockPosition = static_cast<u8>(pos); }

    i32 GetGoFishGameStage() const { return m_current.stage; }
    i32 GetPreviousGameStage() const { return m_current.previousStage; }
    // With keepPrevious the stage being replaced becomes the previous stage.
    void SetGoFishGameStage(i32 stage, bool keepPrevious);

    // Queries.
    int GetPlayerHandSize(int seat) const;
    int GetCardsInHands() const;
    bool IsCurrentPlayerHuman() const { return IsSeatHuman(m_current.currentPlayer); }
    bool IsSeatHuman(int seat) const;
    // 0 when the chosen card index is not in the hand (a fish nobody asked for).
    int GetChosenRank() const;
    bool StockHasCards() const { return m_current.stockPosition + GOFISH_DEAL_SIZE < 52; }
    bool IsOpeningRound() const { return m_current.turnNumber <= GOFISH_NUM_PLAYERS; }
    bool IsHandOver() const;
    bool IsGameOver() const { return IsHandOver(); }
    bool WasLuckyFish() const;
    static int GetNextSeat(int seat) { return (seat + 1) % GOFISH_NUM_PLAYERS; }
    static int GetSeatPosition(int seat);
    static int GetPositionSeat(int position);
    int GetSkill() const;
    void SetSkill(int newSkill);

    // The current seat's first book, lowest rank first, as four ascending hand indices.
    bool FindFourOfAKind(int* i1, int* i2, int* i3, int* i4) const;
    // The seat's cards of the rank (up to three), their indices in the outputs, -1 for the rest.
    int FindCardsOfRank(int seat, int rank, int* i1, int* i2, int* i3) const;

    // Book winners.
    int GetSeatWithMostBooks() const;
    bool IsTiedForMostBooks() const;
    bool IsSoleLeader(int seat) const;
    bool IsSoleLast(int seat) const;
    bool IsHumanWinner(bool allowTie) const;
    std::string GetWinnerText() const;
    // Who shares the most books at a tied game's end; empty when one player leads.
    std::string GetTiedText() const;

    // Move operations.
    // The deal: one card to the next seat round the table from the seat after the dealer (answers
    // that seat); after the twentieth, the rest of the deck becomes the stock and the stage dealt.
    int DealCard(LogicalDeck& deck);
    void FinishDeal(LogicalDeck& deck);
    // A refill: the next stock card into the current seat's hand; at its end the stage shows
    // whether the hand was refilled mid-turn and the seat checks for books.
    CardCode RefillCard();
    void FinishRefill();
    // The current seat lays down the book at the four indices; true when its emptied hand is to be
    // refilled (after the opening round).
    bool LayDownBook(int i1, int i2, int i3, int i4);
    // The question of the chosen player for the chosen rank: the asked seat's cards of the rank
    // leave its hand into given (the count answered); none from the human waits for its go fish.
    int AskForCards(CardCode given[3]);
    // The asker takes the handed-over cards and checks for books.
    void TakeCards(const CardCode given[3]);
    // The asked seat says go fish.
    void SayGoFish();
    // A seat with cards has nobody to ask when no other seat holds any: it fishes unasked.
    bool HasSeatToAsk() const;
    void FishUnasked();
    // A fish is caught (the computer's choice or the human's click).
    void StartFishing();
    // The drawn card sets the lucky flag (answered); then it joins the hand.
    bool JudgeCatch(CardCode card);
    void KeepCatch(CardCode card);

private:
    bool IsSeat(int seat, int line) const;

    GoFishSaveBlock m_current;
    GoFishSaveBlock m_snapshot;
};

// The room makes it and keeps it here while it lives.
extern GoFishState* goFishState;
