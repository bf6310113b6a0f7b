#pragma once
// The 52 cards the poker table deals from: ace to two of spades, then hearts, diamonds and
// clubs. The generator it holds serves only the reshuffle of the discards; it is seeded from the
// program's generator when the deck is made, so one seed repeats a whole game.
#include "card/Deck.h"
#include "games/poker/model/PokerCard.h"
#include "veklib/vekObject.h"

// One card of the deck as a list item (the list holds objects).
class PokerDeckCard : public vekObject {
public:
    explicit PokerDeckCard(const PokerCard& card) : pcCard(card) {}
    PokerCard pcCard;
};

class PokerDeck : public Deck {
public:
    PokerDeck();
    ~PokerDeck() override;
    PokerDeck(const PokerDeck&) = delete;
    PokerDeck& operator=(const PokerDeck&) = delete;

    // The card at that list position, null outside 0..51.
    PokerCard* GetCard(i32 index) const;
    // The first card in list order with that byte, or null.
    PokerCard* FindCard(u8 suitAndRank) const;
};
