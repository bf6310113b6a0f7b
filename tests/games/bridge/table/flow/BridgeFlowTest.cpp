// The Bridge flow without a screen: whole matches for each scoring and who-plays option with the
// human's calls and cards random legal ones, the steps taken only as the table allows, the
// player's statistics against a recount of the engine's record, the scoring check, and claims.
#include "card/HeadlessTable.h"
#include "games/bridge/bidding/BridgeAIPlayer.h"
#include "games/bridge/table/BridgeHeadless.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Every step the flow may go to from each step (the dispatcher's targets apart).
const std::map<i32, std::set<i32>> kNext = {
    {0, {1}},      {2, {1}},      {3, {1}},      {4, {1}},  {5, {1}},      {6, {1}},      {7, {1}},
    {8, {1}},      {9, {1}},      {10, {46}},    {11, {1}}, {12, {1}},     {13, {14, 16}}, {14, {15}},
    {15, {17, 19}}, {16, {15}},   {17, {18}},    {18, {19}}, {19, {1}},    {20, {1}},     {21, {1}},
    {22, {23}},    {23, {1}},     {24, {1}},     {25, {1}}, {26, {1}},     {27, {28, 29}}, {28, {30}},
    {29, {30}},    {30, {1}},     {31, {1}},     {32, {1}}, {33, {1}},     {34, {35, 36, 1}}, {35, {37}},
    {36, {37}},    {37, {1}},     {38, {1}},     {39, {47}}, {40, {41}},   {41, {42}},    {42, {43}},
    {43, {44}},    {44, {1}},     {46, {1}},     {47, {48}}, {48, {1}},
};
const std::set<i32> kFromDispatch = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 24, 25, 26, 27, 31, 32, 33, 34, 38, 39, 40};

struct Table {
    explicit Table(i32 seed, i32 scoring, i16 whoPlays, bool claim = false)
        : context(BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE), seed), random(static_cast<u32>(seed))
    {
        context.seats[0] = HeadlessSeat::Human;
        BridgeGameSettings s;
        s.m_nScoring = scoring;
        s.m_shWhoPlays = whoPlays;
        s.m_bAutoClaim = claim ? 1 : 0;
        s.Write(context.Settings());
        host = std::make_unique<BridgeHeadless>();
        host->flow.m_pTrace = &trace;
        // The flow is what these deals test: the computer's card decisions imagine few deals.
        BridgePlayerAI::CapTrials(6, 2);
        host->flow.Start();
    }
    ~Table() { BridgePlayerAI::CapTrials(0, 0); }

    // A random legal call, mostly Pass so that auctions end.
    BridgeCall RandomCall()
    {
        const BridgeAuction& ba = host->game.bse.GetCurrentAuction();
        if (random() % 10 < 7)
            return BridgeCall::Pass;
        std::vector<BridgeCall> legal;
        for (i32 n = 0; n <= BRIDGE_LAST_CALL_INDEX; ++n) {
            BridgeCall bc;
            BridgeCallFromIndex(n, bc);
            if (ba.IsCallLegal(bc))
                legal.push_back(bc);
        }
        return legal[random() % legal.size()];
    }

    BridgeCard RandomCard()
    {
        const BridgePlay& bp = host->game.bse.GetCurrentPlay();
        BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
        std::vector<BridgeCard> legal;
        for (i16 i = 1; i <= bh.CountUnplayedCards(); ++i)
            if (bp.IsCardPlayLegal(bh.GetUnplayedCard(i)))
                legal.push_back(bh.GetUnplayedCard(i));
        return legal[random() % legal.size()];
    }

    // Runs until the flow has finished that many deals; false when it stops for another reason.
    bool PlayDeals(i32 deals)
    {
        for (int guard = 0; guard < 1000000; ++guard) {
            host->RunFlow();
            if (sheets() >= deals)
                return true;
            const i32 state = host->flow.GetState();
            if (state == BRIDGE_STEP_WAIT_CALL) {
                EXPECT_GE(host->bidBox, 0);
                // As the bid box does: the game now has progress to lose.
                host->game.m_bGameChanged = 1;
                host->game.SubmitEvent(BridgeEventRecord::Call(RandomCall()));
            } else if (state == BRIDGE_STEP_WAIT_LEAD || state == BRIDGE_STEP_WAIT_CARD) {
                EXPECT_TRUE(host->game.IsHumanCardAwaited());
                host->game.SubmitEvent(BridgeEventRecord::Card(RandomCard()));
            } else {
                ADD_FAILURE() << "the flow stopped at step " << state;
                return false;
            }
        }
        return false;
    }
    i32 sheets() const { return host->sheetsShown; }

    HeadlessTableContext context;
    std::mt19937 random;
    std::vector<i32> trace;
    std::unique_ptr<BridgeHeadless> host;
};

