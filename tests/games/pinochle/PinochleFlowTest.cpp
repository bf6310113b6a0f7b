#include "PinochleFlowSupport.h"

#include "games/pinochle/PinochleScriptStates.h"

#include <gtest/gtest.h>

namespace {

// Puts the cards named on the table from player 0 in seat order, as played cards.
void LayTrick(PinochleTable& table, const std::vector<const char*>& cards)
{
    table.game.leader = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        int rank = 0;
        int suit = 0;
        ParsePinCard(cards[i], &rank, &suit);
        PinochleCard* card = table.game.deck->FindUnowned(rank, suit);
        ASSERT_NE(card, nullptr) << cards[i];
        card->owner = table.game.Player(static_cast<int>(i));
        table.game.Player(static_cast<int>(i))->cardPlayed = card;
    }
}

PinochleCard* Held(PinochleTable& table, int player, const char* name)
{
    int rank = 0;
    int suit = 0;
    ParsePinCard(name, &rank, &suit);
    return table.game.Player(player)->hand.FindCard(rank, suit);
}

}  // namespace

// Which card a player may add to the trick and why not: follow suit, head the trick, trump when
// void, over-trump; two-hand after the stock heads only a trump lead. Refusals show their text.
TEST(PinochleFlow, LegalPlays)
{
    struct Case {
        const char* what;
        int variant;
        std::vector<const char*> trick;  // from the leader, player 0
        const char* hand;                // of the next player
        const char* card;
        bool legal;
        int reason;
    };
    const Case cases[] = {
        {"the leader plays anything", PGT_TEAMAUCTION, {}, "9H AS", "9H", true, 0},
        {"must follow suit", PGT_TEAMAUCTION, {"KC"}, "9C AS", "AS", false, 0},
        {"must head the trick", PGT_TEAMAUCTION, {"KC"}, "9C AC", "9C", false, 1},
        {"heading the trick", PGT_TEAMAUCTION, {"KC"}, "9C AC", "AC", true, 0},
        {"the second ace of the lead does not head the first", PGT_TEAMAUCTION, {"AC"}, "AC 9C", "9C", true, 0},
        {"a trumped trick need not be headed", PGT_TEAMAUCTION, {"KC", "9S"}, "9C AC", "9C", true, 0},
        {"void: must trump", PGT_TEAMAUCTION, {"KC"}, "9S AH", "AH", false, 2},
        {"void: must over-trump", PGT_TEAMAUCTION, {"KC", "QS"}, "9S AS AH", "9S", false, 3},
        {"void, trumps too low: any trump", PGT_TEAMAUCTION, {"KC", "AS"}, "9S JS AH", "9S", true, 0},
        {"void in the lead and in trump: any card", PGT_FOURHANDPINOCHLE, {"KC"}, "9H AD", "9H", true, 0},
        {"trump led: a trump that does not beat is refused", PGT_TEAMPINOCHLE, {"QS"}, "9S AS", "9S", false, 1},
        {"two-hand, plain lead: any card of the suit", PGT_TWOHANDPINOCHLE, {"KC"}, "9C AC", "9C", true, 0},
        {"two-hand, trump led: must beat it", PGT_TWOHANDPINOCHLE, {"QS"}, "9S AS", "9S", false, 1},
        {"two-hand, void: must trump", PGT_TWOHANDPINOCHLE, {"KC"}, "9S AH", "AH", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinochleTable table(c.variant);
        table.game.trumpSuit = SPADES;
        LayTrick(table, c.trick);
        const int player = c.trick.empty() ? 0 : table.game.GetNextPlayer(static_cast<int>(c.trick.size()) - 1);
        table.Give(player, c.hand);
        i16 reason = -1;
        EXPECT_EQ(table.game.IsLegalPlay(Held(table, player, c.card), &reason), c.legal);
        EXPECT_EQ(reason, c.reason);
        if (!c.legal) {
            table.game.ShowIllegalReason(reason);
            EXPECT_EQ(table.host.messages.back(), 3112055 + c.reason);
            EXPECT_EQ(table.host.captions.back(), 77);
        }
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

// Which of two cards takes the trick: trump over plain, the lead over an off suit, the stronger
// of one suit (ten over king), and of equal cards the one played first.
TEST(PinochleFlow, Beats)
{
    struct Case {
        const char* first;
        const char* second;  // the card winning so far
        bool beats;
    };
    const Case cases[] = {
        {"9S", "AC", true},  {"AC", "9S", false}, {"10C", "KC", true}, {"KC", "10C", false},
        {"AC", "AC", false}, {"AH", "9C", false}, {"9C", "AH", true},  {"AD", "KH", false},
        {"QS", "JS", true},
    };
    PinochleTable table(PGT_TEAMAUCTION);
    table.game.trumpSuit = SPADES;
    LayTrick(table, {"9C"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " on " + c.second);
        int rank = 0;
        int suit = 0;
        PinochleCard first;
        PinochleCard second;
        ParsePinCard(c.first, &rank, &suit);
        first.Init(rank, suit);
        ParsePinCard(c.second, &rank, &suit);
        second.Init(rank, suit);
        EXPECT_EQ(table.game.Beats(&first, &second), c.beats);
    }
}

// A computer card the rules refuse is replaced by the hand's first legal card and counted; while
// the two-hand stock lasts any card goes.
TEST(PinochleFlow, ComputerCardFallbackAndTheTwoHandStock)
{
    for (int trick : {5, 13}) {
        SCOPED_TRACE(trick);
        FlowTable table(PGT_TWOHANDPINOCHLE);
        table.game.trumpSuit = SPADES;
        table.game.trickNumber = static_cast<i16>(trick);
        LayTrick(table, {"KC"});
        table.Give(1, "9C AH");
        table.game.currentPlayer = 1;
        table.choices.card = [&](PinochlePlayer&) { return Held(table, 1, "AH"); };
        table.game.ComputerPlay(table.game.Player(1));
        const PinochleCard* played = table.game.Player(1)->cardPlayed;
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(PinCardName(played), trick == 5 ? "AH" : "9C");
        EXPECT_EQ(table.kept.fallbacks.size(), trick == 5 ? 0u : 1u);
        EXPECT_EQ(PinAsserts().size(), trick == 5 ? 0u : 1u);
    }
}

// Team auction: three passes force the dealer to 100 with no bid turn of his own, and the trump
// dialog's line says so; a passed player is never asked again, an outbid one is.
TEST(PinochleFlow, AuctionTurns)
{
    {
        FlowTable table(PGT_TEAMAUCTION);
        table.SetOption(PIN_ALLOW_CLAIM, 0);
        ASSERT_TRUE(table.RunUntil([&] { return table.game.trumpChosen; }));
        const int dealer = table.game.dealer;
        EXPECT_EQ(table.choices.asked.size(), 3u);
        for (int seat : table.choices.asked)
            EXPECT_NE(seat, dealer);
        ASSERT_EQ(table.kept.bids.size(), 4u);
        EXPECT_EQ(table.kept.bids.back().seat, dealer);
        EXPECT_EQ(table.kept.bids.back().value, 100);
        EXPECT_TRUE(table.kept.bids.back().forced);
        EXPECT_EQ(table.game.bidCaption, 3112045);
        EXPECT_EQ(table.game.highBidder, dealer);
        EXPECT_EQ(table.game.leader, dealer);
    }
    {
        FlowTable table(PGT_TEAMAUCTION);
        // Everybody but the dealer's left hand bids; the first bidder is outbid and raises again.
        ASSERT_TRUE(table.RunUntil([&] { return table.game.trickNumber == 1 && table.host.nextState == PIN_STATE_NEXT_ACTION; }));
        const int first = table.game.leader;
        const int second = table.game.GetNextPlayer(first);
        const int third = table.game.GetNextPlayer(second);
        table.choices.bids[first] = {100, 120};
        table.choices.bids[second] = {110};
        ASSERT_TRUE(table.RunUntil([&] { return table.game.trumpChosen; }));
        const std::vector<int> expected = {first, second, third, table.game.dealer, first, second};
        EXPECT_EQ(table.choices.asked, expected);
        EXPECT_EQ(table.game.highBid, 120);
        EXPECT_EQ(table.game.highBidder, first);
        EXPECT_EQ(table.game.bidCaption, 3112046);
    }
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}

// Double pack: three passes and a dealer without a marriage throw the hand in with the message;
// the same dealer deals the next hand, whose number is one more, from the opening 490.
TEST(PinochleFlow, DoublePackThrowIn)
{
    FlowTable table(PGT_DOUBLEPACK);
    ASSERT_TRUE(table.RunUntil([&] { return table.kept.deals == 1 && table.host.nextState == PIN_STATE_NEXT_ACTION; }));
    const int dealer = table.game.dealer;
    // The dealer's hand without a king and queen of one suit.
    PinochleHand& hand = table.game.Player(dealer)->hand;
    for (i32 i = hand.Size() - 1; i >= 0; --i)
        if (hand.CardAt(i)->rank == QUEEN)
            hand.CardAt(i)->rank = JACK;
    ASSERT_TRUE(table.RunUntil([&] { return table.kept.deals == 2; }));
    EXPECT_EQ(table.kept.throwIns, 1);
    EXPECT_EQ(table.host.messages, std::vector<int>{3112047});
    EXPECT_EQ(table.host.captions, std::vector<int>{3112053});
    EXPECT_EQ(table.game.dealer, dealer);
    EXPECT_EQ(table.game.handNumber, 2);
    EXPECT_EQ(table.game.highBid, 490);
    EXPECT_EQ(table.choices.asked.size(), 3u);
}

// A human's turns wait for the human's move: the bid asked of the dialog with the bid starting
// ten above the high bid, and the card turn with saving allowed.
TEST(PinochleFlow, HumanTurnsWaitForTheMove)
{
    FlowTable table(PGT_TEAMAUCTION);
    table.context.seats[0] = HeadlessSeat::Human;
    ASSERT_TRUE(table.RunUntil([&] { return !table.host.asked.empty(); }));
    EXPECT_EQ(table.host.asked.back().what, PinochleAsk::Bid);
    EXPECT_EQ(table.game.Player(0)->bid, table.game.highBid + 10);
    EXPECT_FALSE(table.host.pending);
    EXPECT_FALSE(table.host.saveEnabled);
    EXPECT_TRUE(table.game.MayHumanAct());
    u8 values[PIN_MOVE_PAYLOAD] = {};
    table.game.SendMove128(GMPI_BID, values);
    EXPECT_TRUE(table.game.humanMoved);
    EXPECT_TRUE(table.RunUntil([&] { return table.host.asked.size() > 1; }));
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}
