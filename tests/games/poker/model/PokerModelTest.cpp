// The poker cards, the deck, hands and hand values, the subset enumerator and the suit bag.
#include "games/poker/PokerTestSupport.h"

#include "base/MemoryAllocator.h"

#include "games/poker/model/PokerDeck.h"

#include "base/RandomNumbers.h"
#include "veklib/platform/Random.h"

#include <set>

namespace {
// The fixed seed makes the shuffle repeatable. The object lives at namespace scope because the
// hook hands out a pointer to it.
Random testGenerator(7);
RandomGenerator* TestGenerator() { return &testGenerator; }
}  // namespace

TEST(PokerCard, BytesPairingAndUnsetCards)
{
    PokerAssertions asserts;
    // The high four bits hold the suit, from clubs 1 to spades 4, then bug 5 and wild 6. The low
    // four hold the rank, from 0 for a two to 0xC for an ace, then 0xD for the bug and 0xE for the
    // wild card.
    EXPECT_EQ(PokerCard(BugRank, BugSuit).GetSuitAndRank(), 0x5D);
    EXPECT_EQ(PokerCard(WildRank, WildSuit).GetSuitAndRank(), 0x6E);
    EXPECT_EQ(PokerCard(AceRank, SpadesSuit).GetSuitAndRank(), 0x4C);
    EXPECT_EQ(PokerCard(TwoRank, ClubsSuit).GetSuitAndRank(), 0x10);
    EXPECT_TRUE(asserts.Take().empty());

    // A half-paired joker is reported and still stores suit + rank.
    EXPECT_EQ(PokerCard(BugRank, SpadesSuit).GetSuitAndRank(), 0x4D);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{
        "((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) || "
        "((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit))"});

    // Each Take clears the list, so each count of two covers just the calls since the Take before
    // it. Reading or comparing an unset card is reported but still returns.
    const PokerCard unset;
    EXPECT_EQ(unset.GetSuitAndRank(), 0xFF);
    unset.GetSuit();
    EXPECT_EQ(asserts.Take().size(), 2u);
    unset.GetRank();
    EXPECT_EQ(asserts.Take().size(), 2u);
    EXPECT_FALSE(unset == PokerCard(AceRank, SpadesSuit));
    EXPECT_EQ(asserts.Take().size(), 2u);

    PokerCard ten(TenRank, HeartsSuit);
    // Changing one half keeps the other: 0x38 becomes 0x3B as the king of hearts, then 0x1B as the
    // king of clubs.
    ten.SetRank(KingRank);
    EXPECT_EQ(ten.GetSuitAndRank(), 0x3B);
    ten.SetSuit(ClubsSuit);
    EXPECT_EQ(ten.GetSuitAndRank(), 0x1B);
    // A joker's rank and suit belong together, so setting the rank alone is reported.
    ten.SetRank(BugRank);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"pcr.ucRank != BugRank.ucRank"});
}

TEST(PokerCard, RankValues)
{
    EXPECT_EQ(BugRank.GetHighValue(), AceHighValue);
    EXPECT_EQ(WildRank.GetHighValue(), AceHighValue);
    EXPECT_EQ(AceRank.GetHighValue(), AceHighValue);
    EXPECT_EQ(KingRank.GetHighValue(), KingValue);
    EXPECT_EQ(TwoRank.GetHighValue(), TwoValue);
    // The two jokers part ways for low: the wild card counts as a king, the bug as an ace. For
    // high both count as an ace.
    EXPECT_EQ(WildRank.GetLowValue(), KingValue);
    EXPECT_EQ(BugRank.GetLowValue(), AceLowValue);
    EXPECT_EQ(AceRank.GetLowValue(), AceLowValue);
    EXPECT_EQ(SevenRank.GetLowValue(), SevenValue);
    // Two ace values lead back to the one ace rank, so a value taken through ToRank can lose
    // whether the ace was high or low.
    EXPECT_EQ(AceLowValue.ToRank(), AceRank);
    EXPECT_EQ(AceHighValue.ToRank(), AceRank);
    EXPECT_EQ(TwoValue.ToRank(), TwoRank);
}