void ExpectTransitions(const std::vector<i32>& trace)
{
    for (size_t i = 1; i < trace.size(); ++i) {
        const i32 from = trace[i - 1], to = trace[i];
        if (from == 1) {
            EXPECT_TRUE(kFromDispatch.count(to)) << "1 -> " << to;
            continue;
        }
        auto it = kNext.find(from);
        ASSERT_TRUE(it != kNext.end()) << from;
        EXPECT_TRUE(it->second.count(to)) << from << " -> " << to << " at " << i;
    }
}

// The statistics the player's block should hold, recounted from the engine's record of rubbers.
struct Recount {
    i32 won = 0, lost = 0, net = 0;
};
Recount RecountFrom(const BridgeGame& game)
{
    Recount r;
    const BridgeSide& ours = game.GetSeatAtPosition(BOTTOM).GetSide();
    const BridgeSide& theirs = game.GetSeatAtPosition(RIGHT).GetSide();
    for (u16 n = 1; n <= game.bse.GetRubbersRecorded(); ++n) {
        const BridgeRubber& br = game.bse.GetRecordedRubber(n);
        for (i16 d = 1; d <= br.GetDealsRecorded(); ++d)
            r.net += br.GetDealScore(d, ours) - br.GetDealScore(d, theirs);
        if (br.IsRubberFinished()) {
            if (br.GetTotalScore(ours) > br.GetTotalScore(theirs))
                ++r.won;
            else if (br.GetTotalScore(theirs) > br.GetTotalScore(ours))
                ++r.lost;
        }
    }
    return r;
}

TEST(BridgeFlow, MatchesForEveryScoringAndWhoPlays)
{
    std::set<i32> seen;
    for (i32 scoring : {0, 1})
        for (i16 whoPlays : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "scoring " << scoring << " who plays " << whoPlays);
            Table t(1000 + scoring * 10 + whoPlays, scoring, whoPlays);
            // The computer's card decisions cost most: fewer deals where it plays.
            ASSERT_TRUE(t.PlayDeals(whoPlays == 2 ? 200 : 60));
            ExpectTransitions(t.trace);
            seen.insert(t.trace.begin(), t.trace.end());
            const BridgeGameSettings s = BridgeGameSettings::Read(t.context.Settings());
            const Recount r = RecountFrom(t.host->game);
            if (whoPlays == 2) {
                EXPECT_EQ(s.m_nRubbersWon, 0);
                EXPECT_EQ(s.m_nRubbersLost, 0);
                EXPECT_EQ(s.m_nNetPoints, 0);
            } else {
                EXPECT_EQ(s.m_nRubbersWon, r.won);
                EXPECT_EQ(s.m_nRubbersLost, r.lost);
                EXPECT_EQ(s.m_nNetPoints, r.net);
                EXPECT_GT(r.won + r.lost, 0);
            }
            const u8 type = t.host->game.bse.GetCurrentRubberType();
            EXPECT_EQ(type, scoring ? BridgeStateEngine::SIMPLIFIEDFOURDEAL : BridgeStateEngine::SIMPLIFIEDRUBBER);
            EXPECT_EQ(t.host->game.GetComputerFallbacks(), 0);
        }
    for (i32 state = 0; state <= 48; ++state)
        EXPECT_EQ(seen.count(state), state == 45 ? 0u : 1u) << state;
}

TEST(BridgeFlow, OptionsOutOfRangeReadAsDefaults)
{
    HeadlessTableContext context(BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE), 7);
    BridgeGameSettings s;
    s.m_nScoring = 5;
    s.m_shWhoPlays = 9;
    s.Write(context.Settings());
    const BridgeOptions o = ReadBridgeOptions();
    EXPECT_EQ(o.nScoring, 0);
    EXPECT_EQ(o.shWhoPlays, 0);
    // A block with scoring 5 deals as rubber scoring and is not restarted at each dispatch: a
    // new rubber is chosen at the start and after each rubber that ends (the computer's play
    // varies, so a side may win two games within the deals).
    Table t(8, 5, 0);
    ASSERT_TRUE(t.PlayDeals(3));
    i32 starts = 0, ended = 0;
    for (i32 step : t.trace) {
        starts += step == 4;
        ended += step == 6;
    }
    EXPECT_EQ(starts, 1 + ended);
}

