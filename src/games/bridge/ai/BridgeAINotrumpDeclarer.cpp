/*
 * Adds the heuristic score of one candidate card for the declaring side in notrump, treating a
 * lead, a discard and a following card in second, third or fourth seat separately. The rating
 * method measures the candidate once, then hands the measures and a reference to its score slot to
 * one helper, which adds terms to what is already there. Smaller values are higher cards, so a
 * term that grows with val or top favours low cards, and val > valWin means the card cannot beat
 * the current winner. The seat helpers rely on the candidate being of the led suit.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/ai/BridgeAIMeasures.h"

namespace {

void AddLeadTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const BridgeCardSuit& s = m.bcsSuit;
    const int topVis1 = BridgeTopOfNth(bpaips, bpaips.m_bcbDummyOrDeclarerCards, s, 1);
    const int topMiss1 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, s, 1);
    const int topMiss2 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, s, 2);
    const int topMiss3 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, s, 3);
    BridgeAddSideLengthTerms(d, m, topVis1, topMiss1, topMiss2);
    // With fewer than three hidden cards topMiss3 is 14, so any visible card of the suit earns
    // this.
    if (topVis1 < topMiss3)
        d += 0.0005;
    // Four hidden cards add 0.009; the highest card still out adds 0.0012, and position 13 adds
    // nothing.
    d += (13 - m.nMiss) / 1000.0;
    d += (13 - m.top) * 0.0001;
    const int nSuit = BridgePlayerAI::GetCodeFromSuit(s);
    // Each defender who has not shown the suit adds 0.05, which steers the lead away from suits
    // the defenders have shown.
    if (!bpaips.m_abSuitShown[nSuit][BRIDGE_RIGHT_DEFENDER])
        d += 0.05;
    if (!bpaips.m_abSuitShown[nSuit][BRIDGE_LEFT_DEFENDER])
        d += 0.05;
    // The opening lead was the left-hand defender's card to the first trick.
    const BridgeSeat& bsLeader =
        bpaips.m_nOwnHand == DUMMY ? bpaips.m_pbsSeat->GetPreviousSeat() : bpaips.m_pbsSeat->GetNextSeat();
    if (s != bpaips.m_pbpPlay->GetCardPlayed(1, bsLeader).GetSuit())
        d += 0.05;
}

void AddDiscardTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const int topOwn1 = BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, m.bcsSuit, 1);
    const int topVis1 = BridgeTopOfNth(bpaips, bpaips.m_bcbDummyOrDeclarerCards, m.bcsSuit, 1);
    // Low cards go first. In a suit with a top card, the length term below turns negative past
    // eight cards between the two hands: five cards give +0.03, ten give -0.02.
    d += m.top / 100.0 + 0.2;
    // Keeping length where the side holds a top card: a long such suit may be thrown.
    if (topOwn1 == 1 || topVis1 == 1)
        d += (8 - m.nOwn - m.nVis) / 100.0;
    else if ((topOwn1 == 2 && m.nOwn > 2) || (topVis1 == 2 && m.nVis > 2))
        d += (8 - m.nOwn - m.nVis) / 100.0;
    // This outweighs the position term, which is at most 0.13: a lowest card at position 4 gets
    // 0.49 before the length term, a higher card at position 12 only 0.32.
    if (m.bLowest)
        d += 0.25;
}

// The visible partner hand plays fourth here, so its top card is weighed against the lead and the
// hidden cards.
void AddSecondSeatTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const int valWin = bpaips.m_bcTrickCards[bpaips.m_nWinningTrickCard].GetRank().GetValue();
    const BridgeCardSuit& bcsLed = BridgePlayerAI::GetSuitFromCode(bpaips.m_nLedSuitCode);
    // A visible hand void in the led suit gives 14, so a card that beats the lead then falls to
    // the val < valVis1 branches.
    const int valVis1 = BridgeValOf(bpaips.m_bcbDummyOrDeclarerCards, bcsLed, 1);
    const bool bVisSingleton = BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, bcsLed) == 1;
    const int valMiss1 = BridgeValOf(bpaips.m_bcbMissingCards, m.bcsSuit, 1);
    const int val = m.val, top = m.top;
    // The visible singleton must be played to this trick and already beats the lead and every
    // hidden card, so the lowest own card scores best.
    if (bVisSingleton && valVis1 < valMiss1 && valVis1 < valWin) {
        d += val / 130.0 + 0.25;
    } else if (bpaips.m_nOwnHand != DUMMY) {
        if (val > valWin) {
            d += val / 260.0 + 0.3;
            if (m.bLowest)
                d += 0.1;
        } else if (valVis1 < valMiss1) {
            d += val / 100.0 + 0.45;
        } else if (val < valVis1) {
            // With a Ten led, the Jack the visible top and the Queen the hidden top, the King gets
            // 2/260 + 0.55, about 0.558.
            d += val / 260.0 + (val < valMiss1 ? 0.55 : 0.5);
        } else {
            d += val / 260.0 + 0.45;
        }
    } else {
        // The dummy's terms use the position among unplayed cards where the declarer's use the
        // rank, and do not ask whether the card beats the hidden top.
        if (val > valWin) {
            d += val / 260.0 + 0.25;
            if (m.bLowest)
                d += 0.1;
        } else if (valVis1 < valMiss1) {
            d += top / 100.0 + 0.45;
        } else if (val < valVis1) {
            d += top / 260.0 + 0.45;
        } else {
            d += top / 260.0 + 0.4;
        }
    }
}

void AddThirdSeatTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const int valWin = bpaips.m_bcTrickCards[bpaips.m_nWinningTrickCard].GetRank().GetValue();
    const int valMiss1 = BridgeValOf(bpaips.m_bcbMissingCards, m.bcsSuit, 1);
    const int valMiss2 = BridgeValOf(bpaips.m_bcbMissingCards, m.bcsSuit, 2);
    const int topMiss1 = BridgeTopOfNth(bpaips, bpaips.m_bcbMissingCards, m.bcsSuit, 1);
    const int val = m.val, top = m.top;
    if (bpaips.m_nWinningTrickCard == 0) {
        // Partner's lead already beats every hidden card, also when none is left and valMiss1 is
        // 14.
        if (valWin < valMiss1) {
            BridgeAddUnblockTerms(d, m, topMiss1);
        } else if (topMiss1 >= 3) {
            BridgeAddOverHiddenTerms(d, m, valWin, valMiss1, valMiss2, 130.0, 130.0);
        } else {
            d += top / 200.0 + 0.4;
        }
    } else if (topMiss1 >= 3) {
        BridgeAddOverHiddenTerms(d, m, valWin, valMiss1, valMiss2, 260.0, 130.0);
    } else {
        if (val > valWin) {
            d += top / 130.0 + 0.3;
            if (m.bLowest)
                d += 0.1;
        } else if (val < valMiss2) {
            // Only one hidden card can beat this one. With the Ace and Queen hidden and a Ten
            // winning, the King at position 2 gets 0.57, while a Jack at position 4 gets about
            // 0.515 below.
            d += top / 100.0 + 0.55;
        } else {
            d += top / 260.0 + 0.5;
        }
    }
}

void AddFourthSeatTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    const int valWin = bpaips.m_bcTrickCards[bpaips.m_nWinningTrickCard].GetRank().GetValue();
    // In fourth seat card 1 is partner's, so the trick is already won and a low card is preferred.
    if (bpaips.m_nWinningTrickCard == 1) {
        d += m.top / 100.0 + 0.45;
        if (m.bLowest)
            d += 0.1;
    } else if (m.val > valWin) {
        d += m.top / 130.0 + 0.25;
        if (m.bLowest)
            d += 0.1;
    } else {
        // The cheapest winner scores best: a card at position 3 gets 0.58, one at position 2 gets
        // 0.57.
        d += m.top / 100.0 + 0.55;
    }
}

}  // namespace

void BridgePlayerAI::RateNotrumpDeclarerPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard)
{
    const BridgeCandidateMeasures m(bpaips, bcCard);
    double& d = bpaips.m_dTestPlayScores[nTestPlay];
    // Leads must leave first: m_nWinningTrickCard and m_nLedSuitCode are -1 then, so there is no
    // trick card for the seat helpers to index.
    if (bpaips.m_nPlaySeat == 0) {
        AddLeadTerms(bpaips, d, m);
        return;
    }
    // Without trumps a card off the led suit cannot win, so one set of terms serves all three
    // seats.
    if (!m.bFollows) {
        if (bpaips.m_nPlaySeat != 1 && bpaips.m_nPlaySeat != 2)
            BRIDGE_PLAI_ASSERT(bpaips.m_nPlaySeat == 3);
        AddDiscardTerms(bpaips, d, m);
        return;
    }
    if (bpaips.m_nPlaySeat == 1)
        AddSecondSeatTerms(bpaips, d, m);
    else if (bpaips.m_nPlaySeat == 2)
        AddThirdSeatTerms(bpaips, d, m);
    else {
        BRIDGE_PLAI_ASSERT(bpaips.m_nPlaySeat == 3);
        AddFourthSeatTerms(bpaips, d, m);
    }
}
