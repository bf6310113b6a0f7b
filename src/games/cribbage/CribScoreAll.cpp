/*
 * Visits each four-card hand once by taking deck indexes in rising order, scores it with the
 * allowed starters through one reused CribHand, and tallies the results by score.
 */
#include "games/cribbage/CribScoreAll.h"

#include "games/cribbage/CribDeck.h"
#include "games/cribbage/CribHand.h"

std::array<i64, 30> CountEveryCribHand(bool crib, bool starterSpadesOnly)
{
    CribDeck deck;
    CribHand hand;
    hand.Setup(crib ? CribHand::kCribNumber : 0);
    std::array<i64, 30> hands{};
    const i32 n = CribDeck::kSize;
    // The fresh deck is in suit-major order: spades are its first 13 cards.
    const i32 starters = starterSpadesOnly ? 13 : n;
    // Either way the tallies add up to 270,725 hands times 48 starters, or 12,994,800.
    const i64 weight = starterSpadesOnly ? 4 : 1;
    for (i32 a = 0; a < n; ++a)
        for (i32 b = a + 1; b < n; ++b)
            for (i32 c = b + 1; c < n; ++c)
                for (i32 d = c + 1; d < n; ++d)
                    for (i32 s = 0; s < starters; ++s) {
                        if (s == a || s == b || s == c || s == d)
                            continue;
                        // Without the reset, cards of the previous round would stay in the hand.
                        // The starter is appended after the four held cards.
                        hand.Reset();
                        for (i32 held : {a, b, c, d})
                            hand.AddCard(deck.GetCard(held));
                        hand.Append(deck.GetCard(s));
                        hands[static_cast<size_t>(hand.ScoreShow(nullptr))] += weight;
                    }
    return hands;
}
