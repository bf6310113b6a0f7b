/*
 * Finds the named cards by rank, suit and copy first and only then moves them, since a move
 * changes the deck order by which copies are counted.
 */
#include "games/solitaire/rules/SolTwoDeck.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"

#include <vector>

void SolMoveCopiesToDeckEnd(Solitaire_Game& game, const SolCopyOf* cards, i32 count)
{
    std::vector<SolCard*> found;
    for (i32 n = 0; n < count; ++n) {
        i32 copy = cards[n].copy;
        SolCard* card = nullptr;
        for (i32 i = 0; i < game.deck->Size() && !card; ++i) {
            SolCard* c = game.deck->At(i);
            // For copy 1 the first match only lowers the count to 0, and the second is taken.
            if (c->GetRank() == cards[n].rank && c->GetSuit() == cards[n].suit && copy-- == 0)
                card = c;
        }
        if (card)
            found.push_back(card);
    }
    for (SolCard* card : found) {
        game.deck->Remove(card);
        game.deck->AddToEnd(card);
    }
}
