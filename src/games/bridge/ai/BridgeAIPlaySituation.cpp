/*
 * Turns the auction and the play record into the flat situation data that the card ratings read:
 * the contract, the seat, the trick so far, known voids, the card sets and the suits each hand has
 * shown. For a lead, FillLeadSeat must run before FillLeadSuitsShown, which reads the seat it
 * stores. For later cards, FillPlaySituation must run before FillPlaySuitsShown, which needs
 * m_nOwnHand to tell the two sides apart. Hands are numbered from the declarer in playing order,
 * and -1 stands for no trump suit, no led suit or no winning card.
 */
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAIPlayer.h"

namespace {

// Spades, hearts, diamonds, clubs: the order the suit-shown questions are asked in.
const BridgeCardSuit* const kAskOrder[4] = {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit, &BridgeCard::DiamondsSuit,
                                            &BridgeCard::ClubsSuit};

// A trick card's value: lowest wins. Cards off the led suit are worth 13 less, trumps 26 more.
i16 TrickCardValue(const BridgeCard& bc, int nIndex, const BridgeCardSuit& bcsLed, i32 nTrumpSuitCode)
{
    // The ranges cannot overlap: led suit 1 to 13, discards 14 to 26, ruffs -12 to 0, and trumps
    // when trumps are led -25 to -13. The Two of trumps used as a ruff gives 13 + 13 - 26 = 0 and
    // still beats a led Ace at 1.
    i16 sh = bc.GetRank().GetValue();
    if (nIndex > 0 && bc.GetSuit() != bcsLed)
        sh = static_cast<i16>(sh + 13);
    if (nTrumpSuitCode >= 0 && BridgePlayerAI::GetCodeFromSuit(bc.GetSuit()) == nTrumpSuitCode)
        sh = static_cast<i16>(sh - 26);
    return sh;
}

// GetSuit() == bcs without the checks of a card byte: a played card's byte is a valid one, and
// any other counts as Spades, as GetSuit reads it.
bool SameSuit(const BridgeCard& bc, const BridgeCardSuit& bcs)
{
    // The suit number sits in the high four bits, and only 1 to 4 name a suit.
    const unsigned index = bc.GetByte() >> 4;
    return (index >= 1 && index <= 4 ? BridgeCard::SuitOf(static_cast<int>(index)) : BridgeCard::SpadesSuit) == bcs;
}

}  // namespace

// Copies only the vulnerability and the part scores; all other fields of the target keep their
// values.
void BridgePlayerAI::CopySituationScores(const BridgePlayerAISituation& bpaisSource, BridgePlayerAISituation& bpaisTarget)
{
    bpaisTarget.m_bOwnSideVulnerable = bpaisSource.m_bOwnSideVulnerable;
    bpaisTarget.m_bOpponentsVulnerable = bpaisSource.m_bOpponentsVulnerable;
    bpaisTarget.m_nOwnScoreTowardGame = bpaisSource.m_nOwnScoreTowardGame;
    bpaisTarget.m_nOpponentsScoreTowardGame = bpaisSource.m_nOpponentsScoreTowardGame;
}

// Needs m_pbaAuction set and a declarer known. The position counts from the dealer, 1 to 4: if the
// declarer also dealt, the leader is the next seat and gets 2.
void BridgePlayerAI::FillLeadSeat(BridgeSAYCPlayerAILeadSituation& bsaycpails)
{
    const BridgeAuction& ba = *bsaycpails.m_pbaAuction;
    const BridgeSeat& bsLeader = ba.GetDeclarer().GetNextSeat();
    const BridgeSeat& bsDealer = ba.GetDealer();
    bsaycpails.m_pbsSeat = &bsLeader;
    bsaycpails.m_shSeatPosition = bsLeader == bsDealer                   ? 1
                                  : bsLeader == bsDealer.GetNextSeat()    ? 2
                                  : bsLeader == bsDealer.GetPartnerSeat() ? 3
                                                                          : 4;
}

