#include "games/bridge/model/BridgeRubberVariants.h"

#include "games/bridge/model/BridgeAssert.h"

void BridgeFourDealRubber::Reset()
{
    BridgeRubber::Reset();
    // Set after the base call so that these values stand. The second mark is the first deal of the
    // game now being played, hence 1 at the outset.
    m_shGame1Mark = 10000;
    m_shGame2Mark = 1;
}

void BridgeFourDealRubber::Start(const BridgeSeat& bsFirstDealer)
{
    BridgeRubber::Start(bsFirstDealer);
    m_shGame1Mark = 10000;
    m_shGame2Mark = 1;
}

void BridgeFourDealRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                                      const BridgeHand* const* pbhHonorsCheck, const BridgeSeat* const* pbsHonorsCheck)
{
    BRIDGE_ASSERT(GetRubberStatus() == STARTED);
    if (bcContract.GetType() == BridgeContract::NoContract)
        return;  // the same dealer deals again
    RecordHonorsOfHands(bcContract, pbhHonorsCheck, pbsHonorsCheck);
    // A contract at level 4 needs 4 + 6 = 10 tricks.
    const i16 shNeeded = static_cast<i16>(bcContract.GetBid().GetOddTricks().GetLevel() + 6);
    if (shTricks < shNeeded) {
        // The points go to the defenders. They are recorded before the deal number moves on, as
        // are the points of a made contract below.
        RecordUndertricks(bsDeclarer.GetOpposingSide(), bcContract.GetType(), static_cast<i16>(shNeeded - shTricks));
        if (++m_shCurrentDealNumber == 5)
            SetRubberStatus(FINISHED);
        return;
    }
    RecordMadeContract(bsDeclarer, bcContract, static_cast<i16>(shTricks - shNeeded));
    ++m_shCurrentDealNumber;
    // Read before m_shGame2Mark changes, so it still covers the game this deal belongs to: 60 in
    // deal 1 and 40 in deal 2 give 100, a game.
    const i32 nTowardGame = GetScoreTowardGame(bsDeclarer);
    if (m_shCurrentDealNumber == 5 && nTowardGame < 100) {
        // The bonus for a part score standing after the fourth deal is filed under deal 0, so
        // DidDealMakeGame does not take it for a game.
        AddScoreRecord(100, bsDeclarer, RUBBER, 0);
        SetRubberStatus(FINISHED);
        return;
    }
    if (nTowardGame >= 100) {
        // The counter has already moved on, so the deal just played, whose vulnerability sets the
        // bonus, is one less.
        RecordRubberBonus(bsDeclarer, WasVulnerableAtDeal(static_cast<i16>(m_shCurrentDealNumber - 1), bsDeclarer) ? 500 : 300);
        if (m_shCurrentDealNumber != 5)
            m_shGame2Mark = m_shCurrentDealNumber;
        else
            SetRubberStatus(FINISHED);
    }
}

void BridgeFourDealRubber::TakeBackLastDeal()
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    if (!BRIDGE_ASSERT(m_shCurrentDealNumber > 1))
        return;  // nothing recorded to take back
    // A part-score bonus under deal 0 is written after the fourth deal's own records, so it has to
    // go first; otherwise it would shield them from the second call.
    RemoveTrailingRecords(0);
    RemoveTrailingRecords(m_shCurrentDealNumber - 1);
    // Finds where the current game began by walking back to the deal after the last one that made
    // a game. If deal 2 made a game and deal 4 is taken back, d goes from 4 to 3 and stops there.
    i16 d = static_cast<i16>(m_shCurrentDealNumber - 1);
    while (d >= 2 && !EitherMadeGame(static_cast<i16>(d - 1)))
        --d;
    m_shGame2Mark = d;
    // Play can go on once the fourth deal is gone.
    if (GetRubberStatus() == FINISHED)
        SetRubberStatus(STARTED);
    else if (GetRubberStatus() == ENDEDANDUNFINISHED)
        BRIDGE_ASSERT(0);
    --m_shCurrentDealNumber;
}

// A four-deal rubber cannot be broken off or reopened: both calls are reported and change nothing.
void BridgeFourDealRubber::EndRubberUnfinished() { BRIDGE_ASSERT(0); }

