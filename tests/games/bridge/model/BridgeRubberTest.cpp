// Rubber scoring: each deal's score words against figures worked by hand, games, vulnerability,
// the rubber's end and taking a deal back.
#include "games/bridge/BridgeTestSupport.h"

#include "BridgeRubberTestSupport.h"


namespace {

// One row of the scoring table. The deals in `before` are played first to make a side vulnerable,
// and only the words added by `deal` are compared with `words`.
struct RubberCase {
    const char* name;
    std::vector<Deal> before;  // deals that set the scene
    Deal deal;                 // the deal under test
    std::vector<std::string> words;
};

// The comparison is exact, order included. Within a deal the words run overtricks or undertricks,
// double bonus, slam, tricks, rubber bonus; honours, tested further down, come ahead of them all.
TEST(BridgeRubber, DealsScoreTheirWordsInOrder)
{
    // One of these alone makes its side vulnerable; a second game by that side then wins the
    // rubber 2-0 for 700. Both together leave one game each, and the next game wins for 500.
    const Deal nsGame{&NS, "3N", 9};
    const Deal ewGame{&EW, "4S", 10};
    // Worked examples: 4SX+1 is 4 * 30 * 2 = 240 for tricks, 100 for the overtrick and 50 for the
    // double. 7NXX made is (40 + 6 * 30) * 4 = 880. Redoubled and down 4 not vulnerable costs 2 *
    // (100 + 200 + 200 + 300) = 1600. Redoubled, vulnerable and down 13 costs 400 + 12 * 600 =
    // 7600.
    const RubberCase cases[] = {
        {"1NT made", {}, {&NS, "1N", 7}, {"NS TRICK 40 @1"}},
        {"2NT made", {}, {&EW, "2N", 8}, {"EW TRICK 70 @1"}},
        {"3NT made is game", {}, {&NS, "3N", 9}, {"NS TRICK 100 @1"}},
        {"2C made two over", {}, {&NS, "2C", 10}, {"NS OVER 40 @1", "NS TRICK 40 @1"}},
        {"4SX+1 not vulnerable", {}, {&NS, "4SX", 11}, {"NS OVER 100 @1", "NS DOUBLE 50 @1", "NS TRICK 240 @1"}},
        {"4HX+1 vulnerable", {nsGame}, {&NS, "4HX", 11}, {"NS OVER 200 @2", "NS DOUBLE 50 @2", "NS TRICK 240 @2",
                                                           "NS RUBBER 700 @2"}},
        {"1CXX+1 not vulnerable", {}, {&EW, "1CXX", 8}, {"EW OVER 200 @1", "EW DOUBLE 100 @1", "EW TRICK 80 @1"}},
        {"7NXX vulnerable, 2-1", {nsGame, ewGame}, {&NS, "7NXX", 13},
         {"NS DOUBLE 100 @3", "NS SLAM 1500 @3", "NS TRICK 880 @3", "NS RUBBER 500 @3"}},
        {"6S not vulnerable", {}, {&EW, "6S", 12}, {"EW SLAM 500 @1", "EW TRICK 180 @1"}},
        {"6D vulnerable", {ewGame}, {&EW, "6D", 12}, {"EW SLAM 750 @2", "EW TRICK 120 @2", "EW RUBBER 700 @2"}},
        {"7C not vulnerable", {}, {&NS, "7C", 13}, {"NS SLAM 1000 @1", "NS TRICK 140 @1"}},
        {"3N down 2 not vulnerable", {}, {&NS, "3N", 7}, {"EW UNDER 100 @1"}},
        {"3N down 1 vulnerable", {nsGame}, {&NS, "3N", 8}, {"EW UNDER 100 @2"}},
        {"X down 1 not vulnerable", {}, {&NS, "4SX", 9}, {"EW UNDER 100 @1"}},
        {"X down 2 not vulnerable", {}, {&NS, "4SX", 8}, {"EW UNDER 300 @1"}},
        {"X down 3 not vulnerable", {}, {&NS, "4SX", 7}, {"EW UNDER 500 @1"}},
        {"X down 4 not vulnerable", {}, {&NS, "4SX", 6}, {"EW UNDER 800 @1"}},
        {"X down 5 not vulnerable", {}, {&NS, "4SX", 5}, {"EW UNDER 1100 @1"}},
        {"X down 3 vulnerable", {ewGame}, {&EW, "4SX", 7}, {"NS UNDER 800 @2"}},
        {"XX down 1 not vulnerable", {}, {&NS, "4SXX", 9}, {"EW UNDER 200 @1"}},
        {"XX down 4 not vulnerable", {}, {&NS, "4SXX", 6}, {"EW UNDER 1600 @1"}},
        {"XX down 2 vulnerable", {nsGame}, {&NS, "4SXX", 8}, {"EW UNDER 1000 @2"}},
        {"7NXX down 13 vulnerable", {nsGame}, {&NS, "7NXX", 0}, {"EW UNDER 7600 @2"}},
        {"defenders' vulnerability does not count", {ewGame}, {&NS, "4S", 8}, {"EW UNDER 100 @2"}},
        {"passed out writes nothing", {}, {&NS, "", 0}, {}},
    };
    for (const RubberCase& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeAssertLog log;
        BridgeRubber br;
        br.Start(BridgeSeat::North);
        // These contracts go straight to C, which reads a level and a denomination, so a
        // passed-out deal cannot stand in `before`.
        for (const Deal& d : c.before)
            br.RecordDeal(*d.side, C(d.contract), d.tricks);
        // Taken after the scene is set, so the words of the earlier deals stay out of the
        // comparison.
        const u16 from = br.GetScoreCount();
        // An empty contract text stands for a passed-out deal and must not reach C, which reads
        // the first two characters.
        br.RecordDeal(*c.deal.side, std::string(c.deal.contract).empty() ? kPassed : C(c.deal.contract), c.deal.tricks);
        EXPECT_EQ(Words(br, from), c.words);
        EXPECT_TRUE(log.Take().empty());
    }
}

BridgeHand HandOf(std::initializer_list<BridgeCard> cards)
{
    BridgeHand bh;
    for (const BridgeCard& bc : cards)
        bh.AddCard(bc);
    return bh;
}

// Honours are scored only from the hands given to RecordDeal; the tests that leave the hands out
// get no honours words.
TEST(BridgeRubber, HonoursGoToTheHolderMadeOrNot)
{
    using B = BridgeCard;
    const BridgeHand aces = HandOf({B(B::AceRank, B::SpadesSuit), B(B::AceRank, B::HeartsSuit),
                                    B(B::AceRank, B::DiamondsSuit), B(B::AceRank, B::ClubsSuit)});
    // The jack is missing, so this hand holds four of the five trump honours when hearts are
    // trumps: 100, against 150 for all five.
    const BridgeHand fourHearts = HandOf({B(B::AceRank, B::HeartsSuit), B(B::KingRank, B::HeartsSuit),
                                          B(B::QueenRank, B::HeartsSuit), B(B::TenRank, B::HeartsSuit)});
    const BridgeHand fiveHearts = HandOf({B(B::AceRank, B::HeartsSuit), B(B::KingRank, B::HeartsSuit),
                                          B(B::QueenRank, B::HeartsSuit), B(B::JackRank, B::HeartsSuit),
                                          B(B::TenRank, B::HeartsSuit)});
    const BridgeHand none;
    // Runs parallel to each case's `hands`: the hand at index i is held by the seat at index i,
    // whoever deals.
    const BridgeSeat* seats[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
    // The bonus follows the holder, not the declarer. East's four aces bring East-West 150 beside
    // the 50 for North-South's 3N down one. Each hand is counted by itself, so North's lone heart
    // honour adds nothing to West's five. Aces count only at notrump, and a run of honours only in
    // the trump suit.
    struct Case {
        const char* name;
        const BridgeHand* hands[4];
        Deal deal;
        std::vector<std::string> words;
    } cases[] = {
        {"defender's four aces, contract down", {&none, &aces, &none, &none}, {&NS, "3N", 8},
         {"EW HONORS 150 @1", "EW UNDER 50 @1"}},
        {"four aces at a suit count nothing", {&aces, &none, &none, &none}, {&NS, "2S", 8}, {"NS TRICK 60 @1"}},
        {"four trump honours", {&none, &none, &fourHearts, &none}, {&NS, "2H", 8},
         {"NS HONORS 100 @1", "NS TRICK 60 @1"}},
        {"five trump honours, hand by hand N E S W", {&aces, &none, &none, &fiveHearts}, {&EW, "4H", 11},
         {"EW HONORS 150 @1", "EW OVER 30 @1", "EW TRICK 120 @1"}},
        {"four honours at notrump count nothing", {&fourHearts, &none, &none, &none}, {&NS, "1N", 7},
         {"NS TRICK 40 @1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeRubber br;
        br.Start(BridgeSeat::South);
        br.RecordDeal(*c.deal.side, C(c.deal.contract), c.deal.tricks, c.hands, seats);
        EXPECT_EQ(Words(br), c.words);
    }
    BridgeAssertLog log;
    BridgeRubber br;
    br.Start(BridgeSeat::South);
    // East's hand is null. That seat is reported and passed over, while North's four aces still
    // score their 150 and the contract its 40.
    const BridgeHand* missing[4] = {&aces, nullptr, &none, &none};
    br.RecordDeal(NS, C("1N"), 7, missing, seats);
    EXPECT_EQ(Words(br), (std::vector<std::string>{"NS HONORS 150 @1", "NS TRICK 40 @1"}));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"pbhHonorsCheck[shTemp] != 0"});
}

// One rubber is followed through six deals and then taken back. East deals first, so the fourth
// deal is North's; the passed-out third deal uses up a number and a turn to deal.
TEST(BridgeRubber, GamesMarksAndTheRubbersEnd)
{
    BridgeAssertLog log;
    BridgeRubber br;
    br.Start(BridgeSeat::East);
    EXPECT_EQ(br.GetCurrentDealer(), BridgeSeat::East);
    br.RecordDeal(NS, C("2S"), 8);  // 60
    br.RecordDeal(EW, C("1C"), 7);  // 20
    br.RecordDeal(NS, kPassed, 0);
    EXPECT_TRUE(br.IsNotBid(3));
    EXPECT_EQ(br.GetCurrentDealer(), BridgeSeat::North);
    br.RecordDeal(NS, C("2D"), 8);  // 40: 60 then 40 make game
    EXPECT_TRUE(br.IsSideVulnerable(NS));
    // The game was made on deal 4 and its mark is 5, the first deal of the next game. The mark is
    // positive for a North-South game and negative for an East-West one, as in the -6 for deal 5.
    EXPECT_EQ(br.GetGame1Mark(), 5);
    EXPECT_EQ(br.GetScoreTowardGame(NS), 0);
    // East-West's 20 belongs to game 1 and stops counting once that game is won, though it stays
    // in the game's own score and in the total.
    EXPECT_EQ(br.GetScoreTowardGame(EW), 0);
    EXPECT_TRUE(br.DidDealMakeGame(4, NS));
    EXPECT_FALSE(br.DidDealMakeGame(1, NS));
    EXPECT_EQ(br.GetGameScore(1, NS), 100);
    EXPECT_EQ(br.GetGameScore(1, EW), 20);
    EXPECT_EQ(br.GetGamesWon(NS), 1);
    br.RecordDeal(EW, C("4H"), 10);
    EXPECT_EQ(br.GetGame2Mark(), -6);
    // Vulnerability begins with the deal after the game. North-South won on deal 4 and are
    // vulnerable on 5; East-West win on 5 and are not vulnerable on that deal.
    EXPECT_TRUE(br.WasVulnerableAtDeal(5, NS));
    EXPECT_FALSE(br.WasVulnerableAtDeal(5, EW));
    EXPECT_FALSE(br.WasVulnerableAtDeal(2, NS));
    br.RecordDeal(EW, C("3N"), 9);
    EXPECT_TRUE(br.IsRubberFinished());
    EXPECT_TRUE(br.HasWonRubber(EW));
    // North-South have a game too, so the rubber is won 2-1 and is worth 500, not 700.
    EXPECT_EQ(br.GetDealRubberScore(6, EW), 500);
    EXPECT_EQ(br.GetGamesWon(EW), 2);
    EXPECT_EQ(br.GetGameScore(3, EW), 100);
    // The answer belongs to the deal asked about, so the games won later do not change it for deal
    // 1.
    EXPECT_FALSE(br.WasVulnerableAtDeal(1, EW));
    EXPECT_EQ(br.GetTotalScore(EW), 20 + 120 + 100 + 500);
    EXPECT_TRUE(log.Take().empty());

    // Taking back the winning deal keeps the winner's first game.
    const BridgeRubber copy = br;
    EXPECT_EQ(copy, br);
    br.TakeBackLastDeal();
    EXPECT_TRUE(br.IsRubberStarted());
    EXPECT_FALSE(br.HasWonRubber(EW));
    EXPECT_TRUE(br.IsSideVulnerable(EW));
    EXPECT_EQ(br.GetCurrentDealNumber(), 6);
    EXPECT_NE(copy, br);
    // Playing the same deal again must give a rubber equal to the copy, which shows that taking it
    // back left no score, mark or status behind.
    br.RecordDeal(EW, C("3N"), 9);
    EXPECT_EQ(copy, br);
    // Back past the second game, then the first.
    br.TakeBackLastDeal();
    br.TakeBackLastDeal();
    EXPECT_FALSE(br.IsSideVulnerable(EW));
    EXPECT_EQ(br.GetGame2Mark(), 0);
    // Deal 4 goes with this step, and with it the game of 60 + 40. The 60 from deal 1 counts
    // toward game again.
    br.TakeBackLastDeal();
    EXPECT_FALSE(br.IsSideVulnerable(NS));
    EXPECT_EQ(br.GetGame1Mark(), 0);
    EXPECT_EQ(br.GetScoreTowardGame(NS), 60);
    EXPECT_TRUE(log.Take().empty());
}

// The bonuses for stopping early are 300 for the only side with a game and 100 for the only side
// with a part score in the current game. When both sides qualify, neither gets that bonus: with a
// game each, the two 300s drop out and only North-South's 1C earns 100.
TEST(BridgeRubber, UnfinishedBonusesOnlyForOneSide)
{
    struct Case {
        const char* name;
        std::vector<Deal> deals;
        std::vector<std::string> bonuses;
    } cases[] = {
        {"NS game, EW the only part score", {{&NS, "3N", 9}, {&EW, "2C", 8}},
         {"NS RUBBER 300 @0", "EW RUBBER 100 @0"}},
        {"both part scores", {{&NS, "1N", 7}, {&EW, "2C", 8}}, {}},
        {"each a game", {{&NS, "3N", 9}, {&EW, "4S", 10}, {&NS, "1C", 7}}, {"NS RUBBER 100 @0"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeAssertLog log;
        BridgeRubber br;
        br.Start(BridgeSeat::West);
        for (const Deal& d : c.deals)
            br.RecordDeal(*d.side, C(d.contract), d.tricks);
        const BridgeRubber before = br;
        // The bonuses are added after the words of the played deals and carry deal number 0, so
        // reading from this index yields just them.
        const u16 from = br.GetScoreCount();
        br.EndRubberUnfinished();
        EXPECT_EQ(br.GetRubberStatus(), BridgeRubber::ENDEDANDUNFINISHED);
        EXPECT_TRUE(br.IsRubberEnded());
        EXPECT_EQ(Words(br, from), c.bonuses);
        // Reopening must remove the bonus words and the ended status together, or the comparison
        // with the earlier copy fails.
        br.ReopenRubber();
        EXPECT_EQ(br, before);
        EXPECT_TRUE(log.Take().empty());
    }
}

TEST(BridgeRubber, RecordsGrowInBlocksAndWrongCallsReport)
{
    BridgeAssertLog log;
    BridgeRubber br;
    br.Start(BridgeSeat::North);
    // 1N scores 40 below the line, so 120 is reached on deal 3 and again on deal 6. The calls
    // after that go to a finished rubber.
    for (int i = 0; i < 40; ++i)
        br.RecordDeal(NS, C("1N"), 8);  // part score, then games: the rubber ends after deal 6
    // Take also empties the log, so the check at the end of the next block sees only that block's
    // reports.
    EXPECT_FALSE(log.Take().empty());   // recording into a finished rubber reports
    BridgeRubber other;
    other.Start(BridgeSeat::North);
    // Both contracts need 7 tricks and take 3. Down four undoubled gives the other side 200 and no
    // trick score, so no game is made, the rubber stays open, and 40 deals write 40 words.
    for (int i = 0; i < 20; ++i) {
        other.RecordDeal(NS, C("1N"), 3);
        other.RecordDeal(EW, C("1C"), 3);
    }
    EXPECT_EQ(other.GetScoreCount(), 40);
    // Copying a rubber with this many words and comparing it checks that the whole list is carried
    // over, not just its start.
    const BridgeRubber copy = other;
    EXPECT_EQ(copy, other);
    EXPECT_EQ(copy.GetTotalUndertrickScore(EW), 20 * 200);
    EXPECT_TRUE(log.Take().empty());

    // This rubber was never started, so both conditions for taking a deal back fail and are
    // reported in this order. The call then changes nothing, and the rubber still equals a new
    // one.
    BridgeRubber fresh;
    fresh.TakeBackLastDeal();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"GetRubberStatus() != NOTSTARTED", "m_shCurrentDealNumber > 1"}));
    EXPECT_EQ(fresh, BridgeRubber());
}

}  // namespace
