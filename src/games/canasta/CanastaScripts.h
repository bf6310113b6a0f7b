#pragma once
// The moves of the Canasta table as the player sees them: the deal, the up card, a draw, a card
// to a meld, the pile's top card laid by the human, the rest of the pile picked up, a computer's
// pile taken by its plan, and a computer's melds and discard. Each plays the card sound, flies a
// card picture at the play speed (or not at all with the delay at 0), applies the move to the
// state when it arrives and lets the flow go on.
#include "card/TableScript.h"
#include "games/canasta/CanastaState.h"

#include <memory>

class CanastaCardDisplay;

class CanastaScript : public TableScript {
protected:
    // The picture flies to (x, y) and the script goes to the state on arrival; without animation
    // it goes there at the next tick.
    void FlyTo(CanastaCardDisplay* card, i32 x, i32 y, i32 state);
    // The table's picture of the seat's card: a computer's first card display showing it, the
    // human's display at the card's index in the hand.
    static CanastaCardDisplay* SeatCard(int seat, CardCode card);
    // The meld button of the seat's partnership lit while a card flies to it, and back.
    static void LightMeld(int seat, int slot, bool on);
    static void MeldTarget(int seat, int slot, i32* x, i32* y);
    static void PileTop(i32* x, i32* y);
    static void StockTop(i32* x, i32* y);
    static void Refresh();
    // The pile's top card lifted off the pile and flown to the seat's meld of the slot.
    void FlyPileTopToMeld(CanastaCardDisplay* card, int seat, CardCode top, int slot, i32 state);
    // A fresh card picture the script owns.
    static std::unique_ptr<CanastaCardDisplay> MakeMovingCard(int seat);
};

class CanastaDealScript : public CanastaScript {
public:
    CanastaDealScript();
    ~CanastaDealScript() override;
    void HandleState() override;

private:
    int m_seat = 0;
    int m_pass = 1;
    CardCode m_deck[CANASTA_CARDS] = {};
    int m_dealt = 0;
    std::unique_ptr<CanastaCardDisplay> m_card;
};

class CanastaDealDiscardScript : public CanastaScript {
public:
    explicit CanastaDealDiscardScript(CardCode card);
    ~CanastaDealDiscardScript() override;
    void HandleState() override;

private:
    CardCode m_cardCode;
    std::unique_ptr<CanastaCardDisplay> m_card;
};

class CanastaDrawCardScript : public CanastaScript {
public:
    CanastaDrawCardScript(int seat, CardCode card);
    ~CanastaDrawCardScript() override;
    void HandleState() override;

private:
    int m_seat;
    CardCode m_cardCode;
    std::unique_ptr<CanastaCardDisplay> m_card;
};

class CanastaPlayCardScript : public CanastaScript {
public:
    CanastaPlayCardScript(int seat, CardCode card, int slot);
    void HandleState() override;

private:
    int m_seat;
    int m_slot;
    CardCode m_cardCode;
};

class CanastaPlayDiscardCardScript : public CanastaScript {
public:
    CanastaPlayDiscardCardScript(int seat, CardCode card);
    ~CanastaPlayDiscardCardScript() override;
    void HandleState() override;

private:
    int m_seat;
    int m_rank;
    CardCode m_cardCode;
    std::unique_ptr<CanastaCardDisplay> m_card;
};

class CanastaDrawDiscardPileScript : public CanastaScript {
public:
    explicit CanastaDrawDiscardPileScript(int seat) : m_seat(seat) {}
    void HandleState() override;

private:
    int m_seat;
};

// A computer's melds from its plan; first, when it takes the pile, the pile's top card.
class CanastaPlaySequenceScript : public CanastaScript {
public:
    CanastaPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard);
    ~CanastaPlaySequenceScript() override;
    void HandleState() override;

protected:
    // The melds, then the discard (state 100) or the end (state 200).
    void PlayNext(i32 afterMelds);
    // The card in flight laid on its meld; then the state that plays the next.
    void MeldArrived(i32 next);

    int m_seat;
    int m_index = 0;
    CardCode m_discard;
    CanastaMeldPlan m_plan;
    CardCode m_cards[CANASTA_CARDS] = {};
    int m_slots[CANASTA_CARDS] = {};
    CanastaCardDisplay* m_shown = nullptr;
};

class CanastaPlayDiscardCardAndLegalizeScript : public CanastaPlaySequenceScript {
public:
    CanastaPlayDiscardCardAndLegalizeScript(int seat, CardCode card, const CanastaMeldPlan& plan);
    ~CanastaPlayDiscardCardAndLegalizeScript() override;
    void HandleState() override;

private:
    CardCode m_top;
    int m_rank;
    std::unique_ptr<CanastaCardDisplay> m_card;
};