void BridgeFourDealRubber::ReopenRubber() { BRIDGE_ASSERT(0); }

// Four recorded deals bring the number to 5. With no early ending, ended and finished are the same
// condition here.
bool BridgeFourDealRubber::IsRubberEnded() const { return m_shCurrentDealNumber == 5; }

bool BridgeFourDealRubber::IsRubberFinished() const { return m_shCurrentDealNumber == 5; }

bool BridgeFourDealRubber::VulnerableAt(i16 shDealNumber, const BridgeSide& bs) const
{
    // Neither side is vulnerable in deal 1, both are in deal 4, and the dealer's side is in deals
    // 2 and 3. If North deals first, East deals the second hand and East-West are vulnerable.
    if (shDealNumber == 1)
        return false;
    if (shDealNumber == 4)
        return true;
    return GetDealer(shDealNumber).GetSide() == bs;
}

bool BridgeFourDealRubber::WasVulnerableAtDeal(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber <= 4);
    return VulnerableAt(shDealNumber, bs);
}

bool BridgeFourDealRubber::IsVulnerable(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    // Asks about the deal about to be played, and after the fourth there is none.
    BRIDGE_ASSERT(m_shCurrentDealNumber < 5);
    return VulnerableAt(m_shCurrentDealNumber, bs);
}

i32 BridgeFourDealRubber::GetGameScore(i16 shGameNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    if (!BRIDGE_ASSERT(shGameNumber >= 1) || !BRIDGE_ASSERT(shGameNumber <= 4))
        return 0;
    // A game number is a deal number here. For a deal not yet recorded the last deal becomes 0,
    // which makes the range empty and the sum 0.
    return SumTrickScores(shGameNumber, shGameNumber < m_shCurrentDealNumber ? shGameNumber : 0, bs);
}

i32 BridgeFourDealRubber::GetScoreBeforeDeal(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    BRIDGE_ASSERT(shDealNumber >= 1);
    BRIDGE_ASSERT(shDealNumber <= 4);
    // The deal lies in the current game, so the stored mark is enough. With mark 2, deal 4 adds
    // deals 2 and 3; when the deal equals the mark the range is empty. Earlier games are worked
    // out below.
    if (shDealNumber >= m_shGame2Mark)
        return SumTrickScores(m_shGame2Mark, shDealNumber - 1, bs);
    if (shDealNumber == 1)
        return 0;
    if (shDealNumber == 2)
        return EitherMadeGame(1) ? 0 : GetDealTrickScore(1, bs);
    BRIDGE_ASSERT(shDealNumber == 3);
    // The game deal n belongs to starts after the last deal before it that made a game.
    i16 shFirst = shDealNumber;
    while (shFirst >= 2 && !EitherMadeGame(static_cast<i16>(shFirst - 1)))
        --shFirst;
    return SumTrickScores(shFirst, shDealNumber - 1, bs);
}

// A passed-out deal is not recorded in this variant, so no deal number can stand for one.
bool BridgeFourDealRubber::IsNotBid(i16) const { return false; }

bool BridgeFourDealRubber::DidDealMakeGame(i16 shDealNumber, const BridgeSide& bs) const
{
    BRIDGE_ASSERT(shDealNumber <= 4);
    // RecordDeal files a game bonus under the deal that completed the game, so points of this kind
    // mark it.
    return GetDealRubberScore(shDealNumber, bs) > 0;
}

i32 BridgeFourDealRubber::GetGamesWon(const BridgeSide& bs) const
{
    BRIDGE_ASSERT(GetRubberStatus() != NOTSTARTED);
    i32 nGames = 0;
    for (i16 d = 1; d < m_shCurrentDealNumber; ++d)
        if (DidDealMakeGame(d, bs))
            ++nGames;
    return nGames;
}

void BridgeSimplifiedRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract, i16 shTricks,
                                        const BridgeHand* const* pbhHonorsCheck, const BridgeSeat* const* pbsHonorsCheck)
{
    // Counts a deal without a contract as well, unlike the four-deal class below, whose base
    // ignores such a deal.
    ++m_shUndoableDeals;
    BridgeRubber::RecordDeal(bsDeclarer, bcContract, shTricks, pbhHonorsCheck, pbsHonorsCheck);
}

