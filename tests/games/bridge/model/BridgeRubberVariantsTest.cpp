// The four-deal rubber's vulnerability, game bonuses and premium, and what the simplified
// rubbers may take back.
#include "games/bridge/BridgeTestSupport.h"

#include "BridgeRubberTestSupport.h"
#include "games/bridge/model/BridgeRubberVariants.h"

namespace {

// `words` is the whole score sheet after the deals. `nextDeal` is one more than the deals counted,
// so it is 5 once the rubber is over.
struct FourDealCase {
    const char* name;
    std::vector<Deal> deals;  // the first dealer is North: deals 2 and 3 East's and South's
    std::vector<std::string> words;
    i16 nextDeal;
    bool finished;
};

// Vulnerability goes by deal number: nobody on deal 1, the dealer's side on deals 2 and 3, both
// sides on deal 4. A game earns 500 when its side is vulnerable and 300 when not, written at once
// on the deal that made it.
TEST(BridgeFourDealRubber, DealsScoreByTheirNumber)
{
    // A passed-out deal does not use up its number. In the deal 3 case it comes first, yet the
    // next contract is still scored at deal 1.
    const Deal passed{&NS, "", 0};
    // A part score made on deal 4 earns a premium of 100, filed under deal 0. It needs a contract
    // made on that deal: going down brings none, although North-South hold 40 by then, and a game
    // there takes its 500 instead. A game also ends the part scores of both sides, so East-West's
    // two 60s around a North-South game do not add up.
    const FourDealCase cases[] = {
        {"a passed-out deal is dealt again", {passed}, {}, 1, false},
        {"60 then 40 not the dealer's side: 300", {{&NS, "2S", 8}, {&NS, "2C", 8}},
         {"NS TRICK 60 @1", "NS TRICK 40 @2", "NS RUBBER 300 @2"}, 3, false},
        {"60 then 40 the dealer's side: 500", {{&EW, "2S", 8}, {&EW, "2C", 8}},
         {"EW TRICK 60 @1", "EW TRICK 40 @2", "EW RUBBER 500 @2"}, 3, false},
        {"a game on deal 1 stops both part scores", {{&EW, "2S", 8}, {&NS, "3N", 9}, {&EW, "2S", 8}},
         {"EW TRICK 60 @1", "NS TRICK 100 @2", "NS RUBBER 300 @2", "EW TRICK 60 @3"}, 4, false},
        {"deal 1 is vulnerable for nobody", {{&NS, "4SX", 11}},
         {"NS OVER 100 @1", "NS DOUBLE 50 @1", "NS TRICK 240 @1", "NS RUBBER 300 @1"}, 2, false},
        {"deal 3 the dealer's side: down 1 vulnerable", {passed, {&NS, "1C", 7}, {&EW, "1C", 7}, {&NS, "3N", 8}},
         {"NS TRICK 20 @1", "EW TRICK 20 @2", "EW UNDER 100 @3"}, 4, false},
        {"1NT on deal 4 earns the premium",
         {{&NS, "1C", 7}, {&EW, "1C", 7}, {&NS, "1C", 7}, {&EW, "1N", 7}},
         {"NS TRICK 20 @1", "EW TRICK 20 @2", "NS TRICK 20 @3", "EW TRICK 40 @4", "EW RUBBER 100 @0"}, 5, true},
        {"3NT on deal 4: 500, no premium", {{&NS, "1C", 7}, {&EW, "1C", 7}, {&NS, "1C", 7}, {&NS, "3N", 9}},
         {"NS TRICK 20 @1", "EW TRICK 20 @2", "NS TRICK 20 @3", "NS TRICK 100 @4", "NS RUBBER 500 @4"}, 5, true},
        {"deal 4 down ends the rubber", {{&NS, "1C", 7}, {&EW, "1C", 7}, {&NS, "1C", 7}, {&NS, "4SX", 9}},
         {"NS TRICK 20 @1", "EW TRICK 20 @2", "NS TRICK 20 @3", "EW UNDER 200 @4"}, 5, true},
    };
    for (const FourDealCase& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeAssertLog log;
        BridgeFourDealRubber br;
        br.Start(BridgeSeat::North);
        for (const Deal& d : c.deals)
            br.RecordDeal(*d.side, std::string(d.contract).empty() ? kPassed : C(d.contract), d.tricks);
        EXPECT_EQ(Words(br), c.words);
        EXPECT_EQ(br.GetDealsRecorded() + 1, c.nextDeal);
        EXPECT_EQ(br.IsRubberFinished(), c.finished);
        EXPECT_EQ(br.IsRubberEnded(), c.finished);
        // A four-deal rubber ends only by being finished, so the status must agree with both
        // queries above.
        EXPECT_EQ(br.GetRubberStatus() == BridgeRubber::FINISHED, c.finished);
        EXPECT_TRUE(log.Take().empty());
    }
}

// West deals first, which swaps the sides from the table above: North-South are vulnerable on deal
// 2 and East-West on deal 3.
TEST(BridgeFourDealRubber, QueriesAndTakingBack)
{
    BridgeAssertLog log;
    BridgeFourDealRubber br;
    br.Start(BridgeSeat::West);  // deals 2 and 3: North's, then East's
    EXPECT_FALSE(br.IsVulnerable(NS));
    EXPECT_FALSE(br.IsVulnerable(EW));
    br.RecordDeal(NS, C("2S"), 8);
    EXPECT_TRUE(br.IsVulnerable(NS));
    EXPECT_FALSE(br.IsVulnerable(EW));
    EXPECT_EQ(br.GetScoreBeforeDeal(2, NS), 60);
    br.RecordDeal(NS, C("2C"), 8);  // game at deal 2 by the dealer's side
    EXPECT_EQ(br.GetDealRubberScore(2, NS), 500);
    EXPECT_TRUE(br.DidDealMakeGame(2, NS));
    EXPECT_EQ(br.GetGamesWon(NS), 1);
    // The question is about the moment before deal 2, so the game that deal went on to make does
    // not clear the 60. Before deal 3 the count starts from nothing.
    EXPECT_EQ(br.GetScoreBeforeDeal(2, NS), 60);
    EXPECT_EQ(br.GetScoreBeforeDeal(3, NS), 0);
    EXPECT_EQ(br.GetScoreTowardGame(NS), 0);
    EXPECT_TRUE(br.IsVulnerable(EW));
    EXPECT_FALSE(br.IsVulnerable(NS));
    br.RecordDeal(EW, C("1H"), 7);
    EXPECT_TRUE(br.IsVulnerable(NS));
    EXPECT_TRUE(br.IsVulnerable(EW));
    br.RecordDeal(EW, C("2N"), 8);  // 30 + 70 = 100: a game on deal 4, vulnerable
    EXPECT_TRUE(br.IsRubberFinished());
    EXPECT_EQ(br.GetDealRubberScore(4, EW), 500);
    // Here the first argument is the deal number, not the number of a game: 40 is what deal 2
    // alone brought, and 70 what deal 4 did.
    EXPECT_EQ(br.GetGameScore(2, NS), 40);
    EXPECT_EQ(br.GetGameScore(4, EW), 70);
    EXPECT_TRUE(br.WasVulnerableAtDeal(3, EW));
    EXPECT_FALSE(br.WasVulnerableAtDeal(3, NS));
    EXPECT_EQ(br.GetGamesWon(EW), 1);
    EXPECT_TRUE(log.Take().empty());

    br.TakeBackLastDeal();
    EXPECT_TRUE(br.IsRubberStarted());
    EXPECT_EQ(br.GetCurrentDealNumber(), 4);
    // The mark is the first deal whose part scores count toward the current game: 3 after the game
    // on deal 2, and 1 again once that deal is taken back.
    EXPECT_EQ(br.GetGame2Mark(), 3);
    EXPECT_EQ(br.GetScoreTowardGame(EW), 30);
    // Deal 3 goes first, then deal 2 with its game and its 500, which leaves North-South's 60 from
    // deal 1 counting again.
    br.TakeBackLastDeal();
    br.TakeBackLastDeal();
    EXPECT_EQ(br.GetGame2Mark(), 1);
    EXPECT_EQ(br.GetScoreTowardGame(NS), 60);
    EXPECT_TRUE(log.Take().empty());

    // A four-deal rubber cannot be stopped early or reopened. Each call makes one report and
    // leaves the rubber at deal 2.
    br.EndRubberUnfinished();
    br.ReopenRubber();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(br.GetCurrentDealNumber(), 2);
}

// The premium is filed under deal 0 instead of deal 4, so taking deal 4 back must remove it as
// well as that deal's own words. The three setup deals score 20, 20 and 30 for North-South, short
// of a game.
TEST(BridgeFourDealRubber, TakingBackThePremiumDeal)
{
    BridgeAssertLog log;
    BridgeFourDealRubber br;
    br.Start(BridgeSeat::North);
    for (const char* contract : {"1C", "1D", "1H"})
        br.RecordDeal(NS, C(contract), 7);
    const BridgeRubber before = br;
    br.RecordDeal(EW, C("1N"), 8);
    EXPECT_EQ(br.GetUnfinishedRubberScore(EW), 100);
    br.TakeBackLastDeal();
    // Both sides of the comparison are copies of the base part, so it covers the rubber's own
    // state and not what the derived class adds.
    EXPECT_EQ(BridgeRubber(br), before);
    EXPECT_EQ(br.GetCurrentDealNumber(), 4);
    EXPECT_TRUE(log.Take().empty());
}

// The simplified rubbers count the deals recorded by the object and refuse to go back past them.
TEST(BridgeSimplifiedRubbers, TakeBackOnlyWhatWasRecorded)
{
    BridgeAssertLog log;
    BridgeSimplifiedRubber rubber;
    rubber.Start(BridgeSeat::North);
    rubber.RecordDeal(NS, kPassed, 0);
    rubber.RecordDeal(NS, C("3N"), 9);
    rubber.RecordDeal(NS, C("4S"), 10);  // the rubber's last deal
    EXPECT_TRUE(rubber.IsRubberFinished());
    // The passed-out deal counts as one to take back, since a plain rubber gives it a number.
    EXPECT_EQ(rubber.GetUndoableDeals(), 3);
    for (int i = 0; i < 3; ++i)
        rubber.TakeBackLastDeal();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(rubber.GetCurrentDealNumber(), 1);
    const BridgeRubber before = rubber;
    // Nothing is left to take back, so the call is reported and the rubber must stay as it was.
    rubber.TakeBackLastDeal();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
    EXPECT_EQ(BridgeRubber(rubber), before);

    BridgeSimplifiedFourDealRubber fourDeal;
    fourDeal.Start(BridgeSeat::South);
    fourDeal.RecordDeal(EW, kPassed, 0);
    fourDeal.RecordDeal(EW, C("4H"), 10);
    // In the four-deal form the passed-out deal was not counted, so only the 4H can be taken back
    // and the next attempt is refused.
    EXPECT_EQ(fourDeal.GetUndoableDeals(), 1);
    fourDeal.TakeBackLastDeal();
    EXPECT_EQ(fourDeal.GetScoreCount(), 0);
    fourDeal.TakeBackLastDeal();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
    EXPECT_EQ(fourDeal.GetCurrentDealNumber(), 1);
}

}  // namespace