// The second index counts seats from the declarer: 0 the declarer, 1 the leader, 2 the dummy, 3
// the leader's partner. Calls of the declaring side are read through the opponents' understanding,
// those of the leader's side through this player's own.
void BridgePlayerAI::FillLeadSuitsShown(BridgeSAYCPlayerAILeadSituation& bsaycpails)
{
    const BridgeAuction& ba = *bsaycpails.m_pbaAuction;
    const BridgeSeat& bsLeader = *bsaycpails.m_pbsSeat;
    BridgePlayerAI& bpaiOpponents = *bsaycpails.m_pbpaiOpponentUnderstanding;
    for (const BridgeCardSuit* pbcs : kAskOrder)
        bsaycpails.m_abSuitShown[GetCodeFromSuit(*pbcs)][0] =
            bpaiOpponents.IsSuitShownBySeat(ba, *pbcs, bsLeader.GetPreviousSeat()) ? 1 : 0;
    for (const BridgeCardSuit* pbcs : kAskOrder)
        bsaycpails.m_abSuitShown[GetCodeFromSuit(*pbcs)][2] =
            bpaiOpponents.IsSuitShownBySeat(ba, *pbcs, bsLeader.GetNextSeat()) ? 1 : 0;
    for (const BridgeCardSuit* pbcs : kAskOrder)
        bsaycpails.m_abSuitShown[GetCodeFromSuit(*pbcs)][3] =
            IsSuitShownBySeat(ba, *pbcs, bsLeader.GetPartnerSeat()) ? 1 : 0;
    for (const BridgeCardSuit* pbcs : kAskOrder)
        bsaycpails.m_abSuitShown[GetCodeFromSuit(*pbcs)][1] = IsSuitShownBySeat(ba, *pbcs, bsLeader) ? 1 : 0;
    for (const BridgeCardSuit* pbcs : kAskOrder)
        bsaycpails.m_abSuitShownExByPartner[GetCodeFromSuit(*pbcs)] =
            IsSuitShownBySeatEx(ba, *pbcs, bsLeader.GetPartnerSeat()) ? 1 : 0;
}

