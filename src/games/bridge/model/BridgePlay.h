#pragma once
// The play of the thirteen tricks of one deal: four hands, the trump, the opening leader, the
// trick in progress and the winner of each finished trick. A trick is a round in these names.
#include "games/bridge/model/BridgeCall.h"
#include "games/bridge/model/BridgeHand.h"

class BridgePlay {
public:
    static constexpr i16 FINISHED = 0;
    static constexpr i16 INITIALIZING = 1;
    static constexpr i16 INITIALIZED = 2;
    static constexpr i16 PLAYING = 3;

    BridgePlay() = default;

    bool operator==(const BridgePlay& other) const;
    bool operator!=(const BridgePlay& other) const { return !(*this == other); }

    void Reset();
    void SetHand(const BridgeSeat& bsSeat, const BridgeHand& bh);
    void Start(const BridgeSeat& bsOpeningLeader, const BridgeBidDenomination& bbdTrump);
    // A card the rules refuse is reported and not played.
    void PlayCard(BridgeCard bcPlay);
    // With nothing played it reports and changes nothing.
    void TakeBackLastCard();
    void ReplaceHands(const BridgeSeat& bsFirst, const BridgeHand& bhFirst, const BridgeSeat& bsSecond,
                      const BridgeHand& bhSecond);

    bool IsInitialized() const;
    bool IsStarted() const { return GetStatus() == INITIALIZED || GetStatus() == PLAYING; }
    bool IsFinished() const { return GetStatus() == FINISHED; }
    inline bool IsCardPlayLegal(BridgeCard bcPlay) const;
    // What IsCardPlayLegal answers of each of the first shCount unplayed cards of the hand, the
    // led suit looked at once. Only for the seat to play's hand, with the play under way and a
    // valid led card; otherwise false, and the caller asks card by card.
    inline bool GetUnplayedCardsLegal(const BridgeHand* pbh, i16 shCount, bool abLegal[13]) const;
    const BridgeSeat& GetNextHandSeat() const;

    i16 GetStatus() const { return static_cast<i16>(m_ucStatusPlaysAndRound & 3); }
    i16 GetCurrentRound() const
    {
        BRIDGE_ASSERT(GetStatus() >= INITIALIZED);
        return Round();
    }
    i16 GetPlaysCurrentRound() const
    {
        BRIDGE_ASSERT(GetStatus() >= INITIALIZED);
        return Plays();
    }
    const BridgeSeat& GetCurrentPlaySeat() const
    {
        BRIDGE_ASSERT(GetStatus() >= INITIALIZED);
        return SeatToPlay();
    }
    i16 CountTricksWon(const BridgeSeat& bsSeat) const;
    inline const BridgeSeat& GetTrickLead(i16 shRound) const;
    const BridgeSeat& GetTrickWinner(i16 shRound) const;
    inline BridgeCard GetCardPlayed(i16 shRound, const BridgeSeat& bsSeat) const;
    const BridgeHand* GetHandPointer(const BridgeSeat& bsSeat) const { return &m_bhHands[bsSeat.GetSeatCode()]; }
    BridgeHand* GetHandPointer(const BridgeSeat& bsSeat) { return &m_bhHands[bsSeat.GetSeatCode()]; }
    // A copy of the seat's hand with its unplayed cards in display order.
    BridgeHand GetHand(const BridgeSeat& bsSeat) const;
    inline const BridgeBidDenomination& GetTrump() const;

    // The status, plays and trick byte, for records and tests.
    u8 GetStatusByte() const { return m_ucStatusPlaysAndRound; }

private:
    void SetStatus(i16 shStatus);
    void SetCurrentRound(i16 shRound);
    void SetPlaysCurrentRound(i16 shPlays);
    void SetOpeningLeader(const BridgeSeat& bsSeat);
    void SetTrickWinner(i16 shRound, const BridgeSeat& bsSeat);
    void SetTrump(const BridgeBidDenomination& bbdTrump);
    // Unchecked reads for the play's own arithmetic.
    i16 Round() const { return static_cast<i16>(m_ucStatusPlaysAndRound >> 4); }
    i16 Plays() const { return static_cast<i16>((m_ucStatusPlaysAndRound >> 2) & 3); }
    const BridgeSeat& Leader(i16 shRound) const
    {
        return BridgeSeat::FromSeatCode(m_uOpeningLeadWinnersAndTrump >> (2 * shRound - 2));
    }
    const BridgeSeat& SeatToPlay() const
    {
        const BridgeSeat& leader = Leader(Round() == 0 ? 1 : Round());
        switch (Plays()) {
        case 0:
            return leader;
        case 1:
            return leader.GetNextSeat();
        case 2:
            return leader.GetPartnerSeat();
        default:
            return leader.GetPreviousSeat();
        }
    }
    void Unplay(const BridgeSeat& bsSeat) { GetHandPointer(bsSeat)->UnplayLastCard(); }