TEST(PokerDeck, OrderAndDistinctCards)
{
    PokerAssertions asserts;
    // The hook is set before the deck is built and removed at the end, so that later tests do not
    // draw from this generator.
    SetRandomGeneratorHook(TestGenerator);
    PokerDeck deck;
    ASSERT_EQ(deck.Size(), 52);
    std::set<u8> bytes;
    for (i32 i = 0; i < 52; ++i)
        bytes.insert(deck.GetCard(i)->GetSuitAndRank());
    EXPECT_EQ(bytes.size(), 52u);
    // The fixed positions show spades first, from ace down to two, then hearts from the ace, with
    // the two of clubs last.
    EXPECT_EQ(deck.GetCard(0)->GetSuitAndRank(), 0x4C);
    EXPECT_EQ(deck.GetCard(12)->GetSuitAndRank(), 0x40);
    EXPECT_EQ(deck.GetCard(13)->GetSuitAndRank(), 0x3C);
    EXPECT_EQ(deck.GetCard(51)->GetSuitAndRank(), 0x10);
    // The 52 cards hold no joker, and a card that is not found gives null.
    EXPECT_EQ(deck.FindCard(0x6E), nullptr);
    EXPECT_EQ(deck.FindCard(0x3C), deck.GetCard(13));
    EXPECT_NE(deck.GetGenerator(), nullptr);
    deck.Shuffle();
    // Without this the set would still hold the 52 bytes of the first pass, and a shuffle that
    // lost a card would go unnoticed.
    bytes.clear();
    for (i32 i = 0; i < 52; ++i)
        bytes.insert(deck.GetCard(i)->GetSuitAndRank());
    EXPECT_EQ(bytes.size(), 52u);
    SetRandomGeneratorHook(nullptr);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHand, CapacityOrderAndRemoval)
{
    PokerAssertions asserts;
    PokerHand hand = PokerHandFrom("2S 3S 4S 5S 6S 7S 8S");
    EXPECT_EQ(hand.GetCapacity(), 7);
    hand.AddCard(PokerCardFrom("9S"));
    EXPECT_EQ(hand.GetCapacity(), 14);
    EXPECT_EQ(hand.shSize, 8);
    const PokerCard* array = hand.ppcCardsInHand;
    hand.Clear();
    hand.AddCard(PokerCardFrom("AH"));
    EXPECT_EQ(hand.ppcCardsInHand, array);  // the cleared hand keeps its array
    // A copy is sized for the cards it takes over, not for the source's array: one card in an
    // array of 14 copies into a capacity of 7.
    EXPECT_EQ(PokerHand(hand).GetCapacity(), 7);
    EXPECT_EQ(PokerHand().GetCapacity(), 0);

    PokerHand five = PokerHandFrom("AS KH QD JC 10S");
    // The last card fills the gap, so A K Q J 10 without the king becomes A 10 Q J. Card positions
    // do not survive a removal.
    five.RemoveCard(PokerCardFrom("KH"));
    ASSERT_EQ(five.shSize, 4);
    EXPECT_EQ(five[1], PokerCardFrom("10S"));
    EXPECT_EQ(five[2], PokerCardFrom("QD"));

    five.RemoveCard(PokerCardFrom("2C"));
    EXPECT_EQ(five.shSize, 4);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"nIndex<shSize"});

    // Repeated jokers are accepted. A second two of clubs is reported once, yet it is still added,
    // which gives six cards.
    PokerHand jokers = PokerHandFrom("BUG BUG WILD WILD");
    EXPECT_TRUE(asserts.Take().empty());
    jokers.AddCard(PokerCardFrom("2C"));
    jokers.AddCard(PokerCardFrom("2C"));
    EXPECT_EQ(jokers.shSize, 6);
    EXPECT_EQ(asserts.Take().size(), 1u);

    const PokerHand a = PokerHandFrom("AS KS");
    const PokerHand b = PokerHandFrom("2H 3H");
    // The right operand's cards come first: the sum reads 2H 3H AS KS.
    const PokerHand sum = a + b;
    ASSERT_EQ(sum.shSize, 4);
    EXPECT_EQ(sum[0], PokerCardFrom("2H"));
    EXPECT_EQ(sum[2], PokerCardFrom("AS"));
    const PokerHand difference = sum - b;
    EXPECT_EQ(difference.shSize, 2);
    EXPECT_TRUE(difference.ContainsCard(PokerCardFrom("KS")));
    EXPECT_TRUE(asserts.Take().empty());
}

