/*
 * Keeps the score of a rubber as a growing list of packed words, one for each award, plus a status
 * byte and two marks that say where games ended. RecordDeal turns a contract and its tricks into
 * records, then advances the deal number and settles games and the rubber; TakeBackLastDeal undoes
 * this from the end of the list. Totals are not stored but summed from the records on request.
 * Scoring runs only while the rubber is STARTED, so a change to a final status has to come last.
 */
#include "games/bridge/model/BridgeRubber.h"

#include "games/bridge/model/BridgeAssert.h"

#include <cstdlib>
#include <cstring>

namespace {

// A record holds its points in the upper 16 bits, side and type in bits 12 to 15, and the deal
// number in the low 12.
i32 PointsOf(u32 uWord) { return static_cast<i32>(uWord >> 16); }

bool IsNotrump(const BridgeContract& bc) { return bc.GetBid().GetDenomination() == BridgeBid::NotrumpDenomination; }

bool IsMinor(const BridgeContract& bc)
{
    const BridgeBidDenomination& bbd = bc.GetBid().GetDenomination();
    return bbd == BridgeBid::DiamondsDenomination || bbd == BridgeBid::ClubsDenomination;
}

}  // namespace

// Assignment deletes m_puScores first, so the member must already be null when this body runs.
BridgeRubber::BridgeRubber(const BridgeRubber& brOther) { *this = brOther; }

BridgeRubber& BridgeRubber::operator=(const BridgeRubber& brOther)
{
    if (this == &brOther)
        return *this;
    delete[] m_puScores;
    m_puScores = nullptr;
    m_ucStatus = brOther.m_ucStatus;
    m_shCurrentDealNumber = brOther.m_shCurrentDealNumber;
    m_shGame1Mark = brOther.m_shGame1Mark;
    m_shGame2Mark = brOther.m_shGame2Mark;
    m_usScoreCount = brOther.m_usScoreCount;
    if (m_usScoreCount > 0) {
        // The size is rounded up to a multiple of 32 because AddScoreRecord grows the array only
        // when the count is such a multiple. A copy of 33 records gets room for 64, so its next
        // append fits.
        m_puScores = new u32[(m_usScoreCount + 31u) / 32u * 32u];
        std::memcpy(m_puScores, brOther.m_puScores, m_usScoreCount * sizeof(u32));
    }
    return *this;
}

bool BridgeRubber::operator==(const BridgeRubber& brOther) const
{
    if (GetRubberStatus() != brOther.GetRubberStatus())
        return false;
    // Rubbers not yet started are equal, whatever flags or dealer bits remain in the status byte.
    if (GetRubberStatus() == NOTSTARTED)
        return true;
    // The status bits 0xC0 are already known to match; the remaining six hold the dealer and the
    // vulnerability and rubber-won flags.
    if ((m_ucStatus & 0x3Fu) != (brOther.m_ucStatus & 0x3Fu) || m_shCurrentDealNumber != brOther.m_shCurrentDealNumber ||
        m_shGame1Mark != brOther.m_shGame1Mark || m_shGame2Mark != brOther.m_shGame2Mark ||
        m_usScoreCount != brOther.m_usScoreCount)
        return false;
    // Records are compared in the order they were added, so equal totals reached by different
    // records do not make rubbers equal.
    return m_usScoreCount == 0 || std::memcmp(m_puScores, brOther.m_puScores, m_usScoreCount * sizeof(u32)) == 0;
}

BridgeRubber::~BridgeRubber() { delete[] m_puScores; }

void BridgeRubber::Reset()
{
    SetRubberStatus(NOTSTARTED);
    m_shCurrentDealNumber = 0;
    m_shGame1Mark = 0;
    m_shGame2Mark = 0;
    m_usScoreCount = 0;
    delete[] m_puScores;
    m_puScores = nullptr;
}

