#pragma once
// A state engine walked by hand to a chosen auction (and play) for the table's dialogs: the
// first deal of a simplified rubber with the dealer and deal number given, the calls as text.
#include "games/bridge/BridgeAuctionTestSupport.h"
#include "games/bridge/table/BridgeStateEngine.h"

#include <sstream>
#include <string>

inline void StartEngineAuction(BridgeStateEngine& bse, const BridgeSeat& dealer, u32 deal = 1, bool fourDeal = false)
{
    bse.Initialize();
    while (bse.GetCurrentState() != BridgeState::MatchChoose)
        bse.Advance();
    if (fourDeal)
        bse.MatchChooseSimplifiedFourDeal(&dealer);
    else
        bse.MatchChooseSimplifiedRubber(&dealer);
    while (bse.GetCurrentState() != BridgeState::DealChoose)
        bse.Advance();
    bse.DealChoose(deal);
    while (bse.GetCurrentState() != BridgeState::AuctionCallChoose)
        bse.Advance();
}

// Each call made and the engine advanced to the next call, or to the auction's end.
inline void MakeEngineCalls(BridgeStateEngine& bse, const std::string& calls)
{
    std::istringstream words(calls);
    std::string word;
    while (words >> word) {
        ASSERT_EQ(bse.GetCurrentState(), BridgeState::AuctionCallChoose) << word;
        bse.AuctionCallChoose(Call(word));
        while (bse.GetCurrentState() != BridgeState::AuctionCallChoose &&
               bse.GetCurrentState() != BridgeState::AuctionEnd && bse.GetCurrentState() != BridgeState::AuctionPassedOut)
            bse.Advance();
    }
}

// From the auction's end into the play: the first legal card of each seat in turn until that
// many cards are played (stopping at the deal's end).
inline void PlayEngineCards(BridgeStateEngine& bse, int cards)
{
    while (bse.GetCurrentState() != BridgeState::PlayOpeningLeadChoose && bse.GetCurrentState() != BridgeState::DealEnd)
        bse.Advance();
    for (int n = 0; n < cards && bse.GetCurrentState() != BridgeState::DealEnd; ++n) {
        const BridgePlay& bp = bse.GetCurrentPlay();
        const BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
        bool played = false;
        for (i16 i = 1; i <= bh.CountUnplayedCards() && !played; ++i)
            if (bp.IsCardPlayLegal(bh.GetUnplayedCard(i))) {
                bse.PlayCardChoose(bh.GetUnplayedCard(i));
                played = true;
            }
        ASSERT_TRUE(played);
        while (bse.GetCurrentState() != BridgeState::PlayCardChoose && bse.GetCurrentState() != BridgeState::DealEnd)
            bse.Advance();
    }
}
