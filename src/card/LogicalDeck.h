#pragma once
// The deck of the newer games and the solitaire deal solver: up to MAX_DECK_SIZE card codes built
// for one deck kind, shuffled, and dealt one at a time downward from the top.
#include "card/CardCodes.h"
#include "veklib/platform/Object.h"

class Random;

// Deck kinds. Suits fill in the order clubs, diamonds, hearts, spades, ranks ascending.
constexpr int DECK_52_ACEHIGH = 0;
constexpr int DECK_104_ACEHIGH = 1;
constexpr int DECK_208_ACELOW = 2;
constexpr int DECK_312_ACELOW = 3;
constexpr int DECK_416_ACELOW = 4;
constexpr int DECK_52_ACELOW = 5;
constexpr int DECK_104_ACELOW = 6;
constexpr int DECK_53_JOKER = 7;
constexpr int DECK_54_JOKERS = 8;
// Kinds 9, 10 and 11 are empty.
constexpr int DECK_OLDMAID = 12;
constexpr int DECK_CANASTA = 13;
constexpr int DECK_TAROT = 14;
constexpr int DECK_SKAT = 15;
constexpr int DECK_32 = 16;
constexpr int DECK_PINOCHLE = 17;
constexpr int NUM_DECK_KINDS = 18;

class LogicalDeck : public Object {
public:
    LogicalDeck() = default;
    ~LogicalDeck() override = default;

    void Create(int deckKind);
    // Without a generator the application's random numbers are used.
    void Shuffle(bool resetTop, Random* generator);
    CardCode DealCard();
    void SetTop(int index) { m_top = index; }
    bool IsEmpty() const { return m_top < 0; }
    // Puts a card back on top of a partly dealt deck.
    void AddCard(int rank, int suit);

    int GetCount() const { return m_count; }
    int GetTop() const { return m_top; }

private:
    CardCode m_cards[MAX_DECK_SIZE] = {};
    int m_deckKind = 0;
    int m_top = 0;
    int m_count = 0;
};
