#pragma once
// A finished trick swept to its winner: the sweep's sound, then every seat's card on the table
// flies to the winner's figure; the card from the seat across the table, the last to arrive,
// ends the sweep and the flow goes on. At play speed 0 the cards are put there at once.
#include "card/TableScript.h"

class CardDisplay;

struct TableSweepPlan {
    i32 seatCount;
    // How long the sweep takes at play speed 0 (ticks or TABLE_AT_ONCE).
    i32 instantTicks;
};

class TableSweepScript : public TableScript {
public:
    void HandleState() final;

protected:
    TableSweepScript(int winner, const TableSweepPlan& plan);

    // The seat's card on the table; null without a table display.
    virtual CardDisplay* GetTableCard(int seat) = 0;
    // The seat across the table from the winner, whose card has the longest way.
    virtual int GetAcrossSeat() = 0;
    // Where the cards go: the winner's figure, else the corner of the table.
    virtual void GetSweepTarget(i32* x, i32* y);

    int m_winner;

private:
    TableSweepPlan m_plan;
};
