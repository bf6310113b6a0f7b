// The bidding driver: the trim of a raise to game, the double of the opponents' slam, and how
// it repairs a rule that marks an illegal call, no call or two; the player object's strength
// and the parts of it that card play will fill.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/model/BridgeLine.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

namespace {

// Plants rules in the bidding engine and checks what the code around them does with the ratings
// they leave. RuleFixture installs a hook that marks one chosen call, FilledSituation or
// ChoiceAndGrades runs the evaluation, and the table of ratings per call is compared as text. The
// hook, its two variables and the installed rule book are shared state, so a test must take down
// what it put up before the next one starts. Other tests plant nothing and look at slam doubles,
// the strength range, the lead and a complete decision. The assertion log is emptied by Take, so
// each check sees just the messages since the previous one.
const char* const kSpots = "2S 3S 4S 2H 3H 4H 2D 3D 4D 2C 3C 4C 5C";

// The rule every routed decision reaches while a test runs: it marks the call named here and
// may ask for no trim.
int markedCode = -1;
bool markedNoTrim = false;
// The hook receives nothing but the situation, so the call to mark has to reach it through the two
// variables above.
void MarkChosenCall(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // A negative code leaves the table untouched, which is how a test plays a rule that finds no
    // call.
    if (markedCode >= 0)
        bsaycpaias.m_nCallPlausibility[markedCode] = CORRECT;
    if (markedNoTrim)
        bsaycpaias.m_bNoTrim = 1;
}

// Keeps the hook installed for one scope. Fixtures must not be nested: the destructor removes the
// hook outright instead of restoring an earlier one, and both instances would write the same two
// variables.
class RuleFixture {
public:
    RuleFixture(const std::string& call, bool noTrim = false)
    {
        // An empty name becomes -1, the "mark nothing" value. Both variables are set before the
        // hook is installed, so it can't run with the previous case's call.
        markedCode = call.empty() ? -1 : CallCodeNamed(call);
        markedNoTrim = noTrim;
        BridgeSAYCPlayerAI::SetRuleOverride(MarkChosenCall);
    }
    ~RuleFixture() { BridgeSAYCPlayerAI::SetRuleOverride(nullptr); }
};

// Every call rated other than INCORRECT and ILLEGAL, as "3H:3 4H:2".
std::string Ratings(const BridgeSAYCPlayerAIAuctionSituation& s)
{
    std::string text;
    // Walking the codes upwards fixes the order of the text: Pass comes first, then the bids from
    // low to high, so a raise trimmed to Pass reads "P:3 4H:2".
    for (int code = 0; code < CALLCODE_COUNT; ++code) {
        const i32 rating = s.m_nCallPlausibility[code];
        if (rating != ILLEGAL && rating != INCORRECT)
            text += (text.empty() ? "" : " ") + CallCodeName(code) + ":" + std::to_string(rating);
    }
    return text;
}

// One planted raise and the table expected after the driver has dealt with it. A trimmed raise is
// not erased: it drops from 3 to 2, and the cheaper call that still completes the game takes the
// 3.
struct TrimCase {
    const char* name;
    const char* calls;  // dealer North; the partnership that bid last is to call
    int score;
    const char* raise;
    bool noTrim;
    const char* expected;
};

TEST(BridgeAIDriver, TrimRaiseToGame)
{
    BridgeAssertLog log;
    // The arithmetic is score plus trick points against 100. With 40, 2H brings 60 and Pass is
    // enough; with 20, 2H reaches 80 and 3H reaches 110, so 4H comes down one level. With 10, 2N
    // stops at 80, so 3N stays. A double or redouble counts too: 60 and 1N doubled make 60 + 80 =
    // 140. In clubs 20 + 60 falls short at 3C, while 4C makes exactly 100.
    const TrimCase cases[] = {
        {"40 and 2H: 4H comes down to Pass", "1H P 2H P", 40, "4H", false, "P:3 4H:2"},
        {"20 and 2H: 4H comes down to 3H", "1H P 2H P", 20, "4H", false, "3H:3 4H:2"},
        {"10 and 1N: 3N stays", "1NT P", 10, "3N", false, "3N:3"},
        {"60 and 1N doubled: 2N comes down to Pass", "1NT X", 60, "2N", false, "P:3 2N:2"},
        {"20 and 1H redoubled: 2H comes down to Pass", "1H X XX P", 20, "2H", false, "P:3 2H:2"},
        {"no trim keeps the raise", "1H P 2H P", 40, "4H", true, "4H:3"},
        {"no part score: nothing to trim", "1H P 2H P", 0, "4H", false, "4H:3"},
        {"another denomination is not trimmed", "1H P 2H P", 40, "4S", false, "4S:3"},
        {"a slam is not trimmed", "1H P 2H P", 40, "6H", false, "6H:3"},
        {"a minor raise to five", "1C P 3C P", 20, "5C", false, "4C:3 5C:2"},
        {"a major raise short of game stays", "1H P", 20, "2H", false, "2H:3"},
        {"Pass is left alone", "1H P 2H P", 40, "P", false, "P:3"},
    };
    const BridgeHand hand = BridgeHandOf(kSpots);
    const auto rubber = RubberOf(false, false);
    for (const TrimCase& c : cases) {
        // Lives for one pass of the loop, so the hook is gone before the next case sets its own
        // call.
        RuleFixture rule(c.raise, c.noTrim);
        const BridgeAuction auction = AuctionOf('N', c.calls);
        FilledSituation filled(hand, auction, *rubber);
        // The rubber is built without a part score, so the case's score is written over the filled
        // value. This must come before the evaluation, which reads it for the trim.
        filled.situation.m_nOwnScoreTowardGame = c.score;
        filled.player.EvaluateAuctionSituation(filled.situation);
        EXPECT_EQ(Ratings(filled.situation), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

// One level up in the contract's own denomination: Pass exactly when the contract already
// completes the game, the trick points taken from the rubber's own scoring.
TEST(BridgeAIDriver, ARaiseOneLevelUpPassesExactlyWhenTheContractMakesGame)
{
    BridgeAssertLog log;
    const char* denominations[] = {"C", "D", "H", "S", "NT"};
    // The level that makes game from nothing in each denomination, in the order of the array
    // above. The level loop stops one below it, so the raise reaches game at most.
    const int highestRaise[] = {5, 5, 4, 4, 3};
    // Three ways to leave the contract undoubled, doubled or redoubled with the bidding side to
    // call: South after a pass or a double, North again after the redouble and a pass.
    const char* doublings[] = {" P", " X", " X XX P"};
    const BridgeHand hand = BridgeHandOf(kSpots);
    const auto rubber = RubberOf(false, false);
    int cases = 0;
    for (int d = 0; d < 5; ++d)
        for (int level = 1; level < highestRaise[d]; ++level)
            for (int doubling = 0; doubling < 3; ++doubling) {
                const std::string bid = std::to_string(level) + denominations[d];
                const BridgeAuction auction = AuctionOf('N', bid + doublings[doubling]);
                BridgeRubber scoring;
                scoring.Start(BridgeSeat::North);
                // Six tricks plus the level is the contract made exactly, so no overtricks blur
                // the trick score. For 2S doubled the rubber gives 120, for 1C undoubled 20.
                scoring.RecordDeal(BridgeSide::NorthSouth, auction.GetContract(), static_cast<i16>(6 + level));
                const i32 trickPoints = scoring.GetTotalTrickScore(BridgeSide::NorthSouth);
                // Notrump is spelled "NT" in the auction text but "N" in the names of call codes,
                // so the raise can't reuse the array's spelling.
                const std::string raise = std::to_string(level + 1) + (d == 4 ? "N" : denominations[d]);
                for (int score = 20; score <= 90; score += 10) {
                    RuleFixture rule(raise);
                    FilledSituation filled(hand, auction, *rubber);
                    filled.situation.m_nOwnScoreTowardGame = score;
                    filled.player.EvaluateAuctionSituation(filled.situation);
                    const bool passes = filled.situation.m_nCallPlausibility[CALLCODE_PASS] == CORRECT;
                    // The edge is inclusive: over 1C, a score of 80 gives 100 and passes, while 70
                    // gives 90 and keeps 2C. One level up there is no bid in between, so the
                    // outcome is either Pass or the raise.
                    EXPECT_EQ(passes, score + trickPoints >= 100)
                        << bid << doublings[doubling] << " at " << score << ", trick points " << trickPoints;
                    EXPECT_EQ(filled.situation.m_nCallPlausibility[CallCodeNamed(raise)], passes ? 2 : CORRECT);
                    ++cases;
                }
            }
    // Guards against loops that silently skip cases: three doublings, eight scores from 20 to 90,
    // and 4 + 4 + 3 + 3 + 2 = 16 contracts give 384.
    EXPECT_EQ(cases, 3 * 8 * (4 + 4 + 3 + 3 + 2));
    EXPECT_TRUE(log.Take().empty());
}

// A hand of spot cards with the given honours in front.
BridgeHand HandWith(const std::string& honours)
{
    // The named honours go in first and spot cards fill up to thirteen, so the honours alone
    // decide the point count. The sixteen fillers are enough for any list of three honours or
    // more; shorter lists work too.
    BridgeHand hand = BridgeHandOf(honours);
    for (const BridgeCard& card : BridgeCards("2S 3S 4S 5S 2H 3H 4H 5H 2D 3D 4D 5D 2C 3C 4C 5C"))
        if (hand.CountCards() < 13 && !hand.ContainsCard(card))
            hand.AddCard(card);
    return hand;
}

TEST(BridgeAIDriver, DoubleOpponentsSlam)
{
    BridgeAssertLog log;
    struct SlamCase {
        const char* slam;
        const char* doubles;  // the holding at the threshold
        const char* passes;   // one point or ace below
    };
    // In notrump aces are counted: one against seven, two against six. In a suit the honours in
    // trumps decide: the ace (4 points) against seven, where the king (3) is too little, and
    // ace-king (7) against six, where ace-queen (6) is too little.
    const SlamCase cases[] = {
        {"7NT", "AC", "KC"},          {"6NT", "AC AD", "AC KD"},     {"7S", "AS", "KS"},
        {"7H", "AH", "KH"},           {"7D", "AD", "KD"},            {"7C", "AC", "KC"},
        {"6S", "AS KS", "AS QS"},     {"6H", "AH KH", "AH QH"},      {"6D", "AD KD", "AD QD"},
        {"6C", "AC KC", "AC QC"},
    };
    const auto rubber = RubberOf(false, false);
    for (const SlamCase& c : cases) {
        // North opens, South bids the slam; East decides.
        const BridgeAuction auction = AuctionOf('N', std::string("1C P ") + c.slam + " P P");
        // The text gives the choice first and the other rated calls in brackets, so Pass remains a
        // second choice at 2. One point or ace less and Pass stands alone.
        EXPECT_EQ(ChoiceAndGrades(HandWith(c.doubles), auction, *rubber), "X [P:2]") << c.slam;
        EXPECT_EQ(ChoiceAndGrades(HandWith(c.passes), auction, *rubber), "P []") << c.slam;
    }
    // Not the partnership's own slam, and not a doubled one.
    EXPECT_EQ(ChoiceAndGrades(HandWith("AC AD AH AS"), AuctionOf('N', "1C 7NT P"), *rubber), "P []");
    // Here West has already doubled, so East has nothing to add even with four aces.
    EXPECT_EQ(ChoiceAndGrades(HandWith("AC AD AH AS"), AuctionOf('N', "1C P 7NT X P"), *rubber), "P []");
    // Below a slam nothing is doubled.
    EXPECT_EQ(ChoiceAndGrades(HandWith("AC AD AH AS"), AuctionOf('N', "1C P 5NT P P"), *rubber), "P []");
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIDriver, RepairsWhatARuleLeaves)
{
    BridgeAssertLog log;
    const BridgeHand hand = BridgeHandOf(kSpots);
    const auto rubber = RubberOf(false, false);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::INTERMEDIATE));
    const BridgeAuction auction = AuctionOf('N', "1H P 2H P");
    {
        // 1C is below the standing 2H. The mark on it does not survive: the call is rated ILLEGAL,
        // Pass is made instead, and this repair is silent.
        RuleFixture rule("1C");
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), "P []");
        EXPECT_EQ(player.IsCallPlausible(Call("1C"), hand, auction, *rubber, player), ILLEGAL);
        EXPECT_TRUE(log.Take().empty());
    }
    {
        // With nothing marked the driver falls back on Pass as well, but this time it reports both
        // the count and a plain "0".
        RuleFixture rule("");
        EXPECT_TRUE(player.ChooseCall(hand, auction, *rubber, player) == BridgeCall(BridgeCall::Pass));
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"AssertCorrectCallCount(bsaycpaias) == 1", "0"}));
    }
    {
        // Two calls marked by a rule: the lower code is made, and each run of the driver
        // reports the count (the choice, then its check).
        RuleFixture rule("3H");
        // Replaces the hook the fixture has just installed. The fixture is still needed, because
        // its destructor removes whichever hook is in place at the end of the block.
        BridgeSAYCPlayerAI::SetRuleOverride([](BridgeSAYCPlayerAIAuctionSituation& bsaycpaias) {
            bsaycpaias.m_nCallPlausibility[BridgeBidCode(4, BRIDGE_SPADES)] = CORRECT;
            bsaycpaias.m_nCallPlausibility[BridgeBidCode(3, BRIDGE_NOTRUMP)] = CORRECT;
        });
        EXPECT_EQ(CallCodeName(BridgePlayerAI::GetCodeFromCall(player.ChooseCall(hand, auction, *rubber, player))), "3N");
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"AssertCorrectCallCount(bsaycpaias) == 1",
                                                        "AssertCorrectCallCount(bsaycpaias) == 1"}));
    }
    {
        // A rule that answers differently the second time fails the choice's own check, and
        // the choice is still made.
        RuleFixture rule("");
        // Static because a lambda used as the hook has no captures and could not reach an ordinary
        // local. It is set to zero in a separate statement, since a static initializer would run
        // just once if the test were repeated in one process.
        static int runs;
        runs = 0;
        BridgeSAYCPlayerAI::SetRuleOverride([](BridgeSAYCPlayerAIAuctionSituation& bsaycpaias) {
            // The first run marks 3S and later runs mark Pass, so the check that follows the
            // choice finds 3S no longer CORRECT.
            bsaycpaias.m_nCallPlausibility[runs++ == 0 ? BridgeBidCode(3, BRIDGE_SPADES) : CALLCODE_PASS] = CORRECT;
        });
        EXPECT_EQ(CallCodeName(BridgePlayerAI::GetCodeFromCall(player.ChooseCall(hand, auction, *rubber, player))), "3S");
        EXPECT_EQ(log.Take(), (std::vector<std::string>{
                                  "IsCallPlausible(GetCallFromCode(shCodeIndex), bhHand, baAuctionSituation, "
                                  "brRubberSituation, bpaiOpponentUnderstanding) == CORRECT"}));
    }
}

