// The computer player's bid: the evaluation by its steps (with the debug lines each step writes),
// the score thresholds, the auction's overcalls and openings, and the level of a seat whose
// team-mate is human.
#include "TarotAITestSupport.h"

#include <cmath>

namespace {

// Three oudlers and the top ten trumps: the guaranteed points reach 36 at once.
constexpr const char* kGardeContre = "1T 12T 13T 14T 15T 16T 17T 18T 19T 20T 21T 1E 2C 3C 4D 5D 6H 7S";
// Three oudlers, four trumps and a queen-knight: 35 with the level's point, a garde sans only
// after three passes.
constexpr const char* kGardeSansAfterPasses = "1T 19T 20T 21T 1E DC CC 2C 3C 1D 2D 3D 4D 5D 1H 2H 3H 4H";
// A score of 1925 against the prise threshold of three oudlers.
constexpr const char* kPrise = "1T 2T 3T 21T 1E DC VC 2C 3C DD VD 2D 3D CH VH 2H 3H 4H";
// Four low trumps and no honour: far below every threshold.
constexpr const char* kWeak = "2T 3T 4T 5T 1C 2C 3C 4C 5C 1D 2D 3D 4D 5D 1H 2H 3H 4H";
// A score of 2475 against the same threshold: a prise at level 1 beyond its margin.
constexpr const char* kPriseAtLevel1 = "1T 2T 3T 4T 5T 21T 1E DC VC 2C 3C 4C DD VD 2D 3D VH 2H";
// A score of 2550 from the first seat: a garde at every level.
constexpr const char* kGarde = "1T 2T 3T 4T 5T 6T 21T 1E DC VC 2C 3C 2D 3D 4D CH 2H 3H";

int DebugLines(const std::string& text)
{
    int n = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        for (const char* start : {"BIDDING: player: ", "Guaranteed Points: ", "Bid Evaluation: ", "Modified Guaranteed Points: "})
            n += text.compare(at, std::strlen(start), start) == 0;
        if (text.find('\n', at) == std::string::npos)
            break;
    }
    return n;
}

class TarotAIBid : public TarotAITable {
public:
    // Seat 0 bids: position 1 with dealer 1, 3 with dealer 3, 4 with dealer 0.
    void Bidding(int dealer, const char* hand)
    {
        StartPlay(dealer, -1, 0, 1);
        R().phase = TAROT_PHASE_BIDDING;
        SetHand(0, hand);
    }
};

TEST_F(TarotAIBid, EvaluationEndsAtTheStepThatDecidesWithItsDebugLines)
{
    struct Case {
        const char* name;
        const char* hand;
        int level, dealer;
        bool othersPassed;
        int contract, lines;
    } cases[] = {
        {"guaranteed points reach the target", kGardeContre, 3, 1, false, TAROT_GARDE_CONTRE, 2},
        {"three passes lower the garde sans target", kGardeSansAfterPasses, 3, 0, true, TAROT_GARDE_SANS, 2},
        {"without the passes the score decides", kGardeSansAfterPasses, 3, 3, false, TAROT_GARDE, 3},
        {"level 2 score at the prise threshold", kPrise, 2, 3, false, TAROT_PRISE, 3},
        {"level 1 score beyond the margin: the honours decide", kWeak, 1, 3, false, TAROT_PASS, 4},
        {"level 3 score above the garde threshold", kPrise, 3, 3, false, TAROT_GARDE, 3},
        {"level 1 garde by the score", kGarde, 1, 1, false, TAROT_GARDE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bidding(c.dealer, c.hand);
        if (c.othersPassed)
            for (int seat = 1; seat < 4; ++seat)
                R().players[seat].bid = TAROT_PASS;
        ai.Analyse(0, c.level);
        testing::internal::CaptureStderr();
        const int contract = ai.EvaluateBid();
        const std::string debug = testing::internal::GetCapturedStderr();
        EXPECT_EQ(contract, c.contract);
#ifndef NDEBUG
        EXPECT_EQ(DebugLines(debug), c.lines) << debug;
#endif
    }
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotAIBid, ScoreThresholdsByOudlersAndPasses)
{
    struct Case {
        int oudlers, a, score, contract;
    } cases[] = {
        {0, 0, 4150, TAROT_PRISE},  {0, 0, 4151, TAROT_GARDE}, {0, 0, 4000, -1},          {0, 0, 4001, TAROT_PRISE},
        {1, 0, 2950, TAROT_GARDE},  {1, 0, 2949, TAROT_PRISE}, {1, 0, 2799, -1},          {2, 0, 2075, TAROT_PRISE},
        {3, 0, 1700, TAROT_GARDE},  {0, 1, 4001, TAROT_GARDE}, {0, 1, 4000, TAROT_PRISE}, {0, 1, 3800, -1},
        {1, 1, 2800, TAROT_GARDE},  {1, 1, 2600, TAROT_PRISE}, {3, 1, 1650, TAROT_GARDE}, {3, 1, 1425, TAROT_PRISE},
        {3, 1, 1424, -1},
    };
    ai.level = 3;
    for (const Case& c : cases) {
        ai.oudlers = c.oudlers;
        EXPECT_EQ(ai.ScoreBid(c.score, c.a), c.contract) << c.oudlers << " oudlers, a " << c.a << ", " << c.score;
    }
}

TEST_F(TarotAIBid, AtTheLowerLevelsTheChanceOfABidNeverFallsAsTheScoreRises)
{
    // Three oudlers, no passes: prise at 1525, garde at 1700; the margin is 800 at level 1 and
    // 400 at level 2. Inside the margin a bid comes 7 times in 8 at level 1 and 3 in 4 at level
    // 2, of which one in 8 is a garde.
    struct Case {
        int level, score;
        double bid, garde;
    } cases[] = {
        {1, 1525 - 801, 0, 0},           {1, 1525 - 800, 7.0 / 8, 7.0 / 64}, {1, 1525, 7.0 / 8, 7.0 / 64},
        {1, 1525 + 100, 7.0 / 8, 7.0 / 64}, {1, 1525 + 799, 7.0 / 8, 7.0 / 64}, {1, 1525 + 800, 1, 0},
        {1, 1700 + 800, 1, 1},           {2, 1525 - 401, 0, 0},              {2, 1525 - 400, 3.0 / 4, 3.0 / 32},
        {2, 1525 + 50, 3.0 / 4, 3.0 / 32}, {2, 1525 + 399, 3.0 / 4, 3.0 / 32}, {2, 1525 + 400, 1, 0},
        {2, 1700 + 400, 1, 1},
    };
    constexpr int kDraws = 4000;
    double lastBid = 0;
    int lastLevel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", score " << c.score);
        ai.level = c.level;
        ai.oudlers = 3;
        int bids = 0, gardes = 0;
        for (int i = 0; i < kDraws; ++i) {
            const int contract = ai.ScoreBid(c.score, 0);
            bids += contract != -1;
            gardes += contract == TAROT_GARDE;
        }
        EXPECT_BINOMIAL(bids, kDraws, c.bid);
        EXPECT_BINOMIAL(gardes, kDraws, c.garde);
        if (c.level == lastLevel) {
            EXPECT_GE(c.bid, lastBid) << "the table itself rises";
        }
        lastBid = c.bid;
        lastLevel = c.level;
    }
}

