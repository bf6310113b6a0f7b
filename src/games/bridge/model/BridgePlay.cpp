/*
 * Runs one deal's card play as a state machine packed into a status byte and a 32-bit word.
 * SetHand fills the hands, Start moves to INITIALIZED and PlayCard to PLAYING, until the fourth
 * card of round 13 gives FINISHED; TakeBackLastCard walks the same steps backwards. The seat to
 * play is not stored but worked out from the round's leader and the number of cards played.
 * Several setters end by reading their value back through a checked getter, so the status and
 * round must be right before they run.
 */
#include "games/bridge/model/BridgePlay.h"

#include "games/bridge/model/BridgeAssert.h"

namespace {

bool IsSeat(const BridgeSeat& bs)
{
    return bs == BridgeSeat::North || bs == BridgeSeat::East || bs == BridgeSeat::South || bs == BridgeSeat::West;
}

}  // namespace

// Two plays that are both INITIALIZING are equal whatever their hands hold. Winner bits are not
// compared, so leftovers from cards taken back make no difference.
bool BridgePlay::operator==(const BridgePlay& other) const
{
    if (GetStatus() != other.GetStatus())
        return false;
    if (GetStatus() == INITIALIZING)
        return true;
    // The top three bits hold the trump and the lowest two the opening leader's seat code.
    if ((m_uOpeningLeadWinnersAndTrump & 0xE0000000u) != (other.m_uOpeningLeadWinnersAndTrump & 0xE0000000u) ||
        (m_uOpeningLeadWinnersAndTrump & 3u) != (other.m_uOpeningLeadWinnersAndTrump & 3u))
        return false;
    if (GetStatus() == PLAYING) {
        if (Round() != other.Round() || Plays() != other.Plays())
            return false;
    } else if (GetStatus() != INITIALIZED) {
        BRIDGE_ASSERT(GetStatus() == FINISHED);
    }
    for (int seat = 0; seat < 4; ++seat)
        if (m_bhHands[seat] != other.m_bhHands[seat])
            return false;
    return true;
}

// The plays, round, trump and winner bits keep their old values here; Start rewrites all but the
// winners.
void BridgePlay::Reset()
{
    SetStatus(INITIALIZING);
    for (BridgeHand& hand : m_bhHands)
        hand.Clear();
}

void BridgePlay::SetHand(const BridgeSeat& bsSeat, const BridgeHand& bh)
{
    BRIDGE_ASSERT(GetStatus() != PLAYING);
    if (!IsSeat(bsSeat))
        BRIDGE_ASSERT(0);
    *GetHandPointer(bsSeat) = bh;
    // Any new hand drops the status to INITIALIZING, so IsInitialized counts cards again and Start
    // has to follow.
    SetStatus(INITIALIZING);
}

void BridgePlay::Start(const BridgeSeat& bsOpeningLeader, const BridgeBidDenomination& bbdTrump)
{
    BRIDGE_ASSERT(IsInitialized());
    // The status goes first because the read-back checks in the setters below refuse a play that
    // is still INITIALIZING.
    SetStatus(INITIALIZED);
    SetTrump(bbdTrump);
    SetCurrentRound(1);
    SetPlaysCurrentRound(0);
    SetOpeningLeader(bsOpeningLeader);
}

bool BridgePlay::IsInitialized() const
{
    switch (GetStatus()) {
    case INITIALIZED:
    case PLAYING:
        return true;
    case FINISHED:
        return false;
    default:
        for (const BridgeHand& hand : m_bhHands)
            if (hand.CountUnplayedCards() != 13)
                return false;
        return true;
    }
}

