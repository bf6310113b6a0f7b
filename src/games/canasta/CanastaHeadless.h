#pragma once
// Canasta without a screen, for the simulator and the tests: each script's moves are made at
// once in the script's order, and a listener (the simulator's transcript and checks) hears of
// each: a meld, a pile taken or a discard just before it is made (while its legality can still be
// asked), the deal, a draw, the up card and a pick-up just after.
#include "card/HeadlessTable.h"
#include "games/canasta/CanastaHost.h"

class CanastaHeadlessHost : public HeadlessTableHost, public CanastaHost {
public:
    explicit CanastaHeadlessHost(CanastaState& state) : m_state(state) {}

    void RunTurnUpScript(CardCode card) override;
    void RunDrawCardScript(int seat, CardCode card) override;
    void RunTakePileWithPlanScript(int seat, CardCode top, const CanastaMeldPlan& plan) override;
    void RunTakePileScript(int seat, CardCode top) override;
    void RunPickUpPileScript(int seat) override;
    void RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard) override;
    bool IsSpeechOn() override { return speechOn; }

    bool speechOn = true;

protected:
    // The deal script: eleven passes from the seat after the dealer, dealer last, then 64 cards
    // to the stock, the settings file's preset deal and every hand sorted.
    void DealHands() override;
    // A card to its own slot: a red three laid down.
    void ApplyPlay(int seat, CardCode card) override;

    virtual void Dealt(const CardCode order[CANASTA_CARDS]) { (void)order; }
    virtual void Drew(int seat, CardCode card, bool replacement) { (void)seat, (void)card, (void)replacement; }
    virtual void TurnedUp(CardCode card) { (void)card; }
    virtual void WillTakePile(int seat, CardCode top) { (void)seat, (void)top; }
    virtual void WillMeld(int seat, CardCode card, int slot) { (void)seat, (void)card, (void)slot; }
    virtual void PickedUp(int seat, int count) { (void)seat, (void)count; }
    virtual void WillDiscard(int seat, CardCode card) { (void)seat, (void)card; }

    CanastaState& m_state;

private:
    void Meld(int seat, CardCode card, int slot);
    void PlayCards(int seat, const CardCode cards[CANASTA_CARDS], const int slots[CANASTA_CARDS]);
};

// The slot a card goes to by itself: black threes 2, red threes 3, a natural its rank; a wild
// card has none (0, with an assertion).
int CanastaCardSlot(CardCode card);