TEST_F(TarotAIBid, APriseFacingAPriseOvercallsOnlyAtTheLowerLevels)
{
    const struct {
        int level;
        const char* hand;  // a prise at that level whatever the draws
        double chance;
    } levels[] = {{1, kPriseAtLevel1, 1.0 / 4}, {2, kPrise, 1.0 / 10}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        Bidding(3, l.hand);
        R().players[2].bid = TAROT_PRISE;
        R().players[1].bid = TAROT_PASS;
        int passes = 0;
        const int gardes = Count(4000, TAROT_GARDE, [&] {
            const int bid = ai.ChooseBid(0, l.level);
            passes += bid == TAROT_PASS;
            return bid;
        });
        EXPECT_EQ(gardes + passes, 4000);
        EXPECT_BINOMIAL(gardes, 4000, l.chance);
    }
}

TEST_F(TarotAIBid, TheFirstBidderEvaluatedAtGardeMayOpenPrise)
{
    const struct {
        int level;
        double chance;
    } levels[] = {{1, 4.0 / 10}, {2, 1.0 / 3}, {3, 0.0}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        Bidding(1, kGarde);
        int gardes = 0;
        const int prises = Count(4000, TAROT_PRISE, [&] {
            const int bid = ai.ChooseBid(0, l.level);
            gardes += bid == TAROT_GARDE;
            return bid;
        });
        EXPECT_EQ(gardes + prises, 4000);
        EXPECT_BINOMIAL(prises, 4000, l.chance);
    }
    // After a bid the garde stands.
    Bidding(3, kGarde);
    R().players[2].bid = TAROT_PRISE;
    EXPECT_EQ(Count(200, TAROT_GARDE, [&] { return ai.ChooseBid(0, 1); }), 200);
}

TEST_F(TarotAIBid, ADefenderWithAHumanTeamMateDecidesAtLevel3)
{
    StartPlay(0, 1, TAROT_GARDE, 1);
    SetHand(2, "2C 3C 4C");
    ai.Analyse(2, 1);
    EXPECT_EQ(ai.level, 1);
    context.seats[3] = HeadlessSeat::Human;
    ai.Analyse(2, 1);
    EXPECT_EQ(ai.level, 3);
    EXPECT_EQ(ai.partner1, 0);
    EXPECT_EQ(ai.partner2, 3);
    // The taker's team has no human: its level stands, as before any taker.
    ai.Analyse(1, 1);
    EXPECT_EQ(ai.level, 1);
    R().taker = -1;
    ai.Analyse(2, 2);
    EXPECT_EQ(ai.level, 2);
}

} // namespace
