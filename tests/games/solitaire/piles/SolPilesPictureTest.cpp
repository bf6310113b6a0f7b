// The picture piles of Tritowers, Eleven Up and Take Two: the slots the deal fills, the cards a
// returning card covers and the priority it is drawn at, and the waste that keeps one card.
#include "base/Assert.h"
#include "games/solitaire/support/SolPilesPlayGame.h"
#include "shell/Player.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr i32 kTritowers = 45;
constexpr i32 kTakeTwo = 48;
constexpr i32 kElevenUp = 49;

// Two spots are equal when both coordinates are, which is how slots are looked up and compared
// here.
struct Spot {
    i32 x;
    i32 y;
    bool operator==(const Spot&) const = default;
};

// The pictures' slots in slot order, as the games' tables give them.
const std::vector<Spot> kTritowerSlots = {
    {110, 120}, {290, 120}, {470, 120},
    {80, 150}, {140, 150}, {260, 150}, {320, 150}, {440, 150}, {500, 150},
    {50, 180}, {110, 180}, {170, 180}, {230, 180}, {290, 180}, {350, 180}, {410, 180}, {470, 180}, {530, 180},
    {20, 210}, {80, 210}, {140, 210}, {200, 210}, {260, 210}, {320, 210}, {380, 210}, {440, 210}, {500, 210},
    {560, 210},
};
// Cards that overlap lie 30 to the side of each other: the one at (290, 89) lies under those at
// (260, 119) and (320, 119). Nothing lies over (290, 149), the eighth slot, because the rows below
// leave the middle open.
const std::vector<Spot> kElevenUpSlots = {
    {290, 89},
    {170, 119}, {260, 119}, {320, 119}, {410, 119},
    {140, 149}, {200, 149}, {290, 149}, {380, 149}, {440, 149},
    {110, 179}, {170, 179}, {230, 179}, {350, 179}, {410, 179}, {470, 179},
    {140, 209}, {200, 209}, {380, 209}, {440, 209},
    {170, 239}, {410, 239},
};
// Rows of six and five take turns, 30 apart, the rows of five shifted 30 to the right: three times
// 6 + 5 makes the 33 cards.
const std::vector<Spot> kTakeTwoSlots = {
    {143, 91}, {203, 91}, {263, 91}, {323, 91}, {383, 91}, {443, 91},
    {173, 121}, {233, 121}, {293, 121}, {353, 121}, {413, 121},
    {143, 151}, {203, 151}, {263, 151}, {323, 151}, {383, 151}, {443, 151},
    {173, 181}, {233, 181}, {293, 181}, {353, 181}, {413, 181},
    {143, 211}, {203, 211}, {263, 211}, {323, 211}, {383, 211}, {443, 211},
    {173, 241}, {233, 241}, {293, 241}, {353, 241}, {413, 241},
};

// Eleven Up: a card on the first spot is the first cover of the card on the second and the
// second cover of the card on the third ({0, 0}: none).
struct Covers {
    // The lower card, which does the covering. {0, 0} can mean none in the other two because no
    // slot lies there.
    Spot at;
    Spot first;
    Spot second;
};
// The first cover lies 30 to the left of the card it covers, the second 30 to the right. Two pairs
// reach two rows up, since no slot lies between them: (230, 179) covers (260, 119), and (350, 179)
// covers (320, 119).
const std::vector<Covers> kElevenUpCovers = {
    {{260, 119}, {290, 89}, {0, 0}},     {{320, 119}, {0, 0}, {290, 89}},
    {{140, 149}, {170, 119}, {0, 0}},    {{200, 149}, {0, 0}, {170, 119}},
    {{290, 149}, {320, 119}, {260, 119}}, {{380, 149}, {410, 119}, {0, 0}},
    {{440, 149}, {0, 0}, {410, 119}},    {{110, 179}, {140, 149}, {0, 0}},
    {{170, 179}, {200, 149}, {140, 149}}, {{230, 179}, {260, 119}, {200, 149}},
    {{350, 179}, {380, 149}, {320, 119}}, {{410, 179}, {440, 149}, {380, 149}},
    {{470, 179}, {0, 0}, {440, 149}},    {{140, 209}, {170, 179}, {110, 179}},
    {{200, 209}, {230, 179}, {170, 179}}, {{380, 209}, {410, 179}, {350, 179}},
    {{440, 209}, {470, 179}, {410, 179}}, {{170, 239}, {200, 209}, {140, 209}},
    {{410, 239}, {440, 209}, {380, 209}},
};