// Up to seven cards lie in the hand itself: copies, assignments and a growing vector of hands
// allocate nothing, and each copy reads its own cards.
TEST(PokerHand, SevenCardsAllocateNothing)
{
    PokerAssertions asserts;
    const PokerHand seven = PokerHandFrom("2S 3S 4S 5S 6S 7S 8S");
    const PokerCard two = PokerCardFrom("2S");
    const PokerCard eight = PokerCardFrom("8S");
    // The source hand and the two cards are built before this reading, so the comparison covers
    // only the adding, copying, assigning and removing below.
    const i64 before = allocationCount;
    PokerHand hand;
    for (i16 i = 0; i < seven.shSize; ++i)
        hand.AddCard(seven[i]);
    PokerHand copy(hand);
    PokerHand assigned;
    assigned = hand;
    const PokerHand& alias = assigned;
    // Self-assignment, which must leave all seven cards in place.
    assigned = alias;
    // Done after both copies were taken: they must keep the two of spades, while here the eight
    // moves from the end into slot 0.
    hand.RemoveCard(two);
    EXPECT_EQ(allocationCount, before);
    ASSERT_EQ(copy.shSize, 7);
    EXPECT_EQ(copy[0], two);
    ASSERT_EQ(assigned.shSize, 7);
    EXPECT_EQ(assigned[0], two);
    EXPECT_EQ(hand[0], eight);

    std::vector<PokerHand> hands;
    for (int i = 0; i < 40; ++i)
        hands.push_back(PokerHandFrom("AS KH QD"));
    // Growth of the vector moves the hands to new storage. A hand points at cards inside itself,
    // so each pointer has to be set anew; one carried over would fall outside the object's own
    // bytes.
    for (const PokerHand& h : hands) {
        const char* own = reinterpret_cast<const char*>(&h);
        const char* cards = reinterpret_cast<const char*>(h.ppcCardsInHand);
        EXPECT_TRUE(cards >= own && cards < own + sizeof h);
        EXPECT_EQ(h[2], PokerCardFrom("QD"));
    }
    const i64 withVector = allocationCount;
    copy.AddCard(PokerCardFrom("9S"));  // the eighth card moves to an array of 14
    EXPECT_EQ(allocationCount, withVector + 1);
    EXPECT_EQ(PokerHand(copy).GetCapacity(), 14);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHand, SuitsGapsAndLowCounts)
{
    PokerAssertions asserts;
    // Neither joker adds to a suit, so just the two spades count.
    EXPECT_EQ(PokerHandFrom("WILD BUG 2S 3S").GetMostOfOneSuit(), 2);
    struct GapCase {
        const char* cards;
        int gaps;
    };
    // 5-6-8-9 lacks the seven and 2-7 lacks four values. J-Q-K-A also counts one, though nothing
    // is missing between its cards, and the ace counts low beside 2-3-5.
    const GapCase gapCases[] = {
        {"5S 6H 8D 9C", 1}, {"JS QH KD AC", 1}, {"2S 3H 4D 5C", 0}, {"AS 2H 3D 5C", 1}, {"2S 7H", 4},
    };
    for (const GapCase& c : gapCases)
        EXPECT_EQ(PokerHandFrom(c.cards).GetStraightGapCount(), c.gaps) << c.cards;
    // The pair of aces counts once, beside the two. In the next rows the bug counts as a low ace,
    // while the wild card, a king for low, adds nothing.
    EXPECT_EQ(PokerHandFrom("AS AH 2D 9C KS").GetDifferentEightsOrBetterCount(), 2);
    EXPECT_EQ(PokerHandFrom("BUG 2D 3C").GetDifferentEightsOrBetterCount(), 3);
    EXPECT_EQ(PokerHandFrom("WILD 2D 3C").GetDifferentEightsOrBetterCount(), 2);
    EXPECT_TRUE(asserts.Take().empty());
}