void BridgeRubber::Start(const BridgeSeat& bsFirstDealer)
{
    SetRubberStatus(STARTED);
    // Clears the vulnerability and rubber-won flags, which Reset leaves behind, while keeping the
    // status just set.
    m_ucStatus = static_cast<u8>(m_ucStatus & ~0x3Cu);
    SetNextDealer(bsFirstDealer);
    m_shCurrentDealNumber = 1;
    m_shGame1Mark = 0;
    m_shGame2Mark = 0;
    // The old array is not freed here; the next AddScoreRecord sees a count of 0, allocates a new
    // one and deletes this one.
    m_usScoreCount = 0;
}

// Honours go to the side of the hand that holds them, so defenders can score too, and RecordDeal
// calls this whether or not the contract is made. Null arrays mean no honours are scored for the
// deal.
void BridgeRubber::RecordHonorsOfHands(const BridgeContract& bcContract, const BridgeHand* const* pbhHonorsCheck,
                                       const BridgeSeat* const* pbsHonorsCheck)
{
    if (pbhHonorsCheck == nullptr || pbsHonorsCheck == nullptr)
        return;
    for (i16 shTemp = 0; shTemp < 4; ++shTemp) {
        // Both checks run before either result is used, so a missing hand and a missing seat are
        // each reported.
        const bool bHand = BRIDGE_ASSERT(pbhHonorsCheck[shTemp] != 0);
        const bool bSeat = BRIDGE_ASSERT(pbsHonorsCheck[shTemp] != 0);
        if (!bHand || !bSeat)
            continue;  // a hand that is not there holds no honours
        const BridgeHand& bh = *pbhHonorsCheck[shTemp];
        const BridgeSide& bs = pbsHonorsCheck[shTemp]->GetSide();
        // Notrump has no honour suit, so only four aces in one hand count, and ToSuit is asked
        // only for a suit contract.
        if (IsNotrump(bcContract)) {
            if (bh.CountRank(BridgeCard::AceRank) == 4)
                RecordHonors(bs, 150);
        } else {
            const i16 shHonors = bh.CountHonorsInSuit(bcContract.GetBid().GetDenomination().ToSuit());
            if (shHonors == 4)
                RecordHonors(bs, 100);
            else if (shHonors == 5)
                RecordHonors(bs, 150);
        }
    }
}

// Runs before RecordDeal changes vulnerability, so overtricks and slams are valued by the
// vulnerability the deal was played under, even when this contract wins the game.
void BridgeRubber::RecordMadeContract(const BridgeSide& bs, const BridgeContract& bcContract, i16 shOverTricks)
{
    if (shOverTricks > 0)
        RecordOvertricks(bs, bcContract, shOverTricks);
    if (bcContract.GetType() == BridgeContract::Doubled)
        RecordDouble(bs, 50);
    else if (bcContract.GetType() == BridgeContract::Redoubled)
        RecordDouble(bs, 100);
    const i16 shLevel = bcContract.GetBid().GetOddTricks().GetLevel();
    if (shLevel == 6 || shLevel == 7)
        RecordSlam(bs, shLevel);
    RecordTrickScore(bs, bcContract);
}