void BridgeSimplifiedRubber::TakeBackLastDeal()
{
    // A deal rebuilt from a saved record was never recorded here: there is nothing to take back.
    if (m_shUndoableDeals <= 0) {
        BRIDGE_ASSERT(0);
        return;
    }
    --m_shUndoableDeals;
    BridgeRubber::TakeBackLastDeal();
}

void BridgeSimplifiedFourDealRubber::RecordDeal(const BridgeSide& bsDeclarer, const BridgeContract& bcContract,
                                                i16 shTricks, const BridgeHand* const* pbhHonorsCheck,
                                                const BridgeSeat* const* pbsHonorsCheck)
{
    // A passed-out deal leaves no record, so counting it would allow one take-back too many and
    // reach into the rebuilt deals.
    if (bcContract.GetType() != BridgeContract::NoContract)
        ++m_shUndoableDeals;
    BridgeFourDealRubber::RecordDeal(bsDeclarer, bcContract, shTricks, pbhHonorsCheck, pbsHonorsCheck);
}

void BridgeSimplifiedFourDealRubber::TakeBackLastDeal()
{
    // Deals rebuilt by RestoreSave are not in this count; their over-line points may be merged, so
    // they cannot be taken back one by one.
    if (m_shUndoableDeals <= 0) {
        BRIDGE_ASSERT(0);
        return;
    }
    --m_shUndoableDeals;
    BridgeFourDealRubber::TakeBackLastDeal();
}

namespace {

// The order must match the pairs of the saved record: index 0 North-South, index 1 East-West.
const BridgeSide* const kSides[2] = {&BridgeSide::NorthSouth, &BridgeSide::EastWest};

// The last deal's fields with the kind each holds.
template <class Visit>
void ForEachLastHandField(const BridgeRubberSave& r, Visit visit)
{
    // RUBBER is absent because the record has no field for a game bonus.
    visit(r.m_nLastHandOvertrick, BridgeRubber::OVERTRICK);
    visit(r.m_nLastHandUndertrick, BridgeRubber::UNDERTRICK);
    visit(r.m_nLastHandHonors, BridgeRubber::HONORS);
    visit(r.m_nLastHandDouble, BridgeRubber::DOUBLE);
    visit(r.m_nLastHandSlam, BridgeRubber::SLAM);
}

// Over-line points are split into the last deal's and all earlier ones. With 800 in total and 350
// from the last deal, 300 of it a game bonus, the earlier part is 800 - (350 - 300) = 750.
BridgeRubberSave SaveOf(const BridgeRubber& br, bool bFourDeal)
{
    BridgeRubberSave bcrs;
    const i16 shDeals = br.GetDealsRecorded();
    bcrs.m_nNextDealer = static_cast<i32>(br.GetCurrentDealer().GetSeatCode());
    // Packs the deals played above the seat code: code 1 after two deals gives 1 + 4 + 8 = 13, and
    // back again 13 % 4 = 1 and 13 / 4 - 1 = 2. Four deals would give 20 or more, which Validate
    // replaces, so save before the fourth is recorded.
    if (bFourDeal)
        bcrs.m_nNextDealer += 4 + 4 * shDeals;
    for (int s = 0; s < 2; ++s) {
        const BridgeSide& bs = *kSides[s];
        bcrs.m_nGame1[s] = br.GetGameScore(1, bs);
        bcrs.m_nGame2[s] = br.GetGameScore(2, bs);
        bcrs.m_nGame3[s] = br.GetGameScore(3, bs);
        // Without a recorded deal the over-line fields keep the zeros from the constructor.
        if (shDeals == 0)
            continue;
        bcrs.m_nLastHandOvertrick[s] = br.GetDealOvertrickScore(shDeals, bs);
        bcrs.m_nLastHandUndertrick[s] = br.GetDealUndertrickScore(shDeals, bs);
        bcrs.m_nLastHandHonors[s] = br.GetDealHonorsScore(shDeals, bs);
        bcrs.m_nLastHandDouble[s] = br.GetDealDoubleScore(shDeals, bs);
        bcrs.m_nLastHandSlam[s] = br.GetDealSlamScore(shDeals, bs);
        // A game bonus of the last deal has no field of its own, so it rides with the earlier
        // deals' points rather than being lost.
        bcrs.m_nPreviousOverLine[s] =
            br.GetTotalOverLine(bs) - (br.GetDealOverLine(shDeals, bs) - br.GetDealRubberScore(shDeals, bs));
    }
    bcrs.Validate();
    return bcrs;
}

}  // namespace