TEST(PokerHandValue, LayoutOrderAndEmptyValue)
{
    PokerAssertions asserts;
    // The first byte holds the category above the strength: 0xA for a full house, 0xD for kings.
    // The kickers fill 16 bits from the top, so a single four gives 0x4000.
    const PokerHandValue kingsFull(FullHouse, KingValue, FourValue);
    EXPECT_EQ(kingsFull.ucCategoryAndStrength, 0xAD);
    EXPECT_EQ(kingsFull.usKickers, 0x4000);
    // The category outweighs everything after it: an ace-high flush stays below kings full.
    EXPECT_GT(kingsFull, PokerHandValue(Flush, AceHighValue, KingValue, QueenValue, JackValue, NineValue));
    EXPECT_LT(kingsFull, PokerHandValue(FourOfAKind, TwoValue, ThreeValue));
    EXPECT_EQ(PokerHandValue(FullHouse, KingValue, ThreeValue).usKickers, 0x3000);

    // An ace-high straight flush has the very byte of RoyalFlush, but GetCategory still answers
    // StraightFlush, so code that looks for a royal must compare the whole byte.
    const PokerHandValue royal(StraightFlush, AceHighValue);
    EXPECT_EQ(royal.ucCategoryAndStrength, RoyalFlush.ucCategory);
    EXPECT_EQ(royal.GetCategory(), StraightFlush);

    const PokerHandValue pair(OnePair, NineValue, KingValue, SevenValue, ThreeValue);
    EXPECT_LT(PokerHandValue(OnePair, NineValue, KingValue, SevenValue, TwoValue), pair);
    // An earlier kicker decides before a later one: king-six-ace stays below king-seven-three.
    EXPECT_LT(PokerHandValue(OnePair, NineValue, KingValue, SixValue, AceHighValue), pair);
    EXPECT_EQ(PokerHandValue(OnePair, NineValue, KingValue, SevenValue, ThreeValue), pair);
    EXPECT_EQ(pair.GetKicker3(), ThreeValue);
    EXPECT_EQ(pair.GetKicker4(), EmptyValue);

    // Lows use the same order, so for low the smaller value is the better hand.
    const PokerHandValue low75(NoPair, SevenValue, FiveValue, FourValue, ThreeValue, TwoValue);
    const PokerHandValue low76(NoPair, SevenValue, SixValue, FourValue, ThreeValue, TwoValue);
    EXPECT_LT(low75, low76);

    // The starting points of a search for the best high and the best low.
    EXPECT_EQ(kLeastHighValue.ucCategoryAndStrength, 0x10);
    EXPECT_EQ(kGreatestLowValue.ucCategoryAndStrength, 0xFE);
    EXPECT_TRUE(asserts.Take().empty());

    // A zero byte marks a value that was never set. Using it is reported, but the comparison still
    // ranks it below a real hand.
    const PokerHandValue empty;
    EXPECT_EQ(empty.GetCategory().ucCategory, 0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"ucCategoryAndStrength != 0u"});
    EXPECT_TRUE(pair > empty);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"phRHS.ucCategoryAndStrength != 0u"});
    EmptyValue.ToRank();
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"*this != EmptyValue"});
}

