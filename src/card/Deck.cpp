/*
 * Fills, shuffles and deals two kinds of deck, each a list of cards, through helpers that both
 * share. SetCard puts a card at the front with its rank, suit and pictures set. Dealing only walks
 * m_top down the list and unlinks nothing, so a dealt card stays in the list.
 */
#include "card/Deck.h"

#include <algorithm>

#include "card/Card.h"
#include "card/CardCodes.h"
#include "card/CardViews.h"
#include "card/OldCard.h"
#include "card/ZelboCard.h"
#include "shell/Shell.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/Random.h"

namespace {

constexpr const char* kSource = "card\\card\\oldcard";
constexpr i32 kShufflePasses = 5;
constexpr i32 kBlankRank = 15;
constexpr i32 kAcePositions[] = {12, 25, 38, 51};

void Swap(vekList& cards, i32 a, i32 b)
{
    vekObject* first = cards.At(a);
    cards.SetAt(a, cards.At(b));
    cards.SetAt(b, first);
}

void ShuffleList(vekList& cards)
{
    // Each pass swaps from the last card down to index 1, so 52 cards take 5 x 51 = 255 draws; an
    // empty list or a single card takes none.
    for (i32 pass = 0; pass < kShufflePasses; ++pass)
        for (i32 i = cards.Size() - 1; i >= 1; --i)
            Swap(cards, i, RandomBelow(i + 1));
}

void ShuffleListWithGenerator(vekList& cards, Random* generator, i32 n)
{
    if (!VEK_ASSERT(generator, kSource))
        return;
    // Past the list's end there is nothing to swap.
    if (!VEK_ASSERT(n <= cards.Size(), kSource))
        n = cards.Size();
    // Fewer than two cards: every draw would be below 0 or 1, and nothing moves.
    if (n < 2)
        return;
    for (i32 pass = 0; pass < kShufflePasses; ++pass)
        for (i32 i = 0; i < n; ++i)
            Swap(cards, i, static_cast<i32>(generator->GetRandom(static_cast<u32>(n - 1))));
}

// The rank kept, the ace turned high when asked.
i32 CheckedRank(i32 newRank, i32 newSuit, bool acesHigh)
{
    VEK_ASSERT(newRank >= 1 && newRank <= 14, kSource);
    VEK_ASSERT(newSuit >= 0 && newSuit <= 3, kSource);
    return (acesHigh && newRank == ACELOW) ? ACEHIGH : newRank;
}

i32 FaceViewOf(i32 rank, i32 suit) { return GetCardViewNumber(MakeCard(rank, SuitFromOldSuit(suit)), false); }

// The card at the top index; the index goes down by one.
vekObject* TakeTop(const vekList& cards, i32& top)
{
    vekObject* card = cards.At(top);
    --top;
    return card;
}

template <class CardType> void SetAceRanks(const vekList& cards, i32 rank)
{
    // Goes by position, not by rank: whatever card lies at 12, 25, 38 or 51 gets the new rank, so
    // the aces must still lie there, as they may not after a shuffle.
    for (i32 position : kAcePositions)
        if (auto* card = dynamic_cast<CardType*>(cards.At(position)))
            card->SetRank(rank);
}

} // namespace

Deck::~Deck() { DeleteCards(); }

void Deck::Shuffle() { ShuffleList(*this); }

void Deck::ShuffleWithGenerator(i32 n) { ShuffleListWithGenerator(*this, m_generator, n); }

vekObject* Deck::DealCard() { return TakeTop(*this, m_top); }

void Deck::SetAceRank(i32 rank) { SetAceRanks<Card>(*this, rank); }

void Deck::SetCard(Card* card, i32 rank, i32 suit, bool acesHigh)
{
    const i32 kept = CheckedRank(rank, suit, acesHigh);
    AddToFront(card);
    card->SetRank(kept);
    card->SetSuit(suit);
    card->SetValueIndex(kept - 1);
    // The rank as passed will do here, since the view lookup treats 1 and 14 alike. SetRank and
    // the value index need the kept one, where a high ace gives index 13.
    card->SetViewNumber(FaceViewOf(rank, suit));
    card->Reset();
}

void Deck::SetNumCards(i32 n)
{
    if (n == 0) {
        DeleteCards();
        return;
    }
    // The same count keeps the present cards as they are; a different one deletes them and makes
    // new ones of rank 15.
    if (n == m_numCards)
        return;
    DeleteCards();
    for (i32 i = 0; i < n; ++i) {
        Card* card = new Card;
        card->SetRank(kBlankRank);
        AddToFront(card);
    }
    m_numCards = n;
}

void Deck::DeleteCards()
{
    for (i32 i = 0; i < m_numCards && !IsEmpty(); ++i) {
        vekObject* card = At(0);
        // Unlinked before it is deleted, so the list does not hold a freed pointer.
        Remove(card);
        delete card;
    }
    m_numCards = 0;
}

void ZelboDeck::Shuffle() { ShuffleList(*this); }

void ZelboDeck::ShuffleWithGenerator(i32 n) { ShuffleListWithGenerator(*this, m_generator, n); }

// m_top moves down even when the cast gives null.
ZelboCard* ZelboDeck::DealCard() { return dynamic_cast<ZelboCard*>(TakeTop(*this, m_top)); }

void ZelboDeck::SetAceRank(i32 rank) { SetAceRanks<ZelboCard>(*this, rank); }

void ZelboDeck::SetCard(ZelboCard* card, i32 rank, i32 suit, bool acesHigh)
{
    const i32 kept = CheckedRank(rank, suit, acesHigh);
    AddToFront(card);
    card->SetRank(kept);
    card->SetSuit(suit);
    card->SetFaceView(FaceViewOf(rank, suit));
    if (VEK_ASSERT(shell, kSource))
        card->SetBackView(shell->GetCardBackView());
    card->Init();
}