// Expects tricks taken by the declarer's side. A deal that is bid leaves at least one record,
// either a trick score or undertricks, while a passed-out deal only advances the number; IsNotBid
// relies on that difference.
void BridgeRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                              const BridgeHand* const* pbhHonorsCheck, const BridgeSeat* const* pbsHonorsCheck)
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    if (bcContract.GetType() == BridgeContract::NoContract) {
        ++m_shCurrentDealNumber;
        return;
    }
    RecordHonorsOfHands(bcContract, pbhHonorsCheck, pbsHonorsCheck);
    // Level 4 needs 10 tricks: 9 is one undertrick, 11 is one overtrick.
    const i16 shNeeded = static_cast<i16>(bcContract.GetBid().GetOddTricks().GetLevel() + 6);
    const BridgeSide& bsDefender = bsDeclarer.GetOpposingSide();
    if (shTricks < shNeeded) {
        RecordUndertricks(bsDefender, bcContract.GetType(), static_cast<i16>(shNeeded - shTricks));
        ++m_shCurrentDealNumber;
        return;
    }
    RecordMadeContract(bsDeclarer, bcContract, static_cast<i16>(shTricks - shNeeded));
    // The number advances before the game test because GetScoreTowardGame sums up to the deal
    // before the current one and would otherwise miss this contract.
    ++m_shCurrentDealNumber;
    if (GetScoreTowardGame(bsDeclarer) < 100)
        return;
    // A vulnerable side already has a game, so this one wins the rubber: 700 if the other side has
    // none, 500 if it has one.
    if (IsVulnerable(bsDeclarer)) {
        RecordRubberBonus(bsDeclarer, IsVulnerable(bsDefender) ? 500 : 700);
        SetRubberWon(true, bsDeclarer);
        // FINISHED comes after the bonus, since IsVulnerable and GetCurrentDealNumber expect a
        // STARTED rubber. No game mark is set for the deciding game.
        SetRubberStatus(FINISHED);
        return;
    }
    // The declarer was not vulnerable, so a vulnerable defender means one game was won before and
    // this is the second.
    const bool bSecondGame = IsVulnerable(bsDefender);
    SetVulnerable(true, bsDeclarer);
    // A mark is the number of the first deal after the game, positive for North-South and negative
    // for East-West. If East-West complete a game in deal 3, the number is now 4 and the mark is
    // -4.
    const i16 shMark = bsDeclarer == BridgeSide::NorthSouth ? m_shCurrentDealNumber
                                                            : static_cast<i16>(-m_shCurrentDealNumber);
    if (bSecondGame)
        m_shGame2Mark = shMark;
    else
        m_shGame1Mark = shMark;
}

// Stops at the first record of another deal, so it works only on records at the end of the list.
// The array keeps its size.
void BridgeRubber::RemoveTrailingRecords(i32 nDealNumber)
{
    while (m_usScoreCount > 0 && LastRecordDeal() == static_cast<u32>(nDealNumber))
        --m_usScoreCount;
}

void BridgeRubber::TakeBackLastDeal()
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    if (!BRIDGE_ASSERT(m_shCurrentDealNumber > 1))
        return;  // nothing recorded to take back
    // Records under deal 0 are the bonuses of an unfinished rubber and lie after those of the last
    // deal, so they must go first or they would hide them.
    RemoveTrailingRecords(0);
    RemoveTrailingRecords(m_shCurrentDealNumber - 1);
    // Compared before the number goes down, because a mark equals the current number only right
    // after the deal that won that game. With mark 4 and number 4, taking back deal 3 reopens the
    // game; at number 5 the mark stays.
    if (m_shCurrentDealNumber == m_shGame1Mark) {
        SetVulnerable(false, BridgeSide::NorthSouth);
        m_shGame1Mark = 0;
    } else if (m_shCurrentDealNumber == -m_shGame1Mark) {
        SetVulnerable(false, BridgeSide::EastWest);
        m_shGame1Mark = 0;
    } else if (m_shCurrentDealNumber == m_shGame2Mark) {
        SetVulnerable(false, BridgeSide::NorthSouth);
        m_shGame2Mark = 0;
    } else if (m_shCurrentDealNumber == -m_shGame2Mark) {
        SetVulnerable(false, BridgeSide::EastWest);
        m_shGame2Mark = 0;
    }
    // The deciding game set no mark, so only the rubber-won flags need clearing; the winner stays
    // vulnerable from its earlier game.
    SetRubberWon(false, BridgeSide::NorthSouth);
    SetRubberWon(false, BridgeSide::EastWest);
    if (GetRubberStatus() == FINISHED || GetRubberStatus() == ENDEDANDUNFINISHED)
        SetRubberStatus(STARTED);
    --m_shCurrentDealNumber;
}