class SolPilesPictureTest : public SolPilesPlayFixture {
public:
    // The whole picture dealt onto pile 0 from its origin, one card after another.
    void DealPicture(i32 cards)
    {
        // Cards are taken from the deck's index 0 upwards, while Spare searches from the other
        // end. Their ranks play no part, as the slots depend on the order alone.
        for (i32 i = 0; i < cards; ++i)
            LayCard(0, game->deck->At(i));
    }
    // Finds a card by where it lies, not by its index in the pile. Empty entries are passed over,
    // and the answer is null when no card lies on the spot.
    SolCard* At(Spot s)
    {
        for (i32 i = 0; i < P(0).Size(); ++i)
            if (P(0).At(i) && P(0).At(i)->GetX() == s.x && P(0).At(i)->GetY() == s.y)
                return P(0).At(i);
        return nullptr;
    }
    // A loose card of the deck, off the picture.
    SolCard* Spare(i32 skip = 0)
    {
        // skip is counted down only once the card has proved loose, so Spare(1) answers the second
        // loose card. A card that has been laid no longer counts, which is why two calls with a
        // LayCard between them give different cards.
        for (i32 i = game->deck->Size() - 1; i >= 0; --i)
            if (!game->deck->At(i)->hand && !game->deck->At(i)->inPlay && skip-- == 0)
                return game->deck->At(i);
        return nullptr;
    }
};

TEST_F(SolPilesPictureTest, DealtFromItsOriginThePictureFillsItsSlotsInOrder)
{
    struct Case {
        i32 game;
        const std::vector<Spot>* slots;
    };
    for (const Case& c : {Case{kTritowers, &kTritowerSlots}, Case{kElevenUp, &kElevenUpSlots},
                          Case{kTakeTwo, &kTakeTwoSlots}}) {
        SCOPED_TRACE(c.game);
        Make(c.game);
        DealPicture(static_cast<i32>(c.slots->size()));
        // Asserted first, because the loop uses the pile's size to index the slot list.
        ASSERT_EQ(P(0).Size(), static_cast<i32>(c.slots->size()));
        for (i32 i = 0; i < P(0).Size(); ++i)
            EXPECT_EQ((Spot{P(0).At(i)->GetX(), P(0).At(i)->GetY()}), (*c.slots)[static_cast<size_t>(i)])
                << "card " << i;
        // Taking cards off leaves the others where they lie.
        SolCard* first = P(0).At(0);
        P(0).RemoveCard(P(0).At(5));
        EXPECT_EQ((Spot{first->GetX(), first->GetY()}), (*c.slots)[0]);
    }
    Make(kTritowers);
    DealPicture(28);
    // The rows hold 3, 6, 9 and 10 cards, so cards 3 and 9 begin the second and third rows and
    // card 27 ends the fourth. The places are written out here, apart from the slot list.
    EXPECT_EQ((Spot{P(0).At(3)->GetX(), P(0).At(3)->GetY()}), (Spot{80, 150}));
    EXPECT_EQ((Spot{P(0).At(9)->GetX(), P(0).At(9)->GetY()}), (Spot{50, 180}));
    EXPECT_EQ((Spot{P(0).At(27)->GetX(), P(0).At(27)->GetY()}), (Spot{560, 210}));
}