// Nothing is repaired: each field the rebuilt rubber does not give back is reported.
#define BRIDGE_COMPARE_SAVE()                                                                 \
    do {                                                                                      \
        const BridgeRubberSave bcrsGot = GetSave();                                           \
        auto GetSave = [&bcrsGot] { return bcrsGot; };                                        \
        BRIDGE_ASSERT(GetSave().m_nNextDealer == bcrsResetSave.m_nNextDealer);                 \
        BRIDGE_ASSERT(GetSave().m_nGame1[0] == bcrsResetSave.m_nGame1[0]);                     \
        BRIDGE_ASSERT(GetSave().m_nGame1[1] == bcrsResetSave.m_nGame1[1]);                     \
        BRIDGE_ASSERT(GetSave().m_nGame2[0] == bcrsResetSave.m_nGame2[0]);                     \
        BRIDGE_ASSERT(GetSave().m_nGame2[1] == bcrsResetSave.m_nGame2[1]);                     \
        BRIDGE_ASSERT(GetSave().m_nGame3[0] == bcrsResetSave.m_nGame3[0]);                     \
        BRIDGE_ASSERT(GetSave().m_nGame3[1] == bcrsResetSave.m_nGame3[1]);                     \
        BRIDGE_ASSERT(GetSave().m_nPreviousOverLine[0] == bcrsResetSave.m_nPreviousOverLine[0]); \
        BRIDGE_ASSERT(GetSave().m_nPreviousOverLine[1] == bcrsResetSave.m_nPreviousOverLine[1]); \
        BRIDGE_ASSERT(GetSave().m_nLastHandOvertrick[0] == bcrsResetSave.m_nLastHandOvertrick[0]); \
        BRIDGE_ASSERT(GetSave().m_nLastHandOvertrick[1] == bcrsResetSave.m_nLastHandOvertrick[1]); \
        BRIDGE_ASSERT(GetSave().m_nLastHandUndertrick[0] == bcrsResetSave.m_nLastHandUndertrick[0]); \
        BRIDGE_ASSERT(GetSave().m_nLastHandUndertrick[1] == bcrsResetSave.m_nLastHandUndertrick[1]); \
        BRIDGE_ASSERT(GetSave().m_nLastHandHonors[0] == bcrsResetSave.m_nLastHandHonors[0]);   \
        BRIDGE_ASSERT(GetSave().m_nLastHandHonors[1] == bcrsResetSave.m_nLastHandHonors[1]);   \
        BRIDGE_ASSERT(GetSave().m_nLastHandDouble[0] == bcrsResetSave.m_nLastHandDouble[0]);   \
        BRIDGE_ASSERT(GetSave().m_nLastHandDouble[1] == bcrsResetSave.m_nLastHandDouble[1]);   \
        BRIDGE_ASSERT(GetSave().m_nLastHandSlam[0] == bcrsResetSave.m_nLastHandSlam[0]);       \
        BRIDGE_ASSERT(GetSave().m_nLastHandSlam[1] == bcrsResetSave.m_nLastHandSlam[1]);       \
    } while (0)

BridgeRubberSave BridgeSimplifiedRubber::GetSave() const { return SaveOf(*this, false); }

