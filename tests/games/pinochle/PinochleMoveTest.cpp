#include "PinochleTestSupport.h"

#include <gtest/gtest.h>

// Every card of the pack survives its byte; the byte and the meld byte have fixed layouts.
TEST(PinochleMove, CardAndMeldBytes)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = NINE; rank <= ACEHIGH; ++rank) {
            int r = 0;
            int s = 0;
            PinDecodeCardByte(PinCardByte(rank, suit), &r, &s);
            EXPECT_EQ(r, rank);
            EXPECT_EQ(s, suit);
        }
    EXPECT_EQ(PinCardByte(QUEEN, SPADES), 0x4C);
    EXPECT_EQ(PinochleGame::GetCardMeldByte(nullptr), 0);
    PinochleCard card;
    card.Init(JACK, DIAMONDS);
    card.meldGroup = 5;
    card.usedInSequence = card.usedInSpecial = true;
    EXPECT_EQ(card.GetMeldByte(), 0x2D);
    PinochleCard copy;
    copy.SetMeldByte(0x2D);
    EXPECT_EQ(copy.meldGroup, 5);
    EXPECT_TRUE(copy.usedInSequence && copy.usedInSpecial && !copy.usedInAround);
    static_assert(sizeof(PinochleMove) == 1 + PIN_MOVE_PAYLOAD);
}

