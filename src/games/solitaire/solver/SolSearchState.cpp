/*
 * Holds what the search games share: fixed-array piles, the source of the dealt cards, the coin,
 * and a few checks and messages. A pile has no stored count; its cards lie from entry 0 up and the
 * first empty entry ends it, which Size, Find, Push and the run methods depend on. SolSearchDeck
 * deals either a given order or a fresh shuffle through the same calls, so a game's Lay need not
 * know which it gets.
 */
#include "games/solitaire/solver/SolSearchState.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "card/LogicalDeck.h"
#include "base/MessageBox.h"

#include <cstdlib>
#include <new>

namespace {

constexpr const char* kSource = "card\\solsearch";

i32 StandardCoin() { return std::rand() % 2; }

// One coin serves every game in the process, so a replacement stays in force until it is set
// again.
SolSearchCoin coin = &StandardCoin;

}  // namespace

i32 FlipSolSearchCoin() { return coin(); }

// Returns the coin that was in use, so a caller can put it back later. Null brings back the
// standard coin.
SolSearchCoin SetSolSearchCoin(SolSearchCoin next)
{
    const SolSearchCoin before = coin;
    coin = next ? next : &StandardCoin;
    return before;
}

bool SolitaireSearchState::Flag(i32 n)
{
    // The game's own rules take precedence over the current ones, and with neither present every
    // flag reads as false.
    SolSearchRules* source = rules ? rules : CurrentSolSearchRules();
    return source && source->GetSearchFlag(n);
}

void SolStack::Clear(i32 kind)
{
    type = kind;
    // The zero fill is what empties the pile, since an entry of 0 is read as EMPTY_CARD.
    std::memset(cards, 0, sizeof cards);
    std::memset(faceUp, 0, sizeof faceUp);
}

i32 SolStack::Size() const
{
    i32 n = 0;
    while (n < SOL_STACK_CAPACITY && cards[n] != EMPTY_CARD)
        ++n;
    return n;
}

i32 SolStack::Find(CardCode card) const
{
    for (i32 i = 0; i < SOL_STACK_CAPACITY && cards[i] != EMPTY_CARD; ++i)
        if (cards[i] == card)
            return i;
    return -1;
}

i32 SolStack::TopSearchStart() const
{
    // Cards lie in consecutive entries, so the first empty one of these bounds the pile.
    for (i32 mark : {10, 20, 26, 52})
        if (cards[mark] == EMPTY_CARD)
            return mark;
    return SOL_STACK_CAPACITY - 1;
}

CardCode SolStack::Top(i32* index) const
{
    for (i32 i = TopSearchStart(); i >= 0; --i)
        if (cards[i] != EMPTY_CARD) {
            if (index)
                *index = i;
            return cards[i];
        }
    // An empty pile gives the index -1, which Pop uses to leave the arrays untouched.
    if (index)
        *index = -1;
    return EMPTY_CARD;
}

CardCode SolStack::Pop()
{
    i32 i = -1;
    const CardCode card = Top(&i);
    if (i >= 0) {
        cards[i] = EMPTY_CARD;
        faceUp[i] = 0;
    }
    return card;
}

// Leaves a hole instead of closing the gap, so the other cards keep their places. Size and Find
// stop at such a hole and Push would fill it, so a pile thinned this way has to be read by place.
CardCode SolStack::RemoveAt(i32 i)
{
    if (i < 0 || i >= SOL_STACK_CAPACITY) {
        Assert("false", kSource, __LINE__);
        return EMPTY_CARD;
    }
    const CardCode card = cards[i];
    cards[i] = EMPTY_CARD;
    faceUp[i] = 0;
    return card;
}

void SolStack::Push(CardCode card)
{
    const i32 n = Size();
    if (n >= SOL_STACK_CAPACITY) {
        Assert("false", kSource, __LINE__);
        return;
    }
    cards[n] = card;
    faceUp[n] = 1;
}