void BridgeSimplifiedRubber::RestoreSave(BridgeRubberSave bcrsResetSave)
{
    bcrsResetSave.Validate();
    Reset();
    if (bcrsResetSave.m_nNextDealer / 4 != 0)
        BRIDGE_ASSERT(0);
    Start(BridgeSeat::FromSeatCode(static_cast<u32>(bcrsResetSave.m_nNextDealer % 4)));
    // Four deals are one full round of the table, so the next dealer can also serve as the first
    // dealer.
    m_shCurrentDealNumber = static_cast<i16>(m_shCurrentDealNumber + 4);
    BRIDGE_ASSERT(m_shCurrentDealNumber == 5);
    const BridgeRubberSave& r = bcrsResetSave;
    // Validate has ruled out both sides reaching 100 in the same game, so the order of these tests
    // does not matter. A game 1 of 0-120 makes East-West vulnerable and sets the mark to -2.
    if (r.m_nGame1[0] >= 100) {
        SetVulnerable(true, BridgeSide::NorthSouth);
        m_shGame1Mark = 2;
    } else if (r.m_nGame1[1] >= 100) {
        SetVulnerable(true, BridgeSide::EastWest);
        m_shGame1Mark = -2;
    }
    if (r.m_nGame2[0] >= 100) {
        SetVulnerable(true, BridgeSide::NorthSouth);
        m_shGame2Mark = 3;
    } else if (r.m_nGame2[1] >= 100) {
        SetVulnerable(true, BridgeSide::EastWest);
        m_shGame2Mark = -3;
    }
    for (int s = 0; s < 2; ++s)
        AddSavedPoints(r.m_nGame1[s], *kSides[s], TRICKSCORE, 1);
    for (int s = 0; s < 2; ++s)
        AddSavedPoints(r.m_nGame2[s], *kSides[s], TRICKSCORE, 2);
    for (int s = 0; s < 2; ++s)
        AddSavedPoints(r.m_nGame3[s], *kSides[s], TRICKSCORE, 3);
    // The kinds of the earlier points were not saved. Filing them as overtricks under deal 3 keeps
    // the over-line total right and leaves deal 4 to the last hand.
    for (int s = 0; s < 2; ++s)
        AddSavedPoints(r.m_nPreviousOverLine[s], *kSides[s], OVERTRICK, 3);
    ForEachLastHandField(r, [&](const i32* pn, u32 uType) {
        for (int s = 0; s < 2; ++s)
            AddSavedPoints(pn[s], *kSides[s], uType, 4);
    });
    // The macro uses bcrsResetSave and GetSave by name, so the parameter cannot be renamed without
    // it.
    BRIDGE_COMPARE_SAVE();
}

BridgeRubberSave BridgeSimplifiedFourDealRubber::GetSave() const { return SaveOf(*this, true); }

void BridgeSimplifiedFourDealRubber::RestoreSave(BridgeRubberSave bcrsResetSave)
{
    bcrsResetSave.Validate();
    Reset();
    const BridgeRubberSave& r = bcrsResetSave;
    const BridgeSeat& bsNext = BridgeSeat::FromSeatCode(static_cast<u32>(r.m_nNextDealer % 4));
    // The number of deals played, 0 to 3. A plain rubber's record gives -1, which is reported and
    // treated as no deals.
    i32 p = r.m_nNextDealer / 4 - 1;
    if (p < 0 || p > 3) {
        BRIDGE_ASSERT(0);
        p = 0;
    }
    const BridgeSeat* pbsFirst = &bsNext;
    // The record names the next dealer, so the first one is found by going back a seat for each
    // deal played.
    for (i32 k = 0; k < p; ++k)
        pbsFirst = &pbsFirst->GetPreviousSeat();
    Start(*pbsFirst);
    const i32* const games[3] = {r.m_nGame1, r.m_nGame2, r.m_nGame3};
    for (i32 k = 1; k <= p; ++k) {
        for (int s = 0; s < 2; ++s)
            AddSavedPoints(games[k - 1][s], *kSides[s], TRICKSCORE, k);
        ++m_shCurrentDealNumber;
        // Has to run deal by deal, since the score toward game depends on the mark set so far.
        // Deals of 60 and 40 for one side reach 100 after deal 2, and the mark becomes 3.
        if (GetScoreTowardGame(BridgeSide::NorthSouth) >= 100 || GetScoreTowardGame(BridgeSide::EastWest) >= 100)
            m_shGame2Mark = m_shCurrentDealNumber;
    }
    for (int s = 0; s < 2; ++s) {
        // Earlier points go under the deal before the last, so the last hand's own sums stay
        // exact. After a single deal there is no earlier one, and the points, such as that deal's
        // game bonus, go under deal 0, where just the totals see them.
        if (p > 1)
            AddSavedPoints(r.m_nPreviousOverLine[s], *kSides[s], OVERTRICK, p - 1);
        else if (p == 1)
            AddSavedPoints(r.m_nPreviousOverLine[s], *kSides[s], RUBBER, 0);
    }
    if (p > 0) {
        ForEachLastHandField(r, [&](const i32* pn, u32 uType) {
            for (int s = 0; s < 2; ++s)
                AddSavedPoints(pn[s], *kSides[s], uType, p);
        });
    }
    BRIDGE_COMPARE_SAVE();
}

