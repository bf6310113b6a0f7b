// Which view and cel show a card: backs, the multi-view and single-view face sets, jokers.
#include "card/CardViews.h"
#include "CardTestSupport.h"
#include "LooksShell.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// The looks double is a member, so each test starts with a new one. It is built before SetUp sets
// the assertion count to 0 and begins to listen.
class CardViews : public AssertCounting {
protected:
    LooksShell looks;
};

} // namespace

TEST_F(CardViews, BackForHiddenOrFaceDownCards)
{
    // Face down goes before everything else, even for a joker, so a hidden card gives nothing away
    // by its view. The back is cel 0 of its view under both kinds of face set.
    looks.cardBack = 3100352;
    EXPECT_EQ(GetCardViewNumber(HIDDEN_CARD, false), 3100352);
    EXPECT_EQ(GetCardViewNumber(MakeCard(KING, HEARTS), true), 3100352);
    EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, CLUBS), true), 3100352);
    EXPECT_EQ(GetCardCelNumber(HIDDEN_CARD), 0);
    looks.faceSet = 3150000;
    EXPECT_EQ(GetCardCelNumber(HIDDEN_CARD), 0);
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(CardViews, MultiViewSetsGoSuitBySuitAceFirst)
{
    // A set runs spades, clubs, diamonds, hearts, 13 views to a suit, with the ace first whether
    // high or low. The 10 of diamonds is 2800 + 26 + 9 = 2835.
    struct Case {
        i32 faceSet;
        CardCode card;
        i32 view;
    } cases[] = {
        {2800, MakeCard(2, SPADES), 2801},       {2800, MakeCard(ACEHIGH, SPADES), 2800},
        {2800, MakeCard(ACELOW, SPADES), 2800},  {2800, MakeCard(KING, HEARTS), 2851},
        {2800, MakeCard(ACEHIGH, CLUBS), 2813},  {2800, MakeCard(10, DIAMONDS), 2835},
        {2800, MakeCard(ACEHIGH, HEARTS), 2839}, {27694, MakeCard(QUEEN, CLUBS), 27694 + 13 + 11},
        {27127, MakeCard(2, HEARTS), 27127 + 40},
    };
    for (const Case& c : cases) {
        looks.faceSet = c.faceSet;
        EXPECT_EQ(GetCardViewNumber(c.card, false), c.view) << std::hex << c.card;
        EXPECT_EQ(GetCardCelNumber(c.card), 0) << std::hex << c.card;
    }
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(CardViews, SingleViewSetsGoClubsToSpadesTwoToAce)
{
    // The suits go clubs, diamonds, hearts, spades, and the cel is 13 for each suit before plus
    // the rank less 2. The king of hearts is 26 + 11 = 37. Both aces come last in their suit.
    struct Case {
        CardCode card;
        i32 cel;
    } cases[] = {
        {MakeCard(2, CLUBS), 0},        {MakeCard(ACEHIGH, CLUBS), 12}, {MakeCard(ACELOW, CLUBS), 12},
        {MakeCard(2, DIAMONDS), 13},    {MakeCard(KING, HEARTS), 37},   {MakeCard(2, SPADES), 39},
        {MakeCard(ACEHIGH, SPADES), 51},
    };
    for (i32 set : {3150000, 3150002, 3150003}) {
        looks.faceSet = set;
        for (const Case& c : cases) {
            EXPECT_EQ(GetCardViewNumber(c.card, false), set);
            EXPECT_EQ(GetCardCelNumber(c.card), c.cel) << std::hex << c.card;
        }
    }
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(CardViews, EveryCardOfASetHasItsOwnPicture)
{
    for (i32 set : {2800, 3150000}) {
        looks.faceSet = set;
        // The pair is needed because a set of many views changes the view and keeps cel 0, while a
        // single-view set keeps the view and changes the cel.
        std::set<std::pair<i32, i32>> seen;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = TWO; rank <= ACEHIGH; ++rank) {
                const CardCode card = MakeCard(rank, suit);
                seen.insert({GetCardViewNumber(card, false), GetCardCelNumber(card)});
            }
        EXPECT_EQ(seen.size(), 52u) << set;
        // All inside the set's own numbers.
        for (auto [view, cel] : seen) {
            EXPECT_GE(view, set);
            // One of the two numbers carries the card's place in the set, so their sum can be
            // checked against one limit for both kinds.
            EXPECT_LT(view + cel, set + kCardsPerFaceSet);
        }
    }
}

TEST_F(CardViews, JokersFollowThePlayersFaceSetNotTheRooms)
{
    // The joker of diamonds takes the even view and that of clubs the next one. The room's set
    // stays 27694 throughout, but its pair 27302 and 27303 appears only in the row where the
    // player has that set as well.
    struct Case {
        i32 faceSet;
        i32 suit2View;
        i32 suit1View;
    } cases[] = {{2800, 27300, 27301},    {27694, 27302, 27303},   {3150003, 27304, 27305}, {27127, 27306, 27307},
                 {3150000, 27308, 27309}, {3150002, 27308, 27309}, {3150001, 27310, 27311}};
    for (const Case& c : cases) {
        looks.faceSet = c.faceSet;
        looks.roomFace = 27694;
        EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, DIAMONDS), false), c.suit2View);
        EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, CLUBS), false), c.suit1View);
        EXPECT_EQ(GetCardCelNumber(MakeCard(JOKER, CLUBS)), 0);
    }
    EXPECT_EQ(assertsSeen, 0);

    // An unknown face set falls back to the first pair of jokers, with one assertion for each
    // lookup.
    looks.faceSet = 1234;
    EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, DIAMONDS), false), 27300);
    EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, CLUBS), false), 27301);
    EXPECT_EQ(assertsSeen, 2);
    EXPECT_EQ(lastAssertExpression, "false");
}