// Works in stages that feed each other: the contract and seat, the current trick, the hand
// pointers, the voids, then the card sets. If the play or the auction is null, it leaves the
// situation as it was.
void BridgePlayerAI::FillPlaySituation(BridgePlayerAIPlaySituation& bpaips)
{
    BRIDGE_PLAI_ASSERT(bpaips.m_pbpPlay != 0);
    BRIDGE_PLAI_ASSERT(bpaips.m_pbaAuction != 0);
    if (bpaips.m_pbpPlay == nullptr || bpaips.m_pbaAuction == nullptr)
        return;
    const BridgePlay& bp = *bpaips.m_pbpPlay;
    const BridgeAuction& ba = *bpaips.m_pbaAuction;

    // The level counts tricks beyond six, so a contract at level 3 needs 9.
    bpaips.m_nContractTricks = ba.GetContract().GetBid().GetOddTricks().GetLevel() + 6;
    const BridgeBidDenomination& bbdTrump = bp.GetTrump();
    bpaips.m_nTrumpSuitCode = bbdTrump == BridgeBid::NotrumpDenomination ? -1 : GetCodeFromSuit(bbdTrump.ToSuit());
    bpaips.m_shRound = bp.GetCurrentRound();
    const BridgeSeat& bsSeat = bp.GetCurrentPlaySeat();
    bpaips.m_pbsSeat = &bsSeat;

    const BridgeSeat& bsDeclarer = ba.GetDeclarer();
    // When the dummy is to play, its own seat counts as the own hand, even though the declarer's
    // side decides the card.
    bpaips.m_nOwnHand = bsSeat == bsDeclarer.GetNextSeat()       ? BRIDGE_LEFT_DEFENDER
                        : bsSeat == bsDeclarer.GetPreviousSeat() ? BRIDGE_RIGHT_DEFENDER
                        : bsSeat == bsDeclarer.GetPartnerSeat()  ? DUMMY
                                                                 : BRIDGE_DECLARER;

    const BridgeSeat& bsLeader = bp.GetTrickLead(bpaips.m_shRound);
    const i16 shRound = bpaips.m_shRound;
    // On a lead no trick card is filled in, so m_bcTrickCards may hold old contents and must not
    // be read.
    if (bsLeader == bsSeat) {
        bpaips.m_nPlaySeat = 0;
        bpaips.m_nWinningTrickCard = -1;
    } else {
        // The play seat is also the number of cards already in the trick: if partner led, two
        // cards are down.
        bpaips.m_nPlaySeat = bsLeader == bsSeat.GetPreviousSeat() ? 1 : bsLeader == bsSeat.GetPartnerSeat() ? 2 : 3;
        const BridgeSeat* pbs = &bsLeader;
        // Cards are stored in playing order, so partner's card is at index m_nPlaySeat - 2.
        for (int i = 0; i < bpaips.m_nPlaySeat; ++i, pbs = &pbs->GetNextSeat())
            bpaips.m_bcTrickCards[i] = bp.GetCardPlayed(shRound, *pbs);
        const BridgeCardSuit& bcsLed = bpaips.m_bcTrickCards[0].GetSuit();
        i16 shTest[3] = {0, 0, 0};
        for (int i = 0; i < bpaips.m_nPlaySeat; ++i)
            shTest[i] = TrickCardValue(bpaips.m_bcTrickCards[i], i, bcsLed, bpaips.m_nTrumpSuitCode);
        if (bpaips.m_nPlaySeat == 1) {
            bpaips.m_nWinningTrickCard = 0;
        } else if (bpaips.m_nPlaySeat == 2) {
            BRIDGE_PLAI_ASSERT(shTest[0] != shTest[1]);
            bpaips.m_nWinningTrickCard = shTest[0] < shTest[1] ? 0 : 1;
        } else {
            // Cards 1 and 2 can tie only when both are discards of the same rank, and then the
            // lead beats both, so the tie never decides the winner.
            bpaips.m_nWinningTrickCard = shTest[0] < shTest[1] && shTest[0] < shTest[2] ? 0 : shTest[1] < shTest[2] ? 1 : 2;
        }
    }
    bpaips.m_nLedSuitCode = bpaips.m_nPlaySeat > 0 ? GetCodeFromSuit(bpaips.m_bcTrickCards[0].GetSuit()) : -1;

    bpaips.m_pbhHands[BRIDGE_DECLARER] = bp.GetHandPointer(bsDeclarer);
    bpaips.m_pbhHands[BRIDGE_LEFT_DEFENDER] = bp.GetHandPointer(bsDeclarer.GetNextSeat());
    bpaips.m_pbhHands[DUMMY] = bp.GetHandPointer(bsDeclarer.GetPartnerSeat());
    bpaips.m_pbhHands[BRIDGE_RIGHT_DEFENDER] = bp.GetHandPointer(bsDeclarer.GetPreviousSeat());
    // Needs both the own hand index and the pointers set above.
    bpaips.m_shTotalCount = bpaips.m_pbhHands[bpaips.m_nOwnHand]->CountUnplayedCards();

    for (auto& abVoids : bpaips.m_abKnownVoids)
        for (u8& b : abVoids)
            b = 0;
    // A hand that played off the led suit in a round is known to be void in it. The current round
    // is skipped while nobody has led to it, as there is no led suit to compare with.
    for (i16 r = 1; r <= shRound; ++r) {
        if (r == shRound && bp.GetPlaysCurrentRound() == 0)
            continue;
        const BridgeCardSuit& bcsLed = bp.GetCardPlayed(r, bp.GetTrickLead(r)).GetSuit();
        const i16 shLedCode = GetCodeFromSuit(bcsLed);
        for (int h = 0; h < 4; ++h) {
            const BridgeHand& bh = *bpaips.m_pbhHands[h];
            // A hand that played in round r holds that card in slot r - 1.
            if (r < shRound || bh.CountPlayedCards() == shRound)
                if (!SameSuit(bh.GetSlot(r - 1), bcsLed))
                    bpaips.m_abKnownVoids[h][shLedCode] = 1;
        }
    }
    // The dummy's cards can be counted directly. This also catches a suit it ran out of by
    // following, which the round check cannot see.
    for (const BridgeCardSuit* pbcs : kAskOrder)
        if (bpaips.m_pbhHands[DUMMY]->CountUnplayedCardsInSuit(*pbcs) == 0)
            bpaips.m_abKnownVoids[DUMMY][GetCodeFromSuit(*pbcs)] = 1;

    bpaips.m_bcbPlayedCards.Clear();
    for (const BridgeHand* pbh : bpaips.m_pbhHands)
        bpaips.m_bcbPlayedCards += pbh->GetPlayedCards();
    bpaips.m_bcbOwnCards = bpaips.m_pbhHands[bpaips.m_nOwnHand]->GetUnplayedCards();
    // The dummy's partner hand is the declarer's; every other hand sees the dummy.
    bpaips.m_bcbDummyOrDeclarerCards =
        bpaips.m_pbhHands[bpaips.m_nOwnHand == DUMMY ? BRIDGE_DECLARER : DUMMY]->GetUnplayedCards();
    // The missing cards are what remains of the full deck, so the other three sets must be filled
    // first. After one card of the first trick, the dummy has 1 played, 13 own, 13 visible and 25
    // missing.
    bpaips.m_bcbMissingCards.Fill();
    bpaips.m_bcbMissingCards -= bpaips.m_bcbPlayedCards;
    bpaips.m_bcbMissingCards -= bpaips.m_bcbOwnCards;
    bpaips.m_bcbMissingCards -= bpaips.m_bcbDummyOrDeclarerCards;
    // The sum is 52 only if the played, own and visible sets share no card, since a shared card is
    // subtracted once but counted twice.
    BRIDGE_PLAI_ASSERT((bpaips.m_bcbMissingCards.GetCount() + bpaips.m_bcbPlayedCards.GetCount() +
                        bpaips.m_bcbOwnCards.GetCount() + bpaips.m_bcbDummyOrDeclarerCards.GetCount()) == 52);
}

