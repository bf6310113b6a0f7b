#pragma once
// The shuffled card lists of the older games, dealt from the top index downward: Deck holds
// plain Cards (or the game's own objects), ZelboDeck holds ZelboCard actors.
#include "base/Types.h"
#include "veklib/vekList.h"

class Card;
class Random;
class ZelboCard;

class Deck : public vekList {
public:
    Deck() = default;
    ~Deck() override;

    // Five passes; in each, every position from the last down to 1 swaps with one drawn by
    // RandomBelow (position + 1).
    virtual void Shuffle();
    // Five passes over the first n cards; each position swaps with one drawn by the generator
    // below n - 1, so the last card only moves when another is swapped onto it. Seeded deals
    // depend on this exact order of draws.
    void ShuffleWithGenerator(i32 n);

    // The card at the top index, null when none is left; the index goes down by one.
    vekObject* DealCard();
    void SetTop(i32 index) { m_top = index; }
    i32 GetTop() const { return m_top; }
    // The rank of the cards at positions 12, 25, 38 and 51 (the aces of a fresh deck).
    void SetAceRank(i32 rank);
    // Puts the card at the front with that rank and classic suit; with acesHigh an ace is 14.
    void SetCard(Card* card, i32 rank, i32 suit, bool acesHigh);
    // Makes n blank cards (rank 15) at the front, replacing those it made before.
    void SetNumCards(i32 n);
    // Takes the cards it made off the front and deletes them.
    void DeleteCards();
    i32 GetNumCards() const { return m_numCards; }

    void SetGenerator(Random* generator) { m_generator = generator; }
    Random* GetGenerator() const { return m_generator; }

protected:
    Random* m_generator = nullptr; // the game's
    i32 m_numCards = 0;
    i32 m_top = 0;
};

class ZelboDeck : public vekList {
public:
    ZelboDeck() = default;
    ~ZelboDeck() override = default;

    virtual void Shuffle();
    void ShuffleWithGenerator(i32 n);

    ZelboCard* DealCard();
    void SetTop(i32 index) { m_top = index; }
    i32 GetTop() const { return m_top; }
    void SetAceRank(i32 rank);
    // Puts the card at the front with that rank and suit, its face and the current back, and
    // initialises it.
    void SetCard(ZelboCard* card, i32 rank, i32 suit, bool acesHigh);

    void SetGenerator(Random* generator) { m_generator = generator; }
    Random* GetGenerator() const { return m_generator; }

protected:
    Random* m_generator = nullptr; // the game's
    i32 m_top = 0;
};