    u8 m_ucStatusPlaysAndRound = INITIALIZING;
    u32 m_uOpeningLeadWinnersAndTrump = 0;
    BridgeHand m_bhHands[4];  // North, East, South, West
};

inline bool BridgePlay::IsCardPlayLegal(BridgeCard bcPlay) const
{
    BRIDGE_ASSERT(GetStatus() >= INITIALIZED);
    BRIDGE_ASSERT(GetHandPointer(GetCurrentPlaySeat())->ContainsCard(bcPlay));
    if (GetStatus() < INITIALIZED)
        return false;
    const BridgeHand& hand = *GetHandPointer(SeatToPlay());
    // Only a card still in the hand can be played at all.
    if (!hand.ContainsUnplayedCard(bcPlay))
        return false;
    if (Plays() == 0)
        return true;
    const BridgeCardSuit& led = GetHandPointer(Leader(Round()))->GetPlayedCard(Round()).GetSuit();
    return bcPlay.GetSuit() == led || hand.CountUnplayedCardsInSuit(led) == 0;
}

inline bool BridgePlay::GetUnplayedCardsLegal(const BridgeHand* pbh, i16 shCount, bool abLegal[13]) const
{
    if (GetStatus() < INITIALIZED || pbh != GetHandPointer(SeatToPlay()) || shCount < 0 || shCount > 13 ||
        shCount > pbh->CountUnplayedCards())
        return false;
    if (Plays() == 0) {
        for (i16 sh = 0; sh < shCount; ++sh)
            abLegal[sh] = true;
        return true;
    }
    const BridgeHand& leader = *GetHandPointer(Leader(Round()));
    if (Round() < 1 || leader.CountPlayedCards() < Round())
        return false;
    const u8 byte = leader.GetPlayedCard(Round()).GetByte();
    if ((byte >> 4) < 1 || (byte >> 4) > 4 || (byte & 0x0F) < 1 || (byte & 0x0F) > 13)
        return false;
    const BridgeCardSuit& led = BridgeCard::SuitOf(byte >> 4);
    const bool bVoid = pbh->CountUnplayedCardsInSuit(led) == 0;
    for (i16 sh = 0; sh < shCount; ++sh)
        abLegal[sh] = pbh->GetUnplayedCard(static_cast<i16>(sh + 1)).GetSuit() == led || bVoid;
    return true;
}

inline const BridgeSeat& BridgePlay::GetTrickLead(i16 shRound) const
{
    BRIDGE_ASSERT(shRound>=1);
    BRIDGE_ASSERT(shRound<=13);
    BRIDGE_ASSERT(GetStatus() != INITIALIZING);
    BRIDGE_ASSERT((GetStatus() == FINISHED) || ((GetStatus() == INITIALIZED) && (shRound == 1)) || (GetCurrentRound() >= shRound));
    if (shRound < 1 || shRound > 13)
        return Leader(1);
    return Leader(shRound);
}

inline BridgeCard BridgePlay::GetCardPlayed(i16 shRound, const BridgeSeat& bsSeat) const
{
    BRIDGE_ASSERT(shRound>=1);
    BRIDGE_ASSERT(shRound<=13);
    BRIDGE_ASSERT(GetStatus() != INITIALIZING);
    BRIDGE_ASSERT((GetStatus() == FINISHED) || (GetCurrentRound() >= shRound));
    return GetHandPointer(bsSeat)->GetPlayedCard(shRound);
}

inline const BridgeBidDenomination& BridgePlay::GetTrump() const
{
    BRIDGE_ASSERT(GetStatus() != INITIALIZING);
    const u32 trump = m_uOpeningLeadWinnersAndTrump >> 29;
    if (trump <= 4)
        return BridgeBid::DenominationOf(static_cast<int>(trump) + 1);
    BRIDGE_ASSERT((m_uOpeningLeadWinnersAndTrump & 0xE0000000u) == 0x80000000u);
    return BridgeBid::NotrumpDenomination;
}

static_assert(sizeof(BridgePlay) == 68 && std::is_trivially_copyable_v<BridgePlay>);
