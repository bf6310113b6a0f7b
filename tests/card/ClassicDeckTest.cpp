// The classic decks: building with SetCard, dealing from the top index, ace ranks, blank cards
// and the two shuffles, pinned by tests/data/card/golden_classic.py.
#include "card/Card.h"
#include "card/Deck.h"
#include "card/ZelboCard.h"
#include "CardTestSupport.h"
#include "LooksShell.h"
#include "support/TestApplication.h"
#include "veklib/platform/Random.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Packed = std::vector<int>;

const Packed kBiased52Seed12345 = {
    0x0C, 0x1A, 0x15, 0x16, 0x39, 0x03, 0x3C, 0x3D, 0x08, 0x13, 0x37, 0x0D, 0x09, 0x06, 0x21, 0x05, 0x04, 0x29,
    0x07, 0x28, 0x02, 0x1D, 0x0A, 0x22, 0x14, 0x25, 0x35, 0x18, 0x2D, 0x01, 0x3B, 0x27, 0x19, 0x38, 0x31, 0x33,
    0x1C, 0x2C, 0x36, 0x0B, 0x23, 0x3A, 0x26, 0x2B, 0x34, 0x32, 0x11, 0x12, 0x17, 0x1B, 0x24, 0x2A};
const Packed kBiased20Seed99 = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x11, 0x12, 0x13, 0x14, 0x15,
    0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2D, 0x37, 0x31, 0x2C,
    0x33, 0x39, 0x27, 0x3B, 0x34, 0x35, 0x32, 0x3D, 0x38, 0x2B, 0x28, 0x2A, 0x3A, 0x36, 0x3C, 0x29};
const Packed kFivePassSeed2024 = {
    0x11, 0x35, 0x3B, 0x03, 0x07, 0x14, 0x06, 0x3A, 0x05, 0x22, 0x13, 0x25, 0x0C, 0x26, 0x37, 0x27, 0x02, 0x15,
    0x01, 0x1B, 0x09, 0x04, 0x18, 0x34, 0x2C, 0x33, 0x23, 0x32, 0x2B, 0x38, 0x29, 0x1A, 0x28, 0x39, 0x2A, 0x12,
    0x08, 0x3D, 0x36, 0x21, 0x19, 0x2D, 0x24, 0x1D, 0x0A, 0x31, 0x0D, 0x1C, 0x0B, 0x17, 0x3C, 0x16};

// A ZelboDeck of 52 cards made suit 0..3, rank 1..13, as the games build theirs; it owns them.
class Zelbo52 : public ZelboDeck {
public:
    explicit Zelbo52(bool acesHigh = false)
    {
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                m_cards.push_back(std::make_unique<ZelboCard>());
                SetCard(m_cards.back().get(), rank, suit, acesHigh);
            }
        SetTop(51);
    }
    ~Zelbo52() override { Release(); }
    Packed Deal()
    {
        Packed out;
        while (GetTop() >= 0)
            out.push_back(DealCard()->GetPackedValue());
        return out;
    }

private:
    std::vector<std::unique_ptr<ZelboCard>> m_cards;
};

// The same for plain Cards in a Deck; packed the same way.
class Plain52 : public Deck {
public:
    explicit Plain52(bool acesHigh = false)
    {
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) {
                m_cards.push_back(std::make_unique<Card>());
                SetCard(m_cards.back().get(), rank, suit, acesHigh);
            }
        SetTop(51);
    }
    ~Plain52() override { Release(); }
    Packed Deal()
    {
        Packed out;
        while (GetTop() >= 0) {
            auto* card = static_cast<Card*>(DealCard());
            out.push_back(card->GetRank() | card->GetSuit() << 4);
        }
        return out;
    }

private:
    std::vector<std::unique_ptr<Card>> m_cards;
};

Packed InOrder()
{
    Packed out;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            out.push_back(rank | suit << 4);
    return out;
}