TEST(PinochleMove, CardLogText)
{
    struct Case {
        int rank, suit;
        const char* text;
    };
    for (const Case& c : {Case{TEN, HEARTS, "10H"}, Case{NINE, CLUBS, " 9C"}, Case{ACEHIGH, SPADES, " AS"},
                          Case{JACK, DIAMONDS, " JD"}, Case{KING, 0, " K"}}) {
        char buffer[PIN_LOG_TEXT_SIZE];
        GetCardLogText(c.rank, c.suit, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
    }
    char small[3];
    GetCardLogText(TEN, HEARTS, small, sizeof small);
    EXPECT_STREQ(small, "10");
}

// A double-pack meld carries 20 card triplets, the last ending at byte 111: processing gives the
// twentieth card its group and marks.
TEST(PinochleMove, DoublePackMeldCarriesTwentyCards)
{
    PinochleTable table(PGT_DOUBLEPACK);
    PinochlePlayer& south =
        table.Give(0, "10D JD QD KD AD 10C JC QC KC AC 10H JH QH KH AH 10S JS QS KS AS");
    table.game.trumpSuit = SPADES;
    table.game.currentPlayer = 0;
    table.game.ai->ComputeMeld(&south);
    const int points = south.meldPoints;
    const u8 lastMarks = south.hand.CardAt(19)->GetMeldByte();
    ASSERT_NE(lastMarks, 0);
    // The move replaces what the player holds with what it carries.
    for (i32 i = 0; i < south.hand.Size(); ++i)
        south.hand.CardAt(i)->ClearMeld();
    u8 values[PIN_MOVE_PAYLOAD] = {};
    values[PIN_MELD_CARDS_AT + 3 * 19] = south.hand.CardAt(19)->GetCardByte();
    values[PIN_MELD_CARDS_AT + 3 * 19 + 1] = static_cast<u8>(lastMarks >> 3);
    values[PIN_MELD_CARDS_AT + 3 * 19 + 2] = static_cast<u8>(lastMarks & 7);
    EXPECT_EQ(PIN_MELD_CARDS_AT + 3 * 19 + 2, 111);
    table.game.SendMove128(GMPI_MELD, values);
    EXPECT_EQ(south.hand.CardAt(19)->GetMeldByte(), lastMarks);
    EXPECT_TRUE(south.didMeld);
    EXPECT_EQ(table.host.nextState, PIN_STATE_NEXT_ACTION);
    EXPECT_GT(points, 0);
}

// A meld move round-trips the list, the points, the groups and every card's marks.
TEST(PinochleMove, MeldMoveRoundTrip)
{
    PinochleTable table;
    table.game.trumpSuit = HEARTS;
    table.game.currentPlayer = 1;
    PinochlePlayer& west = table.Give(1, "AH 10H KH QH JH KS QS JD QD QC 9H 9C");
    table.game.ai->ComputeMeld(&west);
    const std::string list = PinMeldListText(west);
    const int points = west.meldPoints;
    u8 marks[12];
    for (int i = 0; i < 12; ++i)
        marks[i] = west.hand.CardAt(i)->GetMeldByte();
    table.game.SendMeld(&west);
    EXPECT_EQ(PinMeldListText(west), list);
    EXPECT_EQ(west.meldPoints, points);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(west.hand.CardAt(i)->GetMeldByte(), marks[i]) << i;
    // Melded cards are shown on the table, the rest hidden, and the window drawn at once.
    EXPECT_TRUE(west.hand.FindCard(ACEHIGH, HEARTS)->shown);
    EXPECT_FALSE(west.hand.FindCard(NINE, CLUBS)->shown);
    EXPECT_EQ(table.host.redraws, 1);
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    // A second meld of the same player changes nothing.
    table.game.SendMeld(&west);
    EXPECT_EQ(PinAsserts().size(), 1u);
    EXPECT_EQ(west.meldPoints, points);
}

// Bids and passes; processing refuses what it cannot index.
TEST(PinochleMove, BidsPassesAndBadMoves)
{
    PinochleTable table;
    table.game.currentPlayer = 1;
    u8 values[PIN_MOVE_PAYLOAD] = {};
    PinWriteBid(values, 250);
    EXPECT_EQ(values[0], 250);
    EXPECT_EQ(values[1], 0);
    table.game.SendMove128(GMPI_BID, values);
    EXPECT_EQ(table.game.highBid, 250);
    EXPECT_EQ(table.game.highBidder, 1);
    EXPECT_TRUE(table.game.Player(1)->hasBid);
    table.game.currentPlayer = 2;
    table.game.SendMove(GMPI_BID, 0);
    EXPECT_TRUE(table.game.Player(2)->passed);
    EXPECT_EQ(table.game.highBid, 250);
    EXPECT_EQ(table.game.highBidder, 1);
    EXPECT_EQ(table.host.nextState, PIN_STATE_NEXT_ACTION);

    PinochlePlayer& north = table.Give(2, "AS KS");
    table.game.trickNumber = 1;
    table.game.leader = 2;
    struct Bad {
        int kind;
        u8 first, second;
    };
    for (const Bad& bad : {Bad{GMPI_PLAY, 0x4E, 7}, Bad{GMPI_PLAY, 0x4E, 0xFF}, Bad{GMPI_MELD, 13, 0},
                           Bad{GMPI_CHOOSETRUMP, 9, 0}, Bad{GMPI_PASS, 0, 0}, Bad{9, 0, 0}}) {
        PinAsserts().clear();
        u8 move[PIN_MOVE_PAYLOAD] = {bad.first, bad.second};
        table.game.SendMove128(bad.kind, move);
        EXPECT_EQ(north.hand.Size(), 2);
        EXPECT_EQ(north.cardPlayed, nullptr);
        EXPECT_FALSE(north.didMeld);
        EXPECT_EQ(table.game.trumpSuit, 0);
        EXPECT_EQ(PinAsserts().size(), bad.kind <= GMPI_PLAY && bad.kind != GMPI_PASS ? 1u : 0u) << bad.kind;
    }
    // A meld entry of an unknown kind is refused whole.
    u8 meld[PIN_MOVE_PAYLOAD] = {1};
    meld[PIN_MELD_ENTRIES_AT + 3] = 12;
    table.game.SendMove128(GMPI_MELD, meld);
    EXPECT_FALSE(north.didMeld);
}

// The same card as the partner's winning one is noted for a human only.
TEST(PinochleMove, SameCardAsPartnerOnlyForAHuman)
{
    for (bool human : {false, true}) {
        SCOPED_TRACE(human);
        PinochleTable table;
        if (human)
            table.context.seats[0] = HeadlessSeat::Human;
        table.game.trumpSuit = HEARTS;
        table.game.trickNumber = 2;
        table.game.leader = 2;
        table.Give(2, "AS 9C");
        table.Give(3, "9S 9D");
        PinochlePlayer& south = table.Give(0, "AS 10C");
        for (int seat : {2, 3, 0}) {
            table.game.currentPlayer = static_cast<i16>(seat);
            PinochlePlayer& mover = *table.game.Player(seat);
            PinochleCard* card = mover.hand.FindCard(0, SPADES);
            table.game.SendPlay(card->GetCardByte(), static_cast<u8>(mover.hand.IndexOf(card)));
            EXPECT_EQ(mover.cardPlayed, card);
        }
        EXPECT_EQ(south.sameCardAsPartner[SPADES], human ? 1 : 0);
        EXPECT_EQ(table.game.Player(2)->sameCardAsPartner[SPADES], 0);
        EXPECT_EQ(table.game.TrickWinner(), table.game.Player(2));
        EXPECT_EQ(table.host.nextState, PIN_STATE_CARD_PLAYED);
        EXPECT_EQ(south.cardPlayed->x, 300);
        EXPECT_EQ(south.cardPlayed->y, 200);
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

// The trump move shows the trump icon and, in the partnership games, the bid on the score panel.
TEST(PinochleMove, TrumpChoiceShowsTheBid)
{
    PinochleTable table;
    table.game.currentPlayer = 3;
    u8 values[PIN_MOVE_PAYLOAD] = {};
    PinWriteBid(values, 320);
    table.game.SendMove128(GMPI_BID, values);
    EXPECT_FALSE(table.game.scorePanel.bidShown);
    table.game.SendMove(GMPI_CHOOSETRUMP, HEARTS);
    EXPECT_TRUE(table.game.trumpChosen);
    EXPECT_EQ(table.game.trumpSuit, HEARTS);
    EXPECT_EQ(table.game.trumpIconView, 3100002);
    EXPECT_TRUE(table.game.scorePanel.shown && table.game.scorePanel.bidShown);
    EXPECT_EQ(table.game.scorePanel.bidText, "320");
    // East bid: the second name line of the second team, and the bid under that team's score.
    EXPECT_EQ(table.game.scorePanel.bidMarker[1], PIN_PANEL_TEAM_TOP[1] + PIN_PANEL_LINE_HEIGHT);
    EXPECT_EQ(table.game.scorePanel.bidderMarker[1], PIN_PANEL_TEAM_TOP[1] + PIN_PANEL_LINE_HEIGHT);
    EXPECT_EQ(table.host.plaques[3], "Hearts");
    EXPECT_STREQ(PinochleGame::GetSuitName(HEARTS), "hearts");
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}

// The score panel's names are cut to what a player file holds; four-hand shows scores on plaques.
TEST(PinochleMove, ScoreDisplays)
{
    PinochleTable table;
    table.context.names[0] = std::string(40, 'a');
    table.game.Player(3)->gameScore = 430;
    table.game.UpdateScoreDisplays();
    EXPECT_EQ(table.game.scorePanel.teamNames[0], std::string(15, 'a') + "\nNorth");
    EXPECT_EQ(table.game.scorePanel.teamScores[1], "430");
    PinochleTable four(PGT_FOURHANDPINOCHLE);
    four.game.Player(2)->gameScore = 250;
    four.game.UpdateScoreDisplays();
    EXPECT_EQ(four.host.plaques[2], "Score 250");
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}