TEST(Combinations, LexicographicSubsets)
{
    PokerAssertions asserts;
    Combinations pairs(4, 2);
    std::vector<std::pair<long, long>> seen;
    // Next must run before the first GetIndex, as the enumerator starts in front of the first
    // subset. Once it has run out it keeps returning false.
    while (pairs.Next())
        seen.emplace_back(pairs.GetIndex(0), pairs.GetIndex(1));
    const std::vector<std::pair<long, long>> expected = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(pairs.Next());

    Combinations all(3, 3);
    ASSERT_TRUE(all.Next());
    EXPECT_EQ(all.GetIndex(2), 2);
    EXPECT_FALSE(all.Next());

    long count = 0;
    Combinations fives(7, 5);
    while (fives.Next())
        ++count;
    EXPECT_EQ(count, 21);
    EXPECT_TRUE(asserts.Take().empty());

    Combinations early(4, 2);
    early.GetIndex(0);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"plIndices[0] != -1L"});
    early.Next();
    // Two objects are chosen, so the valid positions are 0 and 1.
    early.GetIndex(2);
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"lIndex<lGetHowMany"});
    // Three out of two is reported, and there is no subset to step to.
    Combinations wrong(2, 3);
    EXPECT_FALSE(wrong.Next());
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"lObjectsAvailableIn >= lGetHowManyIn"});
}

TEST(SuitBag, FillRemoveAndDealingOrder)
{
    PokerAssertions asserts;
    SuitBag bag;
    bag.Fill();
    // Takes out five different cards, which leaves the 47 dealt below.
    bag.RemoveHand(PokerHandFrom("2S AS 7H 7D KC"));
    bag.RemoveCard(PokerCardFrom("2S"));  // absent: stays absent
    EXPECT_FALSE(bag.ContainsCard(PokerCardFrom("2S")));
    EXPECT_TRUE(bag.ContainsCard(PokerCardFrom("3S")));
    bag.AddCard(PokerCardFrom("3S"));  // twice: held once
    std::vector<u8> dealt;
    PokerCard card;
    // Cards come out suit by suit, each suit from the two up to the ace. The spades lack their two
    // and ace, so they fill positions 0 to 10, and the two of hearts (0x30) follows at 11.
    while (bag.DrawLowestCard(card))
        dealt.push_back(card.GetSuitAndRank());
    ASSERT_EQ(dealt.size(), 47u);
    EXPECT_EQ(dealt.front(), 0x41);  // the three of spades
    EXPECT_EQ(dealt[10], 0x4B);      // the king of spades ends the spades
    EXPECT_EQ(dealt[11], 0x30);
    EXPECT_EQ(dealt.back(), 0x1C);  // the ace of clubs
    EXPECT_EQ(card.GetSuitAndRank(), 0x1C);  // unchanged by the empty bag

    SuitBag jokers(SuitBag::Empty{});
    // The jokers go in first but come out last: the suits are dealt before the bug, and the bug
    // before the wild card.
    jokers.AddCard(PokerCardFrom("WILD"));
    jokers.AddCard(PokerCardFrom("BUG"));
    jokers.AddCard(PokerCardFrom("9D"));
    // Taken before the draws, so the bug drawn from jokers must still be in the copy.
    const SuitBag copy = jokers;
    ASSERT_TRUE(jokers.DrawLowestCard(card));
    EXPECT_EQ(card.GetSuitAndRank(), 0x27);
    ASSERT_TRUE(jokers.DrawLowestCard(card));
    EXPECT_EQ(card.GetSuitAndRank(), 0x5D);
    ASSERT_TRUE(jokers.DrawLowestCard(card));
    EXPECT_EQ(card.GetSuitAndRank(), 0x6E);
    EXPECT_FALSE(jokers.DrawLowestCard(card));
    EXPECT_TRUE(copy.ContainsCard(PokerCardFrom("BUG")));
    EXPECT_TRUE(asserts.Take().empty());

    // A bag made without Fill or Empty holds no usable set, and even asking it for a card is
    // reported.
    SuitBag unfilled;
    unfilled.ContainsCard(PokerCardFrom("2S"));
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"usSpades != 0xFFFFu"});
    // Removing an absent bug is reported, unlike the absent two of spades above.
    jokers.RemoveCard(PokerCardFrom("BUG"));
    EXPECT_EQ(asserts.Take(), std::vector<std::string>{"ucBugs"});
}