// Gives 300 to a side that alone has a game and 100 to a side that alone has a part score; when
// both or neither qualify, nothing is added. One side can receive both.
void BridgeRubber::EndRubberUnfinished()
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    const bool bNSVul = IsSideVulnerable(BridgeSide::NorthSouth);
    const bool bEWVul = IsSideVulnerable(BridgeSide::EastWest);
    // Stored under deal 0 rather than through RecordRubberBonus, so ReopenRubber and
    // GetUnfinishedRubberScore can tell these from the bonus of a won rubber.
    if (bNSVul != bEWVul)
        AddScoreRecord(300, bNSVul ? BridgeSide::NorthSouth : BridgeSide::EastWest, RUBBER, 0);
    const bool bNSPart = GetScoreTowardGame(BridgeSide::NorthSouth) > 0;
    const bool bEWPart = GetScoreTowardGame(BridgeSide::EastWest) > 0;
    if (bNSPart != bEWPart)
        AddScoreRecord(100, bNSPart ? BridgeSide::NorthSouth : BridgeSide::EastWest, RUBBER, 0);
    // Last, because GetScoreTowardGame above expects a STARTED rubber.
    SetRubberStatus(ENDEDANDUNFINISHED);
}

void BridgeRubber::ReopenRubber()
{
    BRIDGE_ASSERT(GetRubberStatus() == ENDEDANDUNFINISHED);
    // Marks, flags and deal number were not touched by the ending, so dropping the deal 0 records
    // is enough to go on.
    RemoveTrailingRecords(0);
    SetRubberStatus(STARTED);
}

bool BridgeRubber::IsRubberEnded() const
{
    return GetRubberStatus() == FINISHED || GetRubberStatus() == ENDEDANDUNFINISHED;
}

bool BridgeRubber::IsRubberFinished() const { return GetRubberStatus() == FINISHED; }

// Rebuilds past vulnerability from the marks. With marks 4 and -7, nobody is vulnerable in deals 1
// to 3, only North-South in 4 to 6, and both from deal 7.
bool BridgeRubber::WasVulnerableAtDeal(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT((GetRubberStatus() == STARTED) || (shDealNumber < m_shCurrentDealNumber));
    BRIDGE_ASSERT((GetRubberStatus() != STARTED) || (shDealNumber <= m_shCurrentDealNumber));
    if (m_shGame1Mark == 0 || shDealNumber < std::abs(m_shGame1Mark))
        return false;
    // From the second mark on, or without one, the current flags already describe the deal.
    if (m_shGame2Mark == 0 || shDealNumber >= std::abs(m_shGame2Mark))
        return IsSideVulnerable(bs);
    // Between the marks only the winner of the first game is vulnerable, and the sign of the mark
    // names it.
    return (m_shGame1Mark > 0) == (bs == BridgeSide::NorthSouth);
}

bool BridgeRubber::IsVulnerable(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    return IsSideVulnerable(bs);
}

i32 BridgeRubber::GetGameScore(i16 shGameNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    if (!BRIDGE_ASSERT(shGameNumber >= 1) || !BRIDGE_ASSERT(shGameNumber <= 3))
        return 0;
    // The current deal is not scored yet, so the last recorded one is one lower.
    const i32 nLast = m_shCurrentDealNumber - 1;
    const i32 nMark1 = std::abs(m_shGame1Mark);
    const i32 nMark2 = std::abs(m_shGame2Mark);
    // A game runs from the previous mark to the deal before the next one, or to the last recorded
    // deal if it is the latest game. With marks 4 and 7 and nine deals recorded, the games cover
    // deals 1 to 3, 4 to 6 and 7 to 9. A game not reached scores 0.
    if (shGameNumber == 1)
        return SumTrickScores(1, nMark1 != 0 ? nMark1 - 1 : nLast, bs);
    if (shGameNumber == 2)
        return nMark1 == 0 ? 0 : SumTrickScores(nMark1, nMark2 != 0 ? nMark2 - 1 : nLast, bs);
    return nMark2 == 0 ? 0 : SumTrickScores(nMark2, nLast, bs);
}

