// The saved rubber record: its bytes, what a rebuilt rubber gives back, and the records a
// restore refuses.
#include "games/bridge/BridgeTestSupport.h"

#include "BridgeRubberTestSupport.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgeRubberVariants.h"

#include <array>
#include <random>

namespace {

// Index 0 of each pair belongs to North-South and index 1 to East-West. A default-built record
// takes its dealer from the clock, so both entries of the nine pairs and the dealer are set here,
// and comparisons with == then rest on known values.
BridgeRubberSave Zeroed(i32 nextDealer)
{
    BridgeRubberSave bcrs;
    for (i32* pair : {bcrs.m_nGame1, bcrs.m_nGame2, bcrs.m_nGame3, bcrs.m_nPreviousOverLine, bcrs.m_nLastHandOvertrick,
                      bcrs.m_nLastHandUndertrick, bcrs.m_nLastHandHonors, bcrs.m_nLastHandDouble, bcrs.m_nLastHandSlam})
        pair[0] = pair[1] = 0;
    bcrs.m_nNextDealer = nextDealer;
    return bcrs;
}

// The record is written even when its scores are unsound: the damaged cases below pass through
// here and still expect the write to succeed. A failed write is reported but does not stop the
// caller, which then gets whatever the buffer holds.
std::array<u8, BRIDGE_RUBBER_SAVE_SIZE> Bytes(const BridgeRubberSave& bcrs)
{
    std::array<u8, BRIDGE_RUBBER_SAVE_SIZE> bytes{};
    EXPECT_TRUE(WriteBridgeRubberSave(bcrs, bytes.data(), bytes.size()));
    return bytes;
}

// A fixed clock makes the dealer a default record picks predictable: 0x12345677 leaves 3 when
// divided by 4.
u32 FixedClock() { return 0x12345677u; }  // the default dealer: 3, West

TEST(BridgeRubberSave, BytesFieldByFieldAndTheExampleRestores)
{
    BridgeAssertLog log;
    BridgeRubberSave example = Zeroed(2);
    example.m_nGame1[0] = 120;
    example.m_nGame1[1] = 60;
    example.m_nGame2[1] = 30;
    example.m_nLastHandSlam[1] = 750;
    // The layout is the dealer first, then the nine pairs in the order Zeroed lists them, four
    // bytes a number with the low byte first. Game 1 starts at 4, game 2 at 12, and the ninth
    // pair's second entry is at 4 + 8 * 8 + 4 = 72. The slam of 750 is 0x02EE, so 0xEE comes
    // before 0x02 and shows the byte order.
    std::array<u8, BRIDGE_RUBBER_SAVE_SIZE> golden{};
    golden[0] = 2;
    golden[4] = 120;
    golden[8] = 60;
    golden[16] = 30;
    golden[72] = 0xEE;
    golden[73] = 0x02;
    EXPECT_EQ(Bytes(example), golden);
    BridgeRubberSave read = Zeroed(0);
    EXPECT_TRUE(ReadBridgeRubberSave(golden.data(), golden.size(), read));
    EXPECT_EQ(read, example);

    // The slam only serves the byte check; the restore runs without it.
    example.m_nLastHandSlam[1] = 0;
    BridgeSimplifiedRubber br;
    br.RestoreSave(example);
    EXPECT_TRUE(log.Take().empty());
    // A restored simplified rubber stands at deal 5 whatever its scores: the empty record further
    // down gives the same number.
    EXPECT_EQ(br.GetCurrentDealNumber(), 5);
    EXPECT_EQ(br.GetCurrentDealer(), BridgeSeat::South);
    EXPECT_TRUE(br.IsSideVulnerable(NS));
    EXPECT_FALSE(br.IsSideVulnerable(EW));
    // A game's mark is one past the deal that made it, so 2 puts the restored first game on deal
    // 1.
    EXPECT_EQ(br.GetGame1Mark(), 2);
    EXPECT_EQ(br.GetGameScore(1, NS), 120);
    EXPECT_EQ(br.GetGameScore(2, EW), 30);
    // Only game 2's 30 counts. The 60 East-West had in game 1 was cut off when North-South won
    // that game with 120.
    EXPECT_EQ(br.GetScoreTowardGame(EW), 30);
    EXPECT_EQ(br.GetSave(), example);
    // Deals that came from a record were not recorded by this object, so none of them can be taken
    // back.
    EXPECT_EQ(br.GetUndoableDeals(), 0);

    // The clock is set outside the rubber objects and must be put back with nullptr before the
    // test ends. The checks in between are EXPECT ones, which carry on after a failure, so the
    // reset is reached.
    SetBridgeClock(FixedClock);
    EXPECT_EQ(BridgeRubberSave().m_nNextDealer, 3);
    BridgeSimplifiedRubber fresh;
    fresh.Start(BridgeSeat::East);
    // A rubber just started by East saves as an empty record with seat code 1. Rebuilding from
    // that record keeps the dealer and the empty score sheet but not deal number 1.
    EXPECT_EQ(fresh.GetSave(), Zeroed(1));
    BridgeSimplifiedRubber rebuilt;
    rebuilt.RestoreSave(Zeroed(1));
    EXPECT_EQ(rebuilt.GetCurrentDealNumber(), 5);
    EXPECT_EQ(rebuilt.GetCurrentDealer(), BridgeSeat::East);
    EXPECT_EQ(rebuilt.GetScoreCount(), 0);
    SetBridgeClock(nullptr);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRubberSave, FourDealRecordsCountTheirDeals)
{
    BridgeAssertLog log;
    // A four-deal record packs the next dealer's seat code plus four times the deal number. 9 is 1
    // + 4 * 2: East, seat 1, deals deal 2, so North dealt first. Plain rubbers use only 0 to 3,
    // and four-deal records run from 4 to 19.
    BridgeRubberSave nine = Zeroed(9);  // one deal played, East deals next
    nine.m_nGame1[0] = 60;
    BridgeSimplifiedFourDealRubber br;
    br.RestoreSave(nine);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(br.GetFirstDealer(), BridgeSeat::North);
    EXPECT_EQ(br.GetCurrentDealNumber(), 2);
    EXPECT_EQ(br.GetScoreTowardGame(NS), 60);

    // A save just after a four-deal game keeps its bonus in the totals.
    BridgeSimplifiedFourDealRubber played;
    // With West dealing first, deal 2 is North's, so East-West are not vulnerable when their 60
    // and 40 make game.
    played.Start(BridgeSeat::West);
    played.RecordDeal(EW, C("2S"), 8);
    played.RecordDeal(EW, C("2C"), 9);  // game on deal 2, not the dealer's side: 300
    const BridgeRubberSave save = played.GetSave();
    // Deal 3 comes next, and two seats on from West is East, seat code 1.
    EXPECT_EQ(save.m_nNextDealer, 1 + 4 * 3);
    // The record has no field for a game bonus, so the 300 is carried among the earlier scores
    // above the line, while the last-hand fields keep deal 2's own overtrick of 20.
    EXPECT_EQ(save.m_nPreviousOverLine[1], 300);
    EXPECT_EQ(save.m_nLastHandOvertrick[1], 20);
    BridgeSimplifiedFourDealRubber restored;
    restored.RestoreSave(save);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(restored.GetTotalScore(EW), played.GetTotalScore(EW));
    EXPECT_EQ(restored.GetTotalScore(EW), 60 + 40 + 20 + 300);
    // The game on deal 2 used up the part scores, and the restored rubber must not count them
    // again.
    EXPECT_EQ(restored.GetScoreTowardGame(EW), 0);
    EXPECT_EQ(restored.GetCurrentDealer(), played.GetCurrentDealer());

    // After one deal the bonus rides at deal 0.
    BridgeSimplifiedFourDealRubber oneDeal;
    oneDeal.Start(BridgeSeat::South);
    // Nobody is vulnerable on deal 1, so the game earns 300 beside its 100 for tricks.
    oneDeal.RecordDeal(NS, C("3N"), 9);
    BridgeSimplifiedFourDealRubber restoredOne;
    restoredOne.RestoreSave(oneDeal.GetSave());
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(restoredOne.GetTotalScore(NS), 400);
    EXPECT_EQ(restoredOne.GetSave(), oneDeal.GetSave());
}

// A random simplified rubber played to its end, its record taken and rebuilt at every deal.
template <class Rubber>
void SoakRoundTrips(u32 seed, int rubbers)
{
    std::mt19937 rng(seed);
    const char* denominations = "CDHSN";
    const char* doublings[3] = {"", "X", "XX"};
    int saves = 0;
    for (int r = 0; r < rubbers; ++r) {
        Rubber br;
        br.Start(BridgeSeat::FromSeatCode(rng() % 4));
        // The record is taken before each deal, so a finished rubber is never saved. The cap of 40
        // bounds a rubber in which neither side gets home.
        for (int deal = 0; deal < 40 && !br.IsRubberEnded(); ++deal) {
            const BridgeRubberSave save = br.GetSave();
            const std::array<u8, BRIDGE_RUBBER_SAVE_SIZE> bytes = Bytes(save);
            ASSERT_TRUE(IsBridgeRubberSaveSound(bytes.data(), bytes.size())) << "rubber " << r << " deal " << deal;
            Rubber rebuilt;
            rebuilt.RestoreSave(save);
            ASSERT_EQ(rebuilt.GetSave(), save) << "rubber " << r << " deal " << deal;
            for (const BridgeSide* side : {&NS, &EW}) {
                ASSERT_EQ(rebuilt.GetTotalScore(*side), br.GetTotalScore(*side));
                ASSERT_EQ(rebuilt.GetScoreTowardGame(*side), br.GetScoreTowardGame(*side));
                ASSERT_EQ(rebuilt.IsVulnerable(*side), br.IsVulnerable(*side));
            }
            ++saves;
            const BridgeSide& side = rng() % 2 ? NS : EW;
            // About one deal in eight is passed out, which moves the deal on in a plain rubber but
            // not in a four-deal one.
            if (rng() % 8 == 0) {
                br.RecordDeal(side, kPassed, 0);
                continue;
            }
            const std::string contract = std::string(1, static_cast<char>('1' + rng() % 7)) +
                                         denominations[rng() % 5] + doublings[rng() % 3];
            const i16 level = static_cast<i16>(contract[0] - '0');
            // Tricks run from three below the contract to two above it, capped at 13. At level 1,
            // where 7 are needed, that is 4 to 9; at level 7 it is 10 to 13.
            const i16 tricks = static_cast<i16>(std::min<u32>(13, static_cast<u32>(level + 3) + rng() % 6));
            br.RecordDeal(side, C(contract), tricks);
        }
    }
    // Each rubber gives one record before its first deal, so only a count above the number of
    // rubbers proves that records were also taken in mid-rubber.
    EXPECT_GT(saves, rubbers);
}

TEST(BridgeRubberSave, EveryRecordARubberGivesIsRebuilt)
{
    BridgeAssertLog log;
    SoakRoundTrips<BridgeSimplifiedRubber>(1, 10000);
    SoakRoundTrips<BridgeSimplifiedFourDealRubber>(2, 10000);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeRubberSave, DamagedRecordsAreRefused)
{
    // Each case spoils a zeroed record with East as dealer, in one respect: a score that is no
    // multiple of ten, a dealer outside 0 to 19, or scores that no run of deals can leave
    // together. In the last case 13 is 1 + 4 * 3, so deal 3 is next.
    struct Case {
        const char* name;
        void (*damage)(BridgeRubberSave&);
    } cases[] = {
        {"a score of 45", [](BridgeRubberSave& s) { s.m_nLastHandHonors[0] = 45; }},
        {"a negative score", [](BridgeRubberSave& s) { s.m_nGame3[1] = -10; }},
        {"dealer 20", [](BridgeRubberSave& s) { s.m_nNextDealer = 20; }},
        {"dealer -1", [](BridgeRubberSave& s) { s.m_nNextDealer = -1; }},
        {"both sides 100 in game 1", [](BridgeRubberSave& s) { s.m_nGame1[0] = s.m_nGame1[1] = 100; }},
        {"both over- and undertricks", [](BridgeRubberSave& s) { s.m_nLastHandOvertrick[1] = s.m_nLastHandUndertrick[1] = 30; }},
        {"game 2 scores before a game", [](BridgeRubberSave& s) { s.m_nGame2[0] = 40; }},
        {"game 3 scores after one game", [](BridgeRubberSave& s) { s.m_nGame1[0] = 100, s.m_nGame3[0] = 40; }},
        {"one side won both games", [](BridgeRubberSave& s) { s.m_nGame1[1] = 100, s.m_nGame2[1] = 120; }},
        {"four-deal: both sides scored on one deal",
         [](BridgeRubberSave& s) { s.m_nNextDealer = 13, s.m_nGame2[0] = 60, s.m_nGame2[1] = 40; }},
    };
    BridgeAssertLog log;
    SetBridgeClock(FixedClock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeRubberSave save = Zeroed(1);
        c.damage(save);
        const auto bytes = Bytes(save);
        EXPECT_FALSE(IsBridgeRubberSaveSound(bytes.data(), bytes.size()));
        // Worked out before Validate, which overwrites the dealer. Validate replaces a refused
        // record as a whole, with the dealer from the clock: 3 for a plain rubber, or 3 + 4 * 1 =
        // 7 for a four-deal one at deal 1. Dealer 20 lies past both ranges and falls back to the
        // plain form.
        const bool fourDeal = save.m_nNextDealer > 3 && save.m_nNextDealer <= 19;
        save.Validate();
        EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
        EXPECT_EQ(save, Zeroed(fourDeal ? 7 : 3));
    }
    SetBridgeClock(nullptr);
    const BridgeRubberSave sound = Zeroed(1);
    const auto bytes = Bytes(sound);
    EXPECT_TRUE(IsBridgeRubberSaveSound(bytes.data(), bytes.size()));
    // The first byte makes this a sound record for East with one byte too many, so only the length
    // can cause the refusal.
    u8 longer[BRIDGE_RUBBER_SAVE_SIZE + 1] = {1};
    EXPECT_FALSE(IsBridgeRubberSaveSound(bytes.data(), BRIDGE_RUBBER_SAVE_SIZE - 1));
    EXPECT_FALSE(IsBridgeRubberSaveSound(longer, sizeof longer));
    EXPECT_FALSE(IsBridgeRubberSaveSound(nullptr, BRIDGE_RUBBER_SAVE_SIZE));
    BridgeRubberSave huge = Zeroed(1);
    huge.m_nPreviousOverLine[0] = BRIDGE_RUBBER_SAVE_MAX_SCORE;
    EXPECT_TRUE(IsBridgeRubberSaveSound(Bytes(huge).data(), BRIDGE_RUBBER_SAVE_SIZE));
    // Adding 10 keeps the score a multiple of ten, so only the upper limit refuses it. The limit
    // itself is still accepted.
    huge.m_nPreviousOverLine[0] += 10;
    EXPECT_FALSE(IsBridgeRubberSaveSound(Bytes(huge).data(), BRIDGE_RUBBER_SAVE_SIZE));
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
