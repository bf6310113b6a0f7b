/*
 * Scores one candidate card for the side playing a suit contract by adding small weights to that
 * card's slot. RateTrumpDeclarerPlay measures the card once and picks the terms by its seat in the
 * trick, and the later seats share one set of discard terms for a hand that cannot follow. Two
 * scales recur: top counts down from the highest card still in play, so adding it favours low
 * cards, while val grows with rank and favours high ones.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/ai/BridgeAIMeasures.h"

// The declaring side's weights in a suit contract: drawing trumps against the defenders' trumps
// still out, side suits nobody is known to ruff, and the ruffs and discards of the later seats.

namespace {

// Only voids known so far count, so a defender with an undiscovered void is taken as unable to
// ruff. For the trump suit itself the two tests exclude each other and the result is false.
bool RuffsSuit(const BridgePlayerAIPlaySituation& bpaips, int nHand, int nSuitCode)
{
    return bpaips.m_abKnownVoids[nHand][nSuitCode] != 0 && bpaips.m_abKnownVoids[nHand][bpaips.m_nTrumpSuitCode] == 0;
}

// The position from the top of the side's highest trump, 14 when neither hand holds one.
int TopSideTrump(const BridgePlayerAIPlaySituation& bpaips, const BridgeCardSuit& bcsTrump)
{
    const BridgeRankBunch brb =
        bpaips.m_bcbOwnCards.GetRanksInSuit(bcsTrump) + bpaips.m_bcbDummyOrDeclarerCards.GetRanksInSuit(bcsTrump);
    if (brb.IsEmpty())
        return kBridgeNoCard;
    return brb.GetHighestRank().GetRankFromTop(bpaips.m_bcbPlayedCards.GetRanksInSuit(bcsTrump));
}

void AddLeadTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const BridgeCardSuit& s = m.bcsSuit;
    const BridgeCardSuit& bcsTrump = BridgePlayerAI::GetSuitFromCode(bpaips.m_nTrumpSuitCode);
    const int nSuit = BridgePlayerAI::GetCodeFromSuit(s);
    const int top = m.top;
    const int topVis1 = BridgeTopOfNth(bpaips, bpaips.m_bcbDummyOrDeclarerCards, s, 1);
    const int topMiss1 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, s, 1);
    const int topMiss2 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, s, 2);
    const int nMissTrumps = BridgeCountOf(bpaips.m_bcbMissingCards, bcsTrump);
    const bool bIsTrump = BridgeIsTrumpSuit(bpaips, s);
    // A trump above every hidden one gains more the higher it is, any other trump more the lower
    // it is: winners at top 1 and 3 add 0.412 and 0.410, losers at top 5 and 9 add 0.405 and
    // 0.409.
    if (bIsTrump && nMissTrumps >= TopSideTrump(bpaips, bcsTrump))
        d += top < topMiss1 ? (13 - top) * 0.001 + 0.4 : top * 0.001 + 0.4;
    if (!bIsTrump && nMissTrumps == 0)
        d += 0.5;
    // With trumps still out a side suit earns at most 0.25, when neither defender is known to ruff
    // it, against the flat 0.5 it earns once they are gone.
    if (!bIsTrump && nMissTrumps > 0) {
        d += 0.05;
        if (!RuffsSuit(bpaips, BRIDGE_RIGHT_DEFENDER, nSuit))
            d += 0.1;
        if (!RuffsSuit(bpaips, BRIDGE_LEFT_DEFENDER, nSuit))
            d += 0.1;
    }
    BridgeAddSideLengthTerms(d, m, topVis1, topMiss1, topMiss2);
    // Strength at the head of the suit: top positions adding up to 16 give 34 / 500 = 0.068,
    // positions adding up to 30 only 0.04.
    d += (50 - BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, s, 1) - BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, s, 2) -
          BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, s, 3)) /
         500.0;
    // When dummy's singleton outranks the hidden cards or the card led, declarer leads low towards
    // it and keeps the high cards: top 10 adds 0.04, top 2 only 0.008. Otherwise a slight
    // preference for high cards applies, 0.003 against 0.011.
    if (m.nVis == 1 && bpaips.m_nOwnHand == BRIDGE_DECLARER && (topMiss1 > topVis1 || top > topVis1))
        d += top / 250.0;
    else
        d += (13 - top) / 1000.0;
    // This table is indexed by suit and then hand, the reverse of m_abKnownVoids.
    if (!bpaips.m_abSuitShown[nSuit][BRIDGE_RIGHT_DEFENDER])
        d += 0.02;
    if (!bpaips.m_abSuitShown[nSuit][BRIDGE_LEFT_DEFENDER])
        d += 0.02;
}

void AddDiscardTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const BridgeCardSuit& bcsTrump = BridgePlayerAI::GetSuitFromCode(bpaips.m_nTrumpSuitCode);
    const int nOwnTrumps = BridgeCountOf(bpaips.m_bcbOwnCards, bcsTrump);
    const int nVisTrumps = BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, bcsTrump);
    d += m.top / (bpaips.m_nPlaySeat == 1 ? 260.0 : 200.0) + 0.2;
    // Shortening a suit the other hand can still play to, so that this hand ruffs it later.
    if (nOwnTrumps > 0 && m.nVis > 0) {
        // Shorter suits gain more, and the term counts twice when this hand has fewer trumps than
        // the other. A two-card suit adds 6 / 200 = 0.03, or 0.06 when doubled; beyond eight cards
        // the term turns negative.
        d += (8 - m.nOwn) / 200.0;
        if (nOwnTrumps < nVisTrumps)
            d += (8 - m.nOwn) / 200.0;
    }
    if (m.bLowest)
        d += 0.25;
    if (!BridgeIsShortHonour(BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, m.bcsSuit, 1), m.nOwn))
        d += 0.05;
}

void AddSecondSeatTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const int valWin = BridgeWinningCard(bpaips).GetRank().GetValue();
    const BridgeCardSuit& bcsLed = BridgePlayerAI::GetSuitFromCode(bpaips.m_nLedSuitCode);
    const int valVis1 = BridgeValOf(bpaips.m_bcbDummyOrDeclarerCards, bcsLed, 1);
    const bool bVisSingleton = BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, bcsLed) == 1;
    // For a ruff, the highest hidden trump.
    const int valMiss1 = BridgeValOf(bpaips.m_bcbMissingCards, m.bcsSuit, 1);
    const int val = m.val, top = m.top;
    if (!m.bFollows) {
        if (!BridgeIsTrumpSuit(bpaips, m.bcsSuit))
            AddDiscardTerms(bpaips, d, m);
        else if (valVis1 < valWin)
            d += top / 200.0 + 0.8;
        else if (valVis1 < valMiss1)
            d += top / 260.0 + 0.35;
        else
            d += top / 200.0 + 0.6;
        return;
    }
    // The other hand must play a singleton that beats neither the card led nor the best hidden
    // card, so the trick rests on this hand. This is the one second-seat branch that adds val and
    // so favours high cards.
    if (bVisSingleton && valVis1 < valMiss1 && valVis1 < valWin) {
        d += val / 130.0 + 0.25;
    } else if (bpaips.m_nOwnHand != DUMMY) {
        // Beating the card led earns 0.3, or 0.4 with the lowest card, while staying below it
        // earns at least 0.45, because the other hand still plays last. With top 8 as the lowest
        // winner and top 10 as a loser, the scores are about 0.43 and 0.49.
        if (val > valWin) {
            d += top / 260.0 + 0.3;
            if (m.bLowest)
                d += 0.1;
        } else if (valVis1 < valMiss1) {
            d += top / 260.0 + 0.45;
        } else if (val < valVis1) {
            // The other hand holds the best card of the suit here, so a card that a hidden one
            // could beat is the cheaper one to give up.
            d += top / 260.0 + (val < valMiss1 ? 0.55 : 0.5);
        } else {
            d += top / 260.0 + 0.45;
        }
    } else {
        if (val > valWin) {
            d += top / 150.0 + 0.2;
            if (m.bLowest)
                d += 0.1;
        } else if (valVis1 < valMiss1) {
            d += top / 150.0 + 0.4;
        } else if (val < valVis1) {
            d += top / 260.0 + 0.45;
        } else {
            d += top / 260.0 + 0.4;
        }
    }
}

void AddThirdSeatTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const BridgeCard& bcWin = BridgeWinningCard(bpaips);
    const int valWin = bcWin.GetRank().GetValue();
    // Seat 0 led the trick and is this hand's partner, so index 0 means that the partner's card is
    // still winning.
    const bool bPartnerWins = bpaips.m_nWinningTrickCard == 0;
    const bool bWinTrump = BridgeIsTrumpSuit(bpaips, bcWin.GetSuit());
    const bool bLedTrump = bpaips.m_nLedSuitCode == bpaips.m_nTrumpSuitCode;
    const int val = m.val, top = m.top;
    // A trump that does not follow means a side suit was led, so a winning trump here can only be
    // the second hand's ruff.
    if (!m.bFollows) {
        if (!BridgeIsTrumpSuit(bpaips, m.bcsSuit)) {
            AddDiscardTerms(bpaips, d, m);
        } else if (bWinTrump) {
            d += top / 100.0 + (val < valWin ? 0.7 : 0.2);
        } else if (bPartnerWins) {
            const int valMissLed1 =
                BridgeValOf(bpaips.m_bcbMissingCards, BridgePlayerAI::GetSuitFromCode(bpaips.m_nLedSuitCode), 1);
            d += top / 100.0 + (valMissLed1 > valWin ? 0.25 : 0.6);
        } else {
            d += top / 100.0 + 0.7;
        }
        return;
    }
    const int valMiss1 = BridgeValOf(bpaips.m_bcbMissingCards, m.bcsSuit, 1);
    const int valMiss2 = BridgeValOf(bpaips.m_bcbMissingCards, m.bcsSuit, 2);
    const int topMiss1 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, m.bcsSuit, 1);
    if (bPartnerWins) {
        if (valWin < valMiss1) {
            BridgeAddUnblockTerms(d, m, topMiss1);
        } else if (topMiss1 >= 3) {
            BridgeAddOverHiddenTerms(d, m, valWin, valMiss1, valMiss2, 260.0, 65.0);
        } else {
            d += top / 200.0 + 0.4;
        }
    } else if (bWinTrump && !bLedTrump) {
        // The second hand ruffed: nothing of the suit led wins, so the lowest goes.
        d += top / 50.0 + 0.15;
    } else if (topMiss1 >= 3) {
        BridgeAddOverHiddenTerms(d, m, valWin, valMiss1, valMiss2, 260.0, 65.0);
    } else if (val > valWin) {
        // The ruffed case is handled above, so both cards are of the suit led and their values
        // compare directly.
        d += top / 130.0 + 0.3;
        if (m.bLowest)
            d += 0.1;
    } else if (val < valMiss2) {
        // A card below two hidden ones is given up more readily than one that may still become a
        // winner: top 10 scores about 0.63 here, top 4 about 0.52 in the branch below.
        d += top / 130.0 + 0.55;
    } else {
        d += top / 260.0 + 0.5;
    }
}

}  // namespace

void BridgePlayerAI::RateTrumpDeclarerPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard)
{
    const BridgeCandidateMeasures m(bpaips, bcCard);
    // A reference into the score table: the terms add to what the slot already holds and do not
    // reset it.
    double& d = bpaips.m_dTestPlayScores[nTestPlay];
    if (bpaips.m_nPlaySeat == 0) {
        AddLeadTerms(bpaips, d, m);
    } else if (bpaips.m_nPlaySeat == 1) {
        AddSecondSeatTerms(bpaips, d, m);
    } else if (bpaips.m_nPlaySeat == 2) {
        AddThirdSeatTerms(bpaips, d, m);
    } else {
        BRIDGE_PLAI_ASSERT(bpaips.m_nPlaySeat == 3);
        // The discard terms are local to this file, so the shared fourth-seat code receives them
        // as a callback that adds to the same score.
        BridgeAddSuitFourthSeatTerms(bpaips, d, m, 100.0, [&] { AddDiscardTerms(bpaips, d, m); });
    }
}
