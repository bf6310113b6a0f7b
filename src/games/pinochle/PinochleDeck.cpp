/*
 * Builds the pack and searches it by rank and suit, either among the undealt cards or among those
 * without an owner.
 */
#include "games/pinochle/PinochleDeck.h"

#include "games/pinochle/PinochleSettings.h"

namespace {

// 0 stands for any rank or any suit, so (0, 3) finds any card of suit 3.
bool Matches(const PinochleCard* card, int rank, int suit)
{
    return (rank == 0 || card->rank == rank) && (suit == 0 || card->suit == suit);
}

}  // namespace

PinochleDeck::PinochleDeck(int gameType)
{
    const bool doublePack = gameType == PGT_DOUBLEPACK;
    const bool known = gameType >= PGT_TEAMAUCTION && gameType <= PGT_TWOHANDPINOCHLE;
    // Two copies of six ranks in four suits make 48 cards; four copies of five ranks make 80.
    const int copies = !known ? 0 : doublePack ? 4 : 2;
    const int lowRank = doublePack ? TEN : NINE;
    for (int copy = 0; copy < copies; ++copy)
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = lowRank; rank <= ACEHIGH; ++rank) {
                auto* card = new PinochleCard;
                card->Init(rank, suit);
                AddToFront(card);
            }
    // The base deletes the cards it counts.
    m_numCards = Size();
    m_top = Size() - 1;
}

bool PinochleDeck::IsUndealt(int rank, int suit) const
{
    // m_top is the next card to deal, so it is included; at -1 the loop doesn't run.
    for (i32 i = 0; i <= m_top && i < Size(); ++i)
        if (Matches(CardAt(i), rank, suit))
            return true;
    return false;
}

PinochleCard* PinochleDeck::FindUnowned(int rank, int suit) const
{
    for (i32 i = Size() - 1; i >= 0; --i) {
        PinochleCard* card = CardAt(i);
        if (card->owner == nullptr && Matches(card, rank, suit))
            return card;
    }
    return nullptr;
}
