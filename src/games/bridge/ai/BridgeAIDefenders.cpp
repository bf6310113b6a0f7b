/*
 * Adds the weights for one candidate card to its test-play score, for either defender. The four
 * member functions at the end only choose the contract kind and the side; RateNotrumpDefender and
 * RateTrumpDefender then measure the card and branch on its place in the trick, from 0 for the
 * lead to 3 for the last card. The small helpers add the terms for one kind of position. Scores
 * are added to and not set, so a starting value must be there beforehand. Rank values run
 * downwards: a smaller value is a higher card.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/ai/BridgeAIMeasures.h"

// The defenders' weights, in notrump and in a suit contract. The left-hand defender plays just
// before the dummy and measures its cards against the dummy's still to come; the right-hand
// defender plays just after it and measures against the hidden cards.

namespace {

constexpr int kPartnerOfLeft = BRIDGE_RIGHT_DEFENDER;
constexpr int kPartnerOfRight = BRIDGE_LEFT_DEFENDER;

// This table is indexed by suit first and hand second, the reverse of the one for known voids.
bool Shown(const BridgePlayerAIPlaySituation& bpaips, const BridgeCardSuit& bcs, int nHand)
{
    return bpaips.m_abSuitShown[BridgePlayerAI::GetCodeFromSuit(bcs)][nHand] != 0;
}

// A negative suit code, which stands for no suit, answers false instead of reading before the
// start of the row.
bool KnownVoid(const BridgePlayerAIPlaySituation& bpaips, int nHand, int nSuitCode)
{
    return nSuitCode >= 0 && bpaips.m_abKnownVoids[nHand][nSuitCode] != 0;
}

// The suit partner played to the first trick; for the right-hand defender its opening lead.
const BridgeCardSuit& PartnersFirstTrickSuit(const BridgePlayerAIPlaySituation& bpaips)
{
    // Partner must already have played to trick one. Both raters ask for this only when the
    // defender is on lead.
    return bpaips.m_pbpPlay->GetCardPlayed(1, bpaips.m_pbsSeat->GetPartnerSeat()).GetSuit();
}

// Adds up the measures of the three top places in the suit. The leads use it as (50 - sum) / 500,
// so a sum of 30 gives 0.04 and a sum of 20 gives 0.06.
int TopSum(const BridgePlayerAIPlaySituation& bpaips, const BridgeCardSuit& bcs)
{
    return BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, bcs, 1) + BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, bcs, 2) +
           BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, bcs, 3);
}

void AddEstablishedSuitTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m,
                             double a)
{
    BridgeAddEstablishedSuitTerms(d, m, BridgeCountOf(bpaips.m_bcbPlayedCards, m.bcsSuit),
                                  BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, m.bcsSuit, 2),
                                  BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, m.bcsSuit, 3), a);
}

void AddDummyHonourTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m,
                         double b, bool bLeft)
{
    BridgeAddDummyHonourTerms(d, m, BridgeTopOfNth(bpaips, bpaips.m_bcbDummyOrDeclarerCards, m.bcsSuit, 1),
                              BridgeTopOfNth(bpaips, bpaips.m_bcbDummyOrDeclarerCards, m.bcsSuit, 2), b, bLeft);
}

void AddLowestBonus(double& d, const BridgeCandidateMeasures& m, double dBonus)
{
    if (m.bLowest)
        d += dBonus;
}

// Unless the holding is a short honour, k more for throwing the suit.
void AddShortHonourTerm(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m,
                        double k)
{
    // A short honour therefore ends k behind other holdings. The raters pass 0.05, except for the
    // last seat in notrump, which passes 0.1.
    if (!BridgeIsShortHonour(BridgeTopOfNth(bpaips, bpaips.m_bcbOwnCards, m.bcsSuit, 1), m.nOwn))
        d += k;
}

// Prefers throwing from a long suit, but gently: thirteen cards would add only 0.065, while being
// the lowest card adds 0.25.
void AddNotrumpDiscardTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m,
                            double k)
{
    d += m.top / 200.0 + 0.2;
    d += m.nOwn / 200.0;
    AddLowestBonus(d, m, 0.25);
    AddShortHonourTerm(bpaips, d, m, k);
}

void AddTrumpDiscardTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m)
{
    d += m.top / 200.0 + 0.2;
    const int nOwnTrumps = BridgeCountOf(bpaips.m_bcbOwnCards, BridgePlayerAI::GetSuitFromCode(bpaips.m_nTrumpSuitCode));
    // While the hand still has trumps, short suits are thrown first to reach a void for ruffing:
    // two cards give 0.06 and five give 0.03. Without trumps the order turns round, to 0.02 and
    // 0.05.
    d += nOwnTrumps > 0 ? (8 - m.nOwn) / 100.0 : m.nOwn / 100.0;
    AddLowestBonus(d, m, 0.25);
    AddShortHonourTerm(bpaips, d, m, 0.05);
}

// The right-hand defender second to the dummy's lead.
void AddSecondToDummyTerms(double& d, const BridgeCandidateMeasures& m, int valWin)
{
    // A larger value means that the card loses to the dummy's lead. Such a card gets 0.2, or 0.3
    // if it is the lowest, while a card that beats the lead starts from 0.35. Only ranks are
    // compared, so the caller must have checked that the card follows suit.
    if (m.val > valWin) {
        d += m.top / 260.0 + 0.2;
        AddLowestBonus(d, m, 0.1);
    } else {
        d += m.top / 130.0 + 0.35;
    }
}

// The right-hand defender third after the dummy's winning card, declarer still to play.
void AddOverDummyTerms(double& d, const BridgeCandidateMeasures& m, int valWin, const int anMiss[5],
                       double dSecondDivisor)
{
    const int val = m.val, top = m.top;
    if (val > valWin) {
        d += top / 130.0 + 0.05;
        AddLowestBonus(d, m, 0.1);
    } else if (val < anMiss[0]) {
        // Each rung asks how many of the hidden cards could still beat this one. Ahead of the
        // highest hidden card it earns 0.65, ahead of the second only 0.6, and so on down to 0.4.
        // The tests must stay in this order, since a card that passes one passes the later ones
        // too.
        d += top / dSecondDivisor + 0.65;
    } else if (val < anMiss[1]) {
        d += top / 300.0 + 0.6;
    } else if (val < anMiss[2]) {
        d += top / 300.0 + 0.55;
    } else if (val < anMiss[3]) {
        d += top / 300.0 + 0.5;
    } else if (val < anMiss[4]) {
        d += top / 300.0 + 0.45;
    } else {
        d += top / 300.0 + 0.4;
    }
}

// The left-hand defender second to declarer's lead, following: the dummy plays next.
void AddLeftSecondSeatFollowTerms(const BridgePlayerAIPlaySituation& bpaips, double& d, const BridgeCandidateMeasures& m,
                                  int valWin, const int anVis[5])
{
    const int nVisLed = BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, m.bcsSuit);
    // The helper returns whether the singleton case applied and its terms were added. The ladder
    // is used only when it did not, so a card never gets both.
    if (!BridgeAddSecondSeatSingletonDummyTerms(d, m, nVisLed, anVis[0], valWin))
        BridgeAddBeatDummyLadder(d, m, valWin, anVis);
}

// The raters return early for seats 0 to 2, so 3 is the only value expected here.
void CheckFourthSeat(const BridgePlayerAIPlaySituation& bpaips)
{
    if (bpaips.m_nPlaySeat != 1 && bpaips.m_nPlaySeat != 2)
        BRIDGE_PLAI_ASSERT(bpaips.m_nPlaySeat == 3);
}

// Nobody plays after this card, so the outcome is known. Position 1 is partner's card: if it is
// winning, the lowest card gets the extra 0.1. Otherwise a card that takes the trick starts from
// 0.45 and a losing one from 0.2.
void AddNotrumpFourthSeatTerms(double& d, const BridgeCandidateMeasures& m, int nWinningTrickCard, int valWin)
{
    if (nWinningTrickCard == 1) {
        d += m.top / 100.0 + 0.75;
        AddLowestBonus(d, m, 0.1);
    } else if (m.val > valWin) {
        d += m.top / 130.0 + 0.2;
        AddLowestBonus(d, m, 0.1);
    } else {
        d += m.top / 100.0 + 0.45;
    }
}

void RateNotrumpDefender(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard, bool bLeft)
{
    const BridgeCandidateMeasures m(bpaips, bcCard);
    double& d = bpaips.m_dTestPlayScores[nTestPlay];
    const BridgeCardSuit& s = m.bcsSuit;
    // The lead is handled first and returns, because there is no winning card to look up before a
    // card lies on the table.
    if (bpaips.m_nPlaySeat == 0) {
        if (bLeft)
            d += (50 - TopSum(bpaips, s)) / 500.0;
        // Both terms grow as fewer cards of the suit are out of the hand. With nMiss at 4, nVis at
        // 3 and two cards played they add 0.09 and 0.08.
        d += (13 - m.nMiss) / 100.0;
        d += (13 - m.nVis - BridgeCountOf(bpaips.m_bcbPlayedCards, s)) / 100.0;
        AddEstablishedSuitTerms(bpaips, d, m, bLeft ? 0.025 : 0.05);
        AddDummyHonourTerms(bpaips, d, m, 0.2, bLeft);
        if (Shown(bpaips, s, bLeft ? kPartnerOfLeft : kPartnerOfRight))
            d += 0.3;
        // This comes on top of the bonus for a shown suit, so returning partner's opening lead can
        // earn 0.5 in all. In a suit contract only one of the two bonuses is given.
        if (!bLeft && s == PartnersFirstTrickSuit(bpaips))
            d += 0.2;
        return;
    }
    const BridgeCard& bcWin = BridgeWinningCard(bpaips);
    const int valWin = bcWin.GetRank().GetValue();
    if (bpaips.m_nPlaySeat == 1) {
        if (!m.bFollows) {
            AddNotrumpDiscardTerms(bpaips, d, m, 0.05);
        } else if (bLeft) {
            int anVis[5];
            BridgeFiveValsOf(bpaips.m_bcbDummyOrDeclarerCards, s, anVis);
            AddLeftSecondSeatFollowTerms(bpaips, d, m, valWin, anVis);
        } else {
            AddSecondToDummyTerms(d, m, valWin);
        }
        return;
    }
    if (bpaips.m_nPlaySeat == 2) {
        if (!m.bFollows) {
            AddNotrumpDiscardTerms(bpaips, d, m, 0.05);
            return;
        }
        // Third to play, the leader at position 0 is partner.
        const bool bPartnerWins = bpaips.m_nWinningTrickCard == 0;
        if (bLeft) {
            int anVis[5];
            BridgeFiveValsOf(bpaips.m_bcbDummyOrDeclarerCards, bcWin.GetSuit(), anVis);
            if (bPartnerWins) {
                // Partner's card already outranks the dummy's best, so it will hold. A hand that
                // can follow must do so, which gives all its legal cards the same 0.5 here; only
                // top separates them.
                if (valWin < anVis[0])
                    d += m.top / 100.0 + 0.5;
                else if (!BridgeAddThirdSeatSingletonDummyTerms(d, m, anVis[0], anVis[1]))
                    BridgeAddCoverLadder(d, m, valWin, anVis, 130.0);
            } else if (!BridgeAddThirdSeatSingletonDummyTerms(d, m, anVis[0], anVis[1])) {
                BridgeAddBeatDummyLadder(d, m, valWin, anVis);
            }
        } else {
            int anMiss[5];
            // Declarer plays last here, but his cards are not visible, so the hidden cards serve
            // as the measure of what may still come. They include partner's cards as well.
            BridgeFiveValsOf(bpaips.m_bcbMissingCards, s, anMiss);
            if (bPartnerWins) {
                if (valWin < anMiss[0]) {
                    d += m.top / 100.0 + 0.7;
                    AddLowestBonus(d, m, 0.1);
                } else {
                    BridgeAddCoverLadder(d, m, valWin, anMiss, 260.0);
                }
            } else {
                AddOverDummyTerms(d, m, valWin, anMiss, 300.0);
            }
        }
        return;
    }
    CheckFourthSeat(bpaips);
    if (!m.bFollows)
        AddNotrumpDiscardTerms(bpaips, d, m, 0.1);
    else
        AddNotrumpFourthSeatTerms(d, m, bpaips.m_nWinningTrickCard, valWin);
}

// Follows the same seat order as the notrump rater, with ruffs and overruffs added. RatePlay sends
// a trump code of -1 elsewhere, so nTrump is a real suit here.
void RateTrumpDefender(BridgePlayerAIPlaySituation& bpaips, int nTestPlay, const BridgeCard& bcCard, bool bLeft)
{
    const BridgeCandidateMeasures m(bpaips, bcCard);
    double& d = bpaips.m_dTestPlayScores[nTestPlay];
    const BridgeCardSuit& s = m.bcsSuit;
    const int nTrump = bpaips.m_nTrumpSuitCode;
    const int nSuit = BridgePlayerAI::GetCodeFromSuit(s);
    const bool bIsTrump = BridgeIsTrumpSuit(bpaips, s);
    const int nVisTrumps = BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, BridgePlayerAI::GetSuitFromCode(nTrump));
    if (bpaips.m_nPlaySeat == 0) {
        // A plain suit can gather 0.1 + 0.4 + 0.3 = 0.8 before the other terms, while a trump lead
        // starts with none of this. If both the dummy and declarer threaten to ruff, only the 0.1
        // remains.
        if (!bIsTrump) {
            d += 0.1;
            // Neither hand of the declaring side is known to ruff the suit.
            if (!(m.nVis == 0 && nVisTrumps > 0))
                d += 0.4;
            // Declarer threatens a ruff when he is known to be void in the suit and not known to
            // be out of trumps. A void that is merely possible does not count.
            if (!(KnownVoid(bpaips, BRIDGE_DECLARER, nSuit) && !KnownVoid(bpaips, BRIDGE_DECLARER, nTrump)))
                d += 0.3;
            // Established cards are worth leading only when nobody on the declaring side can ruff
            // them, so the dummy must have no trumps and declarer must be known to have none.
            if (nVisTrumps == 0 && KnownVoid(bpaips, BRIDGE_DECLARER, nTrump))
                AddEstablishedSuitTerms(bpaips, d, m, 0.05);
        }
        AddDummyHonourTerms(bpaips, d, m, 0.1, bLeft);
        if (Shown(bpaips, s, bLeft ? kPartnerOfLeft : kPartnerOfRight))
            d += 0.3;
        else if (s == PartnersFirstTrickSuit(bpaips))
            d += 0.2;
        if (bLeft)
            d += (50 - TopSum(bpaips, s)) / 500.0;
        return;
    }
    const BridgeCard& bcWin = BridgeWinningCard(bpaips);
    const int valWin = bcWin.GetRank().GetValue();
    const bool bRuff = !m.bFollows && bIsTrump;
    // The fourth-seat helper receives this too, so that it can add the same discard terms itself.
    auto addDiscardTerms = [&] { AddTrumpDiscardTerms(bpaips, d, m); };
    if (bpaips.m_nPlaySeat == 1) {
        if (bRuff) {
            d += m.top / 200.0 + (bLeft ? 0.7 : 0.8);
        } else if (!m.bFollows) {
            addDiscardTerms();
        } else if (bLeft) {
            int anVis[5];
            BridgeFiveValsOf(bpaips.m_bcbDummyOrDeclarerCards, s, anVis);
            const int nVisLed = BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, s);
            // The dummy will ruff: no card of ours can win, so the lowest is kept for later.
            const bool bDummyRuffs = !bIsTrump && anVis[0] == kBridgeNoCard && nVisTrumps > 0 &&
                                     !(KnownVoid(bpaips, kPartnerOfLeft, nSuit) && KnownVoid(bpaips, kPartnerOfLeft, nTrump));
            if (!BridgeAddSecondSeatSingletonDummyTerms(d, m, nVisLed, anVis[0], valWin)) {
                if (bDummyRuffs)
                    d += m.top / 130.0 + 0.4;
                else
                    BridgeAddBeatDummyLadder(d, m, valWin, anVis);
            }
        } else {
            AddSecondToDummyTerms(d, m, valWin);
        }
        return;
    }
    if (bpaips.m_nPlaySeat == 2) {
        const bool bPartnerWins = bpaips.m_nWinningTrickCard == 0;
        const bool bWinTrump = BridgeIsTrumpSuit(bpaips, bcWin.GetSuit());
        const bool bLedTrump = bpaips.m_nLedSuitCode == nTrump;
        int anVis[5];
        // The suit is that of the winning card, which is trumps once a plain-suit trick has been
        // ruffed, and not always the suit led.
        BridgeFiveValsOf(bpaips.m_bcbDummyOrDeclarerCards, bcWin.GetSuit(), anVis);
        if (bRuff) {
            // Whether the card still to come can beat partner's: the dummy's for the left-hand
            // defender, the hidden cards of the suit led for the right-hand one.
            const int valAbove = bLeft ? anVis[0]
                                       : BridgeValOf(bpaips.m_bcbMissingCards,
                                                     BridgePlayerAI::GetSuitFromCode(bpaips.m_nLedSuitCode), 1);
            // A ruffing hand could not follow, so trumps were not led and a winning trump is the
            // opponent's ruff. A smaller value overruffs it and earns 0.8 or 0.75; an underruff
            // wastes a trump and gets 0.2.
            if (bWinTrump)
                d += m.top / 100.0 + (m.val < valWin ? (bLeft ? 0.8 : 0.75) : 0.2);
            else if (bPartnerWins)
                d += m.top / 100.0 + (valAbove > valWin ? 0.25 : 0.6);
            else
                d += m.top / 100.0 + (bLeft ? 0.75 : 0.8);
            return;
        }
        if (!m.bFollows) {
            addDiscardTerms();
            return;
        }
        if (bLeft) {
            if (bPartnerWins) {
                if (valWin < anVis[0])
                    d += m.top / 100.0 + 0.75;
                else if (!BridgeAddThirdSeatSingletonDummyTerms(d, m, anVis[0], anVis[1]))
                    BridgeAddCoverLadder(d, m, valWin, anVis, 130.0);
            } else if (bWinTrump && !bLedTrump) {
                // The trick was led in a plain suit and has been ruffed, so a card that follows
                // suit cannot win it and no ladder is needed.
                d += m.top / 50.0 + 0.2;
            } else if (!BridgeAddThirdSeatSingletonDummyTerms(d, m, anVis[0], anVis[1])) {
                BridgeAddBeatDummyLadder(d, m, valWin, anVis);
            }
        } else {
            int anMiss[5];
            BridgeFiveValsOf(bpaips.m_bcbMissingCards, s, anMiss);
            if (bPartnerWins) {
                if (valWin < anMiss[0]) {
                    d += m.top / 100.0 + 0.75;
                    AddLowestBonus(d, m, 0.1);
                } else {
                    BridgeAddCoverLadder(d, m, valWin, anMiss, 260.0);
                }
            } else if (bWinTrump && !bLedTrump) {
                // As for the left-hand defender, following suit cannot beat the ruff that is
                // winning.
                d += m.top / 50.0 + 0.15;
            } else {
                AddOverDummyTerms(d, m, valWin, anMiss, 260.0);
            }
        }
        return;
    }
    CheckFourthSeat(bpaips);
    // The helper settles ruffs, discards and following for the last seat, with a different divisor
    // for each side.
    BridgeAddSuitFourthSeatTerms(bpaips, d, m, bLeft ? 50.0 : 100.0, addDiscardTerms);
}

}  // namespace

void BridgePlayerAI::RateNotrumpLeftDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay,
                                                 const BridgeCard& bcCard)
{
    RateNotrumpDefender(bpaips, nTestPlay, bcCard, true);
}

void BridgePlayerAI::RateNotrumpRightDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay,
                                                  const BridgeCard& bcCard)
{
    RateNotrumpDefender(bpaips, nTestPlay, bcCard, false);
}

void BridgePlayerAI::RateTrumpLeftDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay,
                                               const BridgeCard& bcCard)
{
    RateTrumpDefender(bpaips, nTestPlay, bcCard, true);
}

void BridgePlayerAI::RateTrumpRightDefenderPlay(BridgePlayerAIPlaySituation& bpaips, int nTestPlay,
                                                const BridgeCard& bcCard)
{
    RateTrumpDefender(bpaips, nTestPlay, bcCard, false);
}
