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
    bool IsCardPlayLegal(BridgeCard bcPlay) const;
    const BridgeSeat& GetNextHandSeat() const;

    i16 GetStatus() const { return static_cast<i16>(m_ucStatusPlaysAndRound & 3); }
    i16 GetCurrentRound() const;
    i16 GetPlaysCurrentRound() const;
    const BridgeSeat& GetCurrentPlaySeat() const;
    i16 CountTricksWon(const BridgeSeat& bsSeat) const;
    const BridgeSeat& GetTrickLead(i16 shRound) const;
    const BridgeSeat& GetTrickWinner(i16 shRound) const;
    BridgeCard GetCardPlayed(i16 shRound, const BridgeSeat& bsSeat) const;
    const BridgeHand* GetHandPointer(const BridgeSeat& bsSeat) const;
    BridgeHand* GetHandPointer(const BridgeSeat& bsSeat);
    // A copy of the seat's hand with its unplayed cards in display order.
    BridgeHand GetHand(const BridgeSeat& bsSeat) const;
    const BridgeBidDenomination& GetTrump() const;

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
    const BridgeSeat& SeatToPlay() const;
    void Unplay(const BridgeSeat& bsSeat) { GetHandPointer(bsSeat)->UnplayLastCard(); }

    u8 m_ucStatusPlaysAndRound = INITIALIZING;
    u32 m_uOpeningLeadWinnersAndTrump = 0;
    BridgeHand m_bhHands[4];  // North, East, South, West
};

static_assert(sizeof(BridgePlay) == 68 && std::is_trivially_copyable_v<BridgePlay>);