i32 BridgeRubber::GetScoreBeforeDeal(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT((GetRubberStatus() == STARTED) || (shDealNumber < m_shCurrentDealNumber));
    BRIDGE_ASSERT((GetRubberStatus() != STARTED) || (shDealNumber <= m_shCurrentDealNumber));
    // Counting starts at the game the deal belongs to. For a deal that opens a new game the range
    // is empty, as in 4 to 3, and the sum is 0.
    i32 nFirst = 1;
    if (m_shGame2Mark != 0 && shDealNumber >= std::abs(m_shGame2Mark))
        nFirst = std::abs(m_shGame2Mark);
    else if (m_shGame1Mark != 0 && shDealNumber >= std::abs(m_shGame1Mark))
        nFirst = std::abs(m_shGame1Mark);
    return SumTrickScores(nFirst, shDealNumber - 1, bs);
}

bool BridgeRubber::IsNotBid(i16 shDealNumber) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber < m_shCurrentDealNumber);
    // Bonuses for an unfinished rubber are stored under deal 0 and so never match a real deal.
    for (u16 i = 0; i < m_usScoreCount; ++i)
        if ((m_puScores[i] & 0x0FFFu) == static_cast<u32>(shDealNumber))
            return false;
    return true;
}

bool BridgeRubber::DidDealMakeGame(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber < m_shCurrentDealNumber);
    // A part score of 60 before the deal and 40 from it reach 100, so that deal made game.
    return GetScoreBeforeDeal(shDealNumber, bs) + GetDealTrickScore(shDealNumber, bs) >= 100;
}

i32 BridgeRubber::GetGamesWon(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    // The rubber-won flag is tested first because the winner is still marked vulnerable, which
    // alone would count as one game.
    if (HasWonRubber(bs))
        return 2;
    return IsSideVulnerable(bs) ? 1 : 0;
}

i16 BridgeRubber::GetCurrentDealNumber() const
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    return m_shCurrentDealNumber;
}

i16 BridgeRubber::GetDealsRecorded() const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    // Includes passed-out deals, which advance the number without leaving a record.
    return static_cast<i16>(m_shCurrentDealNumber - 1);
}

void BridgeRubber::SetNextDealer(const BridgeSeat& bs)
{
    // An unknown seat is reported and the stored dealer stays.
    if (bs != BridgeSeat::North && bs != BridgeSeat::East && bs != BridgeSeat::South && bs != BridgeSeat::West) {
        BRIDGE_ASSERT(0);
        return;
    }
    m_ucStatus = static_cast<u8>((m_ucStatus & ~0x03u) | bs.GetSeatCode());
}

const BridgeSeat& BridgeRubber::GetDealer(i16 shDealNumber) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT((GetRubberStatus() == STARTED) || (shDealNumber < m_shCurrentDealNumber));
    BRIDGE_ASSERT((GetRubberStatus() != STARTED) || (shDealNumber <= m_shCurrentDealNumber));
    const BridgeSeat& bsFirst = GetFirstDealer();
    // The deal passes round the table every four deals: 1 and 5 belong to the first dealer, 2 and
    // 6 to the next seat. Adding 4 brings a negative remainder back into 0 to 3.
    switch (((shDealNumber % 4) + 4) % 4) {
    case 1: return bsFirst;
    case 2: return bsFirst.GetNextSeat();
    case 3: return bsFirst.GetPartnerSeat();
    default: return bsFirst.GetPreviousSeat();
    }
}

const BridgeSeat& BridgeRubber::GetCurrentDealer() const
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    return GetDealer(m_shCurrentDealNumber);
}

// Sums only trick points since the latest game, so both sides fall back to 0 once either wins one;
// bonuses do not count.
i32 BridgeRubber::GetScoreTowardGame(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    i32 nFirst = 1;
    if (m_shGame2Mark != 0)
        nFirst = std::abs(m_shGame2Mark);
    else if (m_shGame1Mark != 0)
        nFirst = std::abs(m_shGame1Mark);
    return SumTrickScores(nFirst, m_shCurrentDealNumber - 1, bs);
}

