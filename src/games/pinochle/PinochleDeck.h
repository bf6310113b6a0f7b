#pragma once
// The pack of a Pinochle game: 48 cards (two of each nine to ace of every suit) or, in double
// pack, 80 (four of each ten to ace). It owns its cards; they are dealt from the next-card index
// downward, and the shuffle draws from the program's generator.
#include "card/Deck.h"
#include "games/pinochle/PinochleCard.h"

class PinochleDeck : public Deck {
public:
    // The pack of the game type; another type makes no cards.
    explicit PinochleDeck(int gameType);
    ~PinochleDeck() override = default;
    PinochleDeck(const PinochleDeck&) = delete;
    PinochleDeck& operator=(const PinochleDeck&) = delete;

    PinochleCard* CardAt(i32 index) const { return static_cast<PinochleCard*>(At(index)); }
    PinochleCard* DealPinochleCard() { return static_cast<PinochleCard*>(DealCard()); }
    // A matching card lies at an index from 0 to the next-card index (still undealt).
    bool IsUndealt(int rank, int suit) const;
    // From the last index to the first, the first matching card without an owner.
    PinochleCard* FindUnowned(int rank, int suit) const;
};
