/*
 * Turns the table's state into the plain facts a bidding or play decision reads: vulnerability,
 * part scores, the caller's place at the table, the doubling state and one packed line of calls
 * for each partnership. The caller sets the seat and rubber, or the auction, in the situation
 * first; with one of them null the fill is reported and leaves the situation as it was. The line
 * codes made here are the keys by which the dispatchers choose a rule.
 */
#include "games/bridge/bidding/BridgeAIPlayer.h"

#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/model/BridgeAISituation.h"
#include "games/bridge/model/BridgeLine.h"

i32 BridgePlayerAIStrength::GetValue() const
{
    BRIDGE_PLAI_ASSERT(m_nStrength >= BEGINNER);
    BRIDGE_PLAI_ASSERT(m_nStrength <= ADVANCED);
    return m_nStrength;
}

void BridgePlayerAI::FillSituation(BridgePlayerAISituation& bpais)
{
    BRIDGE_PLAI_ASSERT(bpais.m_pbsSeat != 0);
    BRIDGE_PLAI_ASSERT(bpais.m_pbrRubber != 0);
    if (bpais.m_pbsSeat == nullptr || bpais.m_pbrRubber == nullptr)
        return;
    const BridgeSide& bsOwn = bpais.m_pbsSeat->GetSide();
    const BridgeSide& bsOpponents = bsOwn.GetOpposingSide();
    bpais.m_bOwnSideVulnerable = bpais.m_pbrRubber->IsVulnerable(bsOwn) ? 1 : 0;
    bpais.m_bOpponentsVulnerable = bpais.m_pbrRubber->IsVulnerable(bsOpponents) ? 1 : 0;
    bpais.m_nOwnScoreTowardGame = bpais.m_pbrRubber->GetScoreTowardGame(bsOwn);
    bpais.m_nOpponentsScoreTowardGame = bpais.m_pbrRubber->GetScoreTowardGame(bsOpponents);
}

void BridgePlayerAI::FillAuctionSituation(BridgeSAYCPlayerAIAuctionSituation& bpaias)
{
    BRIDGE_PLAI_ASSERT(bpaias.m_pbaAuction != 0);
    if (bpaias.m_pbaAuction == nullptr)
        return;
    const BridgeAuction& ba = *bpaias.m_pbaAuction;
    const BridgeSeat& bsSeat = ba.GetCurrentCallSeat();
    const BridgeSeat& bsDealer = ba.GetDealer();
    bpaias.m_pbsSeat = &bsSeat;
    bpaias.m_shSeatPosition = bsSeat == bsDealer                   ? 1
                              : bsSeat == bsDealer.GetNextSeat()    ? 2
                              : bsSeat == bsDealer.GetPartnerSeat() ? 3
                                                                    : 4;
    bpaias.m_bDoubled = 0;
    bpaias.m_bRedoubled = 0;
    bpaias.m_bOwnSideBidLast = 1;
    bpaias.m_uLineCode = LINE_OPEN;
    bpaias.m_uOpposingLineCode = LINE_OPEN;
    // Until someone bids, the values set above stand: both lines read as open, even after several
    // passes.
    if (ba.GetContract().GetType() == BridgeContract::NoContract)
        return;

    const i16 shCalls = ba.GetCallCount();
    // Calls count from 1. Passes before the first bid go into neither line.
    i16 shFirstBid = 1;
    while (shFirstBid < shCalls && ba.GetCall(shFirstBid).GetType() != BridgeCall::Bid)
        ++shFirstBid;

    // Line A is the first bidder's partnership, line B the other.
    BridgeLineBuilder bllLines[2];
    for (i16 n = shFirstBid; n <= shCalls; ++n) {
        const BridgeCall bc = ba.GetCall(n);
        // Calls alternate between the sides: with the first bid at call 2, calls 2 and 4 go to
        // line A, 3 and 5 to line B.
        BridgeLineBuilder& bll = bllLines[((n - shFirstBid) % 4) % 2];
        const BridgeCallType& bct = bc.GetType();
        if (bct == BridgeCall::Pass) {
            bll.AddPass();
        } else if (bct == BridgeCall::Double) {
            bpaias.m_bDoubled = 1;
            bll.AddDouble();
        } else if (bct == BridgeCall::Redouble) {
            // A redoubled contract is no longer a doubled one.
            bpaias.m_bDoubled = 0;
            bpaias.m_bRedoubled = 1;
            bll.AddRedouble();
        } else {
            // A new bid cancels any double or redouble of the one before; a pass leaves both flags
            // alone.
            bpaias.m_bDoubled = 0;
            bpaias.m_bRedoubled = 0;
            const BridgeBid bb = bc.GetBid();
            bll.AddBid(bb.GetOddTricks().GetLevel(), bb.GetDenomination().ToShort());
        }
    }

    bpaias.m_bOwnSideBidLast = bsSeat.GetSide() == ba.GetLastBidSeat().GetSide() ? 1 : 0;
    // Call n falls to a seat of n's parity, so equal parity means the same side. After Pass, 1C
    // the caller is position 3 and the first bid is call 2: the opponents own line A.
    const bool bOwnFirstBid = (shFirstBid % 2) == (bpaias.m_shSeatPosition % 2);
    bpaias.m_uLineCode = bllLines[bOwnFirstBid ? 0 : 1].GetValue();
    bpaias.m_uOpposingLineCode = bllLines[bOwnFirstBid ? 1 : 0].GetValue();
}
