#pragma once
// The five move scripts of the Go Fish table, each the room script's sub-script: the deal, the
// refill of an empty hand, a book laid down, a question with its answer (cards handed over, or go
// fish), and a fish caught. Each animates the table, lets the characters speak, makes its move's
// changes to the state at its states and hands control back to the game flow.
#include "card/CardCodes.h"
#include "card/LogicalDeck.h"
#include "card/TableScript.h"

#include <memory>

class GoFishCardDisplay;
class GoFishFish;

class GoFishMoveScript : public TableScript {
public:
    // Move scripts that fly a card of their own (the deal and the refills) started so far.
    static inline long flyingCards = 0;

protected:
    // The flow goes on after the ticks and the room script lets go of its move script (which
    // ends every script under it): the caller's last act.
    static void Finish(int ticks);
    // A question, book or fish is over: the table takes clicks again and the flow goes on.
    static void End();
    // A remark on the event; the script is cued the delay after it (at once when none is made).
    void Speak(int event, int count, int delayTicks);
    // The ticks per step of a moving card, of the bottle and of the sparkles.
    static int MoveSpeed();
};

class GoFishDealScript : public GoFishMoveScript {
public:
    GoFishDealScript();
    ~GoFishDealScript() override;
    void HandleState() override;

private:
    int m_seat = 0;
    int m_dealt = 0;
    LogicalDeck m_deck;
    GoFishCardDisplay* m_card;
};

class GoFishRefillEmptyHandScript : public GoFishMoveScript {
public:
    GoFishRefillEmptyHandScript();
    ~GoFishRefillEmptyHandScript() override;
    void HandleState() override;

private:
    int m_seat;
    int m_drawn = 0;
    GoFishCardDisplay* m_card;
};

class GoFishRemoveFourOfAKindScript : public GoFishMoveScript {
public:
    explicit GoFishRemoveFourOfAKindScript(const int indices[4]);
    void HandleState() override;

private:
    int m_indices[4];
    int m_rank;
    GoFishCardDisplay* m_cards[4];
};

class GoFishAskForCardsScript : public GoFishMoveScript {
public:
    GoFishAskForCardsScript();
    void HandleState() override;

private:
    int m_asked;
    int m_rank;
    int m_moved = 0;
    GoFishCardDisplay* m_cards[3] = {};
    int m_indices[3] = {-1, -1, -1};
    int m_count = -1;
    int m_cuesAwaited = 0;
};

class GoFishFishForCardsScript : public GoFishMoveScript {
public:
    explicit GoFishFishForCardsScript(GoFishFish* fish) : m_fish(fish) {}
    // Acts on the state it is sent; the state is not stored.
    void ChangeState(i32 state) override;

    // The cross-fade from fish to card, one level shared by every fishing script.
    static inline int fadeLevel = 0;

private:
    GoFishFish* m_fish;
    GoFishCardDisplay* m_card = nullptr;
    CardCode m_drawn = EMPTY_CARD;
};
