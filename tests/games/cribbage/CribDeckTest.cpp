// The deck as made and as dealt, and the counting values of the ranks.
#include "CribTestSupport.h"

#include "card/HeadlessTable.h"
#include "games/cribbage/CribDeck.h"
#include "games/cribbage/CribSettings.h"

#include <set>

namespace {

// Checks the deck's fixed starting order, that dealing takes cards from the end down to an empty
// deck, and the points a rank counts for.
TEST(CribDeckTest, AFreshDeckIsSuitMajorFaceDownWithTopAtTheEnd)
{
    CribDeck deck;
    EXPECT_EQ(deck.GetTop(), 51);
    // Index 0 is rank 1 of suit 0, index 13 is rank 1 of suit 1, and index 51 is rank 13 of suit
    // 3.
    for (i32 i = 0; i < CribDeck::kSize; ++i) {
        const CribCard* card = deck.GetCard(i);
        EXPECT_EQ(card->suit, i / 13);
        EXPECT_EQ(card->rank, i % 13 + 1);
        EXPECT_FALSE(card->faceUp);
        EXPECT_EQ(card->owner, -1);
    }
    EXPECT_EQ(deck.GetCard(52), nullptr);
    EXPECT_EQ(deck.DealCard(), deck.GetCard(51));
    EXPECT_EQ(deck.GetTop(), 50);
}

TEST(CribDeckTest, AShuffleResetsEveryCardAndDealsEachOnce)
{
    HeadlessTableContext table(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, 7);
    CribDeck deck;
    // Leaves a mark on a dealt card that the reset has to clear.
    deck.DealCard()->played = true;
    deck.ResetAndShuffle();
    std::set<const CribCard*> dealt;
    // An empty deck deals null, which ends the loop; the set of pointers then proves that no card
    // came twice.
    while (CribCard* card = deck.DealCard()) {
        EXPECT_FALSE(card->played);
        dealt.insert(card);
    }
    EXPECT_EQ(dealt.size(), 52u);
    EXPECT_EQ(deck.GetTop(), -1);
}

TEST(CribDeckTest, CountValuesAndNames)
{
    struct Case {
        const char* name;
        int value;
    };
    for (const Case& c : {Case{"AS", 1}, Case{"9C", 9}, Case{"10D", 10}, Case{"JH", 10}, Case{"QS", 10}, Case{"KC", 10}}) {
        const CribCard card = Card(c.name);
        EXPECT_EQ(card.GetCountValue(), c.value) << c.name;
        EXPECT_EQ(CribCardName(card), c.name);
    }
}

}  // namespace
