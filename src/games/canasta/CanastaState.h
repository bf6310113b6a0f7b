#pragma once
// One game of partnership Canasta for four seats: the live record, the turn snapshot a take-back
// returns to and the copy a saved game stores; the moves, the scoring and the tests of every
// move. The game flow, the scripts, the computer player and the display change the game only
// through this object.
#include "games/canasta/CanastaCards.h"
#include "games/canasta/CanastaRecord.h"
#include "veklib/platform/Object.h"

// A computer player's plan: per meld slot the cards the meld is to hold in all, of which twos and
// of which jokers; then the cards still in hand.
struct CanastaMeldSlotPlan {
    i8 total;
    i8 twos;
    i8 jokers;
};
struct CanastaMeldPlan {
    CanastaMeldSlotPlan slots[CANASTA_SLOTS];
    CardCode hand[CANASTA_CARDS];
};

// A partnership's result of a hand item by item, as the standings list it.
struct CanastaHandScoreItems {
    int melds;  // the melded cards, black threes at 5
    int hand;   // the cards left in both hands, negative
    int mixedCanastas;
    int naturalCanastas;
    int redThrees;  // negative without an initial meld
    int goingOut;
};

class CanastaState : public Object {
public:
    CanastaState();
    ~CanastaState() override = default;

    CanastaRecord& Current() { return m_current; }
    const CanastaRecord& Current() const { return m_current; }
    const CanastaRecord& TurnSnapshot() const { return m_snapshot; }
    CanastaRecord& SaveCopy() { return m_saveCopy; }
    // A restored game fills all three copies.
    void SetAllRecords(const CanastaRecord& record);
    // The saved game's block: the save copy.
    void WriteSaveBlock(u8* block) const { WriteCanastaRecord(m_saveCopy, block); }
    // Restores a saved block with every hand sorted; a block that is short or fails the record's
    // check is refused (false) and nothing changes.
    bool RestoreSaveBlock(const u8* block, size_t size);

    int GetCurrentPlayer() const { return m_current.currentSeat; }
    CanastaSeatRecord& Seat(int seat) { return m_current.seats[seat]; }
    const CanastaSeatRecord& Seat(int seat) const { return m_current.seats[seat]; }
    CardCode* Slot(int partnership, int slot) { return m_current.melds[partnership][slot]; }
    const CardCode* Slot(int partnership, int slot) const { return m_current.melds[partnership][slot]; }
    int CountSlot(int partnership, int slot) const;
    int CountHand(int seat) const;

    // Piles.
    int GetStockCount() const;
    CardCode GetStockTop() const { return m_current.stock[0]; }
    void RemoveStockTop();
    int GetDiscardCount() const;
    CardCode GetDiscardTop() const;
    void RemoveDiscardTop();
    bool IsPileFrozen() const;
    void GetDiscardTopOffset(int& x, int& y) const;
    void GetStockTopOffset(int& x, int& y) const;

    // Melds.
    bool HasCanasta(int partnership) const;
    int CountNaturalCanastas(int partnership) const;
    int CountMixedCanastas(int partnership) const;
    bool HasMeldOfRank(CardCode card) const;
    bool AreMeldsValid(int partnership) const;
    void CheckInitialMeld(int seat);

    // Tests of the moves; a refusal answers its code.
    bool CanDiscard(int seat, CardCode card, int& code) const;
    bool CanPlayToMeld(int seat, CardCode card, int slot, int& code) const;
    bool CanTakePile(int seat, CardCode topCard, int& code) const;
    bool CanMeldBlackThrees(int seat) const;
    bool MayPickUpPile(int seat) const;
    bool IsHandOver() const;
    bool IsNothingAtStake() const;

    int FindSeatHoldingRedThree() const;
    int FindSeatToReplaceRedThree() const;
    bool HasNoHumanMoved() const { return m_current.humanHasMoved == 0; }
    bool IsCurrentPlayerHuman() const;
    int GetSkillLevel(int seat) const;

    // Moves.
    void TurnUpCard(CardCode card);
    void DrawFromStock(int seat, CardCode card);
    void PlayCardToMeld(int seat, CardCode card, int slot);
    void PlayPileTopToMeld(int seat, CardCode card, int slot);
    void PickUpPile(int seat);
    void Discard(int seat, CardCode card);
    void SetAskedPartner(int seat, bool value);
    void SetPartnerAnswer(int seat, int answer);
    void RestoreTurnSnapshot();

    void Init();
    void StartNewGame();
    void StartNewHand();

    // The plan's melds as plays from the seat's hand, slot by slot from 14 down.
    void BuildPlaySequence(int seat, const CanastaMeldPlan& plan, CardCode cards[CANASTA_CARDS],
                           int slots[CANASTA_CARDS]);
    // Plan cards BuildPlaySequence could not find in the hand and skipped.
    int GetPlaySequenceMisses() const { return m_playSequenceMisses; }

    // Scoring.
    static int GetCardPoints(CardCode card);
    int GetInitialMeldMinimum(int partnership) const;
    int GetMeldPoints(int partnership) const;
    int GetInitialMeldProgress(int partnership) const;
    int GetHandPoints(int seat) const;
    CanastaHandScoreItems GetHandScoreItems(int partnership) const;
    int GetHandScore(int partnership) const;
    void ScoreHand();
    int GetScore(int seat) const { return m_current.score[GetPartnership(seat)]; }
    void SetScore(int seat, int value) { m_current.score[GetPartnership(seat)] = value; }
    bool IsGameOver() const;
    int GetWinner() const;
    bool IsAhead(int seat) const;
    // The partnership whose seat has an empty hand (1 when both), -1 none.
    int GetPartnershipOut() const;

private:
    bool IsCallValid(int seat, CardCode card, bool inHand) const;
    void TakeTurnSnapshot() { m_snapshot = m_current; }
    void PostTalk(int event) { m_current.talkEvent = event; }

    CanastaRecord m_current{};
    CanastaRecord m_snapshot{};
    CanastaRecord m_saveCopy{};
    int m_playSequenceMisses = 0;
};