// Everything the side got from the deal except trick points, which alone count toward game.
i32 BridgeRubber::GetDealOverLine(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber < m_shCurrentDealNumber);
    return GetDealOvertrickScore(shDealNumber, bs) + GetDealUndertrickScore(shDealNumber, bs) +
           GetDealHonorsScore(shDealNumber, bs) + GetDealDoubleScore(shDealNumber, bs) +
           GetDealSlamScore(shDealNumber, bs) + GetDealRubberScore(shDealNumber, bs);
}

i32 BridgeRubber::GetDealScore(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber < m_shCurrentDealNumber);
    return GetDealTrickScore(shDealNumber, bs) + GetDealOverLine(shDealNumber, bs);
}

i32 BridgeRubber::GetTotalOverLine(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    return GetTotalOvertrickScore(bs) + GetTotalUndertrickScore(bs) + GetTotalHonorsScore(bs) +
           GetTotalDoubleScore(bs) + GetTotalSlamScore(bs) + GetTotalRubberScore(bs);
}

i32 BridgeRubber::GetTotalScore(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    return GetTotalTrickScore(bs) + GetTotalOverLine(bs);
}

// Deal 0 selects just the bonuses written by EndRubberUnfinished.
i32 BridgeRubber::GetUnfinishedRubberScore(const BridgeSide& bs) const { return SumDealScores(RUBBER, 0, bs); }

void BridgeRubber::SetRubberStatus(u8 uNewStatus)
{
    BRIDGE_ASSERT((uNewStatus == ENDEDANDUNFINISHED) || (uNewStatus == FINISHED) || (uNewStatus == NOTSTARTED) ||
                  (uNewStatus == STARTED));
    // The status constants already sit in the top two bits, so no shift is needed and the dealer
    // and flags survive.
    m_ucStatus = static_cast<u8>((m_ucStatus & 0x3Fu) | (uNewStatus & 0xC0u));
}

void BridgeRubber::SetVulnerable(bool bVulnerable, const BridgeSide& bs)
{
    m_ucStatus = static_cast<u8>(bVulnerable ? (m_ucStatus | VulnerableBit(bs)) : (m_ucStatus & ~VulnerableBit(bs)));
}

void BridgeRubber::SetRubberWon(bool bWon, const BridgeSide& bs)
{
    m_ucStatus = static_cast<u8>(bWon ? (m_ucStatus | RubberWonBit(bs)) : (m_ucStatus & ~RubberWonBit(bs)));
}

// Appends one word and grows the array by 32 when the count is a multiple of 32. This also holds
// after records were removed: the count is copied, not the capacity. The points must fit 16 bits;
// the highest undertrick score, 13 redoubled and vulnerable, is 7600.
void BridgeRubber::AddScoreRecord(i32 nScore, const BridgeSide& bs, u32 uType, i32 nDealNumber)
{
    BRIDGE_ASSERT(nScore>0);
    BRIDGE_ASSERT(nDealNumber>=0);
    if (m_usScoreCount == 0xFFFF)
        return;  // the list is full; a word more would wrap the count
    if (m_usScoreCount % 32 == 0) {
        u32* puNew = new u32[m_usScoreCount + 32u];
        if (m_usScoreCount > 0)
            std::memcpy(puNew, m_puScores, m_usScoreCount * sizeof(u32));
        delete[] m_puScores;
        m_puScores = puNew;
    }
    // For 120 points in deal 3, the upper half is 0x0078 and the low 12 bits are 0x003.
    m_puScores[m_usScoreCount++] = (static_cast<u32>(nScore) << 16) | SideBit(bs) | uType |
                                   (static_cast<u32>(nDealNumber) & 0x0FFFu);
}

