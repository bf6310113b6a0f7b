#include "PinochleTestSupport.h"

#include "base/RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The meld of a hand counted apart from the finder: in each class, the kinds in the finder's
// order, each as many times as the cards still free in that class allow.
int IndependentMeld(const PinochleHand& hand, int trump, int variant)
{
    using Cards = std::array<std::array<int, 5>, ACEHIGH + 1>;
    using Meld = std::vector<std::pair<int, int>>;
    Cards held{};
    for (i32 i = 0; i < hand.Size(); ++i)
        ++held[hand.CardAt(i)->rank][hand.CardAt(i)->suit];
    const auto take = [](Cards& cards, const Meld& meld, int most) {
        int n = 0;
        while (n < most && std::all_of(meld.begin(), meld.end(), [&](const auto& c) { return cards[c.first][c.second] > 0; })) {
            for (const auto& c : meld)
                --cards[c.first][c.second];
            ++n;
        }
        return n;
    };
    int total = 0;
    Cards sequence = held;
    total += PinMeldValue(mtRun, take(sequence, {{ACEHIGH, trump}, {TEN, trump}, {KING, trump}, {QUEEN, trump},
                                                 {JACK, trump}}, 4), variant);
    total += PinMeldValue(mtRoyalMarriage, take(sequence, {{KING, trump}, {QUEEN, trump}}, 4), variant);
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (suit != trump)
            total += PinMeldValue(mtMarriage, take(sequence, {{KING, suit}, {QUEEN, suit}}, 4), variant);
    const int arounds[4][2] = {{mtAcesAround, ACEHIGH}, {mtKingsAround, KING}, {mtQueensAround, QUEEN},
                               {mtJacksAround, JACK}};
    for (const auto& [kind, rank] : arounds) {
        Cards around = held;
        total += PinMeldValue(kind, take(around, {{rank, DIAMONDS}, {rank, CLUBS}, {rank, HEARTS}, {rank, SPADES}}, 4),
                              variant);
    }
    Cards special = held;
    const int pinochles = take(special, {{QUEEN, SPADES}, {JACK, DIAMONDS}}, variant == PGT_DOUBLEPACK ? 4 : 2);
    total += PinMeldValue(mtPinochle, pinochles, variant);
    total += PinMeldValue(mtDix, take(special, {{NINE, trump}}, 2), variant);
    return total;
}

// A hand of n cards drawn from the deck at random (the first n places after a partial shuffle).
void DrawHand(PinochleDeck& deck, PinochlePlayer& player, int n)
{
    player.hand.RemoveAll();
    player.ClearMeldList();
    for (i32 i = 0; i < n; ++i) {
        const i32 j = i + RandomBelow(deck.Size() - i);
        vekObject* swap = deck.At(i);
        deck.SetAt(i, deck.At(j));
        deck.SetAt(j, swap);
        PinochleCard* card = deck.CardAt(i);
        card->ClearMeld();
        card->owner = &player;
        player.hand.AddSorted(card);
    }
}

}  // namespace

class PinochleMeldProperty : public testing::TestWithParam<int> {};

// Random hands and trumps in each four-seat variant: the computer's whole meld equals its list's
// total and the count made apart, and nothing asserts.
TEST_P(PinochleMeldProperty, ComputeMeldAgreesWithAnIndependentCount)
{
    constexpr int kHands = 100000;
    const int variant = GetParam();
    PinochleTable table(variant, 7);
    PinochlePlayer& player = *table.game.Player(0);
    const int perHand = table.game.GetCardsPerHand();
    int failures = 0;
    for (int h = 0; h < kHands && failures < 5; ++h) {
        DrawHand(*table.game.deck, player, perHand);
        const int trump = RandomRange(CLUBS, SPADES);
        table.game.trumpSuit = static_cast<i16>(trump);
        const int meld = table.game.ai->ComputeMeld(&player);
        const int expected = IndependentMeld(player.hand, trump, variant);
        if (meld != table.game.ScoreMeldListForPlayer(&player) || meld != expected) {
            ++failures;
            ADD_FAILURE() << PinHandText(player.hand) << " trump " << trump << ": " << meld << " list "
                          << PinMeldListText(player) << ", counted " << expected;
        }
    }
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}

INSTANTIATE_TEST_SUITE_P(FourSeatVariants, PinochleMeldProperty,
                         testing::Values(PGT_TEAMAUCTION, PGT_DOUBLEPACK, PGT_TEAMPINOCHLE, PGT_FOURHANDPINOCHLE));
