// The computer player at a draw table: the size of its limit bets, its betting decision from a
// pot, hands and a seeded generator, and its discards, with frequencies over many runs.
#include "PokerAISupport.h"
#include "games/poker/PokerGameSupport.h"
#include "games/poker/PokerPotScript.h"
#include "games/poker/ai/PokerAIDecision.h"

#include <deque>
#include <map>

namespace {
// A hand in play: the first `players` seats dealt in with strategy 1, pot index = seat, the
// antes paid and the first betting round open at seat 0.
struct AIDeal {
    explicit AIDeal(int players, unsigned seed = 11, i16 raises = 3)
        : table(8), random(std::make_unique<ScriptedRandom>(seed)), ai(*table.game)
    {
        PokerGame& game = *table.game;
        for (int s = 0; s < 8; ++s) {
            PokerPlayer& p = table.Seat(s);
            p.UseStrategy(1);
            p.ClearCards();
            p.SetPlayerStatus(s < players ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
            p.SetPotIndex(s < players ? s : -1);
            p.lDiscardCount = -1;
            p.bOpened = false;
            p.shTournamentAttitude = 0;
        }
        game.SetLimitType(1);
        game.thePot.Initialize(static_cast<i16>(players));
        game.thePot.StartAnteRound(50, 0);
        for (int s = 0; s < players; ++s)
            game.thePot.PayAnte();
        game.thePot.StartBettingRound(0, raises);
        // Run outside the test environment the table misses its texts; that is not the player's doing.
        pokerAssertions.clear();
    }
    PokerPlayer& Seat(int s) { return table.Seat(s); }
    PokerPot& Pot() { return table.game->thePot; }
    void Deal(int seat, const char* text)
    {
        const PokerHand hand = PokerHandFrom(text);
        Seat(seat).ClearCards();
        for (int i = hand.GetSize() - 1; i >= 0; --i) {
            cards.push_back(hand[i]);
            Seat(seat).DealCard(&cards.back(), true, false);
        }
    }
    void Act(const std::string& words) { RunPotScript(Pot(), words); }
    // The seat to act as the pot has it.
    void ToAct() { table.game->SetCurrentPlayer(Pot().GetCurrentPlayer()); }
    // A later decision of the same round, with the per-hand factors set: no new assessment.
    DrawAISeatState& Settled(int seat, int round, int playersInHand, i16 handIndex, double jitter)
    {
        DrawAISeatState& st = ai.SeatState(seat);
        st.shDecisionRound = static_cast<i16>(round);
        st.shPlanPlayersInHand = static_cast<i16>(playersInHand);
        st.shPlan = 1;
        st.shCurrentHandIndex = handIndex;
        st.bDrawingHand = false;
        st.dblChanceFactor = 1.0;
        for (double& j : st.dblOpponentJitter)
            j = jitter;
        return st;
    }

    PokerTable table;
    std::unique_ptr<ScriptedRandom> random;
    PokerComputerPlayer ai;
    std::deque<PokerCard> cards;
};

std::string Marks(const bool bDiscard[5])
{
    std::string out;
    for (int i = 0; i < 5; ++i)
        out += bDiscard[i] ? 'x' : '.';
    return out;
}
}  // namespace

TEST(PokerAISizing, LimitBetsComeInWholeMinimumsByTheirChances)
{
    PokerAssertions asserts;
    ScriptedRandom random(3);
    AITestRules rules;
    PokerPlayer p(rules);
    p.UseStrategy(1);
    p.SetLimitBetOrRaiseAggressiveness(1);
    std::map<i32, int> seen;
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        ++seen[p.ChooseLimitBetOrRaiseChips(50, 250)];
    ASSERT_EQ(seen.size(), 5u);
    const std::map<i32, double> expected = {{50, 16.0}, {100, 24.0}, {150, 26.67}, {200, 16.67}, {250, 16.67}};
    for (const auto& [amount, percent] : expected)
        EXPECT_NEAR(seen[amount] * 100.0 / n, percent, 1.0) << amount;

    // The walk of one draw through the row 2, 28, 40, 20, 10; the class's own draws follow it.
    struct Case {
        u32 r;
        std::vector<u32> then;
        i32 amount;
    };
    for (const Case& c : {Case{1, {}, 50}, Case{29, {1}, 100}, Case{30, {0, 1}, 150}, Case{89, {2}, 250},
                          Case{95, {}, 250}, Case{30, {1, 1}, 200}, Case{29, {0}, 50}}) {
        random.script.clear();
        random.Then({c.r});
        random.Then(std::initializer_list<u32>());
        for (u32 v : c.then)
            random.script.push_back(v);
        const long before = random.draws;
        EXPECT_EQ(p.ChooseLimitBetOrRaiseChips(50, 250), c.amount) << c.r;
        EXPECT_EQ(random.draws - before, static_cast<long>(1 + c.then.size())) << c.r;
    }
    // Aggressiveness 4: always the maximum, without a draw.
    p.SetLimitBetOrRaiseAggressiveness(4);
    const long before = random.draws;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p.ChooseLimitBetOrRaiseChips(50, 250), 250);
    EXPECT_EQ(random.draws, before);
    // After the draw a median amount is 100 to 400.
    p.SetLimitBetOrRaiseAggressiveness(1);
    std::map<i32, int> medians;
    for (u32 a = 0; a < 4; ++a)
        for (u32 b = 0; b < 4; ++b) {
            random.Then({50, a, b});
            ++medians[p.ChooseLimitBetOrRaiseChips(50, 500)];
        }
    EXPECT_EQ(medians.begin()->first, 100);
    EXPECT_EQ(medians.rbegin()->first, 400);
    for (const auto& [amount, count] : medians)
        EXPECT_EQ(amount % 50, 0);
    EXPECT_EQ(medians.size(), 7u);
    EXPECT_TRUE(asserts.Take().empty());
    // No minimum: reported, and the maximum without dividing.
    EXPECT_EQ(p.ChooseLimitBetOrRaiseChips(0, 250), 250);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"lMin > 0L"});
    p.SetDesiredLimitBetOrRaiseChips(0);
    EXPECT_EQ(p.GetDesiredLimitBetOrRaiseChips(), 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"lDesiredLimitBetOrRaiseChips > 0L"});
}