class ClassicDeck : public AssertCounting {
protected:
    LooksShell looks;
};

} // namespace

TEST_F(ClassicDeck, SetCardPutsEachCardInFrontSoTheDealComesBackInOrder)
{
    Zelbo52 zelbo;
    EXPECT_EQ(static_cast<ZelboCard*>(zelbo.At(0))->GetPackedValue(), 0x3D); // the last one added
    EXPECT_EQ(zelbo.Deal(), InOrder());
    EXPECT_EQ(zelbo.GetTop(), -1);
    EXPECT_EQ(zelbo.DealCard(), nullptr);

    Plain52 plain;
    EXPECT_EQ(plain.Deal(), InOrder());
    EXPECT_EQ(plain.DealCard(), nullptr);
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(ClassicDeck, SetCardGivesRanksViewsAndBacks)
{
    looks.cardBack = 3100370;
    Zelbo52 high(true);
    auto* ace = static_cast<ZelboCard*>(high.At(51)); // ace of spades, added first
    EXPECT_EQ(ace->GetRank(), 14);
    EXPECT_EQ(ace->GetSuit(), 0);
    EXPECT_EQ(ace->GetFaceView(), 2800); // the ace's face, not a rank-14 lookup past the king
    EXPECT_EQ(ace->GetBackView(), 3100370);
    EXPECT_TRUE(ace->IsInitialised());
    auto* kingOfHearts = static_cast<ZelboCard*>(high.At(0));
    EXPECT_EQ(kingOfHearts->GetFaceView(), 2851);

    Plain52 plain(true);
    auto* plainAce = static_cast<Card*>(plain.At(38)); // ace of clubs
    EXPECT_EQ(plainAce->GetRank(), 14);
    EXPECT_EQ(plainAce->GetValueIndex(), 13);
    EXPECT_EQ(plainAce->GetViewNumber(), 2813);
    EXPECT_EQ(plainAce->GetOwner(), -1);
    auto* plainTwo = static_cast<Card*>(plain.At(37));
    EXPECT_EQ(plainTwo->GetValueIndex(), 1);
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(ClassicDeck, SetCardReportsRanksAndSuitsOutOfRange)
{
    static std::vector<std::string> seen;
    seen.clear();
    SetAssertObserver([](const char* expression, const char*, int) { seen.push_back(expression); });
    ZelboDeck deck;
    ZelboCard a, b;
    deck.SetCard(&a, 0, 1, false);
    deck.SetCard(&b, 5, 4, false);
    // The bad suit is reported once more where it becomes a card-code suit.
    EXPECT_EQ(seen, (std::vector<std::string>{"newRank >= 1 && newRank <= 14", "newSuit >= 0 && newSuit <= 3",
                                              "false"}));
    deck.Release();
}

TEST_F(ClassicDeck, AceRankSetsTheFourAcePlaces)
{
    Zelbo52 zelbo;
    zelbo.SetAceRank(14);
    for (int position = 0; position < 52; ++position) {
        const int rank = static_cast<ZelboCard*>(zelbo.At(position))->GetRank();
        if (position == 12 || position == 25 || position == 38 || position == 51)
            EXPECT_EQ(rank, 14);
        else
            EXPECT_NE(rank, 14);
    }
    Plain52 plain;
    plain.SetAceRank(14);
    EXPECT_EQ(static_cast<Card*>(plain.At(25))->GetRank(), 14);
    EXPECT_EQ(static_cast<Card*>(plain.At(24))->GetRank(), 2);
}

TEST_F(ClassicDeck, BlankCardsAreMadeAndDeleted)
{
    Deck deck;
    Card mine;
    deck.SetCard(&mine, 5, 2, false);
    deck.SetNumCards(3);
    ASSERT_EQ(deck.Size(), 4);
    EXPECT_EQ(deck.GetNumCards(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<Card*>(deck.At(i))->GetRank(), 15);
    EXPECT_EQ(deck.At(3), &mine);
    vekObject* first = deck.At(0);
    deck.SetNumCards(3); // the same count keeps them
    EXPECT_EQ(deck.At(0), first);
    deck.SetNumCards(2);
    EXPECT_EQ(deck.Size(), 3);
    deck.SetNumCards(0);
    EXPECT_EQ(deck.Size(), 1);
    EXPECT_EQ(deck.GetNumCards(), 0);
    deck.SetNumCards(5);
    deck.Remove(&mine); // the deck deletes only what it made, here at its end
}

TEST_F(ClassicDeck, BiasedShuffleWithGeneratorIsBitExact)
{
    Random generator(12345);
    Zelbo52 zelbo;
    zelbo.SetGenerator(&generator);
    zelbo.ShuffleWithGenerator(52);
    EXPECT_EQ(zelbo.Deal(), kBiased52Seed12345);
    EXPECT_EQ(generator.Next(), 3467772535u);

    // Only the first n positions take part: the first 32 cards dealt are untouched.
    generator.Seed(99);
    Zelbo52 part;
    part.SetGenerator(&generator);
    part.ShuffleWithGenerator(20);
    EXPECT_EQ(part.Deal(), kBiased20Seed99);

    // The plain deck draws the same numbers the same way.
    generator.Seed(12345);
    Plain52 plain;
    plain.SetGenerator(&generator);
    plain.ShuffleWithGenerator(52);
    EXPECT_EQ(plain.Deal(), kBiased52Seed12345);
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(ClassicDeck, BiasedShuffleDrawsFivePassesOfNBelowNMinusOne)
{
    Random used(7), reference(7);
    Zelbo52 zelbo;
    zelbo.SetGenerator(&used);
    zelbo.ShuffleWithGenerator(30);
    for (int k = 0; k < 5 * 30; ++k)
        reference.GetRandom(29);
    for (int k = 0; k < 300; ++k)
        ASSERT_EQ(used.Next(), reference.Next());
}

TEST_F(ClassicDeck, BiasedShuffleRefusesWhatItCannotDo)
{
    Random generator(3), reference(3);
    Zelbo52 zelbo;
    // One card or none: nothing moves and nothing is drawn.
    zelbo.SetGenerator(&generator);
    zelbo.ShuffleWithGenerator(1);
    zelbo.ShuffleWithGenerator(0);
    EXPECT_EQ(generator.Next(), reference.Next());
    EXPECT_EQ(assertsSeen, 0);

    // More than the deck holds: reported, and only the cards there are shuffled.
    zelbo.ShuffleWithGenerator(60);
    EXPECT_EQ(assertsSeen, 1);
    for (int k = 0; k < 5 * 52; ++k)
        reference.GetRandom(51);
    EXPECT_EQ(generator.Next(), reference.Next());

    // Without a generator: reported, the deck unchanged.
    Zelbo52 none;
    none.ShuffleWithGenerator(52);
    EXPECT_EQ(assertsSeen, 2);
    EXPECT_EQ(none.Deal(), InOrder());
}

TEST_F(ClassicDeck, ShuffleUsesTheApplicationsGenerator)
{
    TestApplication app(nullptr, new Random(2024));
    Zelbo52 zelbo;
    zelbo.Shuffle();
    EXPECT_EQ(zelbo.Deal(), kFivePassSeed2024);

    app.GetRandom()->Seed(2024);
    Plain52 plain;
    plain.Shuffle();
    EXPECT_EQ(plain.Deal(), kFivePassSeed2024);

    // Five passes of limits from the size down to 2.
    Random reference(2024);
    app.GetRandom()->Seed(2024);
    Zelbo52 again;
    again.Shuffle();
    for (int pass = 0; pass < 5; ++pass)
        for (int i = 51; i >= 1; --i)
            reference.GetRandom(static_cast<u32>(i + 1));
    EXPECT_EQ(app.GetRandom()->Next(), reference.Next());
}
