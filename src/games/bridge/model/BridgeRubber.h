/*
 * Keeps the running score as a list of 32-bit words plus one packed status byte. Recording a deal
 * appends words, and the score queries add up the words that match a kind, a side and, where
 * asked, a deal number. Status, first dealer, vulnerability and the won rubber share m_ucStatus,
 * so a change to one must leave the other bits alone. The virtual methods let variants with other
 * rules for games and vulnerability reuse the same list and sums.
 */
#pragma once
// The score of one rubber: each deal's result becomes score words (points, side, kind, deal),
// from which vulnerability, the games and the end of the rubber are read back.
#include "games/bridge/model/BridgeCall.h"
#include "games/bridge/model/BridgeHand.h"

class BridgeRubber {
public:
    // Status, bits 7-6 of the status byte.
    static constexpr u8 NOTSTARTED = 0x80;
    static constexpr u8 STARTED = 0xC0;
    static constexpr u8 FINISHED = 0x40;
    // With both bits clear this state cannot be found with a bit test; compare GetRubberStatus()
    // for equality, as IsRubberStarted does.
    static constexpr u8 ENDEDANDUNFINISHED = 0x00;

    // Kinds, as they sit in a score word.
    static constexpr u32 TRICKSCORE = 0x1000;
    static constexpr u32 OVERTRICK = 0x2000;
    // Kinds are the numbers 1 to 7 in bits 14-12, not flags: 0x3000 is also 0x1000 | 0x2000, so a
    // kind has to be masked out and compared as a whole.
    static constexpr u32 UNDERTRICK = 0x3000;
    static constexpr u32 HONORS = 0x4000;
    static constexpr u32 DOUBLE = 0x5000;
    static constexpr u32 SLAM = 0x6000;
    // The last value that fits the three kind bits; the next one, 0x8000, is the bit SideBit uses
    // for East-West.
    static constexpr u32 RUBBER = 0x7000;

    BridgeRubber() = default;
    // The object holds a raw array pointer, and a member-wise copy would leave two rubbers
    // pointing at the same score words.
    BridgeRubber(const BridgeRubber& brOther);
    BridgeRubber& operator=(const BridgeRubber& brOther);
    bool operator==(const BridgeRubber& brOther) const;
    bool operator!=(const BridgeRubber& brOther) const { return !(*this == brOther); }

    virtual ~BridgeRubber();
    virtual void Reset();
    virtual void Start(const BridgeSeat& bsFirstDealer);
    // shTricks is the declarer's total of tricks, not the odd tricks: the four-deal variant
    // compares it with the contract level plus 6.
    virtual void RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                            const BridgeHand* const* pbhHonorsCheck = nullptr,
                            const BridgeSeat* const* pbsHonorsCheck = nullptr);
    virtual void TakeBackLastDeal();
    virtual void EndRubberUnfinished();
    virtual void ReopenRubber();
    virtual bool IsRubberEnded() const;
    virtual bool IsRubberFinished() const;
    virtual bool WasVulnerableAtDeal(i16 shDealNumber, const BridgeSide& bs) const;
    virtual bool IsVulnerable(const BridgeSide& bs) const;
    virtual i32 GetGameScore(i16 shGameNumber, const BridgeSide& bs) const;
    virtual i32 GetScoreBeforeDeal(i16 shDealNumber, const BridgeSide& bs) const;
    virtual bool IsNotBid(i16 shDealNumber) const;
    virtual bool DidDealMakeGame(i16 shDealNumber, const BridgeSide& bs) const;
    virtual i32 GetGamesWon(const BridgeSide& bs) const;

    u8 GetRubberStatus() const { return static_cast<u8>(m_ucStatus & 0xC0); }
    // False for a finished rubber too, since FINISHED is a state of its own rather than an
    // addition to STARTED.
    bool IsRubberStarted() const { return GetRubberStatus() == STARTED; }
    i16 GetCurrentDealNumber() const;
    i16 GetDealsRecorded() const;
    // Bits 1-0 of the status byte hold the seat code, 0 to 3.
    const BridgeSeat& GetFirstDealer() const { return BridgeSeat::FromSeatCode(m_ucStatus & 0x03u); }
    void SetNextDealer(const BridgeSeat& bs);
    const BridgeSeat& GetDealer(i16 shDealNumber) const;
    const BridgeSeat& GetCurrentDealer() const;
    // Reads the stored bit, while the virtual IsVulnerable may follow another rule: the four-deal
    // variant works it out from the deal number and the dealer.
    bool IsSideVulnerable(const BridgeSide& bs) const { return (m_ucStatus & VulnerableBit(bs)) != 0; }
    bool HasWonRubber(const BridgeSide& bs) const { return (m_ucStatus & RubberWonBit(bs)) != 0; }
    i32 GetScoreTowardGame(const BridgeSide& bs) const;

    i32 GetDealTrickScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(TRICKSCORE, shDealNumber, bs); }
    i32 GetDealOvertrickScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(OVERTRICK, shDealNumber, bs); }
    i32 GetDealUndertrickScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(UNDERTRICK, shDealNumber, bs); }
    i32 GetDealHonorsScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(HONORS, shDealNumber, bs); }
    i32 GetDealDoubleScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(DOUBLE, shDealNumber, bs); }
    i32 GetDealSlamScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(SLAM, shDealNumber, bs); }
    i32 GetDealRubberScore(i16 shDealNumber, const BridgeSide& bs) const { return SumDealScores(RUBBER, shDealNumber, bs); }
    // The RUBBER points of the deal are part of this sum; a caller that wants the rest subtracts
    // GetDealRubberScore, as the saving code does.
    i32 GetDealOverLine(i16 shDealNumber, const BridgeSide& bs) const;
    i32 GetDealScore(i16 shDealNumber, const BridgeSide& bs) const;

    i32 GetTotalTrickScore(const BridgeSide& bs) const { return SumScores(TRICKSCORE, bs); }
    i32 GetTotalOvertrickScore(const BridgeSide& bs) const { return SumScores(OVERTRICK, bs); }
    i32 GetTotalUndertrickScore(const BridgeSide& bs) const { return SumScores(UNDERTRICK, bs); }
    i32 GetTotalHonorsScore(const BridgeSide& bs) const { return SumScores(HONORS, bs); }
    i32 GetTotalDoubleScore(const BridgeSide& bs) const { return SumScores(DOUBLE, bs); }
    i32 GetTotalSlamScore(const BridgeSide& bs) const { return SumScores(SLAM, bs); }
    i32 GetTotalRubberScore(const BridgeSide& bs) const { return SumScores(RUBBER, bs); }
    i32 GetTotalOverLine(const BridgeSide& bs) const;
    i32 GetTotalScore(const BridgeSide& bs) const;
    i32 GetUnfinishedRubberScore(const BridgeSide& bs) const;

    // The score words in the order written, for the score sheet and tests.
    u16 GetScoreCount() const { return m_usScoreCount; }
    // The index is not checked, so it must be below GetScoreCount().
    u32 GetScoreWord(u16 usIndex) const { return m_puScores[usIndex]; }
    i16 GetGame1Mark() const { return m_shGame1Mark; }
    i16 GetGame2Mark() const { return m_shGame2Mark; }