void BridgePlayerAI::FillPlaySuitsShown(BridgePlayerAIPlaySituation& bpaips)
{
    BRIDGE_PLAI_ASSERT(bpaips.m_pbaAuction != 0);
    if (bpaips.m_pbaAuction == nullptr)
        return;
    const BridgeAuction& ba = *bpaips.m_pbaAuction;
    const BridgeSeat& bsLeader = ba.GetDeclarer().GetNextSeat();
    // The dummy and the declarer count as one side, whichever of the two is to play. For a
    // defender, this player reads both defenders' calls, and the opponents' understanding reads
    // those of the declarer and the dummy.
    const bool bDeclaring = bpaips.m_nOwnHand == BRIDGE_DECLARER || bpaips.m_nOwnHand == DUMMY;
    BridgePlayerAI& bpaiDeclaring = bDeclaring ? *this : *bpaips.m_pbpaiOpponentUnderstanding;
    BridgePlayerAI& bpaiDefending = bDeclaring ? *bpaips.m_pbpaiOpponentUnderstanding : *this;
    struct Ask {
        BridgePlayerAI* pbpai;
        const BridgeSeat* pbs;
        int nHand;
    };
    // The leader sits after the declarer, so its previous seat is the declarer and its next seat
    // the dummy.
    const Ask asks[4] = {{&bpaiDeclaring, &bsLeader.GetPreviousSeat(), BRIDGE_DECLARER},
                         {&bpaiDeclaring, &bsLeader.GetNextSeat(), DUMMY},
                         {&bpaiDefending, &bsLeader.GetPartnerSeat(), BRIDGE_RIGHT_DEFENDER},
                         {&bpaiDefending, &bsLeader, BRIDGE_LEFT_DEFENDER}};
    for (const Ask& ask : asks)
        for (const BridgeCardSuit* pbcs : kAskOrder)
            bpaips.m_abSuitShown[GetCodeFromSuit(*pbcs)][ask.nHand] = ask.pbpai->IsSuitShownBySeat(ba, *pbcs, *ask.pbs) ? 1 : 0;
}
