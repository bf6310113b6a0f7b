#include "games/euchre/EuchreAI.h"

#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Hearts named in the second round (spades turned down) by the maker given; East deals.
struct PlayTable : EuchreTable {
    PlayTable(int maker, const std::vector<std::string>& hands)
    {
        Deal(3, hands, "9S");
        game.trump = game.trick.trump = 3;
        game.maker = maker;
        game.bid = 3;
        game.round = 2;
        game.trick.numPlayers = 4;
        game.orderOfPlay[0] = 0;
        for (int i = 1; i < 4; ++i)
            game.orderOfPlay[i] = EuchreNextSeat(game.orderOfPlay[i - 1]);
    }
    // Seats play the cards in turn from the leader; then the next seat is to move.
    void Trick(int leader, const std::string& cards)
    {
        int seat = leader;
        for (CardCode card : Cards(cards)) {
            game.trick.AddCard(card, seat, game.players, game.GetSkill(seat));
            game.players[seat].hand.RemoveCard(card);
            seat = EuchreNextSeat(seat);
        }
        game.current = seat;
    }
    std::string Choose()
    {
        const int index = ai.ChoosePlay(game);
        return Text({game.players[game.current].hand.GetCard(index)});
    }
    EuchreAI ai;
};

}  // namespace

// The maker with both bowers and no other trump leads the right bower, then the left.
TEST(EuchreAIPlay, BothBowersLedRightThenLeft)
{
    PlayTable table(0, {"JH JD AS KC QD", "9C 10C QC KD AD", "", ""});
    table.game.current = 0;
    EXPECT_EQ(table.Choose(), "JH");
    table.game.players[0].hand.RemoveCard(Card("JH"));
    for (CardCode card : Cards("JH 9C 10C QC"))
        table.game.playedCards.push_back(card);
    EXPECT_EQ(table.Choose(), "JD");
    EXPECT_EQ(table.ai.fallbacks, 0);
}

// A defender fourth to play, void in the led suit, behind the maker's trump.
TEST(EuchreAIPlay, VoidDefenderOvertrumpsLowOrThrowsOff)
{
    struct Case {
        const char* west;
        const char* play;
    };
    const Case cases[] = {
        {"QH AH 9C 10D KD", "QH"},  // the lowest trump that wins
        {"9H 9C QC 10D KD", "9C"},  // cannot overtrump: the lowest side card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.west);
        PlayTable table(0, {"10H AC KC QS JS", c.west, "9S AD 10S KH 9D", "KS JC 10C QD AS"});
        table.Trick(2, "9S KS 10H");
        EXPECT_EQ(table.Choose(), c.play);
    }
}

// Fourth behind a winning partner: the lowest card of the suit, or a throw-off that keeps the ace
// where it holds the king with it.
TEST(EuchreAIPlay, FourthBehindWinningPartner)
{
    struct Case {
        const char* west;
        const char* trick;  // from North
        const char* play;
    };
    const Case cases[] = {
        {"KS 9S AC QC KD", "10S QS JS", "9S"},
        {"9H 10H KC AC KD", "9S AS 10S", "KC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.west);
        PlayTable table(0, {"JS 10S AH 9D 10D", c.west, "9S 10S QD JC 9C", "QS AS QH JH 10C"});
        table.Trick(2, c.trick);
        EXPECT_EQ(table.Choose(), c.play);
        EXPECT_EQ(table.ai.fallbacks, 0);
    }
}

// Two tricks played; East leads a trump, South (the maker) plays the nine, and West, East's
// partner, is third: it plays low behind a boss and high behind a card that can still be beaten.
struct BossCase {
    const char* led;     // East's trump
    const char* west;
    const char* north;
    const char* played;  // the two tricks before
    const char* play;
};

void ExpectBossPlays(const BossCase& c)
{
    SCOPED_TRACE(std::string(c.led) + " / " + c.west + " / " + c.played);
    PlayTable table(0, {"9H 9C 9D", c.west, c.north, std::string(c.led) + " 10S QS"});
    for (CardCode card : Cards(c.played))
        table.game.playedCards.push_back(card);
    table.Trick(3, std::string(c.led) + " 9H");
    ASSERT_EQ(table.game.current, 1);
    EXPECT_EQ(table.Choose(), c.play);
    EXPECT_EQ(table.ai.fallbacks, 0);
}

// In a hand named in the second round the partner's card is the boss only when no higher trump is
// unseen outside West's own hand.
TEST(EuchreAIPlay, ThePartnersTrumpIsTheBossOnlyWhenNothingHigherIsOut)
{
    const BossCase cases[] = {
        {"QH", "AH KH 9S", "AD 10C 10D", "JH JD 10H KS AS KC AC KD", "KH"},  // both bowers gone: boss
        {"QH", "AH KH 9S", "JD 10C 10D", "JH 10H KS AS KC AC KD AD", "AH"},  // the left bower is out
    };
    for (const BossCase& c : cases)
        ExpectBossPlays(c);
}

// A winning left bower is beaten by the right bower alone: with the right bower in West's hand
// and the ace and king still out, the partner's left bower is the boss and West keeps the right.
TEST(EuchreAIPlay, AWinningLeftBowerFearsOnlyTheRightBower)
{
    ExpectBossPlays({"JD", "JH 10H 9S", "AH KH 10C", "QH 10D KS AS KC AC KD AD", "10H"});
}
