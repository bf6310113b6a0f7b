// The computer player's decisions, one golden position per branch: the card (or a draw), the
// score that ranks the cards, the suit named after an eight, and the order of its random draws.
#include "CrazyTestSupport.h"

#include "base/RandomNumbers.h"

namespace {

struct Flag {
    int seat;
    int suit;
};

// A position for a score: the seats and their hand sizes, the flags a seat showed, the rules.
struct ScoreCase {
    const char* what;
    int seats;
    int rules;
    int points;
    int direction;
    const char* own;           // South's hand; the card scored is its first
    int counts[4];             // cards held by the other seats (South's own count comes from its hand)
    std::vector<Flag> named;   // named that suit after an eight
    std::vector<Flag> drawnOn; // drew on an upcard of that suit
    int stock;
    int score;
};

} // namespace

class CrazyAIPositions : public CrazyTable {
public:
    // A hand of n cards that no position here uses otherwise.
    static const char* Filler(int n)
    {
        static const char* hands[] = {"", "10S", "10S 9S", "10S 9S 6S", "10S 9S 6S 5S", "10S 9S 6S 5S JS"};
        return hands[n];
    }
    void Lay(const ScoreCase& c)
    {
        Start(c.seats, 0);
        Options(c.rules, false, c.points);
        R().direction = c.direction;
        SetStockOf(c.stock);
        SetDiscard("7H");
        SetHand(0, c.own);
        for (int seat = 1; seat < c.seats; ++seat)
            SetHand(seat, Filler(c.counts[seat]));
        for (const Flag& f : c.named)
            R().seats[f.seat].namedSuits[f.suit] = 1;
        for (const Flag& f : c.drawnOn)
            R().seats[f.seat].drawnOnSuits[f.suit] = 1;
    }
};

