#include "games/spades/SpadesHeadless.h"

#include "card/LogicalDeck.h"
#include "games/spades/SpadesState.h"

void SpadesHeadlessHost::DealHands()
{
    SpadesRecord& r = spadesState->Record();
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    // Thirteen rounds, each from the seat after the dealer round to the dealer.
    for (int round = 1; round <= SPADES_HAND_SIZE; ++round)
        for (int i = 1; i <= SPADES_NUM_PLAYERS; ++i)
            AddCardToArray(r.players[(r.dealer + i) % SPADES_NUM_PLAYERS].hand, SPADES_HAND_SIZE, deck.DealCard());
    for (SpadesPlayerRecord& p : r.players)
        SortCards(p.hand, SPADES_HAND_SIZE);
}

void SpadesHeadlessHost::ApplyPlay(int seat, CardCode card) { spadesState->PlayCard(seat, card); }
