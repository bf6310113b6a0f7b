/*
 * Applies deals and moves directly to crazyState, calling the hooks around each change and
 * resuming the flow where a table would show something.
 */
#include "games/crazyeights/CrazyHeadless.h"

#include "card/LogicalDeck.h"
#include "games/crazyeights/CrazyState.h"

void CrazyHeadlessHost::RunChooseSuitScript(int, int) { Resume(0); }

void CrazyHeadlessHost::ShowPass(int, int ticks) { Resume(ticks); }

void CrazyHeadlessHost::DealHands()
{
    LogicalDeck deck;
    CrazyState::ShuffleDeck(deck);
    std::vector<CardCode> order;
    // Dealing out a copy records the order from the first card dealt while leaving the deck itself
    // full for Deal.
    for (LogicalDeck copy = deck; !copy.IsEmpty();)
        order.push_back(copy.DealCard());
    crazyState->Deal(deck);
    Dealt(order);
}

void CrazyHeadlessHost::Reshuffle()
{
    if (crazyState->ReshuffleDiscards())
        Reshuffled();
}

void CrazyHeadlessHost::ApplyPlay(int seat, CardCode card)
{
    CrazyState& s = *crazyState;
    if (card == EMPTY_CARD && s.GetStockCount() == 0)
        Reshuffle();
    BeforeMove();
    CardCode drawn = EMPTY_CARD;
    if (card == EMPTY_CARD)
        drawn = s.DrawCard();
    else
        s.PlayCard(card);
    Moved(seat, card, drawn);
    Reshuffle();
    MoveDone();
}