TEST(BridgeFlow, ScoringChangeRestartsOnlyWhileNobodyCalled)
{
    for (bool called : {false, true}) {
        SCOPED_TRACE(called);
        Table t(21, 0, 0);
        // The human's first call is awaited.
        while (t.host->flow.GetState() != BRIDGE_STEP_WAIT_CALL)
            ASSERT_TRUE(t.host->Step());
        ASSERT_EQ(t.host->game.bse.GetCurrentRubberType(), BridgeStateEngine::SIMPLIFIEDRUBBER);
        if (called)
            t.host->game.m_bGameChanged = 1;
        BridgeGameSettings s = BridgeGameSettings::Read(t.context.Settings());
        s.m_nScoring = 1;
        s.Write(t.context.Settings());
        // The settings' apply takes the box away and lets the dispatcher decide again.
        EXPECT_TRUE(t.host->CloseBidBox(false));
        t.host->flow.Continue(BRIDGE_FLOW_DISPATCH, 0);
        ASSERT_TRUE(t.PlayDeals(1));
        EXPECT_EQ(t.host->game.bse.GetCurrentRubberType(),
                  called ? BridgeStateEngine::SIMPLIFIEDRUBBER : BridgeStateEngine::SIMPLIFIEDFOURDEAL);
    }
}

TEST(BridgeFlow, ClaimsAreOfferedOnceAndCertainOnesWinTheRest)
{
    i32 offered = 0;
    for (i32 seed = 1; seed <= 6; ++seed) {
        Table t(300 + seed, 0, 0, true);
        ASSERT_TRUE(t.PlayDeals(20));
        offered += t.host->claimQuestions + t.host->claimNotices;
        EXPECT_LE(t.host->claimQuestions + t.host->claimNotices, 20);
        std::set<u16> deals;
        for (const BridgeHeadless::ClaimPoint& point : t.host->claimPoints) {
            EXPECT_GE(point.trick, 2);
            EXPECT_LE(point.trick, 12);
            EXPECT_EQ(point.played, 0);
            EXPECT_TRUE(deals.insert(point.deal).second) << "two claims in deal " << point.deal;
        }
    }
    EXPECT_GT(offered, 0);
    // With who-plays 2 nobody claims.
    Table all(77, 0, 2, true);
    ASSERT_TRUE(all.PlayDeals(20));
    EXPECT_EQ(all.host->claimQuestions + all.host->claimNotices, 0);
}

// Thirteen top cards for South, who deals: every remaining card of South's beats every other one.
std::string LaydownPreset(const char* key)
{
    static const std::map<std::string, std::string> preset = {
        {"BridgeSouthHand", "AS KS QS JS AH KH QH AD KD QD AC KC QC"},
        {"BridgeWestHand", "10S 9S 8S JH 10H 9H JD 10D 9D JC 10C 9C 8C"},
        {"BridgeNorthHand", "7S 6S 5S 8H 7H 6H 8D 7D 6D 7C 6C 5C 4C"},
        {"BridgeEastHand", "4S 3S 2S 5H 4H 3H 2H 5D 4D 3D 2D 3C 2C"},
        {"BridgeDealer", "0"},
    };
    auto it = preset.find(key);
    return it == preset.end() ? std::string() : it->second;
}

struct LaydownResult {
    i32 nsScore = 0;
    i32 tricks = 0;
    std::vector<BridgeHeadless::ClaimPoint> claims;
};

// One deal on the laydown: South opens 3NT and passes after; the cards are random legal ones.
LaydownResult PlayLaydown(bool answer)
{
    SetBridgePresetReader(LaydownPreset);
    Table t(55, 0, 0, true);
    t.host->claimAnswer = answer;
    LaydownResult result;
    for (int guard = 0; guard < 1000 && t.sheets() == 0; ++guard) {
        // Step by step, so that the table stops at the end-of-deal sheet.
        while (t.sheets() == 0 && t.host->Step()) {
        }
        if (t.sheets() > 0)
            break;
        const i32 state = t.host->flow.GetState();
        if (state == BRIDGE_STEP_WAIT_CALL) {
            t.host->game.m_bGameChanged = 1;
            const bool opening = t.host->game.bse.GetCurrentAuction().GetCallCount() == 0;
            t.host->game.SubmitEvent(BridgeEventRecord::Call(opening ? BridgeCall(BridgeBid(BridgeBid::ThreeOddTricks,
                                                                                           BridgeBid::NotrumpDenomination))
                                                                     : BridgeCall(BridgeCall::Pass)));
        } else if (state == BRIDGE_STEP_WAIT_LEAD || state == BRIDGE_STEP_WAIT_CARD) {
            t.host->game.SubmitEvent(BridgeEventRecord::Card(t.RandomCard()));
        } else {
            ADD_FAILURE() << "the flow stopped at step " << state;
            break;
        }
    }
    SetBridgePresetReader(nullptr);
    EXPECT_EQ(t.sheets(), 1);
    const BridgeStateEngine& bse = t.host->game.bse;
    const BridgeRubber& br = bse.GetCurrentRubber();
    EXPECT_TRUE(bse.GetCurrentAuction().GetDeclarer() == BridgeSeat::South);
    result.nsScore = br.GetDealScore(1, BridgeSide::NorthSouth);
    result.tricks = bse.GetCurrentPlay().CountTricksWon(BridgeSeat::South) + bse.GetCurrentPlay().CountTricksWon(BridgeSeat::North);
    result.claims = t.host->claimPoints;
    return result;
}