TEST(PokerAIDecision, AStraightFlushChecksNowAndThenUntilEveryoneHasCheckedThenBets)
{
    PokerAssertions asserts;
    AIDeal deal(3);
    deal.Deal(0, "9H 8H 7H 6H 5H");
    deal.ToAct();
    int checks = 0;
    for (int i = 0; i < 10000; ++i) {
        deal.ai.StartHand(0);
        const int a = deal.ai.DrawAIChooseAction(true, 3, 3, 1);
        ASSERT_TRUE(a == PokerComputerPlayer::CHECK || a == PokerComputerPlayer::BET);
        checks += a == PokerComputerPlayer::CHECK;
        EXPECT_EQ(deal.ai.SeatState(0).shPlan, 6);
    }
    EXPECT_NEAR(checks / 10000.0, 1.0 / 8, 0.015);
    // The simulator's trace line of the last decision.
    const DrawAIDecisionRecord& last = deal.ai.LastDecision();
    EXPECT_EQ(last.seat, 0);
    EXPECT_EQ(last.handIndex, 28);
    EXPECT_EQ(last.plan, 6);
    EXPECT_EQ(last.aggressiveness, 3);
    DrawAIDecisionRecord record;
    record.seat = 3;
    record.round = 2;
    record.handIndex = 29;
    record.drawing = true;
    record.winChance = 0.19104;
    record.plan = 9;
    record.action = 4;
    record.aggressiveness = 2;
    EXPECT_EQ(FormatDecisionRecord(record), "# ai 3 round 2 index 29 drawing 1 chance 0.1910 plan 9 action 4 aggr 2");

    // The last to act after two checks always bets, aggressively.
    AIDeal checked(3);
    checked.Deal(2, "9H 8H 7H 6H 5H");
    checked.Act("check>1 check>2");
    checked.ToAct();
    for (int i = 0; i < 1000; ++i) {
        checked.ai.StartHand(2);
        EXPECT_EQ(checked.ai.DrawAIChooseAction(true, 3, 3, 1), PokerComputerPlayer::BET);
        EXPECT_EQ(checked.Seat(2).shLimitBetOrRaiseAggressiveness, 3);
    }

    // Facing a bet: a raise while one is open, else a call.
    for (i16 raises : {3, 0}) {
        AIDeal facing(3, 5, raises);
        facing.Deal(2, "9H 8H 7H 6H 5H");
        facing.Act("bet50>1 call>2");
        facing.ToAct();
        for (int i = 0; i < 200; ++i) {
            facing.ai.StartHand(2);
            EXPECT_EQ(facing.ai.DrawAIChooseAction(true, 3, 3, 1),
                      facing.Pot().IsRaisePossible() ? PokerComputerPlayer::RAISE : PokerComputerPlayer::CALL);
        }
        EXPECT_EQ(facing.Pot().IsRaisePossible(), raises > 0);
    }
    EXPECT_TRUE(asserts.Take().empty());
}

