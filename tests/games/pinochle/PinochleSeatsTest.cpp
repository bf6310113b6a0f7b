/*
 * Checks who sits where, who plays next, who deals first and what a deal leaves in the hands, the
 * stock and the turned-up trump. Each test builds a PinochleTable for a variant, then either calls
 * DealOrEndTrick directly or runs a whole deal through StartHeadlessHand, and reads the results
 * from the game and its host. Player index and table position are separate numbers: turns and
 * dealer use the index, while the fairness count uses the position.
 */
#include "PinochleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

// Two-hand seats players 0 and 1 face to face and turns alternate; four seats go round.
TEST(PinochleSeats, PositionsAndTurns)
{
    PinochleTable two(PGT_TWOHANDPINOCHLE);
    EXPECT_EQ(two.game.GetNumberOfPlayers(), 2);
    EXPECT_EQ(two.game.Player(0)->position, 0);
    EXPECT_EQ(two.game.Player(1)->position, 2);
    EXPECT_EQ(two.game.GetNextPlayer(0), 1);
    EXPECT_EQ(two.game.GetNextPlayer(1), 0);
    EXPECT_EQ(two.game.Player(0)->GetLeftOpponent(), two.game.Player(1));
    // With no one else on the side, a two-hand player is its own partner.
    EXPECT_EQ(two.game.Player(0)->GetPartner(), two.game.Player(0));
    PinochleTable four(PGT_TEAMPINOCHLE);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(four.game.Player(i)->position, i);
        EXPECT_EQ(four.game.GetNextPlayer(i), (i + 1) % 4);
        // Worked for player 3: the next player is 0, the partner is 1 and the right opponent is 2.
        EXPECT_EQ(four.game.Player(i)->GetPartner(), four.game.Player((i + 2) % 4));
        EXPECT_EQ(four.game.Player(i)->GetRightOpponent(), four.game.Player((i + 3) % 4));
    }
    EXPECT_TRUE(PinAsserts().empty());
}

// Over 10,000 first deals each dealer position a variant allows gets its share within 4 sigma.
TEST(PinochleSeats, FirstDealerIsFair)
{
    constexpr int kDeals = 10000;
    for (int variant : {PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE}) {
        SCOPED_TRACE(variant);
        PinochleTable table(variant);
        int counts[4] = {};
        for (int deal = 0; deal < kDeals; ++deal) {
            // Both fields are put back on each round, because the dealer is drawn only for the
            // first hand and a deal happens only before trick 1.
            table.game.handNumber = 1;
            table.game.trickNumber = 0;
            table.game.DealOrEndTrick(false);
            ++counts[table.game.Player(table.game.dealer)->position];
            EXPECT_EQ(table.game.leader, table.game.GetNextPlayer(table.game.dealer));
        }
        const int positions = table.game.GetNumberOfPlayers();
        const double p = 1.0 / positions;
        // Binomial spread of the count. Four seats give sigma 43.3, so 2500 plus or minus about
        // 173 passes; two seats give sigma 50, so 5000 plus or minus 200.
        const double sigma = std::sqrt(kDeals * p * (1 - p));
        for (int position = 0; position < 4; ++position) {
            const bool allowed = positions == 4 || position % 2 == 0;
            if (!allowed) {
                EXPECT_EQ(counts[position], 0);
                continue;
            }
            EXPECT_NEAR(counts[position], kDeals * p, 4 * sigma) << position;
        }
    }
}

// The deal from the player after the dealer, as the deal animation gives it.
TEST(PinochleSeats, DealsEachVariant)
{
    struct Case {
        int variant;
        int perHand;
        // Expected top index of the deck after the deal, so -1 means that no card is left.
        int stock;
        bool dealerTurnsUp;
    };
    // Four hands of 12 use up 48 cards and four of 20 use up 80. Two-hand deals 24 of 48 and turns
    // one up, leaving 23 cards and a top index of 22.
    for (const Case& c : {Case{PGT_TEAMAUCTION, 12, -1, false}, Case{PGT_DOUBLEPACK, 20, -1, false},
                          Case{PGT_TEAMPINOCHLE, 12, -1, true}, Case{PGT_FOURHANDPINOCHLE, 12, -1, true},
                          Case{PGT_TWOHANDPINOCHLE, 12, 22, false}}) {
        SCOPED_TRACE(c.variant);
        PinochleTable table(c.variant, 3);
        StartHeadlessHand(table.game);
        EXPECT_EQ(table.game.trickNumber, 1);
        EXPECT_EQ(table.game.deck->GetTop(), c.stock);
        const int dealer = table.game.dealer;
        for (int i = 0; i < table.game.GetNumberOfPlayers(); ++i) {
            // The dealer's twelfth card lies face up on the table instead of in the hand, which
            // leaves 11.
            const int expected = c.dealerTurnsUp && i == dealer ? c.perHand - 1 : c.perHand;
            EXPECT_EQ(table.game.Player(i)->hand.Size(), expected) << i;
        }
        EXPECT_EQ(table.host.nextState, PIN_STATE_NEXT_ACTION);
        PinochleCard* up = table.game.trumpCard;
        // Nothing is turned up in the auction variants, so the checks below, which read through
        // the pointer, must be skipped.
        if (c.variant == PGT_TEAMAUCTION || c.variant == PGT_DOUBLEPACK) {
            EXPECT_EQ(up, nullptr);
            continue;
        }
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(table.game.trumpSuit, up->suit);
        EXPECT_TRUE(up->faceUp);
        EXPECT_EQ(up->x, c.dealerTurnsUp ? 310 : 520);
        EXPECT_EQ(up->y, c.dealerTurnsUp ? 160 : 140);
        // At four seats the turned card still belongs to the dealer; in two-hand it goes with the
        // stock and has no owner.
        EXPECT_EQ(up->owner, c.dealerTurnsUp ? table.game.Player(dealer) : nullptr);
        // Suits count from 1, so clubs show view 3100000 and spades 3100003.
        EXPECT_EQ(table.game.trumpIconView, 3100000 + up->suit - 1);
        EXPECT_EQ(table.game.stockShown, !c.dealerTurnsUp);
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

// A nine turned up is the dealer's dix: ten meld points before any meld.
TEST(PinochleSeats, TurnedUpNineScoresTheDealer)
{
    for (int variant : {PGT_FOURHANDPINOCHLE, PGT_TWOHANDPINOCHLE}) {
        SCOPED_TRACE(variant);
        bool seen = false;
        // Eight of the 48 cards are nines, so about one deal in six qualifies, and the search
        // stops at the first.
        for (i32 seed = 1; seed < 200 && !seen; ++seed) {
            PinochleTable table(variant, seed);
            StartHeadlessHand(table.game);
            if (table.game.trumpCard->rank != NINE)
                continue;
            seen = true;
            const PinochlePlayer& dealer = *table.game.Player(table.game.dealer);
            EXPECT_EQ(dealer.meldPoints, 10);
            EXPECT_EQ(PinMeldListText(dealer), PinMeldEntryText(variant == PGT_TWOHANDPINOCHLE ? mtDix : mtDixExchanged,
                                                                 table.game.trumpSuit, 1));
            EXPECT_TRUE(table.game.trumpCard->usedInSpecial);
            EXPECT_EQ(dealer.dixDeclared, variant == PGT_FOURHANDPINOCHLE);
        }
        // Without this the test would pass even if no seed had turned up a nine.
        EXPECT_TRUE(seen);
    }
}
