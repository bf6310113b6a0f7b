#pragma once
// One card played from a seat's hand to its place on the table: the game's sound, then the card
// flies there (a human's own card display; for a computer seat its first hand display, turned
// face up), the game applies the play to its state and the flow goes on. At play speed 0
// nothing flies.
#include "card/CardCodes.h"
#include "card/TableScript.h"

class CardDisplay;

// The priority a flying card keeps when it does not rise above the table.
constexpr i32 TABLE_KEEP_PRIORITY = -1;

struct TablePlayPlan {
    // How long the play takes at play speed 0 (ticks or TABLE_AT_ONCE).
    i32 instantTicks;
    i32 flightPriority;  // or TABLE_KEEP_PRIORITY
    const char* source;  // the game's name for the assertion handler
};

class TablePlayCardScript : public TableScript {
public:
    void HandleState() final;

protected:
    TablePlayCardScript(int seat, CardCode card, const TablePlayPlan& plan);

    virtual void PlayCardSound() = 0;
    // The seat's hand display by index; null past the last one or without a table display.
    virtual CardDisplay* GetHandCard(int index) = 0;
    // Where the seat's card lies on the table.
    virtual void GetTableCardPoint(i32* x, i32* y) = 0;
    // The play applied to the state and the table redrawn.
    virtual void ApplyPlay() = 0;
    // The flow goes on; a game that remarks on the play does it here.
    virtual void EndPlay() { EndScript(); }

    int m_seat;
    CardCode m_card;

private:
    // The hand display that shows the card, else the first one (reported).
    CardDisplay* FindShownCard();

    TablePlayPlan m_plan;
};