TEST(BridgeFlow, AClaimOnALaydownIsAskedOnceAndScoresAsThePlay)
{
    const LaydownResult yes = PlayLaydown(true);
    const LaydownResult no = PlayLaydown(false);
    for (const LaydownResult* r : {&yes, &no}) {
        // Offered at the start of trick 2, the first trick South leads, and never again.
        ASSERT_EQ(r->claims.size(), 1u);
        EXPECT_EQ(r->claims[0].trick, 2);
        EXPECT_EQ(r->claims[0].played, 0);
        EXPECT_EQ(r->tricks, 13);
    }
    // Played out by the claim or card by card, the deal scores the same.
    EXPECT_EQ(yes.nsScore, no.nsScore);
    EXPECT_GT(yes.nsScore, 0);
}

}  // namespace

namespace {

// Advances the engine to its next decision (or the deal's end).
void ToDecision(BridgeStateEngine& bse)
{
    for (int guard = 0; guard < 100 && !bse.IsCallOrCardChoose() && !(bse.GetCurrentState() == BridgeState::DealEnd);
         ++guard)
        bse.Advance();
}

BridgeCard RandomLegalCard(const BridgeStateEngine& bse, std::mt19937& random)
{
    const BridgePlay& bp = bse.GetCurrentPlay();
    BridgeHand bh = bp.GetHand(bp.GetCurrentPlaySeat());
    std::vector<BridgeCard> legal;
    for (i16 i = 1; i <= bh.CountUnplayedCards(); ++i)
        if (bp.IsCardPlayLegal(bh.GetUnplayedCard(i)))
            legal.push_back(bh.GetUnplayedCard(i));
    return legal[random() % legal.size()];
}

TEST(BridgeFlow, EveryCertainClaimWinsTheRest)
{
    HeadlessTableContext context(BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE), 99);
    BridgeHeadless host;
    std::mt19937 random(4242);
    i32 certain = 0;
    for (i32 position = 0; position < 20000; ++position) {
        BridgeStateEngine& bse = host.game.bse;
        bse.Initialize();
        bse.Advance();
        bse.MatchChooseSimplifiedRubber(&BridgeSeat::North);
        while (!bse.IsDealChoose())
            bse.Advance();
        bse.DealChoose(static_cast<u32>(position + 1));
        ToDecision(bse);
        // One random bid and three passes.
        BridgeCall bc;
        BridgeCallFromIndex(3 + static_cast<i32>(random() % 35), bc);
        bse.AuctionCallChoose(bc);
        for (int pass = 0; pass < 3; ++pass) {
            ToDecision(bse);
            bse.AuctionCallChoose(BridgeCall::Pass);
        }
        ToDecision(bse);
        const i16 trick = static_cast<i16>(2 + random() % 11);
        while (bse.GetCurrentState() != BridgeState::DealEnd && bse.GetCurrentPlay().GetCurrentRound() < trick) {
            bse.PlayCardChoose(RandomLegalCard(bse, random));
            ToDecision(bse);
        }
        ASSERT_EQ(bse.GetCurrentPlay().GetPlaysCurrentRound(), 0);
        if (!host.flow.IsClaimCertain())
            continue;
        ++certain;
        const BridgeSeat& leader = bse.GetCurrentPlay().GetCurrentPlaySeat();
        for (int run = 0; run < 100; ++run) {
            BridgeStateEngine copy(bse);
            while (!(copy.GetCurrentState() == BridgeState::DealEnd)) {
                copy.PlayCardChoose(RandomLegalCard(copy, random));
                ToDecision(copy);
            }
            for (i16 t = trick; t <= 13; ++t)
                ASSERT_TRUE(copy.GetCurrentPlay().GetTrickWinner(t) == leader) << position << " trick " << t;
        }
    }
    EXPECT_GT(certain, 0);
}

}  // namespace
