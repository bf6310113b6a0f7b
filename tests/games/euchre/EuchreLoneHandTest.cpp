#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Seat s holds deck cards 5s .. 5s + 4; the upcard is the jack of hearts.
std::vector<std::string> DeckHands()
{
    std::vector<std::string> hands(4);
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 5; ++i)
            hands[static_cast<size_t>(seat)] += (i ? " " : "") + Text({EuchreDeckCard(seat * 5 + i)});
    return hands;
}

// Everybody before the maker passes; the maker orders up (round 1) or names spades (round 2).
void ScriptBids(ScriptedChooser& chooser, int dealer, int maker, bool orderUp, bool alone)
{
    if (!orderUp)
        for (int i = 0; i < 4; ++i)
            chooser.bids.push_back({EUCHRE_PASS, false});
    for (int seat = EuchreNextSeat(dealer); seat != maker; seat = EuchreNextSeat(seat))
        chooser.bids.push_back({EUCHRE_PASS, false});
    chooser.bids.push_back({orderUp ? EUCHRE_ORDER_UP : 0, alone});
}

}  // namespace

// Who sits out, who picks up and who leads, for the lone-lead option off and on.
TEST(EuchreLoneHand, SitterPickUpAndLeader)
{
    struct Case {
        int maker;
        bool orderUp;
        bool alone;
        bool loneLead;
        int sitter;
        bool dealerPicksUp;
        int leader;
    };
    // South deals in every case.
    const Case cases[] = {
        {1, true, false, false, -1, true, 1},   // not alone: the dealer's left leads
        {2, false, false, false, -1, false, 1},
        {2, true, true, false, 0, false, 3},    // the partner deals: nobody picks up
        {2, true, true, true, 0, false, 1},
        {1, true, true, false, 3, true, 2},     // the maker's left leads
        {1, true, true, true, 3, true, 1},      // the dealer's left leads
        {3, true, true, true, 1, true, 2},      // the dealer's left sits out: the dealer's partner
        {3, false, true, false, 1, false, 0},
        {3, false, true, true, 1, false, 2},
        {2, false, true, true, 0, false, 1},
        {0, true, true, false, 2, true, 1},     // the dealer alone picks up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maker " << c.maker << (c.orderUp ? " order" : " named")
                                        << (c.alone ? " alone" : "") << " lonelead " << c.loneLead);
        EuchreTable table;
        SetEuchreSetting(table.context.Settings(), EUCHRE_LONE_LEAD, c.loneLead ? 1 : 0);
        table.Deal(0, DeckHands(), "JH");
        ScriptBids(table.chooser, 0, c.maker, c.orderUp, c.alone);
        table.chooser.discard = "9S";
        table.RunTo(EUCHRE_NEXT_PLAY);
        EuchreGame& game = table.game;
        ASSERT_EQ(table.host.nextState, EUCHRE_NEXT_PLAY);
        EXPECT_EQ(game.maker, c.maker);
        EXPECT_EQ(game.trump, c.orderUp ? 3 : 0);
        EXPECT_EQ(game.SitterOut(), c.sitter);
        EXPECT_EQ(game.trick.numPlayers, c.alone ? 3 : 4);
        EXPECT_EQ(game.players[0].hand.Holds(Card("JH")), c.dealerPicksUp);
        EXPECT_EQ(game.discarded, c.dealerPicksUp ? Card("9S") : EMPTY_CARD);
        EXPECT_EQ(game.current, c.leader);
        EXPECT_EQ(game.orderOfPlay[0], c.leader);
        EXPECT_EQ(game.players[0].hand.Size(), 5);

        // The hand is played out: three cards a trick when alone, the sitter's hand untouched.
        table.RunTo(EUCHRE_SCORE_HAND);
        ASSERT_EQ(table.host.nextState, EUCHRE_SCORE_HAND);
        EXPECT_EQ(game.playedCards.size(), c.alone ? 15u : 20u);
        if (c.sitter >= 0) {
            EXPECT_EQ(game.players[c.sitter].hand.Size(), 5);
        }
        EXPECT_EQ(game.TeamTricks(0) + game.TeamTricks(1), 5);
        EXPECT_EQ(game.violations, 0);
    }
}

// Everybody passes twice: the dealer calls a redeal and the deal passes on.
TEST(EuchreLoneHand, EverybodyPassesTwiceRedeals)
{
    EuchreTable table;
    table.Deal(1, DeckHands(), "JH");
    table.RunTo(EUCHRE_START_HAND);
    ASSERT_EQ(table.host.nextState, EUCHRE_START_HAND);
    EXPECT_EQ(table.game.round, 3);
    ASSERT_FALSE(table.host.spoken.empty());
    EXPECT_EQ(table.host.spoken.back().seat, 1);
    EXPECT_EQ(table.host.spoken.back().situation, 2270);
    RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
    EXPECT_EQ(table.game.dealer, 2);
}

// With stick the dealer a dealer's pass in the second round is refused and counted.
TEST(EuchreLoneHand, StuckDealerMayNotPass)
{
    EuchreTable table;
    SetEuchreSetting(table.context.Settings(), EUCHRE_STICK_DEALER, 1);
    table.Deal(1, DeckHands(), "JH");
    table.RunTo(EUCHRE_START_PLAY);
    EXPECT_EQ(table.game.violations, 1);
    EXPECT_EQ(table.game.maker, 1);
    EXPECT_NE(table.game.trump, 3);
}
