// Omaha: two own cards and three of the widow, checked against a plain walk over every choice.
#include "PokerVariantSupport.h"

namespace {
// Builds an expected low from its values, highest first, with the ace as 1: Low(5, 4, 3, 2, 1) is
// the best one.
PokerHandValue Low(int a, int b, int c, int d, int e)
{
    return PokerHandValue(NoPair, PokerCardValue{static_cast<u8>(a)}, PokerCardValue{static_cast<u8>(b)},
                          PokerCardValue{static_cast<u8>(c)}, PokerCardValue{static_cast<u8>(d)},
                          PokerCardValue{static_cast<u8>(e)});
}
// Stands for no qualifying low. Every five-card low of eight or less compares below it, so value <
// kNoLow tells whether a low counts.
const PokerHandValue kNoLow(NoPair, NineValue);

// Every candidate of two own and three widow cards in ascending index order (a widow under four
// cards whole), the first strictly best kept.
struct PlainBest {
    PokerHand hand;
    PokerHandValue value;
    int candidates = 0;
};

// The strict comparison keeps the first of equal candidates. The tests compare the winning cards
// one by one, so the loops here must run in the same order in which GetBestOmahaHand tries its
// choices.
PlainBest PlainBestOmaha(const PokerHand& own, const PokerHand& widow, bool high)
{
    PlainBest best;
    // Starts from the worst value for the chosen direction, so that real hands can replace it.
    best.value = high ? kLeastHighValue : kGreatestLowValue;
    std::vector<std::vector<int>> choices;
    if (widow.shSize < 4) {
        std::vector<int> all;
        for (int i = 0; i < widow.shSize; ++i)
            all.push_back(i);
        choices.push_back(all);
    } else {
        // Four widow cards give 4 choices of three, five give 10.
        for (int a = 0; a < widow.shSize; ++a)
            for (int b = a + 1; b < widow.shSize; ++b)
                for (int c = b + 1; c < widow.shSize; ++c)
                    choices.push_back({a, b, c});
    }
    // Exactly two own cards take part: four hole cards give 6 pairs, two give just one.
    for (int i = 0; i < own.shSize; ++i)
        for (int j = i + 1; j < own.shSize; ++j)
            for (const std::vector<int>& choice : choices) {
                PokerHand candidate;
                candidate.AddCard(own[i]);
                candidate.AddCard(own[j]);
                for (int w : choice)
                    candidate.AddCard(widow[w]);
                PokerHandValue value;
                if (high)
                    candidate.EvaluateBySteps(value, true, true, true, true, false, false, false);
                else
                    candidate.EvaluateBySteps(value, false, false, true, false, false, false, false);
                ++best.candidates;
                if (high ? value > best.value : value < best.value) {
                    best.value = value;
                    best.hand = candidate;
                }
            }
    return best;
}

// The best five distinct low values of eight or lower over every two-plus-three choice.
PokerHandValue PlainEightOrBetter(const PokerHand& own, const PokerHand& widow)
{
    PokerHandValue best = kNoLow;
    const PlainBest low = PlainBestOmaha(own, widow, false);
    // The lowest candidate settles the question: if it does not qualify, no other can. It needs no
    // pair and a top value of eight or less, and a filled fourth kicker shows that it really has
    // five cards.
    if (low.value.GetCategory() == NoPair && low.value.GetStrength() <= EightValue && low.value.GetKicker4() != EmptyValue)
        best = low.value;
    return best;
}

// Keeps the order of the cards, so two hands with the same cards in another order compare as
// different.
std::vector<u8> Bytes(const PokerHand& hand)
{
    std::vector<u8> bytes;
    for (i16 i = 0; i < hand.shSize; ++i)
        bytes.push_back(hand[i].ucSuitAndRank);
    return bytes;
}
}  // namespace