TEST_F(CardViews, TheRoomsForcedFaceSetWinsForFaces)
{
    looks.faceSet = 2800;
    looks.roomFace = 3150000;
    EXPECT_EQ(GetCardViewNumber(MakeCard(2, SPADES), false), 3150000);
    EXPECT_EQ(GetCardCelNumber(MakeCard(2, SPADES)), 39);
    looks.faceSet = 3150000;
    // View and cel have to be worked out from the same set. The room's set of many views gives
    // 27127 + 1 and cel 0, although the player's own set would use cel 39.
    looks.roomFace = 27127;
    EXPECT_EQ(GetCardViewNumber(MakeCard(2, SPADES), false), 27128);
    EXPECT_EQ(GetCardCelNumber(MakeCard(2, SPADES)), 0);
}

TEST_F(CardViews, ASuitOutsideTheFourIsReported)
{
    // The suitless joker is not one of the paired jokers: it counts as a face of suit base 0.
    EXPECT_EQ(GetCardViewNumber(MakeCard(JOKER, NOSUIT), false), 2800 + 14);
    EXPECT_EQ(assertsSeen, 1);
    // A trump has no place among the four suits either, so it is counted from the start of the
    // set: rank 3 gives 2800 + 2.
    EXPECT_EQ(GetFaceSetView(2800, MakeCard(3, TAROT_TRUMPS)), 2802);
    EXPECT_EQ(assertsSeen, 2);
}

TEST_F(CardViews, WithoutAShellNothingIsLookedUp)
{
    // The pointer is put back at the end, so the double is destroyed with the same shell in place
    // as before.
    Shell* saved = shell;
    shell = nullptr;
    EXPECT_EQ(GetCardViewNumber(MakeCard(2, SPADES), false), 0);
    EXPECT_EQ(GetCardCelNumber(MakeCard(2, SPADES)), 0);
    // The view and the cel lookup each report the missing shell once and answer 0.
    EXPECT_EQ(assertsSeen, 2);
    shell = saved;
}