// Splits a sum too large for the 16-bit points field: 70000 becomes records of 65530 and 4470.
// Zero or less adds nothing.
void BridgeRubber::AddSavedPoints(i32 nScore, const BridgeSide& bs, u32 uType, i32 nDealNumber)
{
    for (; nScore > 65530; nScore -= 65530)
        AddScoreRecord(65530, bs, uType, nDealNumber);
    if (nScore > 0)
        AddScoreRecord(nScore, bs, uType, nDealNumber);
}

// Doubling multiplies the trick points themselves and so can turn a part score into game: two
// hearts give 60, doubled 120. Undoubled, three notrump gives 40 + 60 = 100.
void BridgeRubber::RecordTrickScore(const BridgeSide& bs, const BridgeContract& bcContract)
{
    i32 nMultiplier = 4;
    if (bcContract.GetType() == BridgeContract::Undoubled)
        nMultiplier = 1;
    else if (bcContract.GetType() == BridgeContract::Doubled)
        nMultiplier = 2;
    else
        BRIDGE_ASSERT(bcContract.GetType() == BridgeContract::Redoubled);
    const i32 nLevel = bcContract.GetBid().GetOddTricks().GetLevel();
    const BridgeBidDenomination& bbd = bcContract.GetBid().GetDenomination();
    i32 nPoints;
    if (bbd == BridgeBid::NotrumpDenomination)
        nPoints = 40 + 30 * (nLevel - 1);
    else if (bbd == BridgeBid::SpadesDenomination || bbd == BridgeBid::HeartsDenomination)
        nPoints = 30 * nLevel;
    else {
        BRIDGE_ASSERT((bcContract.GetBid().GetDenomination() == BridgeBid::DiamondsDenomination) ||
                      (bcContract.GetBid().GetDenomination() == BridgeBid::ClubsDenomination));
        nPoints = 20 * nLevel;
    }
    AddScoreRecord(nPoints * nMultiplier, bs, TRICKSCORE, GetCurrentDealNumber());
}

// Undoubled overtricks ignore vulnerability; doubled ones ignore the denomination. Two redoubled
// overtricks when vulnerable give 800.
void BridgeRubber::RecordOvertricks(const BridgeSide& bs, const BridgeContract& bcContract, i16 shOvertricks)
{
    BRIDGE_ASSERT(shOvertricks>=1);
    BRIDGE_ASSERT(shOvertricks<=6);
    const bool bVulnerable = IsVulnerable(bs);
    i32 nEach;
    if (bcContract.GetType() == BridgeContract::Undoubled)
        nEach = IsMinor(bcContract) ? 20 : 30;
    else if (bcContract.GetType() == BridgeContract::Doubled)
        nEach = bVulnerable ? 200 : 100;
    else {
        BRIDGE_ASSERT(bcContract.GetType() == BridgeContract::Redoubled);
        nEach = bVulnerable ? 400 : 200;
    }
    AddScoreRecord(nEach * shOvertricks, bs, OVERTRICK, GetCurrentDealNumber());
}

void BridgeRubber::RecordUndertricks(const BridgeSide& bs, const BridgeContractType& bctDoubledStatus,
                                     i16 shUndertricks)
{
    BRIDGE_ASSERT(shUndertricks>=1);
    BRIDGE_ASSERT(shUndertricks<=13);
    // The points go to the defenders in bs, but the rate depends on the vulnerability of the side
    // that failed.
    const bool bVulnerable = IsVulnerable(bs.GetOpposingSide());
    const i32 n = shUndertricks;
    i32 nPoints;
    if (bctDoubledStatus == BridgeContract::Undoubled)
        nPoints = (bVulnerable ? 100 : 50) * n;
    else {
        i32 nFactor = 2;
        if (bctDoubledStatus == BridgeContract::Doubled)
            nFactor = 1;
        else
            BRIDGE_ASSERT(bctDoubledStatus == BridgeContract::Redoubled);
        // Doubled and vulnerable, three down is 200 + 600 = 800. Not vulnerable, three down is 100
        // + 400 = 500, and each further trick adds 300, so four down is 800. Redoubling doubles
        // the result.
        if (bVulnerable)
            nPoints = 200 + 300 * (n - 1);
        else if (n <= 3)
            nPoints = 100 + 200 * (n - 1);
        else
            nPoints = 500 + 300 * (n - 3);
        nPoints *= nFactor;
    }
    AddScoreRecord(nPoints, bs, UNDERTRICK, GetCurrentDealNumber());
}

