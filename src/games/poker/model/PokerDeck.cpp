/*
 * Builds the deck as heap-allocated list items that the deck owns, and finds cards in it by
 * position or by byte.
 */
#include "games/poker/model/PokerDeck.h"

#include "base/RandomNumbers.h"
#include "veklib/platform/Random.h"

PokerDeck::PokerDeck()
{
    for (u8 suit = ClubsSuit.ucSuit; suit <= SpadesSuit.ucSuit; suit = static_cast<u8>(suit + 0x10))
        for (u8 rank = TwoRank.ucRank; rank <= AceRank.ucRank; ++rank)
            AddToFront(new PokerDeckCard(PokerCard(PokerCardRank{rank}, PokerCardSuit{suit})));
    SetGenerator(new Random(RandomBelow(0x7FFFFFFF)));
    m_numCards = 0;
    m_top = 0;
}

PokerDeck::~PokerDeck()
{
    // Unlinks an item before deleting it, so the list does not hold a freed pointer in between.
    while (!IsEmpty()) {
        vekObject* item = At(0);
        Remove(item);
        delete item;
    }
    delete m_generator;
    m_generator = nullptr;
}

PokerCard* PokerDeck::GetCard(i32 index) const
{
    // The cast relies on the list holding PokerDeckCard items, as the constructor adds them. The
    // returned pointer reaches into the item and dies with it.
    auto* item = static_cast<PokerDeckCard*>(At(index));
    return item ? &item->pcCard : nullptr;
}

PokerCard* PokerDeck::FindCard(u8 suitAndRank) const
{
    for (i32 i = 0; i < Size(); ++i)
        if (GetCard(i)->ucSuitAndRank == suitAndRank)
            return GetCard(i);
    return nullptr;
}