// Each picture dealt, written for review: every card readable where it is not covered, the lower
// rows drawn over the upper ones.
TEST_F(SolPilesPictureTest, EachPictureDealtIsWrittenForReview)
{
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[7] = 0;
    EnterRoom(7);
    Ticks(5);
    // The room's seats and names leave the felt to the picture.
    const vekList& cast = m_shell->pMainPlane->GetCast();
    // Gathered before a game is made, so the list holds none of the game's own cards. Features
    // that start at 455 or lower belong to the menu bar and stay visible.
    std::vector<vekFeature*> room;
    for (i32 i = 0; i < cast.Size(); ++i)
        if (auto* feature = static_cast<vekFeature*>(cast.At(i)); feature->GetRect().top < 455)
            room.push_back(feature);
    struct Case {
        i32 game;
        i32 cards;
        const char* name;
    };
    for (const Case& c : {Case{kTritowers, 28, "tritowers"}, Case{kElevenUp, 22, "elevenup"},
                          Case{kTakeTwo, 33, "taketwo"}}) {
        SCOPED_TRACE(c.name);
        Make(c.game, 8);
        DealPicture(c.cards);
        // A rising priority in deal order puts the lower rows over the upper ones, since the slots
        // run from top to bottom.
        for (i32 i = 1; i < P(0).Size(); ++i)
            EXPECT_GT(P(0).At(i)->GetPriority(), P(0).At(i - 1)->GetPriority());
        // One card on the waste, so that the frame shows that pile filled as well.
        LayCard(1, Spare());
        for (vekFeature* feature : room)
            feature->Hide();
        Ticks(2);
        EXPECT_TRUE(WriteFrame(std::string("sol-piles-") + c.name + "-dealt"));
    }
}

TEST_F(SolPilesPictureTest, EveryElevenUpCardCoversTheCardsItsSlotOverlaps)
{
    Make(kElevenUp);
    DealPicture(22);
    // Linking a card writes to the cards it covers, so it is done after all 22 lie in place.
    for (i32 i = 0; i < P(0).Size(); ++i)
        P(0).LinkCoveredCards(P(0).At(i));
    for (const Spot& spot : kElevenUpSlots) {
        SCOPED_TRACE(::testing::Message() << "(" << spot.x << ", " << spot.y << ")");
        // The cover list is read backwards: it names what a card covers, while the test needs what
        // covers a card. For (290, 89) this finds the cards at (260, 119) and (320, 119); for
        // (170, 239) both stay null.
        SolCard* first = nullptr;
        SolCard* second = nullptr;
        for (const Covers& c : kElevenUpCovers) {
            if (c.first == spot)
                first = At(c.at);
            if (c.second == spot)
                second = At(c.at);
        }
        SolCard* card = At(spot);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->coveringCard1, first);
        EXPECT_EQ(card->dealtCoveringCard1, first);
        EXPECT_EQ(card->coveringCard2, second);
        EXPECT_EQ(card->dealtCoveringCard2, second);
    }
}

TEST_F(SolPilesPictureTest, TakeTwosCardsCoverTheirTwoNeighboursAbove)
{
    Make(kTakeTwo);
    DealPicture(33);
    // The card at (203, 151) covers (233, 121) from the left and (173, 121) from the right. The
    // one at (143, 151) has a neighbour above on its right only, as no slot lies at x 113.
    SolCard* middle = At({203, 151});
    SolCard* edge = At({143, 151});
    P(0).LinkCoveredCards(middle);
    P(0).LinkCoveredCards(edge);
    EXPECT_EQ(At({233, 121})->coveringCard1, middle);
    EXPECT_EQ(At({233, 121})->dealtCoveringCard1, middle);
    // The card at (263, 151) would be the second cover, but it has not been linked. Linking one
    // card leaves its neighbours' links alone.
    EXPECT_EQ(At({233, 121})->coveringCard2, nullptr);
    EXPECT_EQ(At({173, 121})->coveringCard2, middle);
    EXPECT_EQ(At({173, 121})->dealtCoveringCard2, middle);
    EXPECT_EQ(At({173, 121})->coveringCard1, edge);
    // The top row covers nothing.
    P(0).LinkCoveredCards(At({203, 91}));
    for (i32 i = 0; i < P(0).Size(); ++i)
        if (P(0).At(i)->GetY() == 91) {
            EXPECT_EQ(P(0).At(i)->coveringCard1, nullptr);
        }
}

