#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

// Four cards played from seat 0 round the table; the seat winning the trick.
TEST(EuchreTrick, WinnersWithTrumpsAndBowers)
{
    struct Case {
        int trump;
        const char* cards;
        int winner;
    };
    const Case cases[] = {
        {3, "9S AS KS QS", 1},   // no trump: the led suit's highest
        {3, "AS 9H KS QS", 1},   // a low trump beats the led ace
        {3, "AS 9H JD QS", 2},   // the left bower beats a trump
        {3, "AS JD AH JH", 3},   // the right bower beats the left
        {3, "AH JD KH QH", 1},   // the left bower follows and wins a heart lead
        {3, "AD JD KD QD", 1},   // the left bower on a diamond lead is a trump
        {3, "JD AH KH 9H", 0},   // the left bower led wins a trump trick
        {0, "AD JC KD JH", 1},   // spades trump: the jack of clubs is the left bower
        {1, "9D KH AD QD", 2},   // an off-suit card never wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        EuchreTrick trick;
        trick.trump = c.trump;
        EuchrePlayer players[4];
        const std::vector<CardCode> cards = Cards(c.cards);
        for (int seat = 0; seat < 4; ++seat)
            trick.AddCard(cards[static_cast<size_t>(seat)], seat, players, 2);
        EXPECT_EQ(trick.lastWinnerSeat, c.winner);
        EXPECT_EQ(trick.winningCard, cards[static_cast<size_t>(c.winner)]);
    }
}

// The marks a card leaves on its player: void in the led suit when it does not follow, and void
// in trump too at skill above 1 when it throws off while an opponent is winning a side suit.
TEST(EuchreTrick, VoidMarks)
{
    struct Case {
        const char* cards;  // seats 0, 1 (and 2)
        int skill;
        const char* voidsOfLast;  // S C D H
    };
    const Case cases[] = {
        {"AS KS", 2, "----"},     // followed
        {"AS 9H", 2, "S---"},     // trumped: void in spades only
        {"AS 9C", 2, "S--H"},     // threw off behind an opponent: void in trump too
        {"AS 9C", 1, "S---"},     // the weaker player is not read so closely
        {"AS 9D 9C", 2, "S---"},  // its partner was winning
        {"AH 9C", 2, "---H"},     // trump led: only trump
        {"AH JD", 2, "----"},     // the left bower follows a trump lead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        EuchreTrick trick;
        trick.trump = 3;
        EuchrePlayer players[4];
        const std::vector<CardCode> cards = Cards(c.cards);
        const int last = static_cast<int>(cards.size()) - 1;
        for (int seat = 0; seat <= last; ++seat)
            trick.AddCard(cards[static_cast<size_t>(seat)], seat, players, c.skill);
        std::string voids;
        for (int suit = 0; suit < 4; ++suit)
            voids += players[last].IsVoid(suit) ? "SCDH"[suit] : '-';
        EXPECT_EQ(voids, c.voidsOfLast);
    }
}

// The sound of the sweep: a march by the makers is cheered, louder with a human among them.
TEST(EuchreTrick, SweepSound)
{
    struct Case {
        int makerTricksBefore;
        int winner;
        bool southHuman;
        int sound;
    };
    const Case cases[] = {
        {4, 0, false, EUCHRE_SOUND_MARCH}, {4, 2, true, EUCHRE_SOUND_MARCH_HUMAN},
        {3, 0, true, EUCHRE_SOUND_PLAY},   {4, 1, true, EUCHRE_SOUND_PLAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        EuchreTable table;
        if (c.southHuman)
            table.context.seats[0] = HeadlessSeat::Human;
        RunEuchreState(table.game, table.host, EUCHRE_START_HAND);
        table.game.maker = 2;
        table.game.players[0].tricks = c.makerTricksBefore;
        table.game.players[c.winner].tricks += 1;
        table.game.trick.lastWinnerSeat = c.winner;
        table.host.sounds.clear();
        RunEuchreState(table.game, table.host, EUCHRE_SWEEP);
        ASSERT_EQ(table.host.sounds.size(), 1u);
        EXPECT_EQ(table.host.sounds[0], c.sound);
        EXPECT_EQ(table.host.nextState, EUCHRE_END_TRICK);
    }
}
