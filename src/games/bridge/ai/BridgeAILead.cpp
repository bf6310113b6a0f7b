/*
 * Rates the cards of the opening leader's hand and picks the best lead. Each suit gets a score, by
 * one formula at notrump and another against a trump contract; GradeLeads turns scores into
 * grades, and a rank chooser names the one card of a suit that carries its grade.
 * ChooseOpeningLead and IsLeadPlausible both build the rated situation through
 * MakeRatedLeadSituation and delete it after reading. Grades are stored by the card's place in the
 * unplayed hand, so the hand must not change in between.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"

#include <initializer_list>

namespace {

struct Holding {
    bool a, k, q, j, t, n9, n8;
    int nLength;
};

Holding HoldingOf(const BridgeHand& bh, const BridgeHandDistribution& bhd, const BridgeCardSuit& bcs)
{
    Holding h;
    h.a = bh.ContainsCard(BridgeCard(BridgeCard::AceRank, bcs));
    h.k = bh.ContainsCard(BridgeCard(BridgeCard::KingRank, bcs));
    h.q = bh.ContainsCard(BridgeCard(BridgeCard::QueenRank, bcs));
    h.j = bh.ContainsCard(BridgeCard(BridgeCard::JackRank, bcs));
    h.t = bh.ContainsCard(BridgeCard(BridgeCard::TenRank, bcs));
    h.n9 = bh.ContainsCard(BridgeCard(BridgeCard::NineRank, bcs));
    h.n8 = bh.ContainsCard(BridgeCard(BridgeCard::EightRank, bcs));
    h.nLength = bhd.GetSuitSize(bcs);
    return h;
}

// Length dominates at 10 a card, with honours adding at most 10. A small doubleton with the 50
// bonus scores 70 and beats ace-king sixth elsewhere at 67.
i32 NotrumpSuitScore(const BridgeSAYCPlayerAILeadSituation& s, int nSuit, const Holding& h)
{
    // A void has no card to grade, and -1000 keeps it much further behind a held suit than the
    // widest gap GradeLeads accepts.
    if (h.nLength == 0)
        return -1000;
    i32 n = 10 * h.nLength + (h.a ? 4 : 0) + (h.k ? 3 : 0) + (h.q ? 2 : 0) + (h.j ? 1 : 0);
    if (s.m_abSuitShownExByPartner[nSuit])
        n += 50;
    else if (s.m_abSuitShown[nSuit][3])
        n += 25;
    if (s.m_abSuitShown[nSuit][0])
        n -= h.a && h.k ? 10 : 20;
    if (s.m_abSuitShown[nSuit][2])
        n -= h.a && h.k ? 5 : 10;
    return n;
}

i32 SuitContractSuitScore(const BridgeSAYCPlayerAILeadSituation& s, int nSuit, int nTrump, const Holding& h)
{
    if (h.nLength == 0)
        return -1000;
    // Trumps get a flat 20 before partner's suit is considered. That is above a longer suit with
    // the ace but not the king (10 to 16) and below the other holdings until the deductions at the
    // end.
    if (nSuit == nTrump)
        return 20;
    const int nK = h.k ? 1 : 0, nQ = h.q ? 1 : 0, nJ = h.j ? 1 : 0, nT = h.t ? 1 : 0;
    i32 n;
    // The first match wins, so the order matters: a singleton ace takes 80, not the 10 of a longer
    // ace suit. King-queen-jack reaches 70 + 3 + 2 + 1 = 76 and stays under a singleton. With
    // nothing above the nine, shorter is better: two cards get 41 and four get 39, against 34 for
    // a king with small cards.
    if (s.m_abSuitShownExByPartner[nSuit])
        n = 100;
    else if (h.a && h.k)
        n = 90 + 3 * nQ + 2 * nJ + nT;
    else if (h.nLength == 1)
        n = 80;
    else if (!h.a && ((h.k && h.q && (h.j || h.t)) || (h.q && h.j && (h.t || h.n9)) || (h.j && h.t && (h.n9 || h.n8)) ||
                      (h.t && h.n9 && h.n8)))
        n = 70 + 3 * nK + 2 * nQ + nJ;
    else if (s.m_abSuitShown[nSuit][3])
        n = 60;
    else if (h.a)
        n = 10 + 3 * nQ + 2 * nJ + nT;
    else if ((h.k && h.q) || (h.q && h.j) || (h.j && h.t) || (h.t && h.n9))
        n = 50 + 4 * nK + 3 * nQ + 2 * nJ + nT;
    else if (!h.k && !h.q && !h.j && !h.t)
        n = 43 - h.nLength;
    else
        n = 30 + 4 * nK + 3 * nQ + 2 * nJ + nT;
    // Partner's suit, ace-king and singletons score 80 or more and are exempt. The second test
    // sees the reduced score, so queen-jack-ten falls from 73 to 33, and to -7 when both apply.
    if (s.m_abSuitShown[nSuit][0] && n < 80)
        n -= 40;
    if (s.m_abSuitShown[nSuit][2] && n < 80)
        n -= 40;
    return n;
}

// The k-th highest rank of the set (1 the highest); the set holds at least k.
const BridgeCardRank& NthHighest(BridgeRankBunch brb, int k)
{
    // The set is a by-value copy, so removing ranks here leaves the caller's set whole.
    for (int i = 1; i < k; ++i)
        brb.RemoveRank(brb.GetHighestRank());
    return brb.GetHighestRank();
}

bool Holds(const BridgeRankBunch& brb, std::initializer_list<const BridgeCardRank*> ranks)
{
    for (const BridgeCardRank* r : ranks)
        if (!brb.ContainsRank(*r))
            return false;
    return true;
}

const BridgeCardRank& NotrumpLeadRank(const BridgeRankBunch& brb)
{
    const BridgeCardRank &A = BridgeCard::AceRank, &K = BridgeCard::KingRank, &Q = BridgeCard::QueenRank,
                         &J = BridgeCard::JackRank, &T = BridgeCard::TenRank, &N9 = BridgeCard::NineRank,
                         &N8 = BridgeCard::EightRank;
    const int nCount = brb.GetCount();
    if (nCount <= 2)
        return brb.GetHighestRank();
    if (Holds(brb, {&A, &K, &Q}) || Holds(brb, {&K, &Q, &J}) || Holds(brb, {&Q, &J, &T}))
        return brb.GetHighestRank();
    if (nCount == 3)
        return brb.GetHighestRank() < T ? brb.GetLowestRank() : brb.GetHighestRank();
    // Longer suits are settled here, so the combinations further down apply to four-card suits
    // alone. From K-J-8-6-3 the fourth highest is the 6.
    if (nCount >= 5)
        return NthHighest(brb, 4);
    BRIDGE_SAAI_ASSERT(nCount == 4);
    const BridgeCardRank& top = brb.GetHighestRank();
    if (Holds(brb, {&A, &K, &J}) && !brb.ContainsRank(Q))
        return K;
    if (Holds(brb, {&A, &Q, &J}) && !brb.ContainsRank(K))
        return Q;
    if (Holds(brb, {&A, &J, &T, &N9}))
        return J;
    if (Holds(brb, {&A, &T, &N9, &N8}))
        return T;
    if (Holds(brb, {&K, &Q, &T, &N9}))
        return Q;
    if (Holds(brb, {&K, &J, &T, &N9}))
        return J;
    if (Holds(brb, {&K, &T, &N9, &N8}) || Holds(brb, {&Q, &T, &N9, &N8}))
        return T;
    if (top == J && Holds(brb, {&T, &N9}))
        return J;
    if (top == T && Holds(brb, {&N9, &N8}))
        return T;
    // With exactly four cards the lowest is also the fourth highest, in line with longer suits.
    return brb.GetLowestRank();
}

const BridgeCardRank& SuitContractLeadRank(const BridgeRankBunch& brb)
{
    const BridgeCardRank &A = BridgeCard::AceRank, &K = BridgeCard::KingRank, &Q = BridgeCard::QueenRank,
                         &J = BridgeCard::JackRank, &T = BridgeCard::TenRank, &N9 = BridgeCard::NineRank;
    const int nCount = brb.GetCount();
    // This test comes first, so a bare ace-king leads the ace, while ace-king with more cards
    // leads the king.
    if (nCount <= 2)
        return brb.GetHighestRank();
    if (Holds(brb, {&A, &K}))
        return K;
    // The ace goes before any lower sequence is looked at: A-Q-J leads the ace, and a low card is
    // never led from a suit holding it.
    if (brb.ContainsRank(A))
        return A;
    // Pairs are tried from the top down, so K-J-10 fails the first two and leads the jack.
    if (Holds(brb, {&K, &Q}))
        return K;
    if (Holds(brb, {&Q, &J}))
        return Q;
    if (Holds(brb, {&J, &T}))
        return J;
    if (Holds(brb, {&T, &N9}))
        return T;
    if (nCount == 3)
        return brb.GetLowestRank();
    return NthHighest(brb, 4);
}

// Grades the suits by their scores and gives each graded suit's chosen card its grade.
void GradeLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails, const i32 nScores[4], bool bNotrump)
{
    // On equal scores the later suit code wins, because the comparison is >=.
    int nBest = 0;
    for (int nSuit = 1; nSuit < 4; ++nSuit)
        if (nScores[nSuit] >= nScores[nBest])
            nBest = nSuit;
    // At notrump with a best score of 57, a suit at 50 is 7 behind and gets 2, one at 45 gets 1,
    // and one at 42 is 15 behind and gets INCORRECT.
    const i32 nNear = bNotrump ? 8 : 12;
    const i32 nFar = bNotrump ? 15 : 24;
    const BridgeHand& bh = *bsaycpails.m_pbhLeadHand;
    for (int nSuit = 0; nSuit < 4; ++nSuit) {
        const i32 nBehind = nScores[nBest] - nScores[nSuit];
        const i32 nGrade = nSuit == nBest ? CORRECT : nBehind < nNear ? 2 : nBehind < nFar ? 1 : INCORRECT;
        if (nGrade <= INCORRECT)
            continue;
        const BridgeCardSuit& bcs = BridgePlayerAI::GetSuitFromCode(nSuit);
        const BridgeRankBunch brb = bh.GetUnplayedRanksInSuit(bcs);
        const int nCount = brb.GetCount();
        BRIDGE_SAAI_ASSERT(nCount > 0);
        if (nCount <= 0)
            continue;
        const BridgeCard bcLead(bNotrump ? NotrumpLeadRank(brb) : SuitContractLeadRank(brb), bcs);
        BRIDGE_SAAI_ASSERT(bsaycpails.m_pbhLeadHand->CountUnplayedCards() == 13);
        // Card positions count from 1 and the grade array from 0. If the card is not found, the
        // index ends one past the last card and nothing is written.
        i16 shCardIndex = 1;
        while (shCardIndex <= bh.CountUnplayedCards() && bh.GetUnplayedCard(shCardIndex) != bcLead)
            ++shCardIndex;
        BRIDGE_SAAI_ASSERT(shCardIndex < 14);
        if (shCardIndex <= bh.CountUnplayedCards())
            bsaycpails.m_nLeadPlausibility[shCardIndex - 1] = nGrade;
    }
}

}  // namespace

// The caller owns the returned object and must delete it. It keeps the addresses of all four
// arguments, so they must outlive it. Evaluation comes last because the scores read the
// suits-shown tables.
BridgeSAYCPlayerAILeadSituation* BridgeSAYCPlayerAI::MakeRatedLeadSituation(const BridgeHand& bhHand,
                                                                           const BridgeAuction& baAuction,
                                                                           const BridgeRubber& brRubber,
                                                                           BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgeSAYCPlayerAILeadSituation* pbsaycpails = new BridgeSAYCPlayerAILeadSituation();
    pbsaycpails->m_pbhLeadHand = &bhHand;
    pbsaycpails->m_pbaAuction = &baAuction;
    pbsaycpails->m_pbrRubber = &brRubber;
    pbsaycpails->m_pbpaiOpponentUnderstanding = &bpaiOpponentUnderstanding;
    FillLeadSeat(*pbsaycpails);
    FillLeadSuitsShown(*pbsaycpails);
    EvaluateLeadSituation(*pbsaycpails);
    return pbsaycpails;
}

BridgeCard BridgeSAYCPlayerAI::ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                                                 const BridgeRubber& brRubberSituation,
                                                 BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgeSAYCPlayerAILeadSituation* pbsaycpails =
        MakeRatedLeadSituation(bhHand, baAuctionSituation, brRubberSituation, bpaiOpponentUnderstanding);
    BridgeCard bcLead;
    bool bFound = false;
    for (int i = 0; i < 13 && i < bhHand.CountUnplayedCards(); ++i)
        if (pbsaycpails->m_nLeadPlausibility[i] == CORRECT) {
            bcLead = bhHand.GetUnplayedCard(static_cast<i16>(i + 1));
            bFound = true;
            break;
        }
    // The first card is the fallback, so the caller still gets a card from the hand if the
    // assertion lets execution go on.
    if (!bFound) {
        BRIDGE_SAAI_ASSERT(0);
        bcLead = bhHand.GetUnplayedCard(1);
    }
    delete pbsaycpails;
    return bcLead;
}

i32 BridgeSAYCPlayerAI::IsLeadPlausible(const BridgeCard& bcLead, const BridgeHand& bhHand,
                                        const BridgeAuction& baAuctionSituation, const BridgeRubber& brRubberSituation,
                                        BridgePlayerAI& bpaiOpponentUnderstanding)
{
    BridgeSAYCPlayerAILeadSituation* pbsaycpails =
        MakeRatedLeadSituation(bhHand, baAuctionSituation, brRubberSituation, bpaiOpponentUnderstanding);
    // A card that is not in the hand matches nothing and keeps ILLEGAL, which is how it differs
    // from a held card with a poor grade.
    i32 nPlausibility = ILLEGAL;
    for (i16 sh = 1; sh <= 13 && sh <= bhHand.CountUnplayedCards(); ++sh)
        if (bhHand.GetUnplayedCard(sh) == bcLead) {
            nPlausibility = pbsaycpails->m_nLeadPlausibility[sh - 1];
            break;
        }
    delete pbsaycpails;
    return nPlausibility;
}

void BridgeSAYCPlayerAI::EvaluateLeadSituation(BridgeSAYCPlayerAILeadSituation& bsaycpails)
{
    const BridgeBidDenomination& bbd = bsaycpails.m_pbaAuction->GetContract().GetBid().GetDenomination();
    // Notrump is split off first because the other branch converts the denomination to a trump
    // suit.
    if (bbd == BridgeBid::NotrumpDenomination)
        EvaluateNotrumpLeads(bsaycpails);
    else
        EvaluateSuitContractLeads(bsaycpails, bbd);
    BRIDGE_SAAI_ASSERT(AssertCorrectLeadCount(bsaycpails) == 1);
}

void BridgeSAYCPlayerAI::EvaluateNotrumpLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails)
{
    // GradeLeads writes at most one card per suit, so the rest keep the INCORRECT set here.
    for (i32& n : bsaycpails.m_nLeadPlausibility)
        n = INCORRECT;
    const BridgeHand& bh = *bsaycpails.m_pbhLeadHand;
    const BridgeHandDistribution bhd = bh.GetDistribution();
    i32 nScores[4];
    for (int nSuit = 0; nSuit < 4; ++nSuit)
        nScores[nSuit] = NotrumpSuitScore(bsaycpails, nSuit, HoldingOf(bh, bhd, GetSuitFromCode(nSuit)));
    GradeLeads(bsaycpails, nScores, true);
}

void BridgeSAYCPlayerAI::EvaluateSuitContractLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails,
                                                   const BridgeBidDenomination& bbdTrump)
{
    for (i32& n : bsaycpails.m_nLeadPlausibility)
        n = INCORRECT;
    const BridgeHand& bh = *bsaycpails.m_pbhLeadHand;
    const BridgeHandDistribution bhd = bh.GetDistribution();
    const int nTrump = GetCodeFromSuit(bbdTrump.ToSuit());
    i32 nScores[4];
    for (int nSuit = 0; nSuit < 4; ++nSuit)
        nScores[nSuit] = SuitContractSuitScore(bsaycpails, nSuit, nTrump, HoldingOf(bh, bhd, GetSuitFromCode(nSuit)));
    GradeLeads(bsaycpails, nScores, false);
}

// Only counts; the assertion is in EvaluateLeadSituation. One is expected there because just the
// best suit is graded CORRECT, and it passes that grade to a single card.
i16 BridgeSAYCPlayerAI::AssertCorrectLeadCount(const BridgeSAYCPlayerAILeadSituation& bsaycpails)
{
    i16 shCount = 0;
    for (i32 n : bsaycpails.m_nLeadPlausibility)
        if (n == CORRECT)
            ++shCount;
    return shCount;
}
