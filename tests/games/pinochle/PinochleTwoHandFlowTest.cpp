#include "PinochleFlowSupport.h"

#include <gtest/gtest.h>

// The two-hand stock: 23 cards after the deal, thinner after seven draws; the loser of the 12th
// trick takes the turned-up trump; then no draw, and the 24th trick ends the hand.
TEST(PinochleTwoHandFlow, StockAndDraws)
{
    FlowTable table(PGT_TWOHANDPINOCHLE);
    ASSERT_TRUE(table.RunUntil([&] { return table.kept.deals == 1; }));
    EXPECT_EQ(table.game.deck->GetTop(), 22);
    EXPECT_TRUE(table.game.stockShown);
    EXPECT_EQ(table.game.stockPicture, 27629);
    const PinochleCard* turned = table.game.trumpCard;
    ASSERT_NE(turned, nullptr);
    ASSERT_TRUE(table.RunUntil([&] { return table.kept.draws.size() == 7; }));
    EXPECT_EQ(table.game.deck->GetTop(), 8);
    EXPECT_EQ(table.game.stockPicture, 27630);
    ASSERT_TRUE(table.RunUntil([&] { return table.kept.draws.size() == 12; }));
    const KeptSteps::Drawn& last = table.kept.draws.back();
    EXPECT_NE(last.winner, last.loser);
    // After an exchange the turned card is the dix: whichever lay under the stock is taken.
    EXPECT_EQ(last.lost->suit, turned->suit);
    EXPECT_EQ(last.lost->owner, table.game.Player(last.loser));
    EXPECT_FALSE(table.game.stockShown);
    ASSERT_TRUE(table.RunUntil([&] { return table.kept.hands == 1; }));
    EXPECT_EQ(table.kept.draws.size(), 12u);
    EXPECT_GE(table.kept.tricks, 17);
    EXPECT_EQ(table.game.Player(0)->counters + table.game.Player(1)->counters, 250);
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}

// The dix is offered to the trick's winner only while the stock lasts and only while the turned
// card is not itself a nine.
TEST(PinochleTwoHandFlow, DixOffer)
{
    struct Case {
        const char* what;
        bool stockEmpty;
        const char* turned;
        bool offered;
    };
    const Case cases[] = {
        {"the winner holds the dix", false, "KS", true},
        {"the stock is gone", true, "KS", false},
        {"a nine was turned up", false, "9S", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlowTable table(PGT_TWOHANDPINOCHLE);
        table.context.seats[0] = HeadlessSeat::Human;
        table.host.yesNoAnswer = 7;
        table.game.trumpSuit = SPADES;
        table.game.trickNumber = 3;
        int rank = 0;
        int suit = 0;
        ParsePinCard(c.turned, &rank, &suit);
        table.game.trumpCard = table.game.deck->FindUnowned(rank, suit);
        table.game.trumpCard->owner = table.game.Player(1);
        table.game.deck->SetTop(c.stockEmpty ? -1 : 10);
        table.Give(0, "9S KC");
        table.Give(1, "QH AD");
        table.game.leader = 0;
        PlayFromHand(table, 0, "KC");
        PlayFromHand(table, 1, "QH");
        table.game.saveWinner = table.game.Player(0);
        table.game.PileTwoHandTrick();
        EXPECT_EQ(table.host.messages, c.offered ? std::vector<int>{3112063} : std::vector<int>{});
    }
}
