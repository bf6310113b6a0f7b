// A computer player's mood in a casino tournament, and the hands it makes of its cards for the
// evaluators: lines and revealed rows turned so far, wild cards, and a stud hand's up and down
// cards.
#include "PokerAISupport.h"
#include "games/poker/PokerTestSupport.h"

#include <deque>

namespace {
// The cards of a text dealt so that the row reads as written, front first.
struct Rows {
    std::deque<PokerCard> cards;
    void Deal(PokerPlayer& p, const char* text, bool bSecondRow = false)
    {
        const PokerHand hand = PokerHandFrom(text);
        for (int i = hand.GetSize() - 1; i >= 0; --i) {
            cards.push_back(hand[i]);
            p.DealCard(&cards.back(), true, bSecondRow);
        }
    }
};

std::string Text(const PokerHand& hand)
{
    std::string out;
    for (int i = 0; i < hand.GetSize(); ++i) {
        out += out.empty() ? "" : " ";
        if (hand[i].GetRank() == WildRank) {
            out += "W";
            continue;
        }
        out += "23456789TJQKA"[hand[i].GetRank().ucRank];
        out += "?CDHS"[hand[i].GetSuit().ucSuit >> 4];
    }
    return out;
}
}  // namespace

TEST(PokerAIStrategy, TournamentAttitudeByPositionAndGap)
{
    PokerAssertions asserts;
    ScriptedRandom random;
    AITestRules rules;
    PokerPlayer p(rules);
    p.SetSeatNumber(2);
    // Outside a tournament: normal, without a draw, whatever the chips.
    p.shTournamentAttitude = 3;
    const long before = random.draws;
    p.SetTournamentAttitude();
    EXPECT_EQ(p.shTournamentAttitude, 0);
    EXPECT_EQ(random.draws, before);

    rules.tournament = true;
    rules.rounds = 12;
    rules.round = 2;  // ten left: the gap spreads over 6
    struct Case {
        i16 position;
        i32 gapBets;
        std::vector<u32> draws;
        i16 attitude;
    };
    for (const Case& c : {Case{1, -20, {0, 2}, 1}, Case{1, -20, {1, 2}, 0}, Case{1, -20, {4, 4}, 0},
                          Case{2, 30, {2, 2, 1}, 3}, Case{2, 30, {2, 2, 0}, 2}, Case{2, 30, {6, 4, 1, 1, 2}, 2},
                          Case{2, 30, {6, 4, 1, 1, 0}, 0}, Case{2, 12, {6, 4, 1, 1}, 0}, Case{5, -3, {0, 0, 0, 0}, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.position << " " << c.gapBets << " " << c.attitude);
        rules.position = c.position;
        rules.gap = c.gapBets * 500;
        random.script.assign(c.draws.begin(), c.draws.end());
        const long start = random.draws;
        p.SetTournamentAttitude();
        EXPECT_EQ(p.shTournamentAttitude, c.attitude);
        EXPECT_EQ(random.draws - start, static_cast<long>(c.draws.size()));
    }
    // No rounds left counts as one.
    rules.round = 12;
    rules.position = 1;
    rules.gap = -2 * 500;
    random.Then({0, 0});
    p.SetTournamentAttitude();
    EXPECT_EQ(p.shTournamentAttitude, 1);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerAIStrategy, HandsMadeOfTheSeatsCards)
{
    PokerAssertions asserts;
    AITestRules rules;
    PokerPlayer p(rules);
    Rows rows;
    rows.Deal(p, "AS 3H 9D QS 5C");
    EXPECT_EQ(Text(p.MakePokerHand()), "AS 3H 9D QS 5C");
    EXPECT_EQ(Text(p.MakeLineHand(false, 2)), "5C");
    EXPECT_EQ(Text(p.MakeLineHand(true, 2)), "QS");
    EXPECT_EQ(Text(p.MakeLineHand(false, 5)), "AS 9D 5C");
    EXPECT_EQ(Text(p.MakeLineHand(true, 4)), "3H QS");
    EXPECT_EQ(Text(p.MakeLineHand(false, 0)), "");
    EXPECT_EQ(Text(p.MakeMiddleCardsHand()), "9D QS 5C");
    EXPECT_EQ(Text(p.MakeQueenWildHand()), "AS 3H 9D W 5C");
    rows.Deal(p, "9C KD", true);
    EXPECT_EQ(Text(p.MakeWildBothRowsHand()), "AS W W QS 5C W KD");
    EXPECT_TRUE(asserts.Take().empty());
    p.MakeRevealedHand(2);
    p.MakeLineHand(false, 6);
    EXPECT_EQ(asserts.Take(), (std::vector<std::string>{"hand.size() == 4", "shCardsToUse <= 5"}));

    PokerPlayer four(rules);
    Rows fourRows;
    fourRows.Deal(four, "2S 4H 6D 8C");
    EXPECT_EQ(Text(four.MakeRevealedHand(3)), "4H 6D 8C");
    EXPECT_EQ(Text(four.MakeRevealedHand(4)), "2S 4H 6D 8C");

    // Stud: dealt in the order 8C 6D 4H 2S 3S KH JD (newest first in the row).
    rules.gameType = 1;
    PokerPlayer stud(rules);
    Rows studRows;
    studRows.Deal(stud, "JD KH 3S 2S 4H 6D 8C");
    EXPECT_EQ(Text(stud.MakeStudUpCardsHand()), "4H 2S W KH");
    EXPECT_EQ(Text(stud.MakeStudDownCardsHand()), "8C 6D JD");
    rules.gameNumber = 2;
    EXPECT_EQ(Text(stud.MakeStudDownCardsHand()), "8C JD");
    EXPECT_TRUE(asserts.Take().empty());
    rules.gameType = 0;
    stud.MakeStudUpCardsHand();
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"pokerGame->GetGameType() == STUDPOKER"});
}
