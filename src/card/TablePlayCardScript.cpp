/*
 * Plays one card in two steps: state 0 makes the sound and starts the flight, and the next state
 * applies the play and ends. The state changes only after the card has landed or the wait is over.
 */
#include "card/TablePlayCardScript.h"

#include "card/CardDisplay.h"
#include "card/TableContext.h"
#include "base/Assert.h"

TablePlayCardScript::TablePlayCardScript(int seat, CardCode card, const TablePlayPlan& plan)
    : m_seat(seat), m_card(card), m_plan(plan)
{
}

CardDisplay* TablePlayCardScript::FindShownCard()
{
    // The loop ends at the first null display, so GetHandCard must answer null past the last one.
    for (int i = 0; CardDisplay* card = GetHandCard(i); ++i)
        if (card->IsVisible() && card->GetCard() == m_card)
            return card;
    VEK_ASSERT(false, m_plan.source);
    return GetHandCard(0);
}

void TablePlayCardScript::HandleState()
{
    if (GetState() != 0) {
        ApplyPlay();
        EndPlay();
        return;
    }
    PlayCardSound();
    const i32 speed = TablePlayDelay(4);
    // A move at speed 0 cues nobody, so the wait has to bring the script to state 1.
    if (speed == 0 || !GetHandCard(0)) {
        GoOn(1, m_plan.instantTicks);
        return;
    }
    CardDisplay* moving;
    if (GetTableContext().IsPlayerHuman(m_seat)) {
        moving = FindShownCard();
    } else {
        moving = GetHandCard(0);
        moving->SetCard(m_card);
        moving->SetFaceDown(false);
        moving->Show();
    }
    i32 x = 0, y = 0;
    GetTableCardPoint(&x, &y);
    // Set before the flight, so the arrival cue finds state 1 and does not play the card again.
    SetValue(1);
    if (m_plan.flightPriority != TABLE_KEEP_PRIORITY)
        moving->SetPriority(m_plan.flightPriority);
    MoveCard(moving, x, y, speed, this);
}
