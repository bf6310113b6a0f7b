// The scoring of a hand: the worked example, a table of hands scored by hand from the rules, and
// the second scoring call that only rebuilds the lines.
#include "TarotTestSupport.h"

#include "card/LogicalDeck.h"

#include <algorithm>
#include <functional>

namespace {

// Sets up finished hands in the record and checks what ScoreHand makes of them: scores, score
// lines, talk event and piles. PlayedOut writes a hand in which the taker has an exact number of
// points, the other helpers then overwrite trick records or declarations, and ScoreHand runs last.
// TarotScoringCases takes the same path for a table of hands. The last test leaves scoring aside
// and checks when a game ends and who leads it.
class TarotScoringTest : public TarotTable {
protected:
    // A played-out hand with seat 0 the taker of `bid`: its pile holds the oudlers named and
    // plain cards up to `takerPoints` whole points; seat 1 holds everything else.
    void PlayedOut(int bid, int takerPoints, const char* takerOudlers)
    {
        StartHand(1);
        R().players[0].bid = static_cast<i8>(bid);
        for (int seat = 1; seat < 4; ++seat)
            R().players[seat].bid = TAROT_PASS;
        // The bids go in first because SetTaker acts on the taker's bid: its talk event, for one,
        // differs between a garde and a garde sans.
        state.SetTaker(0);
        for (int seat = 0; seat < 4; ++seat)
            R().players[seat].poigneeLevel = 0;
        R().trickNumber = TAROT_HAND_OVER;
        std::vector<CardCode> rest;
        LogicalDeck deck;
        deck.Create(DECK_TAROT);
        while (!deck.IsEmpty())
            rest.push_back(deck.DealCard());
        // Dearest cards first, so the greedy fill below ends on half-point cards and can meet the
        // total exactly. For 47 points with 1T and 21T: oudlers 9, kings 18 and queens 14 make 41,
        // two knights 46, no jack fits, two half-point cards 47.
        std::sort(rest.begin(), rest.end(),
                  [](CardCode a, CardCode b) { return TarotState::GetCardPoints(a) > TarotState::GetCardPoints(b); });
        int tenths = 0;
        std::vector<CardCode> taker = TarotCards(takerOudlers);
        for (CardCode c : taker)
            tenths += TarotState::GetCardPoints(c);
        std::vector<CardCode> other;
        for (CardCode c : rest) {
            const bool named = std::find(taker.begin(), taker.end(), c) != taker.end();
            if (named)
                continue;
            // An oudler the case did not name goes to the defence even if there is room, because
            // the number of oudlers sets the target.
            if (!TarotState::IsOudler(c) && tenths + TarotState::GetCardPoints(c) <= takerPoints * 10) {
                taker.push_back(c);
                tenths += TarotState::GetCardPoints(c);
            } else {
                other.push_back(c);
            }
        }
        // Sums are kept in tenths so that half points stay whole. A total the fill cannot meet
        // fails here, before the piles are written.
        ASSERT_EQ(tenths, takerPoints * 10);
        std::memset(R().players[0].won, 0, sizeof R().players[0].won);
        std::memset(R().players[1].won, 0, sizeof R().players[1].won);
        std::copy(taker.begin(), taker.end(), R().players[0].won);
        std::copy(other.begin(), other.end(), R().players[1].won);
    }
    // Every trick led and won by seat 0 (a chelem), or the petit in the last trick.
    void TricksAllWonByTaker()
    {
        // Cards are stored by seat, so seat 0 plays 21T every time. The piles are left alone: the
        // chelem cases expect the bonus from these records although seat 1's pile still holds
        // cards.
        for (TarotTrickRecord& t : R().tricks) {
            t.leader = 0;
            const std::vector<CardCode> cards = TarotCards("21T 2H 3H 4H");
            std::copy(cards.begin(), cards.end(), t.cards);
        }
    }
    // Seat 1 leads and wins with the only trump, yet the bonus follows the pile that holds 1T: the
    // cases expect +10 when PlayedOut gave it to the taker and -10 when it did not.
    void PetitInLastTrick()
    {
        TarotTrickRecord& t = R().tricks[TAROT_NUM_TRICKS - 1];
        t.leader = 1;
        const std::vector<CardCode> cards = TarotCards("2H 1T 3H 4H");
        std::copy(cards.begin(), cards.end(), t.cards);
    }
    std::vector<i32> HandScores() const { return {state.GetRecord().handScores, state.GetRecord().handScores + 4}; }
    std::string Line(int n) const { return state.GetRecord().scoreLines[n]; }
};

// Two oudlers set a target of 41, so 47 makes it by 6. The garde doubles 6 + 25 to 62, which each
// defender pays and the taker collects three times: 186.
TEST_F(TarotScoringTest, WorkedExampleGardeWithTwoOudlersAndFortySevenPoints)
{
    PlayedOut(TAROT_GARDE, 47, "1T 21T");
    state.ScoreHand(true);
    EXPECT_EQ(HandScores(), (std::vector<i32>{186, -62, -62, -62}));
    EXPECT_EQ(Line(11), "Score: (6 + 25) x 2 for a Garde = 62");
    EXPECT_EQ(Line(4), "Target: 41 points");
    EXPECT_EQ(Line(6), "Made by 6");
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(R().players[seat].score, HandScores()[seat]);
    EXPECT_EQ(R().talkEvent, TAROT_TALK_MADE);
    EXPECT_EQ(R().talkSeat, 0);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

struct ScoreCase {
    const char* what;
    int bid;
    int points;
    const char* oudlers;
    std::function<void(TarotScoringTest&)> more;
    std::vector<i32> scores;
    const char* formulaEnd;
};

// Gives public access to the protected helpers: the table's lambdas get a TarotScoringTest
// reference, through which C++ does not let them call protected members, so they cast down to this
// class.
class TarotScoringCases : public TarotScoringTest {
public:
    void Run(const ScoreCase& c)
    {
        PlayedOut(c.bid, c.points, c.oudlers);
        if (c.more)
            c.more(*this);
        state.ScoreHand(true);
        EXPECT_EQ(HandScores(), c.scores) << c.what;
        const std::string formula = Line(11);
        // The size is tested first because the subtraction is unsigned and would wrap on a formula
        // shorter than the expected ending.
        EXPECT_TRUE(formula.size() >= std::strlen(c.formulaEnd) &&
                    formula.compare(formula.size() - std::strlen(c.formulaEnd), std::string::npos, c.formulaEnd) == 0)
            << c.what << ": " << formula;
        i32 sum = 0;
        for (i32 s : HandScores())
            sum += s;
        EXPECT_EQ(sum, 0) << c.what;
    }
    void AnnounceSlam() { R().players[0].slamAnnounced = 1; }
    void Slam() { TricksAllWonByTaker(); }
    void Petit() { PetitInLastTrick(); }
};

TEST_F(TarotScoringCases, HandsScoredByHandFromTheRules)
{
    // The formula is written from the side that won the contract. A missed chelem shows as - 200
    // when the contract was made (34 - 200 = -166, so the taker pays 3 x 166 = 498) and as + 200
    // when it failed. The petit's 10 is multiplied; poignee and chelem are added afterwards. A
    // misere stays out of the formula: seat 1 gets -25 + 30 = 5, the taker 75 - 10 = 65.
    const ScoreCase cases[] = {
        // (diff + 25 + pb) x multiplier + pg + c, three times to the taker.
        {"exactly the target: diff 0", TAROT_PRISE, 51, "21T", nullptr, {75, -25, -25, -25}, "(0 + 25) x 1 for a Prise = 25"},
        {"failed by 10 at garde sans", TAROT_GARDE_SANS, 41, "1E", nullptr, {-420, 140, 140, 140},
         "(10 + 25) x 4 for a Garde sans = 140"},
        {"garde contre made by 2", TAROT_GARDE_CONTRE, 38, "1T 21T 1E", nullptr, {486, -162, -162, -162},
         "(2 + 25) x 6 for a Garde contre = 162"},
        {"chelem announced and made", TAROT_PRISE, 80, "1T 21T 1E",
         [](TarotScoringTest& t) { static_cast<TarotScoringCases&>(t).AnnounceSlam(), static_cast<TarotScoringCases&>(t).Slam(); },
         {1407, -469, -469, -469}, "(44 + 25) x 1 for a Prise + 400 = 469"},
        {"chelem announced, not made, contract made", TAROT_PRISE, 50, "1T 21T",
         [](TarotScoringTest& t) { static_cast<TarotScoringCases&>(t).AnnounceSlam(); }, {-498, 166, 166, 166},
         "(9 + 25) x 1 for a Prise - 200 = -166"},
        {"chelem announced, not made, contract failed", TAROT_PRISE, 41, "21T",
         [](TarotScoringTest& t) { static_cast<TarotScoringCases&>(t).AnnounceSlam(); }, {-705, 235, 235, 235},
         "(10 + 25) x 1 for a Prise + 200 = 235"},
        {"chelem made unannounced", TAROT_PRISE, 70, "1T 21T 1E",
         [](TarotScoringTest& t) { static_cast<TarotScoringCases&>(t).Slam(); }, {777, -259, -259, -259},
         "(34 + 25) x 1 for a Prise + 200 = 259"},
        {"petit au bout for the taker, made", TAROT_PRISE, 55, "1T",
         [](TarotScoringTest& t) { static_cast<TarotScoringCases&>(t).Petit(); }, {117, -39, -39, -39},
         "(4 + 25 + 10) x 1 for a Prise = 39"},
        {"petit au bout for the defence, made", TAROT_GARDE, 45, "21T 1E",
         [](TarotScoringTest& t) { static_cast<TarotScoringCases&>(t).Petit(); }, {114, -38, -38, -38},
         "(4 + 25 - 10) x 2 for a Garde = 38"},
        {"a defender's poignee counts for the taker who made it", TAROT_PRISE, 55, "1T",
         [](TarotScoringTest& t) { t.state.Record().players[2].poigneeLevel = 1; }, {147, -49, -49, -49},
         "(4 + 25) x 1 for a Prise + 20 = 49"},
        {"the taker's double poignee counts for the defence when it fails", TAROT_PRISE, 45, "1T",
         [](TarotScoringTest& t) { t.state.Record().players[0].poigneeLevel = 2; }, {-183, 61, 61, 61},
         "(6 + 25) x 1 for a Prise + 30 = 61"},
        {"a misere wins 30 and costs each other seat 10", TAROT_PRISE, 51, "21T",
         [](TarotScoringTest& t) { t.state.Record().players[1].misere = 1; }, {65, 5, -35, -35},
         "(0 + 25) x 1 for a Prise = 25"},
    };
    for (const ScoreCase& c : cases)
        Run(c);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotScoringTest, GardeContreGivesTheChienToTheDefence)
{
    PlayedOut(TAROT_GARDE_CONTRE, 38, "1T 21T 1E");
    // Six cards of seat 1's pile become the chien.
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i) {
        // Slot 0 is read each time, so the loop relies on the removal closing the gap. The card
        // must leave the pile, or it would lie in two places.
        R().chien[i] = R().players[1].won[0];
        RemoveCardFromArray(R().players[1].won, TAROT_DECK_SIZE, R().chien[i]);
    }
    state.ScoreHand(true);
    EXPECT_EQ(state.GetTakerPoints(), 38);
    EXPECT_EQ(Line(5), "Taker's points: 38 (the chien counts for the defence)");
    // The seat after the taker (seat 3) received the chien.
    EXPECT_TRUE(ContainsCard(R().players[3].won, TAROT_DECK_SIZE, R().chien[0]));
}

TEST_F(TarotScoringTest, TheSecondCallOnlyRebuildsTheLines)
{
    PlayedOut(TAROT_PRISE, 55, "1T");
    // The poignee, the misere and the card still in the chien give the second call something to
    // pay or hand out again if it did more than rebuild.
    R().players[2].poigneeLevel = 1;
    R().players[3].misere = 1;
    R().chien[0] = R().players[1].won[0];
    RemoveCardFromArray(R().players[1].won, TAROT_DECK_SIZE, R().chien[0]);
    state.ScoreHand(true);
    const TarotRecord after = R();
    R().talkEvent = TAROT_TALK_NONE;
    // Cleared on both sides, so a second call that raised the talk event again would show as a
    // difference, like a changed pile or total.
    TarotRecord expected = after;
    expected.talkEvent = TAROT_TALK_NONE;
    state.ScoreHand(false);
    EXPECT_EQ(std::memcmp(&R(), &expected, sizeof expected), 0);
}

// The default game ends with hand 8. In score mode hand 30 does not end it, nor do 999 points, but
// 1000 do.
TEST_F(TarotScoringTest, GameEndsByHandsOrScoreAndTheLeaderIsTheLowestSeatOnATie)
{
    StartHand(1);
    R().handNumber = 7;
    EXPECT_FALSE(state.IsGameOver());
    R().handNumber = 8;
    EXPECT_TRUE(state.IsGameOver());
    TarotSettings::SetGameEndMode(TAROT_END_BY_SCORE);
    R().handNumber = 30;
    R().players[2].score = 999;
    EXPECT_FALSE(state.IsGameOver());
    R().players[3].score = 1000;
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_EQ(state.GetLeadingPlayer(), 3);
    EXPECT_EQ(state.GetSecondPlayer(), 2);
    EXPECT_FALSE(state.IsLeadTied());
    R().players[1].score = 1000;
    EXPECT_EQ(state.GetLeadingPlayer(), 1);
    EXPECT_TRUE(state.IsLeadTied());
}

} // namespace