protected:
    static u8 VulnerableBit(const BridgeSide& bs) { return bs == BridgeSide::NorthSouth ? 0x04 : 0x08; }
    static u8 RubberWonBit(const BridgeSide& bs) { return bs == BridgeSide::NorthSouth ? 0x10 : 0x20; }

    void SetRubberStatus(u8 uNewStatus);
    void SetVulnerable(bool bVulnerable, const BridgeSide& bs);
    void SetRubberWon(bool bWon, const BridgeSide& bs);
    // Deal number 0 is used for points that belong to no single deal, such as the four-deal
    // part-score bonus; they count in totals but not in the sums of deals 1 and up.
    void AddScoreRecord(i32 nScore, const BridgeSide& bs, u32 uType, i32 nDealNumber);
    void RecordHonorsOfHands(const BridgeContract& bcContract, const BridgeHand* const* pbhHonorsCheck,
                             const BridgeSeat* const* pbsHonorsCheck);
    void RecordTrickScore(const BridgeSide& bs, const BridgeContract& bcContract);
    void RecordOvertricks(const BridgeSide& bs, const BridgeContract& bcContract, i16 shOvertricks);
    void RecordUndertricks(const BridgeSide& bs, const BridgeContractType& bctDoubledStatus, i16 shUndertricks);
    void RecordHonors(const BridgeSide& bs, i32 nPoints);
    void RecordDouble(const BridgeSide& bs, i32 nPoints);
    void RecordSlam(const BridgeSide& bs, i16 shLevel);
    void RecordRubberBonus(const BridgeSide& bs, i32 nPoints);
    // Overtricks, the double bonus, the slam and the trick score of a made contract.
    void RecordMadeContract(const BridgeSide& bs, const BridgeContract& bcContract, i16 shOverTricks);
    // Drops the records at the end of the list whose deal number is the one given.
    void RemoveTrailingRecords(i32 nDealNumber);
    // A record of any size, in words of at most 65530 points.
    void AddSavedPoints(i32 nScore, const BridgeSide& bs, u32 uType, i32 nDealNumber);
    // Needs at least one record, because an empty list would be read at index -1. The mask keeps
    // the low 12 bits, the deal number.
    u32 LastRecordDeal() const { return m_puScores[m_usScoreCount - 1] & 0x0FFFu; }

    i32 SumDealScores(u32 uType, i16 shDealNumber, const BridgeSide& bs) const;
    i32 SumScores(u32 uType, const BridgeSide& bs) const;
    // Trick points of the side over deals first .. last, no checks.
    i32 SumTrickScores(i32 nFirst, i32 nLast, const BridgeSide& bs) const;
    // Bits 11-0 are the deal, 14-12 the kind and 15 the side, which leaves the upper 16 bits for
    // points.
    static u32 SideBit(const BridgeSide& bs) { return bs == BridgeSide::NorthSouth ? 0u : 0x8000u; }

    u8 m_ucStatus = NOTSTARTED;
    // The deal about to be played, 1 once the rubber is started; a recorded deal thus has a
    // smaller number.
    i16 m_shCurrentDealNumber = 0;
    // In a rubber rebuilt from a save, the size of a mark is the first deal after that game and
    // its sign the winner: 2 means North-South won game 1 in deal 1, -2 East-West. The four-deal
    // variant uses the marks differently.
    i16 m_shGame1Mark = 0;
    i16 m_shGame2Mark = 0;
    u16 m_usScoreCount = 0;
    u32* m_puScores = nullptr;
};