void BridgePlay::PlayCard(BridgeCard bcPlay)
{
    if (!BRIDGE_ASSERT(GetStatus() >= INITIALIZED))
        return;
    if (!BRIDGE_ASSERT(IsCardPlayLegal(bcPlay)))
        return;
    SetStatus(PLAYING);
    // SeatToPlay depends on the plays count, so the card must leave the hand before that count
    // moves on.
    GetHandPointer(SeatToPlay())->PlayCard(bcPlay);
    if (Plays() < 3) {
        SetPlaysCurrentRound(static_cast<i16>(Plays() + 1));
        return;
    }
    const i16 round = Round();
    const BridgeBidDenomination& trump = GetTrump();
    const BridgeSeat* pbsTrickWinner = nullptr;
    // Starting from the two and comparing with >= lets even a lone two win.
    const BridgeCardRank* best = &BridgeCard::TwoRank;
    const BridgeSeat* const seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
    // The highest trump takes the trick whatever was led: with hearts as trump, a heart two beats
    // the ace of spades.
    if (trump != BridgeBid::NotrumpDenomination) {
        for (const BridgeSeat* seat : seats) {
            const BridgeCard card = GetHandPointer(*seat)->GetPlayedCard(round);
            if (card.GetSuit().GetDenomination() == trump && card.GetRank() >= *best) {
                pbsTrickWinner = seat;
                best = &card.GetRank();
            }
        }
    }
    // With no trump in the trick, only cards of the led suit compete, and best is still the two.
    if (!pbsTrickWinner) {
        const BridgeCardSuit& led = GetHandPointer(Leader(round))->GetPlayedCard(round).GetSuit();
        for (const BridgeSeat* seat : seats) {
            const BridgeCard card = GetHandPointer(*seat)->GetPlayedCard(round);
            if (card.GetSuit() == led && card.GetRank() >= *best) {
                pbsTrickWinner = seat;
                best = &card.GetRank();
            }
        }
    }
    BRIDGE_ASSERT(pbsTrickWinner != 0);
    if (!pbsTrickWinner)
        pbsTrickWinner = &Leader(round);
    SetPlaysCurrentRound(0);
    // The round or the FINISHED status moves on before the winner is stored, since SetTrickWinner
    // reads it back through GetTrickWinner, which expects the trick to be over.
    if (round < 13) {
        SetCurrentRound(static_cast<i16>(round + 1));
        SetTrickWinner(round, *pbsTrickWinner);
    } else {
        SetStatus(FINISHED);
        SetTrickWinner(13, *pbsTrickWinner);
    }
}

void BridgePlay::TakeBackLastCard()
{
    if (GetStatus() == FINISHED) {
        SetStatus(PLAYING);
        // The seat before the leader plays fourth, so it holds the last card of a full trick.
        Unplay(Leader(13).GetPreviousSeat());
        SetCurrentRound(13);
        SetPlaysCurrentRound(3);
        return;
    }
    if (GetStatus() != PLAYING) {
        BRIDGE_ASSERT(0);
        return;
    }
    if (!BRIDGE_ASSERT((GetCurrentRound() > 1) || (GetPlaysCurrentRound() > 0)))
        return;
    const i16 round = Round();
    switch (Plays()) {
    // Nothing is played in this round yet, so the finished trick before it reopens with three
    // cards: round 5 with 0 plays becomes round 4 with 3. Its winner bits stay until the trick is
    // completed again.
    case 0:
        Unplay(Leader(static_cast<i16>(round - 1)).GetPreviousSeat());
        SetCurrentRound(static_cast<i16>(round - 1));
        SetPlaysCurrentRound(3);
        break;
    case 1:
        Unplay(Leader(round));
        SetPlaysCurrentRound(0);
        // Taking back the very first card returns to the state Start left.
        if (round == 1)
            SetStatus(INITIALIZED);
        break;
    case 2:
        Unplay(Leader(round).GetNextSeat());
        SetPlaysCurrentRound(1);
        break;
    default:
        BRIDGE_ASSERT(GetPlaysCurrentRound() == 3);
        Unplay(Leader(round).GetPartnerSeat());
        SetPlaysCurrentRound(2);
        break;
    }
}

void BridgePlay::ReplaceHands(const BridgeSeat& bsFirst, const BridgeHand& bhFirst, const BridgeSeat& bsSecond,
                              const BridgeHand& bhSecond)
{
    // Status, round and winners stay as they are, so later reads of played cards come from the new
    // hands.
    BRIDGE_ASSERT(GetStatus() == PLAYING);
    if (!IsSeat(bsFirst))
        BRIDGE_ASSERT(0);
    if (!IsSeat(bsSecond))
        BRIDGE_ASSERT(0);
    *GetHandPointer(bsFirst) = bhFirst;
    *GetHandPointer(bsSecond) = bhSecond;
}

const BridgeSeat& BridgePlay::GetNextHandSeat() const
{
    BRIDGE_ASSERT(GetStatus() <= INITIALIZING);
    BRIDGE_ASSERT(!IsInitialized());
    if (GetStatus() == FINISHED)
        return BridgeSeat::North;
    const BridgeSeat* const seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
    // The first seat in this order without 13 unplayed cards is the next to fill.
    for (const BridgeSeat* seat : seats)
        if (GetHandPointer(*seat)->CountUnplayedCards() != 13)
            return *seat;
    return BridgeSeat::North;
}

