// The seat labels and the plates' calls through the auctions of several deals: each label names
// its seat's position (dealer, forehand, middlehand) for the whole deal, whatever turn the
// auction has reached, and each plate, South's own among them, shows that seat's call as the
// table waits.
#include "SkatRoomSupport.h"

#include "card/TableText.h"
#include "veklib/vekText.h"

#include <set>

namespace {

class SkatSeatLabels : public SkatRoomTable {
protected:
    static std::string Plate(int p)
    {
        const char* text = skatDisplay->seatDisplays[p]->plaqueTexts[0]->GetText();
        return text ? text : "";
    }
    // The call a seat's plate shows: a pass; the bid standing between it and the seat whose turn
    // it is; or the bid it named itself, while the other holds it.
    static std::string Call(int p)
    {
        if (skatState->HasPassed(p))
            return GetText(SKAT_TEXT_PASSED);
        const int current = skatState->GetCurrentPlayer();
        if (skatState->GetBid() > 0 && (p == skatState->GetBiddingOpponent(current) || p == skatState->GetLastRaiser()))
            return FormatTableText(GetText(SKAT_TEXT_BID), {std::to_string(skatState->GetBid())});
        return "";
    }
    static bool InAuction()
    {
        const i32 stage = skatState->GetGameStage();
        return stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_NO_BIDS_YET;
    }
};

TEST_F(SkatSeatLabels, LabelsNameThePositionsAtEveryAuctionStepAndEachPlateItsCall)
{
    Enter(0);
    Set(SKAT_RAMSCH_VERSION, SKATR_NONE);
    std::set<int> dealers;
    int steps = 0, southCalls = 0, southBids = 0;
    int lastBid = -1, lastCurrent = -1, lastStage = -1, deals = 0;
    int stable = 0;
    auto done = [&] {
        if (!InAuction() || skatRoom->IsBusy())
            return false;
        const int dealer = skatState->GetDealer();
        const int forehand = (dealer + 1) % SKAT_NUM_PLAYERS;
        if (skatState->GetBid() != lastBid || skatState->GetCurrentPlayer() != lastCurrent ||
            skatState->GetGameStage() != lastStage) {
            ++steps;
            if (skatState->GetGameStage() == SKAT_GS_AUCTION_FM && skatState->GetBid() == 0 && lastStage != SKAT_GS_AUCTION_FM)
                ++deals;
            lastBid = skatState->GetBid();
            lastCurrent = skatState->GetCurrentPlayer();
            lastStage = skatState->GetGameStage();
            stable = 0;
        }
        // A call's plates are drawn when the table shows it (its event taken); the next tick they
        // stand.
        if (skatState->GetLastEvent().situation != SKAT_LE_NONE)
            stable = 0;
        if (++stable != 2)
            return false;
        dealers.insert(dealer);
        const std::string at = "deal " + std::to_string(deals) + ", dealer " + std::to_string(dealer) + ", stage " +
                               std::to_string(skatState->GetGameStage()) + ", bid " + std::to_string(skatState->GetBid()) +
                               ", to move " + std::to_string(skatState->GetCurrentPlayer());
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            const SkatPlaqueTag* tag = skatDisplay->seatDisplays[p]->tags[0];
            const i32 expected = p == dealer     ? SKAT_VIEW_TAG_DEALER
                                 : p == forehand ? SKAT_VIEW_TAG_FOREHAND
                                                 : SKAT_VIEW_TAG_MIDDLEHAND;
            EXPECT_TRUE(tag->IsVisible()) << "seat " << p << ", " << at;
            EXPECT_EQ(tag->GetView(), expected) << "seat " << p << ", " << at;
            EXPECT_EQ(Plate(p), Call(p)) << "seat " << p << ", " << at;
        }
        if (!Call(0).empty()) {
            ++southCalls;
            // South's own bid on his plate while it is his turn again: the other held it.
            const bool ownBid = !skatState->HasPassed(0) && skatState->GetLastRaiser() == 0;
            southBids += ownBid;
            Picture("skat-auction-south-bid", ownBid && skatState->GetCurrentPlayer() == 0);
        }
        return deals >= 6 && dealers.size() == 3 && southBids > 0;
    };
    pictures = true;
    EXPECT_TRUE(PlayUntil(done, 100000)) << deals << " deals, " << southBids << " of South's bids seen";
    EXPECT_GE(steps, 12);
    EXPECT_GT(southCalls, 0);
}

}  // namespace
