/*
 * Builds, shuffles and deals a deck held as a fixed array with an index of its top card. Create
 * fills the array from the front and sets count and top, so it has to come first. Dealing lowers
 * the top without erasing the card, and AddCard writes over the slot just above the top. The cards
 * from index 0 up to the top are the ones still to be dealt.
 */
#include "card/LogicalDeck.h"

#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/Random.h"

#include <utility>

namespace {

constexpr const char* kSource = "shell\\card";

// Appends packs of four suits, each suit's ranks ascending; copies repeats every card in a row.
class Filler {
public:
    explicit Filler(CardCode* cards) : m_cards(cards) {}
    // Both rank limits are included: SEVEN to ACEHIGH is eight ranks in four suits, 32 cards.
    void Packs(int packs, int lowRank, int highRank, int copies = 1)
    {
        for (int p = 0; p < packs; ++p)
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                for (int rank = lowRank; rank <= highRank; ++rank)
                    for (int c = 0; c < copies; ++c)
                        Add(rank, suit);
    }
    void Add(int rank, int suit) { m_cards[m_count++] = MakeCard(rank, suit); }
    int Count() const { return m_count; }

private:
    CardCode* m_cards;
    int m_count = 0;
};

} // namespace

void LogicalDeck::Create(int deckKind)
{
    m_deckKind = deckKind;
    Filler fill(m_cards);
    switch (deckKind) {
    case DECK_52_ACEHIGH: fill.Packs(1, TWO, ACEHIGH); break;
    case DECK_104_ACEHIGH: fill.Packs(2, TWO, ACEHIGH); break;
    case DECK_208_ACELOW: fill.Packs(4, ACELOW, KING); break;
    case DECK_312_ACELOW: fill.Packs(6, ACELOW, KING); break;
    case DECK_416_ACELOW: fill.Packs(8, ACELOW, KING); break;
    case DECK_52_ACELOW: fill.Packs(1, ACELOW, KING); break;
    case DECK_104_ACELOW: fill.Packs(2, ACELOW, KING); break;
    case DECK_53_JOKER:
        fill.Packs(1, TWO, ACEHIGH);
        fill.Add(JOKER, NOSUIT);
        break;
    case DECK_54_JOKERS:
        fill.Packs(1, TWO, ACEHIGH);
        fill.Add(JOKER, CLUBS);
        fill.Add(JOKER, DIAMONDS);
        break;
    // Nothing is added for these kinds, so the count becomes 0 and the top -1, which IsEmpty
    // reports as empty.
    case 9:
    case 10:
    case 11: break;
    case DECK_OLDMAID:
        fill.Packs(1, ACELOW, TEN);
        fill.Add(JOKER, CLUBS);
        break;
    case DECK_CANASTA:
        for (int twice = 0; twice < 2; ++twice) {
            fill.Packs(1, TWO, ACEHIGH);
            fill.Add(JOKER, CLUBS);
            fill.Add(JOKER, DIAMONDS);
        }
        break;
    case DECK_TAROT:
        fill.Packs(1, ACELOW, ACEHIGH);
        for (int trump = 1; trump <= 21; ++trump)
            fill.Add(trump, TAROT_TRUMPS);
        fill.Add(ACELOW, EXCUSE);
        break;
    case DECK_SKAT:
    case DECK_32: fill.Packs(1, SEVEN, ACEHIGH); break;
    // Six ranks, four suits and two copies make 48 cards, equal cards side by side.
    case DECK_PINOCHLE: fill.Packs(1, NINE, ACEHIGH, 2); break;
    default: Assert("false", kSource, __LINE__); break;
    }
    m_count = fill.Count();
    m_top = m_count - 1;
}

void LogicalDeck::Shuffle(bool resetTop, Random* generator)
{
    for (int pass = 0; pass < 5; ++pass) {
        // Card i changes places with one drawn from 0 to i, itself included, hence the bound i +
        // 1. Dealt cards take part too, so without resetTop the number left to deal stays while
        // the cards among them can change.
        for (int i = m_count - 1; i >= 1; --i) {
            int j = generator ? static_cast<int>(generator->GetRandom(static_cast<u32>(i + 1)))
                              : RandomBelow(i + 1);
            std::swap(m_cards[i], m_cards[j]);
        }
    }
    if (resetTop)
        m_top = m_count - 1;
}

CardCode LogicalDeck::DealCard()
{
    // A top set beyond the array is refused like an empty deck rather than read.
    if (m_top < 0 || m_top >= MAX_DECK_SIZE) {
        Assert("FALSE", kSource, __LINE__);
        return EMPTY_CARD;
    }
    return m_cards[m_top--];
}

void LogicalDeck::AddCard(int rank, int suit)
{
    // Only a slot freed by dealing can be filled: with 52 cards and the top at 51, 52 >= 52
    // refuses the card.
    if (m_top + 1 >= m_count || m_top + 1 < 0) {
        Assert("false", kSource, __LINE__);
        return;
    }
    m_cards[++m_top] = MakeCard(rank, suit);
}
