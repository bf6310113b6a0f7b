#include "card/TablePlayCardScript.h"

#include "card/CardDisplay.h"
#include "card/TableContext.h"
#include "base/Assert.h"

TablePlayCardScript::TablePlayCardScript(int seat, CardCode card, const TablePlayPlan& plan)
    : m_iSeat(seat), m_uCard(card), m_oPlan(plan)
{
}

CardDisplay* TablePlayCardScript::FindShownCard()
{
    for (int i = 0; CardDisplay* card = GetHandCard(i); ++i)
        if (card->IsVisible() && card->GetCard() == m_uCard)
            return card;
    VEK_ASSERT(false, m_oPlan.source);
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
    if (speed == 0 || !GetHandCard(0)) {
        GoOn(1, m_oPlan.instantTicks);
        return;
    }
    CardDisplay* moving;
    if (GetTableContext().IsPlayerHuman(m_iSeat)) {
        moving = FindShownCard();
    } else {
        moving = GetHandCard(0);
        moving->SetCard(m_uCard);
        moving->SetFaceDown(false);
        moving->Show();
    }
    i32 x = 0, y = 0;
    GetTableCardPoint(&x, &y);
    SetValue(1);
    if (m_oPlan.flightPriority != TABLE_KEEP_PRIORITY)
        moving->SetPriority(m_oPlan.flightPriority);
    MoveCard(moving, x, y, speed, this);
}
