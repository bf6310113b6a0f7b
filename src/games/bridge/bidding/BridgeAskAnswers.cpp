// The answers to the ace and king asks, 4N and 5N and over notrump 4C and 5C, and the asker's
// next call once partner has answered.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleBook.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

using namespace bridge_calls;

namespace {

// The answers show 1, 2 or 3; no ace and all four share the first step.
int AnswerStep(i32 nCount)
{
    switch (nCount) {
    case 3: return 3;
    case 2: return 2;
    case 1: return 1;
    default: return 0;
    }
}

// Partner's count as the step of the answer's denomination: clubs first after 4N and 5N
// (5C 0 or 4), diamonds first after the four-club asks.
int StepOfAnswer(const BridgeBidDenomination& bbdAnswer, bool bFourClubFamily)
{
    const i16 d = bbdAnswer.ToShort();
    if (!bFourClubFamily) {
        switch (d) {
        case BRIDGE_CLUBS: return 4;
        case BRIDGE_DIAMONDS: return 1;
        case BRIDGE_HEARTS: return 2;
        case BRIDGE_SPADES: return 3;
        default: break;
        }
    } else {
        switch (d) {
        case BRIDGE_DIAMONDS: return 4;
        case BRIDGE_HEARTS: return 1;
        case BRIDGE_SPADES: return 2;
        case BRIDGE_NOTRUMP: return 3;
        default: break;
        }
    }
    // No routing hands over another denomination; taken as nothing shown.
    BRIDGE_SAAI_ASSERT(0);
    return 0;
}

// True when the partnership holds all four: partner's step and the own count make a multiple of 4.
bool HoldsAllFour(i32 nOwnCount, const BridgeBidDenomination& bbdAnswer, bool bFourClubFamily)
{
    return (StepOfAnswer(bbdAnswer, bFourClubFamily) + nOwnCount) % 4 == 0;
}

int BidIn(int nLevel, const BridgeBidDenomination& bbd) { return BridgeBidCode(nLevel, bbd.ToShort()); }

}  // namespace

void BridgeSAYCPlayerAI::AnswerAceAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, k5C + AnswerStep(bsaycpaias.m_nAces));
}

void BridgeSAYCPlayerAI::AnswerKingAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, k6C + AnswerStep(bsaycpaias.m_nKings));
}

void BridgeSAYCPlayerAI::AnswerFourClubAceAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, k4D + AnswerStep(bsaycpaias.m_nAces));
}

void BridgeSAYCPlayerAI::AnswerFiveClubKingAsk(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, k5D + AnswerStep(bsaycpaias.m_nKings));
}

void BridgeSAYCPlayerAI::ContinueAfterAceAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                                const BridgeBidDenomination& bbdAgreed,
                                                const BridgeBidDenomination& bbdAnswer)
{
    BridgeMarkCall(bsaycpaias, HoldsAllFour(bsaycpaias.m_nAces, bbdAnswer, false) ? k5N : BidIn(6, bbdAgreed));
}

void BridgeSAYCPlayerAI::ContinueAfterFourClubAceAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                                        const BridgeBidDenomination& bbdAgreed,
                                                        const BridgeBidDenomination& bbdAnswer)
{
    BridgeMarkCall(bsaycpaias, HoldsAllFour(bsaycpaias.m_nAces, bbdAnswer, true) ? k5C : BidIn(6, bbdAgreed));
}

void BridgeSAYCPlayerAI::ContinueAfterFiveClubKingAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                                         const BridgeBidDenomination& bbdAgreed,
                                                         const BridgeBidDenomination& bbdAnswer)
{
    BridgeMarkCall(bsaycpaias, BidIn(HoldsAllFour(bsaycpaias.m_nKings, bbdAnswer, true) ? 7 : 6, bbdAgreed));
}

void BridgeSAYCPlayerAI::ContinueAfterKingAnswer(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                                 const BridgeBidDenomination& bbdAgreed,
                                                 const BridgeBidDenomination& bbdAnswer)
{
    if (HoldsAllFour(bsaycpaias.m_nKings, bbdAnswer, false))
        return BridgeMarkCall(bsaycpaias, BidIn(7, bbdAgreed));
    // Partner's answer is already at six: play six of the agreed suit while it is still higher,
    // pass when the answer is that suit, and seven once the answer has gone past it.
    const i16 agreed = bbdAgreed.ToShort();
    const i16 answer = bbdAnswer.ToShort();
    if (agreed == BRIDGE_NOTRUMP || agreed > answer)
        return BridgeMarkCall(bsaycpaias, BidIn(6, bbdAgreed));
    if (agreed == answer)
        return BridgeMarkCall(bsaycpaias, kPass);
    BridgeMarkCall(bsaycpaias, BidIn(7, bbdAgreed));
}
