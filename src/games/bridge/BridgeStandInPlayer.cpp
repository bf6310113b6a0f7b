/*
 * Each answer is worked out from the arguments alone, with nothing kept between calls; the
 * auction, the rubber and the model are ignored.
 */
#include "games/bridge/BridgeStandInPlayer.h"

#include "games/bridge/BridgeAssert.h"

BridgeCall BridgeStandInPlayer::ChooseCall(const BridgeHand&, const BridgeAuction&, const BridgeRubber&,
                                           BridgeComputerPlayer&)
{
    return BridgeCall(BridgeCall::Pass);
}

BridgeCard BridgeStandInPlayer::ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction&, const BridgeRubber&,
                                                  BridgeComputerPlayer&)
{
    // The hand comes in const, so a copy is sorted; card numbers start at 1, which makes card 1
    // the first in sorted order.
    BridgeHand bhSorted = bhHand;
    bhSorted.Sort();
    BRIDGE_ASSERT(bhSorted.CountUnplayedCards() > 0);
    return bhSorted.CountUnplayedCards() > 0 ? bhSorted.GetUnplayedCard(1) : BridgeCard();
}

BridgeCard BridgeStandInPlayer::ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction&, const BridgeRubber&,
                                               BridgeComputerPlayer&)
{
    const BridgeHand bhHand = bpPlay.GetHand(bpPlay.GetCurrentPlaySeat());
    // An empty hand skips the loop and ends at the default card below.
    for (i16 sh = 1; sh <= bhHand.CountUnplayedCards(); ++sh) {
        const BridgeCard bc = bhHand.GetUnplayedCard(sh);
        if (bpPlay.IsCardPlayLegal(bc))
            return bc;
    }
    BRIDGE_ASSERT(0);
    return BridgeCard();
}