TEST(PokerOmaha, BestHandTriesEveryTwoPlusThreeChoice)
{
    PokerAssertions asserts;
    for (unsigned seed = 0; seed < 60; ++seed) {
        const std::vector<int> deck = SeededDeck(300 + seed);
        const PokerHand own = HandOfIndices(deck, 0, 4);
        const PokerHand widow = HandOfIndices(deck, 4, 3 + seed % 3);
        for (bool high : {true, false}) {
            const PlainBest plain = PlainBestOmaha(own, widow, high);
            // 6 own pairs times 1, 4 or 10 choices from the widow.
            EXPECT_EQ(plain.candidates, widow.shSize == 3 ? 6 : widow.shSize == 4 ? 24 : 60);
            const PokerHand best = high ? own.GetBestOmahaHand(widow, true, true, true, true, false, false, false)
                                        : own.GetBestOmahaHand(widow, false, false, true, false, false, false, false);
            ASSERT_EQ(Bytes(best), Bytes(plain.hand)) << "seed " << seed << " high " << high;
            const PokerHandValue value =
                high ? own.EvaluateOmaha(widow, true, true, true, true, false, false, false)
                     : own.EvaluateOmaha(widow, false, false, true, false, false, false, false);
            EXPECT_EQ(value, plain.value);
        }
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerOmaha, FourSuitedHoleCardsNeedThreeOnTheBoard)
{
    PokerAssertions asserts;
    const PokerHand own = PokerHandFrom("AS KS QS JS");
    // Two spades on the board and two from the hand make only four, however many more the hand
    // holds.
    const PokerHandValue value = own.EvaluateOmaha(PokerHandFrom("2S 3S 7H 8D 9C"), true, true, true, true, false, false, false);
    EXPECT_EQ(value.GetCategory(), NoPair);
    // With a third spade on the board the flush takes the ace and king from the hand; the queen
    // and jack stay out.
    EXPECT_EQ(own.EvaluateOmaha(PokerHandFrom("2S 3S 7S 8D 9C"), true, true, true, true, false, false, false),
              PokerHandValue(Flush, AceHighValue, KingValue, SevenValue, ThreeValue, TwoValue));
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerOmaha, EightOrBetterLow)
{
    PokerAssertions asserts;
    const PokerHand own = PokerHandFrom("AS 2D 9C KH");
    // The ace and two join 3-4-5 from the board. The next board has only two cards of eight or
    // lower, so no low is possible.
    EXPECT_EQ(own.GetOmahaEightOrBetterLow(PokerHandFrom("3H 4S 5C KD QH")), Low(5, 4, 3, 2, 1));
    EXPECT_EQ(own.GetOmahaEightOrBetterLow(PokerHandFrom("3H 4S KD QH JC")), kNoLow);
    // Here the hand is the board, and the answer is the best low that any two further cards could
    // make with it: a three and a four for A-2-6.
    EXPECT_EQ(PokerHandFrom("AS 2D 6C").GetNutEightOrBetterLow(), Low(6, 4, 3, 2, 1));
    // Three board cards count, so A-2-3 with a four and a five gives the best low and the seven
    // and eight drop out.
    EXPECT_EQ(PokerHandFrom("AS 2D 3C 7H 8D").GetNutEightOrBetterLow(), Low(5, 4, 3, 2, 1));
    EXPECT_EQ(PokerHandFrom("5S 6D 7C").GetNutEightOrBetterLow(), Low(7, 6, 5, 2, 1));
    // Against every two-plus-three choice of seeded deals.
    for (unsigned seed = 0; seed < 400; ++seed) {
        const std::vector<int> deck = SeededDeck(700 + seed);
        // Both hole sizes occur, two cards for even seeds and four for odd. The widow starts at
        // position 4 in either case, so it never overlaps them.
        const PokerHand mine = HandOfIndices(deck, 0, seed % 2 ? 4 : 2);
        const PokerHand widow = HandOfIndices(deck, 4, 3 + seed % 3);
        ASSERT_EQ(mine.GetOmahaEightOrBetterLow(widow), PlainEightOrBetter(mine, widow)) << "seed " << seed;
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerOmaha, ShowdownsMatchPlainEnumeration)
{
    PokerAssertions asserts;
    for (unsigned seed = 0; seed < 12; ++seed) {
        const std::vector<int> deck = SeededDeck(900 + seed);
        const PokerHand own = HandOfIndices(deck, 0, 4);
        const PokerHand widow = HandOfIndices(deck, 4, 3 + seed % 3);
        for (bool high : {true, false}) {
            PokerHandValue mine = PlainBestOmaha(own, widow, high).value;
            // A hand without a qualifying low is set to kNoLow, the value such opponents get as
            // well, so the two tie instead of being ranked by their worse cards.
            if (!high && !(mine < kNoLow))
                mine = kNoLow;
            long expected[3] = {};
            // The opponents hold two cards, not four, so each has a single own pair to combine
            // with the widow.
            ForEverySet(IndicesLeft({&own, &widow}), 2, [&](const PokerHand& pair) {
                if (high) {
                    const PokerHandValue theirs = PlainBestOmaha(pair, widow, true).value;
                    ++expected[theirs > mine ? 0 : theirs == mine ? 1 : 2];
                } else {
                    const PokerHandValue theirs = PlainEightOrBetter(pair, widow);
                    // The comparison turns round for low, but slot 0 still counts the opponents
                    // who beat this hand.
                    ++expected[theirs < mine ? 0 : theirs == mine ? 1 : 2];
                }
            });
            long better, ties, worse;
            own.CountOmahaShowdowns(widow, &better, &ties, &worse, high);
            ASSERT_EQ((std::vector<long>{better, ties, worse}), (std::vector<long>(expected, expected + 3)))
                << "seed " << seed << " high " << high;
        }
    }
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerOmaha, PocketFeatures)
{
    PokerAssertions asserts;
    // The first two rows leave out f[0]; the enumeration at the end checks it for
    // GetOmahaPocketFeatures.
    i16 f[12];
    PokerHandFrom("KS KH KD 9S").GetOmahaHiLoPocketFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                                            &f[8], &f[9], &f[10], &f[11]);
    EXPECT_EQ(std::vector<i16>(f + 1, f + 12), (std::vector<i16>{1, 13, 0, 13, 9, 0, 13, 0, 0, 0, 0}));
    PokerHandFrom("AS 2S 3H 3D").GetOmahaHiLoPocketFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                                            &f[8], &f[9], &f[10], &f[11]);
    EXPECT_EQ(std::vector<i16>(f + 1, f + 12), (std::vector<i16>{0, 3, 0, 14, 3, 0, 14, 0, 3, 1, 2}));
    // Straight flops for J-T and two blanks: the flops of three values that a run of five holds
    // with the jack and the ten, one card of each rank but the own ones.
    PokerHandFrom("JS TH 2D 2C").GetOmahaPocketFeatures(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]);
    long expected = 0;
    // Values run from 1 for the ace to 13 for the king. The inner step also marks 14, so that an
    // ace can end a run at either side.
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            for (int c = b + 1; c <= 13; ++c) {
                bool flop[15] = {};
                for (int v : {a, b, c}) {
                    flop[v] = true;
                    if (v == 1)
                        flop[14] = true;
                }
                bool makes = false;
                for (int top = 14; top >= 5 && !makes; --top) {
                    int fromFlop = 0;
                    bool broken = false;
                    // Each of the five values must come from the flop or from the hand, with
                    // exactly three from the flop, so that two own cards are used as Omaha
                    // demands. The flop 7-8-9 makes 7 to J with the ten and jack.
                    for (int v = top - 4; v <= top; ++v) {
                        if (flop[v])
                            ++fromFlop;
                        else if (v != 10 && v != 11 && v != 2)
                            broken = true;
                    }
                    makes = !broken && fromFlop == 3;
                }
                // Unseen cards per value: three jacks, three tens, two twos and four of the rest.
                // Only 7-8-9, 8-9-Q, 9-Q-K and Q-K-A make a run, so the sum is 4 * 64 = 256.
                auto left = [](int v) { return v == 10 || v == 11 ? 3 : v == 2 ? 2 : 4; };
                if (makes)
                    expected += left(a) * left(b) * left(c);
            }
    EXPECT_EQ(f[0], expected);
    // Guards against both sides agreeing on zero.
    EXPECT_GT(f[0], 0);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerOmaha, BoardCompletions)
{
    PokerAssertions asserts;
    long c[15];
    long low[4];
    // The 15 counters form four groups, and each finished board adds one to a single counter in
    // every group. Each group therefore sums to the number of boards.
    auto groups = [&]() {
        return std::vector<long>{c[0] + c[1] + c[2], c[3] + c[4] + c[5] + c[6], c[7] + c[8] + c[9] + c[10],
                                 c[11] + c[12] + c[13] + c[14]};
    };
    for (unsigned seed = 0; seed < 30; ++seed) {
        const std::vector<int> deck = SeededDeck(1300 + seed);
        const PokerHand own = HandOfIndices(deck, 0, 4);
        const int widowCards = 3 + static_cast<int>(seed % 3);
        const PokerHand widow = HandOfIndices(deck, 4, widowCards);
        own.CountOmahaHiLoBoardCompletions(widow, low, c);
        // Nine cards or fewer are placed at most: a flop leaves C(45, 2) = 990 ways to finish the
        // board, a turn 44, and a full board counts once.
        const long completions = ChooseCount(48 - widowCards, 5 - widowCards);
        EXPECT_EQ(groups(), std::vector<long>(4, completions)) << "seed " << seed;
        EXPECT_EQ(low[0] + low[1] + low[2] + low[3], completions);
        long plain[15];
        own.CountOmahaBoardCompletions(widow, plain);
        // Both routines must fill the 15 counters alike; the first only adds the low counts.
        EXPECT_EQ(std::vector<long>(plain, plain + 15), std::vector<long>(c, c + 15));
    }

    // Two aces held and one on the board: the last ace on the turn or river is four of a kind.
    PokerHandFrom("AS AH KD QC").CountOmahaBoardCompletions(PokerHandFrom("AD 7S 2C"), c);
    // The last ace can come with any of the 44 other unseen cards.
    EXPECT_EQ(c[1], 44);
    // Three sevens and three twos are unseen, so a turn and river both of one of these ranks come
    // in 3 + 3 = 6 ways.
    EXPECT_EQ(c[2], 6);  // the board pairing its seven or its two
    EXPECT_EQ(c[0], 990 - 50);

    // The low counters: an ace and a two held with three low cards out make a low on every
    // board; a board of three high cards can never make three low values.
    PokerHandFrom("AS 2D KD QC").CountOmahaHiLoBoardCompletions(PokerHandFrom("3H 4S 5C"), low, c);
    // In these rows slot 0 counts boards without a possible low, slot 1 those where the hand has
    // the best low, slot 2 those where its low is beatable, and slot 3 those where it has none.
    EXPECT_EQ(std::vector<long>(low, low + 4), (std::vector<long>{0, 990, 0, 0}));
    PokerHandFrom("AS 2D KD QC").CountOmahaHiLoBoardCompletions(PokerHandFrom("KH QS JC"), low, c);
    EXPECT_EQ(std::vector<long>(low, low + 4), (std::vector<long>{990, 0, 0, 0}));
    // No low cards held: a low on the board is one the hand cannot share.
    PokerHandFrom("KS QD JH TC").CountOmahaHiLoBoardCompletions(PokerHandFrom("3H 4S 5C 6D"), low, c);
    // One card is still to come, with 52 - 8 = 44 unseen, so here and in the next row the total is
    // 44.
    EXPECT_EQ(std::vector<long>(low, low + 4), (std::vector<long>{0, 0, 0, 44}));
    // Held 7-8 against a board of A-2-3-4: the best low, 5-4-3-2-A, needs a five the hand lacks.
    PokerHandFrom("7S 8D KH QC").CountOmahaHiLoBoardCompletions(PokerHandFrom("AH 2S 3C 4D"), low, c);
    EXPECT_EQ(std::vector<long>(low, low + 4), (std::vector<long>{0, 0, 44, 0}));

    // A five-card board without three of a suit: its one pass is counter 8.
    PokerHandFrom("AS AH KD QC").CountOmahaBoardCompletions(PokerHandFrom("2S 3S 7H 8D 9C"), c);
    // Counted from zero this is c[7], the first of its group.
    EXPECT_EQ(std::vector<long>(c + 7, c + 11), (std::vector<long>{1, 0, 0, 0}));
    // Two spades held with the best missing spade; a board of three spades.
    PokerHandFrom("AS 2S KD QC").CountOmahaBoardCompletions(PokerHandFrom("4S 5S 9S 8D JC"), c);
    EXPECT_EQ(std::vector<long>(c + 7, c + 11), (std::vector<long>{0, 1, 0, 0}));
    PokerHandFrom("KS 2S KD QC").CountOmahaBoardCompletions(PokerHandFrom("4S 5S 9S 8D JC"), c);
    // The king is not the best missing spade, as the ace is unseen, so the count moves one slot
    // on.
    EXPECT_EQ(std::vector<long>(c + 7, c + 11), (std::vector<long>{0, 0, 1, 0}));
    PokerHandFrom("AS 2D KD QC").CountOmahaBoardCompletions(PokerHandFrom("4S 5S 9S 8D JC"), c);
    // The ace alone does not help: with a single spade in the hand a three-spade board gives no
    // flush.
    EXPECT_EQ(std::vector<long>(c + 7, c + 11), (std::vector<long>{0, 0, 0, 1}));
    EXPECT_TRUE(asserts.Take().empty());

    PokerHandFrom("AS 2D KD QC").CountOmahaBoardCompletions(PokerHandFrom("4S 5S"), c);
    // The call before left a one in every group, so zeros here show that a widow of the wrong size
    // clears the counters and does not leave old counts standing.
    EXPECT_EQ(groups(), std::vector<long>(4, 0));
    EXPECT_EQ(asserts.Take(),
              (std::vector<std::string>{"(phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5)"}));
}