i32 GetBoardScore(const BridgeContract& bcContract, i16 shTricks, bool bVulnerable)
{
    const BridgeSide& ns = BridgeSide::NorthSouth;
    BridgeRubber br;
    br.Start(BridgeSeat::North);
    // Three notrump made exactly is worth 40 + 30 + 30 = 100, a game, which makes North-South
    // vulnerable before the real contract is recorded as deal 2.
    if (bVulnerable)
        br.RecordDeal(ns, BridgeContract(BridgeContract::Undoubled, BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination)), 9);
    br.RecordDeal(ns, bcContract, shTricks);
    const i16 k = bVulnerable ? 2 : 1;
    // The rubber's game bonus is taken out because boards have fixed bonuses, added below. Points
    // of the defenders count against the declarer, so a failed contract comes out negative.
    i32 nScore = br.GetDealScore(k, ns) - br.GetDealRubberScore(k, ns) - br.GetDealScore(k, BridgeSide::EastWest);
    const i32 nTricks = br.GetDealTrickScore(k, ns);
    // Four hearts made exactly is 120, plus 300 or 500, so 420 or 620. The doubled trick points
    // count, so two hearts doubled, also 120, is a game.
    if (nTricks >= 100)
        nScore += bVulnerable ? 500 : 300;
    else if (nTricks > 0)
        nScore += 50;
    return nScore;
}

i32 GetIMPs(i32 nScoreCheck, i32 nScoreNorm)
{
    BRIDGE_ASSERT((nScoreCheck % 10) == 0);
    BRIDGE_ASSERT((nScoreNorm % 10) == 0);
    // The lowest difference of each band from 1 IMP to 24.
    static const i32 kBands[24] = {20,   50,   90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                                   750,  900,  1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    // Widened first, so that subtracting two scores of opposite sign cannot overflow 32 bits.
    const i64 nDifference = static_cast<i64>(nScoreCheck) - nScoreNorm;
    const i64 nAbs = nDifference < 0 ? -nDifference : nDifference;
    i32 nImps = 0;
    // Counts the bands reached: 420 against -50 differs by 470, which passes the ten limits up to
    // 430 and gives 10. The index is tested first, so a difference of 4000 or more stops at 24
    // without reading past the table.
    while (nImps < 24 && nAbs >= kBands[nImps])
        ++nImps;
    return nScoreCheck >= nScoreNorm ? nImps : -nImps;
}

const BridgeSeat& GetBoardDealer(i16 shBoardNumber)
{
    if (!BRIDGE_ASSERT(shBoardNumber >= 1))
        return BridgeSeat::North;
    // The dealer repeats every four boards: board 1 gives code 0 and board 6 gives code 1.
    return BridgeSeat::FromSeatCode(static_cast<u32>((shBoardNumber - 1) % 4));
}

bool IsBoardVulnerable(i16 shBoardNumber, const BridgeSide& bs)
{
    if (!BRIDGE_ASSERT(shBoardNumber >= 1))
        return false;
    // Boards 1 .. 16 by bit: North-South, then East-West (board 16 is bit 0).
    static const u16 kNorthSouth = (1u << 2) | (1u << 4) | (1u << 5) | (1u << 7) | (1u << 10) | (1u << 12) |
                                   (1u << 13) | (1u << 15);
    static const u16 kEastWest = (1u << 3) | (1u << 4) | (1u << 6) | (1u << 7) | (1u << 9) | (1u << 10) |
                                 (1u << 13) | (1u << 0);
    const u16 uCycle = bs == BridgeSide::NorthSouth ? kNorthSouth : kEastWest;
    // The pattern repeats every 16 boards, and the remainder is the bit number: board 18 reads bit
    // 2, so North-South are vulnerable and East-West are not.
    return (uCycle >> (shBoardNumber % 16)) & 1u;
}