void SolStack::RemoveFrom(CardCode card, CardCode out[SOL_STACK_CAPACITY])
{
    // Set before any check, so a failed call hands back an empty run that PushCards can take
    // without adding a card.
    out[0] = EMPTY_CARD;
    i32 at = -1;
    for (i32 i = 0; i < SOL_STACK_CAPACITY; ++i)
        if (cards[i] == card) {
            at = i;
            break;
        }
    // EMPTY_CARD needs its own test, because the search above would match it at the first free
    // entry.
    if (at < 0 || card == EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return;
    }
    i32 n = 0;
    for (i32 i = at; i < SOL_STACK_CAPACITY && cards[i] != EMPTY_CARD; ++i) {
        out[n++] = cards[i];
        cards[i] = EMPTY_CARD;
        faceUp[i] = 0;
    }
    if (n < SOL_STACK_CAPACITY)
        out[n] = EMPTY_CARD;
}

void SolStack::PushCards(const CardCode* run)
{
    i32 n = Size();
    if (n >= SOL_STACK_CAPACITY) {
        Assert("false", kSource, __LINE__);
        return;
    }
    for (i32 i = 0; run[i] != EMPTY_CARD && n < SOL_STACK_CAPACITY; ++i, ++n) {
        cards[n] = run[i];
        faceUp[n] = 1;
    }
    if (n < SOL_STACK_CAPACITY) {
        cards[n] = EMPTY_CARD;
        faceUp[n] = 0;
    }
}

SolSearchDeck::SolSearchDeck(const CardCode* given, CardCode* shuffleOut)
{
    if (given) {
        m_given = given;
    } else {
        // A failed allocation leaves m_deck null instead of throwing, and the constructor then
        // returns without writing shuffleOut.
        m_deck = new (std::nothrow) LogicalDeck;
        if (m_deck) {
            m_deck->Create(DECK_52_ACELOW);
            m_deck->Shuffle(true, nullptr);
        }
    }
    if (!Made())
        return;
    // The deck as Deal will hand it out, for the tools' transcripts.
    if (m_given) {
        std::memcpy(shuffleOut, m_given, 52 * sizeof(CardCode));
    } else {
        // Dealing uses up a deck, so the order is read from a copy and m_deck still has its cards
        // for Deal.
        LogicalDeck copy = *m_deck;
        for (i32 i = 0; i < 52; ++i)
            shuffleOut[i] = copy.DealCard();
    }
}

SolSearchDeck::~SolSearchDeck() { delete m_deck; }

CardCode SolSearchDeck::Deal()
{
    // A given order yields EMPTY_CARD once its 52 cards are dealt. The array is not copied, so it
    // must outlive this object.
    if (m_given)
        return m_next < 52 ? m_given[m_next++] : EMPTY_CARD;
    return m_deck->DealCard();
}

bool SolSearchDeck::IsEmpty() const { return m_given ? m_next >= 52 : m_deck->IsEmpty(); }

// Returns -1 after the assertion when the card is empty or not in the pile, so callers still have
// to check the result.
i32 SolMovingIndex(const SolStack& pile, CardCode card)
{
    const i32 i = card == EMPTY_CARD ? -1 : pile.Find(card);
    if (i < 0)
        Assert("false", kSource, __LINE__);
    return i;
}

bool SolFoundationsFull(const SolStack* foundations, i32 count)
{
    // Only the number of cards is tested; suit and order are left to the rules that let the cards
    // onto the foundation.
    for (i32 i = 0; i < count; ++i)
        if (foundations[i].Size() < 13)
            return false;
    return true;
}

// Only reports: each pile that still has cards raises its own assertion, and nothing is changed.
void AssertSolPilesEmpty(const SolStack* piles, i32 count, const char* expression)
{
    for (i32 i = 0; i < count; ++i)
        if (piles[i].Size() != 0)
            Assert(expression, kSource, __LINE__);
}

// The result is always false, whatever happens with the message box.
bool SolSearchNoUndoLeft()
{
    ShowMessageBox("No more undos avaialable.", "SolSearch", MB_OK);
    return false;
}

void SolSearchReport(SolPlayOutEnd end, i32 moves)
{
    switch (end) {
    case SolPlayOutEnd::Won:
        DebugPrintf("Found a winning hand after %d moves\n", moves);
        break;
    case SolPlayOutEnd::Lost:
    // Running out of moves and being stuck are reported alike, as a lost game.
    case SolPlayOutEnd::NoMove:
        DebugPrintf("Game lost after %d moves.\n", moves);
        break;
    case SolPlayOutEnd::GaveUp:
        DebugPrintf("Gave up search after %d moves.\n", moves);
        break;
    }
}