// A book in which no rule is entered: every routed name answers through its stand-in.
struct NoRulesBook : BridgeRuleBook {
    void CallRule(const char* szName, BridgeSAYCPlayerAI&, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias) override
    {
        StandIn(szName, bsaycpaias);
    }
    void CallAnswer(const char* szName, BridgeSAYCPlayerAI&, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                    const BridgeBidDenomination&, const BridgeBidDenomination&) override
    {
        StandIn(szName, bsaycpaias);
    }
};

TEST(BridgeAIDriver, StandInRoutingPassesEveryLineButTheOpening)
{
    BridgeAssertLog log;
    NoRulesBook book;
    // The book is a local object installed by address, so it has to be taken out again before the
    // test returns. The checks in between are non-fatal, so a failure still reaches that call.
    BridgeRuleBook::Set(&book);
    // A 4-3-3-3 hand with 37 points, the most thirteen cards can hold. If a real rule were still
    // reached, a pass on this hand would be hard to explain.
    const BridgeHand hand = BridgeHandOf("AS KS QS JS AH KH QH AD KD QD AC KC QC");
    const auto rubber = RubberOf(false, false);
    // Read beforehand because the count is not tied to this book object and earlier tests may have
    // raised it; the check is for growth, not for a fixed number.
    const int before = BridgeRuleBook::GetStandInCount("RateLine_1C1H");
    for (const char* calls : {"1C", "1C P 1H P", "1H X 2C P", "1D P 1S P", "1NT P 2D P", "2C P", "P 1S 2H 3H",
                              "1C P P"})
        EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', calls), *rubber), "P []") << calls;
    EXPECT_GT(BridgeRuleBook::GetStandInCount("RateLine_1C1H"), before);
    // The driver calls the opening rule itself, not through the book.
    EXPECT_EQ(ChoiceAndGrades(hand, AuctionOf('N', "P P"), *rubber), "2C []");
    BridgeRuleBook::Set(nullptr);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAIDriver, StrengthAndTheLeadQuestions)
{
    BridgeAssertLog log;
    EXPECT_EQ(BridgePlayerAIStrength(2).GetValue(), 2);
    EXPECT_TRUE(log.Take().empty());
    // An out-of-range strength is reported but kept as given, not clamped: 0 and 4 both come back
    // from GetValue.
    EXPECT_EQ(BridgePlayerAIStrength(0).GetValue(), 0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"m_nStrength >= BEGINNER"}));
    EXPECT_EQ(BridgePlayerAIStrength(4).GetValue(), 4);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"m_nStrength <= ADVANCED"}));

    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::BEGINNER));
    // The questions below go through the base class, the way a caller that doesn't know the
    // bidding system would ask them.
    BridgePlayerAI& base = player;
    EXPECT_EQ(base.GetStrength().GetValue(), 1);
    const BridgeHand hand = BridgeHandOf(kSpots);
    // Three passes end the auction with North's 1C as the contract, so East is on lead.
    const BridgeAuction auction = AuctionOf('N', "1C P P P");
    const auto rubber = RubberOf(false, false);
    const BridgeCard lead = base.ChooseOpeningLead(hand, auction, *rubber, player);
    EXPECT_TRUE(hand.ContainsCard(lead));
    EXPECT_EQ(base.IsLeadPlausible(lead, hand, auction, *rubber, player), CORRECT);
    EXPECT_TRUE(base.IsSuitShownBySeat(auction, BridgeCard::ClubsSuit, BridgeSeat::North));
    // For the same 1C bid the two queries differ: the first counts clubs as shown by North, this
    // one does not.
    EXPECT_FALSE(base.IsSuitShownBySeatEx(auction, BridgeCard::ClubsSuit, BridgeSeat::North));
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace

