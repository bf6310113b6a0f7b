/*
 * Deals hands one after another inside a single game, with no bidding or play between them, and
 * adds up what the state reports about each deal.
 */
#include "SimDeals.h"

#include "games/tarot/TarotState.h"

SimDealCounts RunSimDeals(long deals)
{
    SimDealCounts counts;
    TarotState& s = *tarotState;
    s.NewGame();
    for (long i = 0; i < deals; ++i) {
        s.NewHand();
        s.Record().trickNumber = 1;
        s.DistributeDeck();
        ++counts.deals;
        counts.petitSecs += s.FindPetitSec() != -1;
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            counts.poigneeSeats += s.CanDeclarePoignee(seat);
    }
    return counts;
}