// With the call margin at its floor of -19 the player folds only when the pot's odds times his
// chance come to 0.05 or less.
TEST(PokerAIDecision, TheCallMarginStopsAtMinusNineteen)
{
    PokerAssertions asserts;
    for (const auto& [strength, folds] : {std::pair{25, true}, std::pair{26, false}}) {
        AIDeal deal(2);
        deal.Deal(1, "2C 5D 8H JS KC");
        deal.Act("bet100>1");
        deal.ToAct();
        PokerPlayer& me = deal.Seat(1);
        me.shDrawCallNoise = 0;
        me.shDrawLooseness = 30000;
        me.shDrawHandStrength[3] = static_cast<i16>(strength);
        // Total 200, 100 to call: q = 2 x the hand's strength, with the opponent not believed.
        for (int i = 0; i < 2000; ++i) {
            deal.Settled(1, 1, 2, 3, 100.0);
            const int a = deal.ai.DrawAIChooseAction(true, 2, 2, 1);
            EXPECT_EQ(a == PokerComputerPlayer::FOLD, folds) << strength;
        }
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDecision, BetChanceByRoundPlayersAndWhatIsToCall)
{
    PokerAssertions asserts;
    AIDeal after(4);
    after.ToAct();
    EXPECT_EQ(after.ai.GetDrawBetChance(false, 2, 4), 75);
    after.Seat(0).UseStrategy(4);
    EXPECT_EQ(after.ai.GetDrawBetChance(true, 2, 4), 40);
    EXPECT_EQ(after.ai.GetDrawBetChance(true, 2, 3), 60);
    EXPECT_EQ(after.ai.GetDrawBetChance(true, 2, 5), 30);
    EXPECT_EQ(after.ai.GetDrawBetChance(true, 2, 8), 20);
    EXPECT_EQ(after.ai.GetLowballBetChance(false, 2), 80);
    EXPECT_EQ(after.ai.GetLowballBetChance(true, 2), 60);
    // Facing a bet after the draw the chance falls with the players and own raises.
    after.Act("bet50>1");
    after.ToAct();
    after.Seat(1).UseStrategy(1);
    EXPECT_EQ(after.ai.GetDrawBetChance(false, 3, 3), 50);
    EXPECT_EQ(after.ai.GetDrawBetChance(false, 3, 4), 37);
    EXPECT_EQ(after.ai.GetDrawBetChance(false, 3, 6), 18);
    EXPECT_EQ(after.ai.GetLowballBetChance(false, 3), 75);
    EXPECT_TRUE(asserts.Take().empty());
}

// Opening at once with a multiplied ante: no try at multiplier 1, one at 2 with eight dealt
// in, two at 3; the plain plan would only check here.
TEST(PokerAIDecision, OpeningAtOnceTriesByTheMultiplier)
{
    PokerAssertions asserts;
    struct Case {
        int multiplier, dealtIn;
        double bets;
    };
    for (const Case& c : {Case{1, 8, 0.0}, Case{2, 8, 0.5}, Case{3, 8, 0.75}, Case{2, 6, 0.75}}) {
        AIDeal deal(8);
        deal.Deal(0, "JS JH 2C 5D 8H");
        deal.ToAct();
        PokerPlayer& me = deal.Seat(0);
        me.shDrawRaiseThreshold[0] = me.shDrawRaiseThreshold[1] = me.shDrawRaiseThreshold[2] = 1000;
        me.shDrawBluffiness = 0;
        int bets = 0;
        for (int i = 0; i < 4000; ++i) {
            deal.ai.StartHand(0);
            const int a = deal.ai.DrawAIChooseAction(true, c.dealtIn, 8, c.multiplier);
            bets += a == PokerComputerPlayer::BET;
            if (a == PokerComputerPlayer::BET) {
                EXPECT_GE(me.shLimitBetOrRaiseAggressiveness, 1);
                EXPECT_LE(me.shLimitBetOrRaiseAggressiveness, 3);
            } else {
                EXPECT_EQ(a, PokerComputerPlayer::CHECK);
            }
        }
        EXPECT_NEAR(bets / 4000.0, c.bets, 0.03) << c.multiplier << " " << c.dealtIn;
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDecision, WinChanceFromTheOpponentsActions)
{
    PokerAssertions asserts;
    AIDeal deal(3);
    deal.Deal(0, "QS QH 2C 5D 8H");
    deal.ToAct();
    const double t = deal.Seat(0).GetDrawHandStrength(14) / 1000.0;

    // After the draw an opener holds at least jacks: below a pair of queens is beaten.
    deal.Seat(1).bOpened = true;
    deal.Seat(1).lDiscardCount = 3;
    deal.Seat(2).lDiscardCount = 3;
    deal.Settled(0, 2, 3, 14, 1.0);
    EXPECT_EQ(deal.ai.EstimateDrawWinChance(false, 3), 0.0);
    deal.Settled(0, 2, 3, 15, 1.0);
    EXPECT_GT(deal.ai.EstimateDrawWinChance(false, 3), 0.0);
    deal.Seat(1).bOpened = false;

    // An opponent whose uncontested wins pass the limit counts with the table strength alone,
    // whatever he bet; one believed makes the chance smaller.
    deal.Act("bet50>1 raise50>2 raise50>0");
    deal.ToAct();
    deal.Settled(0, 1, 3, 14, 10.0);
    EXPECT_DOUBLE_EQ(deal.ai.EstimateDrawWinChance(true, 3), t * t);
    deal.Settled(0, 1, 3, 14, 1.0);
    const double believed = deal.ai.EstimateDrawWinChance(true, 3);
    EXPECT_LT(believed, t * t);
    // Seat 1 raised once before the draw: 1 - (1 - t)(1 + 0.3); seat 2 likewise.
    const double f = 1 - (1 - t) * (1 + 0.30);
    EXPECT_NEAR(believed, (f < 0 ? 0 : f) * (f < 0 ? 0 : f), 1e-12);

    // A hand played as a draw takes its completion chance, times the per-hand factor.
    DrawAISeatState& st = deal.Settled(0, 1, 3, 29, 1.0);
    st.bDrawingHand = true;
    st.dblChanceFactor = 1.2;
    EXPECT_DOUBLE_EQ(deal.ai.EstimateDrawWinChance(true, 3), 0.191 * 1.2);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDecision, ABluffFlagLeadsToTheBluffPlan)
{
    PokerAssertions asserts;
    AIDeal deal(3);
    deal.Deal(0, "2C 5D 8H JS KC");
    deal.ToAct();
    for (int i = 0; i < 500; ++i) {
        DrawAISeatState& st = deal.Settled(0, 1, 3, 3, 1.0);
        st.bStandPatBluff = true;
        st.dblWinChance = 0.05;
        st.shBluffBoost = 0;
        ASSERT_TRUE(deal.ai.ChooseDrawRaisePlan(3));
        EXPECT_EQ(st.shPlan, 10);
        // Above the magnitude-3 limit the real plan comes first.
        st.dblWinChance = 2.0;
        ASSERT_TRUE(deal.ai.ChooseDrawRaisePlan(3));
        EXPECT_EQ(st.shPlan, 5);
        // The one-card bluff ranks below a magnitude-2 hand.
        st.bStandPatBluff = false;
        st.bOneCardBluff = true;
        st.dblWinChance = 0.05;
        ASSERT_TRUE(deal.ai.ChooseDrawRaisePlan(3));
        EXPECT_EQ(st.shPlan, 9);
        st.bOneCardBluff = false;
        st.shPlan = 1;
        EXPECT_FALSE(deal.ai.ChooseDrawRaisePlan(3));
        EXPECT_EQ(st.shPlan, 1);
    }
    // The flag of the last discard choice carries into the next hand's first decision.
    DrawAISeatState& st = deal.ai.SeatState(0);
    st.bStandPatBluff = true;
    int bluffPlans = 0;
    for (int i = 0; i < 500; ++i) {
        deal.ai.StartHand(0);
        deal.ai.DrawAIChooseAction(true, 3, 3, 1);
        const DrawAIDecisionRecord& r = deal.ai.LastDecision();
        bluffPlans += r.plan == 10 || r.plan == 4 || r.plan == 1;
        EXPECT_NE(r.plan, 2);
    }
    EXPECT_EQ(bluffPlans, 500);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDecision, LowballDecidesByItsOwnBlock)
{
    PokerAssertions asserts;
    AIDeal deal(3);
    deal.Deal(0, "5C 4D 3H 2S AC");
    deal.ToAct();
    int checks = 0;
    for (int i = 0; i < 4000; ++i) {
        deal.ai.StartHand(0);
        const int a = deal.ai.LowballAIChooseAction(true, 3, 3);
        ASSERT_TRUE(a == PokerComputerPlayer::CHECK || a == PokerComputerPlayer::BET);
        checks += a == PokerComputerPlayer::CHECK;
        EXPECT_EQ(deal.ai.SeatState(0).shCurrentHandIndex, 41);
    }
    EXPECT_NEAR(checks / 4000.0, 1.0 / 8, 0.02);
    // Its per-hand factor lies in 0.80..1.20.
    for (int i = 0; i < 1000; ++i) {
        deal.ai.RollLowballHandFactors();
        EXPECT_GE(deal.ai.SeatState(0).dblChanceFactor, 0.8 - 1e-9);
        EXPECT_LE(deal.ai.SeatState(0).dblChanceFactor, 1.2 + 1e-9);
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDiscards, BluffDrawsAndTheirFlags)
{
    PokerAssertions asserts;
    // Six in the hand: an ace high never beats the four-flush's chance to fill.
    AIDeal deal(6);
    deal.ToAct();
    DrawAISeatState& st = deal.ai.SeatState(0);
    bool marks[5];

    // All in, or playing a draw: never a bluff, and both flags end cleared.
    deal.Deal(0, "7S 7H 7D 2C 9H");
    deal.Seat(0).SetPlayerStatus(PokerPlayer::ALLIN);
    for (int i = 0; i < 300; ++i) {
        st.bStandPatBluff = st.bOneCardBluff = true;
        deal.ai.DrawAIChooseDiscards(marks, 3);
        bool plain[5];
        deal.Seat(0).MakePokerHand().GetDrawDiscards(21, plain, -1);
        EXPECT_EQ(Marks(marks), Marks(plain));
        EXPECT_FALSE(st.bStandPatBluff || st.bOneCardBluff);
    }
    deal.Seat(0).SetPlayerStatus(PokerPlayer::ACTIVE);
    deal.Deal(0, "AH QH 9H 4H 2C");
    for (int i = 0; i < 300; ++i) {
        st.bStandPatBluff = st.bOneCardBluff = true;
        deal.ai.DrawAIChooseDiscards(marks, 3);
        EXPECT_TRUE(st.bDrawingHand);
        EXPECT_EQ(Marks(marks), "....x");
        EXPECT_FALSE(st.bStandPatBluff || st.bOneCardBluff);
    }

    // Four of a kind stands pat about half the time, else throws the odd card.
    deal.Deal(0, "9S 9H 9D 9C 2H");
    int pats = 0;
    for (int i = 0; i < 10000; ++i) {
        deal.ai.DrawAIChooseDiscards(marks, 3);
        const std::string m = Marks(marks);
        ASSERT_TRUE(m == "....." || m == "....x") << m;
        pats += m == ".....";
        EXPECT_FALSE(st.bStandPatBluff);
    }
    EXPECT_NEAR(pats / 10000.0, 0.5, 0.02);

    // Two pair stands pat only as a flagged bluff.
    deal.Deal(0, "9S 9H 4D 4C KH");
    pats = 0;
    for (int i = 0; i < 20000; ++i) {
        deal.ai.DrawAIChooseDiscards(marks, 3);
        const std::string m = Marks(marks);
        if (m == ".....") {
            ++pats;
            EXPECT_TRUE(st.bStandPatBluff);
        } else {
            EXPECT_EQ(m, "....x");
            EXPECT_FALSE(st.bStandPatBluff);
        }
    }
    // 60/600 x 60/200 at strategy 1.
    EXPECT_NEAR(pats / 20000.0, 0.03, 0.005);

    // Straights and better keep all five.
    for (const char* made : {"9S 8H 7D 6C 5H", "AH QH 9H 4H 2H", "9S 9H 9D 4C 4H", "9H 8H 7H 6H 5H"}) {
        deal.Deal(0, made);
        for (int i = 0; i < 200; ++i) {
            deal.ai.DrawAIChooseDiscards(marks, 3);
            EXPECT_EQ(Marks(marks), ".....") << made;
        }
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDiscards, APairsDisguisedDrawsComeByTheBluffiness)
{
    PokerAssertions asserts;
    AIDeal deal(3);
    deal.ToAct();
    deal.Deal(0, "9S 9H 4D 7C KH");
    DrawAISeatState& st = deal.ai.SeatState(0);
    st.bDrawingHand = false;
    const PokerHand hand = deal.Seat(0).MakePokerHand();
    std::map<int, int> seen;
    int oneFlags = 0, patFlags = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const i16 b = deal.ai.ChooseDrawBluffIndex(hand);
        ++seen[b];
        oneFlags += st.bOneCardBluff;
        patFlags += st.bStandPatBluff;
        EXPECT_EQ(st.bOneCardBluff, b == 1);
        EXPECT_EQ(st.bStandPatBluff, b == 0);
    }
    EXPECT_NEAR(seen[2] / double(n), 3.0 / 80, 0.002);
    EXPECT_NEAR(oneFlags / double(n), 77.0 / 80 * 0.0075, 0.001);
    EXPECT_NEAR(patFlags / double(n), 77.0 / 80 * (1 - 0.0075) * 0.0075, 0.001);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDiscards, LowballSwitchesAWeakPatHandToItsBestDraw)
{
    PokerAssertions asserts;
    AIDeal deal(2);
    deal.ToAct();
    bool marks[5];
    // King high: its best draw keeps 5-3-2 (two cards, the strongest of the three draws).
    deal.Deal(0, "KC QD 5H 3S 2C");
    deal.ai.LowballAIChooseDiscards(marks, 2);
    EXPECT_TRUE(deal.ai.SeatState(0).bDrawingHand);
    EXPECT_EQ(deal.ai.SeatState(0).shCurrentHandIndex, 52);
    EXPECT_EQ(Marks(marks), "xx...");

    // Below 0.2 the pat hand draws even where the draw is valued at nothing.
    PokerPlayer& me = deal.Seat(0);
    for (int i = 42; i < 69; ++i)
        me.shLowballHandStrength[i] = 0;
    me.shLowballHandStrength[12] = 150;
    for (int i = 0; i < 300; ++i) {
        deal.ai.StartHand(0);
        deal.ai.LowballAIChooseDiscards(marks, 2);
        EXPECT_TRUE(deal.ai.SeatState(0).bDrawingHand);
        EXPECT_EQ(deal.ai.SeatState(0).shCurrentHandIndex, 49);
    }
    // A strong pat hand keeps its index; lowball never sets the bluff flags.
    deal.Deal(0, "7C 5D 4H 3S 2C");
    DrawAISeatState& st = deal.ai.SeatState(0);
    st.bStandPatBluff = true;
    for (int i = 0; i < 300; ++i) {
        deal.ai.LowballAIChooseDiscards(marks, 2);
        EXPECT_FALSE(st.bDrawingHand);
        EXPECT_EQ(st.shCurrentHandIndex, 37);
        EXPECT_EQ(Marks(marks), ".....");
    }
    EXPECT_TRUE(st.bStandPatBluff);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIDecision, ASeatOutOfRangeIsReportedAndDecidesNothing)
{
    PokerAssertions asserts;
    AIDeal deal(3);
    for (int seat : {-1, 8}) {
        deal.table.game->SetCurrentPlayer(seat);
        EXPECT_EQ(deal.ai.DrawAIChooseAction(true, 3, 3, 1), PokerComputerPlayer::FOLD);
        EXPECT_EQ(deal.ai.LowballAIChooseAction(false, 3, 3), PokerComputerPlayer::FOLD);
        bool marks[5] = {true, false, true, false, true};
        deal.ai.DrawAIChooseDiscards(marks, 3);
        deal.ai.LowballAIChooseDiscards(marks, 3);
        EXPECT_EQ(Marks(marks), "x.x.x");
        deal.ai.RollDrawHandFactors();
        EXPECT_EQ(deal.ai.GetDrawBetChance(true, 2, 3), 0);
        const char* text = seat < 0 ? "pokerGame->GetCurrentPlayer() >= 0"
                                    : "pokerGame->GetCurrentPlayer() < PokerPlayer::MAX_POKER_PLAYERS";
        EXPECT_EQ(asserts.Take(), std::vector<std::string>(6, text));
    }
}

// Whole hands played by computer players only, draw and lowball by turns: every answer is one the
// pot allows at that moment, every draw throws at most the cards a plan throws, and nothing is
// reported along the way.
TEST(PokerAIDecision, WholeHandsGiveOnlyActionsThePotAllows)
{
    PokerAssertions asserts;
    std::mt19937 shuffle(404);
    std::map<int, int> actions;
    for (int h = 0; h < 300; ++h) {
        const int players = 2 + h % 7;
        const bool bLowball = h % 2 == 1;
        AIDeal deal(players, static_cast<unsigned>(900 + h));
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), shuffle);
        size_t next = 0;
        auto dealRow = [&](int seat, std::vector<PokerCard> row) {
            while (row.size() < 5)
                row.push_back(PokerCardOfIndex(deck[next++]));
            deal.Seat(seat).ClearCards();
            for (int i = 4; i >= 0; --i) {
                deal.cards.push_back(row[static_cast<size_t>(i)]);
                deal.Seat(seat).DealCard(&deal.cards.back(), true, false);
            }
        };
        for (int s = 0; s < players; ++s)
            dealRow(s, {});
        PokerPot& pot = deal.Pot();
        int inHand = players;
        bool handOver = false;
        for (int round = 1; round <= 2 && !handOver; ++round) {
            if (round == 2) {
                // The draw, then a new round from the first player still in.
                for (int s = 0; s < players; ++s) {
                    if (deal.Seat(s).GetPlayerStatus() != PokerPlayer::ACTIVE)
                        continue;
                    deal.table.game->SetCurrentPlayer(s);
                    bool marks[5] = {};
                    if (bLowball)
                        deal.ai.LowballAIChooseDiscards(marks, inHand);
                    else
                        deal.ai.DrawAIChooseDiscards(marks, inHand);
                    std::vector<PokerCard> kept;
                    const PokerHand hand = deal.Seat(s).MakePokerHand();
                    for (int i = 0; i < 5; ++i) {
                        if (!marks[i])
                            kept.push_back(hand[i]);
                        else  // thrown cards go under the deck, as the table reshuffles them
                            deck.push_back(hand[i].GetRank().ucRank * 4 + (hand[i].GetSuit().ucSuit >> 4) - 1);
                    }
                    ASSERT_GE(kept.size(), 2u);
                    deal.Seat(s).lDiscardCount = static_cast<i32>(5 - kept.size());
                    dealRow(s, kept);
                }
                i16 first = 0;
                while (pot.IsFolded(first))
                    ++first;
                pot.StartBettingRound(first, 3);
            }
            for (int turn = 0; turn < 60; ++turn) {
                deal.ToAct();
                const bool bOpen = pot.IsCheckOrBetPossible();
                const bool bRaise = pot.IsRaisePossible();
                const int a = bLowball ? deal.ai.LowballAIChooseAction(round == 1, players, inHand)
                                       : deal.ai.DrawAIChooseAction(round == 1, players, inHand, 1 + h % 3);
                ++actions[a];
                i16 code = 0;
                switch (a) {
                case PokerComputerPlayer::CHECK:
                    ASSERT_TRUE(bOpen);
                    code = pot.Check();
                    break;
                case PokerComputerPlayer::BET:
                    ASSERT_TRUE(bOpen);
                    code = pot.Bet(50);
                    break;
                case PokerComputerPlayer::CALL:
                    ASSERT_FALSE(bOpen);
                    code = pot.Call();
                    break;
                case PokerComputerPlayer::RAISE:
                    ASSERT_TRUE(bRaise);
                    code = pot.Raise(50);
                    break;
                case PokerComputerPlayer::FOLD:
                    ASSERT_FALSE(bOpen);
                    deal.Seat(deal.table.game->GetCurrentPlayer()).SetPlayerStatus(PokerPlayer::FOLDED);
                    --inHand;
                    code = pot.Fold();
                    break;
                default: FAIL() << a;
                }
                if (code == PokerPot::ONEPLAYERLEFT)
                    handOver = true;
                if (code < 0)
                    break;
            }
        }
        ASSERT_TRUE(asserts.Take().empty()) << "hand " << h;
    }
    // Every kind of answer came up.
    for (int a = 0; a <= 4; ++a)
        EXPECT_GT(actions[a], 0) << a;
}
