// The dispatchers of contested own lines: each checks its own line, looks the opposing line up
// in its table and takes the route, or passes or declines by its kind; and the short ratings of
// the hand some of their routes make.
#include "games/bridge/bidding/BridgeDispatch.h"

#include "base/Assert.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"

namespace {

constexpr BridgeRoute kDefaultPass = {BridgeRouteKind::Pass, "Pass", BridgeTrumpRule::None, 0, 0, 0};

i32 LengthOf(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, int nSuitCode)
{
    return BridgeSuitLength(bsaycpaias, nSuitCode);
}

// The inline ratings raise only the majors to game.
int GameIn(int nDenomination) { return BridgeBidCode(4, nDenomination); }

// Hearts are the better major with more of them or, failing that, more points in them.
bool HeartsBetter(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return LengthOf(bsaycpaias, SUITCODE_HEARTS) > LengthOf(bsaycpaias, SUITCODE_SPADES) ||
           BridgeSuitPoints(bsaycpaias, SUITCODE_HEARTS) > BridgeSuitPoints(bsaycpaias, SUITCODE_SPADES);
}

int RateMajorOverDiamonds(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    if (bsaycpaias.m_bhdDistribution.IsBalanced() && BridgeSuitPoints(bsaycpaias, SUITCODE_SPADES) >= 2 &&
        BridgeSuitPoints(bsaycpaias, SUITCODE_HEARTS) >= 2 && BridgeSuitPoints(bsaycpaias, SUITCODE_DIAMONDS) >= 3 &&
        BridgeSuitPoints(bsaycpaias, SUITCODE_CLUBS) >= 2)
        return BridgeBidCode(3, BRIDGE_NOTRUMP);
    if (LengthOf(bsaycpaias, SUITCODE_HEARTS) >= 5 && HeartsBetter(bsaycpaias))
        return BridgeBidCode(4, BRIDGE_HEARTS);
    if (LengthOf(bsaycpaias, SUITCODE_SPADES) >= 5)
        return BridgeBidCode(4, BRIDGE_SPADES);
    if (LengthOf(bsaycpaias, SUITCODE_HEARTS) >= 4 && HeartsBetter(bsaycpaias))
        return BridgeBidCode(3, BRIDGE_HEARTS);
    if (LengthOf(bsaycpaias, SUITCODE_SPADES) >= 4)
        return BridgeBidCode(3, BRIDGE_SPADES);
    if (LengthOf(bsaycpaias, SUITCODE_HEARTS) >= 3 && HeartsBetter(bsaycpaias))
        return BridgeBidCode(3, BRIDGE_HEARTS);
    return BridgeBidCode(3, BRIDGE_SPADES);
}

}  // namespace

int BridgeRateInline(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeRoute& br)
{
    const i32 nPoints = bsaycpaias.m_nHighCardPoints;
    const i32 nThreshold = br.ucThreshold;
    switch (static_cast<BridgeInlineRating>(br.ucTrump)) {
    case BridgeInlineRating::GameOnLength:
        // The length is asked only of a hand with the points.
        if (nPoints < nThreshold || LengthOf(bsaycpaias, br.ucAnswer - 1) < 3)
            return CALLCODE_PASS;
        return GameIn(br.ucAnswer);
    case BridgeInlineRating::NotrumpOnPoints:
        return nPoints >= nThreshold ? BridgeBidCode(3, BRIDGE_NOTRUMP) : CALLCODE_PASS;
    case BridgeInlineRating::NotrumpOnStoppers:
        if (nPoints < nThreshold)
            return CALLCODE_PASS;
        for (int nSuitCode = SUITCODE_SPADES; nSuitCode >= SUITCODE_CLUBS; --nSuitCode)
            if ((br.ucAnswer & (1u << nSuitCode)) != 0 && BridgeSuitPoints(bsaycpaias, nSuitCode) < 3)
                return CALLCODE_PASS;
        return BridgeBidCode(3, BRIDGE_NOTRUMP);
    case BridgeInlineRating::SpadesByPoints:
        if (nPoints >= nThreshold && LengthOf(bsaycpaias, SUITCODE_SPADES) >= br.ucAnswer)
            return BridgeBidCode(4, BRIDGE_SPADES);
        return LengthOf(bsaycpaias, SUITCODE_SPADES) >= br.ucAnswer ? BridgeBidCode(3, BRIDGE_SPADES) : CALLCODE_PASS;
    case BridgeInlineRating::MajorOverDiamonds:
        return RateMajorOverDiamonds(bsaycpaias);
    case BridgeInlineRating::MinorOnClubLength:
        return LengthOf(bsaycpaias, SUITCODE_CLUBS) >= 5 ? BridgeBidCode(3, BRIDGE_CLUBS)
                                                          : BridgeBidCode(3, BRIDGE_DIAMONDS);
    }
    return CALLCODE_PASS;
}

bool BridgeRunLineDispatcher(BridgeSAYCPlayerAI& bsaycpai, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                             const BridgeLineDispatcher& bld)
{
    bool bServed = false;
    for (int i = 0; i < bld.nOwnLines; ++i)
        bServed = bServed || bsaycpaias.m_uLineCode == bld.auOwnLines[i];
    // A line it does not serve is reported and routed all the same.
    if (!bServed)
        Assert(bld.szCheck, "card\\brdgsaa2", __LINE__);
    const BridgeRoute* pbr = bld.brtRoutes.Find(bsaycpaias.m_uOpposingLineCode);
    if (pbr != nullptr) {
        BridgeRunRoute(bsaycpai, bsaycpaias, *pbr, bld.szName);
        return true;
    }
    if (bld.bReturnsBool)
        return false;
    BridgeRunRoute(bsaycpai, bsaycpaias, kDefaultPass, bld.szName);
    return true;
}