TEST_F(CrazyAIPositions, CardScoreBranches)
{
    const ScoreCase cases[] = {
        {"next seat named the suit and holds one card", 4, 0, 0, 0, "5H 9H 3C", {0, 1, 3, 2}, {{1, HEARTS}},
         {{2, HEARTS}}, 5, -1000 + 15 + 3},
        {"next seat named it, holding more", 4, 0, 0, 0, "5H", {0, 4, 3, 2}, {{1, HEARTS}}, {}, 5, -100},
        {"second and third seats named it", 4, 0, 0, 0, "5H", {0, 4, 1, 1}, {{2, HEARTS}, {3, HEARTS}}, {}, 5,
         -250 - 100},
        {"next seat drew on the suit", 4, 0, 0, 0, "5H", {0, 1, 3, 3}, {}, {{1, HEARTS}, {3, HEARTS}}, 5, 1000 + 10},
        {"two seats: only the next one counts", 2, 0, 0, 0, "5H", {0, 2, 0, 0}, {{1, HEARTS}}, {{1, HEARTS}}, 5, 0},
        {"three seats: no third seat", 3, 0, 0, 0, "5H", {0, 3, 1, 0}, {}, {{2, HEARTS}}, 5, 250},
        {"reversed direction", 4, 0, 0, 1, "5H", {0, 4, 4, 1}, {{3, HEARTS}}, {}, 5, -1000},
        {"a king reverses who comes next", 4, 1, 0, 0, "KH", {0, 4, 4, 2}, {{3, HEARTS}}, {}, 5, -100},
        {"a jack with four seats makes s3 the own seat", 4, 1, 0, 0, "JH 4H 6C", {0, 3, 1, 3},
         {{0, HEARTS}}, {{2, HEARTS}}, 5, 1000 + 10 + 3},
        {"a jack with three seats makes s2 the own seat, no self-test", 3, 1, 0, 0, "JH 5C", {0, 3, 3, 0},
         {{0, HEARTS}}, {}, 5, -15},
        {"the queen of spades: every seat lacks, and a bonus", 4, 1, 0, 0, "QS 4S", {0, 1, 3, 1},
         {{1, SPADES}}, {}, 5, 1000 + 15 + 100 + 50 + 3},
        {"a queen of spades is ordinary in plain rules", 4, 0, 0, 0, "QS", {0, 1, 3, 1}, {{1, SPADES}}, {}, 5,
         -1000},
        {"a two with a stock: the next seat lacks", 2, 1, 0, 0, "2H 5C", {0, 5, 0, 0}, {{1, HEARTS}}, {}, 5, 100},
        {"a two with an empty stock reads the flags", 2, 1, 0, 0, "2H 5C", {0, 5, 0, 0}, {{1, HEARTS}}, {}, 0,
         -100},
        {"an eight against a seat with cards", 2, 0, 0, 0, "8C 3C", {0, 3, 0, 0}, {}, {}, 5, -100 + 3},
        {"an eight against a seat with one card", 2, 0, 0, 0, "8C 3C", {0, 1, 0, 0}, {}, {}, 5, 3},
        {"points to win count the card's points", 2, 0, 100, 0, "KD", {0, 3, 0, 0}, {}, {}, 5, 20},
        {"an eight's points against its penalty", 2, 0, 100, 0, "8D 4D", {0, 3, 0, 0}, {}, {}, 5, 100 - 100 + 3},
    };
    for (const ScoreCase& c : cases) {
        Lay(c);
        ai.SetDecision(0, 3);
        EXPECT_EQ(ai.CardScore(R().seats[0].hand[0]), c.score) << c.what;
    }
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// At medium skill every guess is a fresh draw of 1 in 5, in the order of the score's table:
// holds for s1, s2, s3, then lacks for s1, s2, s3.
TEST_F(CrazyAIPositions, MediumSkillDrawsEveryGuessAfresh)
{
    Lay({"", 4, 0, 0, 0, "5H 9H", {0, 1, 3, 2}, {}, {}, 5, 0});
    const int weights[3][2] = {{1000, 100}, {250, 15}, {100, 10}};
    const int next[3] = {1, 2, 3};
    for (i32 seed = 1; seed <= 40; ++seed) {
        context.Seed(seed);
        int expected = 3;
        bool guess[6];
        for (bool& g : guess)
            g = RandomBelow(5) == 0;
        for (int i = 0; i < 3; ++i) {
            const int w = weights[i][state.CountCards(next[i]) == 1 ? 0 : 1];
            expected += (guess[i + 3] ? w : 0) - (guess[i] ? w : 0);
        }
        const i32 after = RandomBelow(1000);
        context.Seed(seed);
        ai.SetDecision(0, 2);
        EXPECT_EQ(ai.CardScore(Card("5H")), expected) << "seed " << seed;
        EXPECT_EQ(RandomBelow(1000), after) << "seed " << seed;
    }
    // The queen of spades under special rules needs no guess at all.
    Options(1);
    context.Seed(3);
    const i32 first = RandomBelow(1000);
    context.Seed(3);
    ai.CardScore(Card("QS"));
    EXPECT_EQ(RandomBelow(1000), first);
}

// The sort recomputes both scores at every comparison (the later card's first) and swaps only
// on a higher score.
TEST_F(CrazyAIPositions, SortByScoreComparesFreshScores)
{
    Lay({"", 2, 0, 0, 0, "5H 9H 3C 8S", {0, 3, 0, 0}, {{1, HEARTS}}, {}, 5, 0});
    CardCode cards[5] = {Card("8S"), Card("3C"), Card("5H"), Card("9H"), EMPTY_CARD};
    ai.SetDecision(0, 3);
    ai.SortByScore(cards);
    // 3C scores 0, 8S -100, 5H and 9H -100 + 3 each: the tie keeps 5H before 9H.
    EXPECT_EQ(std::vector<CardCode>(cards, cards + 4), Cards("3C 5H 9H 8S"));

    // At medium skill: six pairs, two scores each, two guesses a score at two seats.
    context.Seed(11);
    for (int i = 0; i < 6 * 2 * 2; ++i)
        RandomBelow(5);
    const i32 after = RandomBelow(1000);
    context.Seed(11);
    ai.SetDecision(0, 2);
    ai.SortByScore(cards);
    EXPECT_EQ(RandomBelow(1000), after);
}

struct CardChoice {
    const char* what;
    int skill;
    int points;
    bool reshuffle;
    const char* own;
    int westCards;
    bool westNamedHearts;
    int stock;
    const char* discard;
    const char* choice;  // "" = draw
};

TEST_F(CrazyAIPositions, ChooseCardBranches)
{
    const CardChoice cases[] = {
        {"nothing legal: draw", 3, 0, false, "3C 4D", 3, false, 5, "7H", ""},
        {"nothing legal at medium skill", 2, 0, false, "3C 4D", 3, false, 5, "7H", ""},
        {"a very bad best card with a stock: draw", 3, 0, false, "5H 3C", 1, true, 5, "7H", ""},
        {"the same with one card left: play it", 3, 0, false, "5H", 1, true, 5, "7H", "5H"},
        {"the same with only reshufflable discards: play", 3, 0, true, "5H 3C", 1, true, 0, "4C 6C 7H", "5H"},
        {"no voluntary draw at medium skill", 2, 0, false, "5H 3C", 1, true, 5, "7H", "5H"},
        {"the best card that is not an eight", 3, 0, false, "8C 5H 9H", 5, false, 5, "7H", "5H"},
        {"an eight that sorts first is kept for later", 3, 0, false, "8S 3S 4S 2D", 1, false, 5, "7S", "3S"},
        {"only eights, no danger: the one that sorts last", 3, 0, false, "8C 8S 3S", 3, false, 5, "7H", "8C"},
        {"only eights in danger: the first", 3, 100, false, "8C 8S 3S", 2, false, 5, "7H", "8S"},
        {"no danger when the game is one hand", 3, 0, false, "8C 8S 3S", 2, false, 5, "7H", "8C"},
        {"empty seats are no danger", 3, 100, false, "8C 8S 3S", 3, false, 5, "7H", "8C"},
    };
    for (const CardChoice& c : cases) {
        Start(2, 0);
        Options(0, c.reshuffle, c.points);
        SetStockOf(c.stock);
        SetDiscard(c.discard);
        SetHand(0, c.own);
        SetHand(1, Filler(c.westCards));
        R().seats[1].namedSuits[HEARTS] = c.westNamedHearts;
        const CardCode chosen = ai.ChooseCard(0, c.skill);
        EXPECT_EQ(chosen == EMPTY_CARD ? std::string() : Text(chosen), c.choice) << c.what;
    }
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// Low skill plays one of its legal cards, in hand order, drawn with one random number.
TEST_F(CrazyAIPositions, LowSkillPlaysALegalCardAtRandom)
{
    Start(2, 0);
    SetStockOf(5);
    SetDiscard("7H");
    SetHand(0, "3C 5H 7S 9D 8D KH");
    SetHand(1, "3D");
    const std::vector<CardCode> legal = Cards("5H 7S 8D KH");
    for (i32 seed = 1; seed <= 12; ++seed) {
        context.Seed(seed);
        const CardCode expected = legal[static_cast<size_t>(RandomBelow(4))];
        const i32 after = RandomBelow(1000);
        context.Seed(seed);
        EXPECT_EQ(ai.ChooseCard(0, 1), expected) << "seed " << seed;
        EXPECT_EQ(RandomBelow(1000), after);
    }
    SetHand(0, "3C 4D");
    EXPECT_EQ(ai.ChooseCard(0, 1), EMPTY_CARD);
}

TEST_F(CrazyAIPositions, MostHeldSuitTiesGoToTheFirstToReachTheCount)
{
    struct Case {
        const char* hand;
        int suit;
    };
    const Case cases[] = {
        {"3C 5C 4H 6H", CLUBS},  // sorted and tied: the lower suit
        {"4H 6H 3C 5C", HEARTS}, // a drawn card at the end does not win a tie
        {"3C 4H 5H", HEARTS},
        {"8S 8H 8C 2S", SPADES}, // eights count
        {"", CLUBS},
    };
    Start(2, 0);
    for (const Case& c : cases) {
        SetHand(0, c.hand);
        ai.SetDecision(0, 1);
        EXPECT_EQ(ai.MostHeldSuit(), c.suit) << c.hand;
        EXPECT_EQ(ai.ChooseSuit(0, 1), c.suit) << c.hand;
    }
}

TEST_F(CrazyAIPositions, ChooseSuitBranches)
{
    Start(2, 0);
    SetStockOf(5);
    SetDiscard("8C");
    R().chosenSuit = ANY_SUIT;
    SetHand(1, Filler(1));
    // West, one card left, drew on a heart: the ace of hearts scores 1000 and hearts are named.
    R().seats[1].drawnOnSuits[HEARTS] = 1;
    SetHand(0, "3C 5C 4D");
    EXPECT_EQ(ai.ChooseSuit(0, 3), HEARTS);
    // Low skill counts its own cards only.
    EXPECT_EQ(ai.ChooseSuit(0, 1), CLUBS);
    // West holding more cards: no ace reaches 251, the most held suit.
    SetHand(1, Filler(2));
    EXPECT_EQ(ai.ChooseSuit(0, 3), CLUBS);
    // High skill with a single card left: one time in four a random suit.
    SetHand(0, "4D");
    int randomSeeds = 0, heldSeeds = 0;
    for (i32 seed = 1; seed <= 40; ++seed) {
        context.Seed(seed);
        const bool random = RandomBelow(4) == 0;
        const int suit = random ? RandomBelow(4) + 1 : DIAMONDS;
        context.Seed(seed);
        EXPECT_EQ(ai.ChooseSuit(0, 3), suit) << "seed " << seed;
        (random ? randomSeeds : heldSeeds)++;
    }
    EXPECT_GT(randomSeeds, 0);
    EXPECT_GT(heldSeeds, 0);
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// Golden medium-skill sorts: the same position under twelve seeds. The draws come in the order
// of the comparisons, the later card's score first, so any other order gives other sorts.
TEST_F(CrazyAIPositions, MediumSkillSortsOfSeededGames)
{
    Lay({"", 4, 0, 0, 0, "5H 9H 3C 8S 4D", {0, 1, 2, 3}, {}, {}, 5, 0});
    std::string sorts;
    for (i32 seed = 1; seed <= 12; ++seed) {
        CardCode cards[6] = {Card("5H"), Card("9H"), Card("3C"), Card("8S"), Card("4D"), EMPTY_CARD};
        context.Seed(seed);
        ai.SetDecision(0, 2);
        ai.SortByScore(cards);
        for (int i = 0; i < 5; ++i)
            sorts += Text(cards[i]) + (i < 4 ? " " : seed < 12 ? " | " : "");
    }
    EXPECT_EQ(sorts, "4D 3C 8S 5H 9H | 4D 9H 5H 3C 8S | 4D 8S 5H 3C 9H | 9H 8S 3C 5H 4D | 9H 8S 4D 5H 3C | "
                     "4D 8S 5H 3C 9H | 4D 9H 8S 5H 3C | 4D 5H 3C 8S 9H | 8S 9H 5H 3C 4D | 4D 8S 5H 3C 9H | "
                     "8S 9H 3C 5H 4D | 3C 9H 4D 5H 8S");
}