i16 BridgePlay::CountTricksWon(const BridgeSeat& bsSeat) const
{
    BRIDGE_ASSERT(GetStatus() != INITIALIZING);
    if (GetStatus() == INITIALIZING)
        return 0;
    // The round in progress has no winner yet, so its bits are left out: in round 5 only tricks 1
    // to 4 count.
    const i16 finished = GetStatus() == FINISHED ? 13 : static_cast<i16>(Round() - 1);
    const u32 code = bsSeat.GetSeatCode();
    i16 won = 0;
    for (i16 round = 1; round <= finished; ++round)
        if (((m_uOpeningLeadWinnersAndTrump >> (2 * round)) & 3u) == code)
            ++won;
    return won;
}

const BridgeSeat& BridgePlay::GetTrickWinner(i16 shRound) const
{
    BRIDGE_ASSERT(shRound>=1);
    BRIDGE_ASSERT(shRound<=13);
    BRIDGE_ASSERT(GetStatus() != INITIALIZING);
    BRIDGE_ASSERT((GetStatus() == FINISHED) || (GetCurrentRound() > shRound));
    if (shRound < 1 || shRound > 13)
        return Leader(1);
    // A trick's winner leads the next one, so winner and next leader share the same two bits.
    return Leader(static_cast<i16>(shRound + 1));
}

BridgeHand BridgePlay::GetHand(const BridgeSeat& bsSeat) const
{
    BridgeHand bhReturn = *GetHandPointer(bsSeat);
    bhReturn.Sort();
    // Compared with the stored hand: the check's text names the copy it stands for.
    if (!(bhReturn == *GetHandPointer(bsSeat)))
        Assert("bhReturn == GetHand(bsSeat)", "card\\brdgcore", __LINE__);
    return bhReturn;
}

void BridgePlay::SetStatus(i16 shStatus)
{
    BRIDGE_ASSERT(shStatus >= FINISHED);
    BRIDGE_ASSERT(shStatus <= PLAYING);
    // Status takes bits 0 and 1, plays bits 2 and 3, the round bits 4 to 7: round 5 with 2 plays
    // while PLAYING is 0x5B.
    m_ucStatusPlaysAndRound = static_cast<u8>((m_ucStatusPlaysAndRound & ~3u) | (shStatus & 3));
}

void BridgePlay::SetCurrentRound(i16 shRound)
{
    BRIDGE_ASSERT(shRound>=1);
    BRIDGE_ASSERT(shRound<=13);
    m_ucStatusPlaysAndRound = static_cast<u8>((m_ucStatusPlaysAndRound & 0x0Fu) | ((shRound & 0xF) << 4));
    BRIDGE_ASSERT(GetCurrentRound()>=1);
    BRIDGE_ASSERT(GetCurrentRound()<=13);
}

void BridgePlay::SetPlaysCurrentRound(i16 shPlays)
{
    BRIDGE_ASSERT(shPlays>=0);
    BRIDGE_ASSERT(shPlays<=3);
    m_ucStatusPlaysAndRound = static_cast<u8>((m_ucStatusPlaysAndRound & ~0x0Cu) | ((shPlays & 3) << 2));
    BRIDGE_ASSERT(GetPlaysCurrentRound()>=0);
    BRIDGE_ASSERT(GetPlaysCurrentRound()<=3);
}

void BridgePlay::SetOpeningLeader(const BridgeSeat& bsSeat)
{
    m_uOpeningLeadWinnersAndTrump = (m_uOpeningLeadWinnersAndTrump & ~3u) | bsSeat.GetSeatCode();
    BRIDGE_ASSERT(GetTrickLead(1) == bsSeat);
}

void BridgePlay::SetTrickWinner(i16 shRound, const BridgeSeat& bsSeat)
{
    BRIDGE_ASSERT(shRound>=1);
    BRIDGE_ASSERT(shRound<=13);
    if (shRound < 1 || shRound > 13)
        return;
    // Round 1 uses bits 2 and 3, round 13 bits 26 and 27, which leaves the opening leader below
    // and the trump above untouched.
    const int shift = 2 * shRound;
    m_uOpeningLeadWinnersAndTrump = (m_uOpeningLeadWinnersAndTrump & ~(3u << shift)) | (bsSeat.GetSeatCode() << shift);
    BRIDGE_ASSERT(GetTrickWinner(shRound) == bsSeat);
}

void BridgePlay::SetTrump(const BridgeBidDenomination& bbdTrump)
{
    m_uOpeningLeadWinnersAndTrump =
        (m_uOpeningLeadWinnersAndTrump & 0x1FFFFFFFu) | (static_cast<u32>(bbdTrump.ToShort() - 1) << 29);
    BRIDGE_ASSERT(GetTrump() == bbdTrump);
}