TEST_F(SolPilesPictureTest, ACardFromTheWasteTakesTheFreeSlotItsPriorityAndItsCovers)
{
    Make(kElevenUp, 8);
    DealPicture(22);
    SolCard* gone = At({290, 149});
    // Nothing covers this card, so it can leave the picture. Clearing its pile and hiding it takes
    // it off the table and leaves one free slot.
    P(0).RemoveCard(gone);
    gone->hand = nullptr;
    gone->Hide();
    LayCard(1, Spare());
    SolCard* old = P(1).GetTopCard();
    SolCard* turned = Spare();
    // AddCard is the call under test: a second card on the waste sends the first one back to the
    // picture, with one cleared selection and one sound.
    P(1).AddCard(turned);
    EXPECT_EQ(G().selectionsCleared, 1);
    EXPECT_EQ(table.sounds, std::vector<i32>{SOL_SOUND_CARD});
    ASSERT_EQ(P(1).Size(), 1);
    EXPECT_EQ(P(1).GetTopCard(), turned);
    EXPECT_EQ(old->hand, &P(0));
    EXPECT_EQ((Spot{old->GetX(), old->GetY()}), (Spot{290, 149}));
    // The priority follows the slot, not the time of arrival: (290, 149) is the eighth slot, and 8
    // + 5 = 13.
    EXPECT_EQ(old->GetPriority(), 13);
    // The test has not called LinkCoveredCards, so the links were made as the card came back.
    EXPECT_EQ(At({320, 119})->coveringCard1, old);
    EXPECT_EQ(At({260, 119})->coveringCard2, old);
}

TEST_F(SolPilesPictureTest, WithThePictureFullTheWastesCardGoesUnderTheStock)
{
    for (i32 id : {kElevenUp, kTakeTwo}) {
        SCOPED_TRACE(id);
        Make(id, 8);
        DealPicture(id == kElevenUp ? 22 : 33);
        LayCard(1, Spare());
        SolCard* old = P(1).GetTopCard();
        // Noted before the card is added: the old one goes in at the deck's index 0, which moves
        // the top up by one and makes the stock 9 instead of 8.
        const i32 top = game->deck->GetTop();
        P(1).AddCard(Spare());
        EXPECT_EQ(P(1).Size(), 1);
        EXPECT_EQ(old->hand, nullptr);
        EXPECT_FALSE(old->inPlay);
        EXPECT_FALSE(old->IsVisible());
        EXPECT_EQ(game->deck->At(0), old);
        EXPECT_EQ(game->deck->GetTop(), top + 1);
        EXPECT_EQ(game->stock->Size(), 9);
        EXPECT_TRUE(game->stock->IsVisible());
    }
}

TEST_F(SolPilesPictureTest, UndoingOntoTheWasteSendsNothingBack)
{
    Make(kTakeTwo, 8);
    LayCard(1, Spare());
    // The picture is empty, so the old card would have slots to go back to. What keeps both cards
    // on the waste is the undo flag.
    game->undoing = true;
    P(1).AddCard(Spare());
    game->undoing = false;
    EXPECT_EQ(P(1).Size(), 2);
    EXPECT_EQ(P(0).Size(), 0);
}

TEST_F(SolPilesPictureTest, ACardOnNoSlotIsReportedAndDrawnAtZero)
{
    for (i32 id : {kElevenUp, kTakeTwo}) {
        SCOPED_TRACE(id);
        Make(id);
        SolCard* card = Spare();
        card->SetPosition(1, 1);
        recordedAsserts.clear();
        EXPECT_EQ(P(0).GetCardPriority(card), 0);
        EXPECT_EQ(recordedAsserts.size(), 1u);
        // A full picture has no next place.
        DealPicture(id == kElevenUp ? 22 : 33);
        // A place of (-1, -1) means that no slot is free, so a caller has to test for it before
        // placing a card.
        EXPECT_EQ(P(0).GetNextCardPos().x, -1);
        EXPECT_EQ(P(0).GetNextCardPos().y, -1);
        recordedAsserts.clear();
    }
}

}  // namespace