void BridgeRubber::RecordHonors(const BridgeSide& bs, i32 nPoints)
{
    BRIDGE_ASSERT((nPoints == 100) || (nPoints == 150));
    AddScoreRecord(nPoints, bs, HONORS, GetCurrentDealNumber());
}

void BridgeRubber::RecordDouble(const BridgeSide& bs, i32 nPoints)
{
    BRIDGE_ASSERT((nPoints == 50) || (nPoints == 100));
    AddScoreRecord(nPoints, bs, DOUBLE, GetCurrentDealNumber());
}

void BridgeRubber::RecordSlam(const BridgeSide& bs, i16 shLevel)
{
    const bool bVulnerable = IsVulnerable(bs);
    if (shLevel == 6)
        AddScoreRecord(bVulnerable ? 750 : 500, bs, SLAM, GetCurrentDealNumber());
    else if (shLevel == 7)
        AddScoreRecord(bVulnerable ? 1500 : 1000, bs, SLAM, GetCurrentDealNumber());
    else
        BRIDGE_ASSERT(0);
}

void BridgeRubber::RecordRubberBonus(const BridgeSide& bs, i32 nPoints)
{
    BRIDGE_ASSERT((nPoints == 700) || (nPoints == 500) || (nPoints == 300));
    // RecordDeal has already advanced the number, so one less ties the bonus to the deal that won
    // the rubber and lets TakeBackLastDeal remove it.
    AddScoreRecord(nPoints, bs, RUBBER, GetCurrentDealNumber() - 1);
}

i32 BridgeRubber::SumDealScores(u32 uType, i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 0);
    BRIDGE_ASSERT((shDealNumber > 0) || (uType == RUBBER));
    BRIDGE_ASSERT(shDealNumber < m_shCurrentDealNumber);
    // Side, type and deal fill the low 16 bits, so one comparison matches all three. Deal 0 is
    // accepted only for RUBBER.
    const u32 uKey = SideBit(bs) | uType | (static_cast<u32>(shDealNumber) & 0x0FFFu);
    i32 nSum = 0;
    for (u16 i = 0; i < m_usScoreCount; ++i)
        if ((m_puScores[i] & 0xFFFFu) == uKey)
            nSum += PointsOf(m_puScores[i]);
    return nSum;
}

i32 BridgeRubber::SumScores(u32 uType, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    const u32 uKey = SideBit(bs) | uType;
    i32 nSum = 0;
    // The mask leaves out the deal number, so records under deal 0 are summed too.
    for (u16 i = 0; i < m_usScoreCount; ++i)
        if ((m_puScores[i] & 0xF000u) == uKey)
            nSum += PointsOf(m_puScores[i]);
    return nSum;
}

// Both ends are included, and a range whose first deal is after its last gives 0, which callers
// rely on right after a game.
i32 BridgeRubber::SumTrickScores(i32 nFirst, i32 nLast, const BridgeSide& bs) const
{
    const u32 uKey = SideBit(bs) | TRICKSCORE;
    i32 nSum = 0;
    for (u16 i = 0; i < m_usScoreCount; ++i) {
        const u32 uWord = m_puScores[i];
        const i32 nDeal = static_cast<i32>(uWord & 0x0FFFu);
        if ((uWord & 0xF000u) == uKey && nDeal >= nFirst && nDeal <= nLast)
            nSum += PointsOf(uWord);
    }
    return nSum;
}