namespace {

TEST(BridgeAIDriver, ADecisionLaidOpenForTheSimulator)
{
    BridgeAssertLog log;
    const BridgeHand hand = BridgeHandOf("KS QS 2S 7H 6H 4H 3H 2H AD KD 2D KC 2C");
    const BridgeAuction auction = AuctionOf('N', "P");
    // East is to call after North's pass, so the second vulnerability flag and the second score,
    // 40, must appear as the own side's in the decision.
    const auto rubber = RubberOf(false, true, 0, 40);
    const BridgeAIDecision decision = DecideBridgeAICall(hand, auction, *rubber, 2);
    EXPECT_EQ(decision.uLineCode, LINE_OPEN);
    EXPECT_EQ(decision.uOpposingLineCode, LINE_OPEN);
    EXPECT_EQ(decision.shSeatPosition, 2);
    EXPECT_EQ(decision.bOwnSideVulnerable, 1);
    EXPECT_EQ(decision.bOpponentsVulnerable, 0);
    EXPECT_EQ(decision.nOwnScoreTowardGame, 40);
    EXPECT_EQ(decision.nHighCardPoints, 15);
    EXPECT_EQ(std::vector<int>(decision.nSuitLengths, decision.nSuitLengths + 4), (std::vector<int>{2, 3, 5, 3}));
    EXPECT_EQ(decision.nDistributionPoints, 2);
    // Counted in halves: king-queen of spades 2, ace-king of diamonds 4, guarded king of clubs 1.
    EXPECT_EQ(decision.nQuickTricks, 7);
    EXPECT_TRUE(decision.bcCall == Call("1NT"));
    // The table in the decision and the rating asked for call by call must agree for the same
    // hand, auction and strength, or a display of one would contradict the other.
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        EXPECT_EQ(decision.nCallPlausibility[code], RateBridgeAICall(code, hand, auction, *rubber, 2)) << code;
    EXPECT_EQ(decision.nCallPlausibility[CallCodeNamed("1H")], 2);
    EXPECT_TRUE(ChooseBridgeAICall(hand, auction, *rubber, 2) == Call("1NT"));
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
