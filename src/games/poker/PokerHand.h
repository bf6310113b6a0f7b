#pragma once
// A set of poker cards to be judged, in the order they were added; removing a card moves the
// last card into its place (callers name cards by position). The first seven slots are the
// hand's own, so a hand of up to seven cards allocates nothing.
#include "games/poker/PokerCard.h"

inline constexpr i16 DRAWNUMBEROFINDICES = 32;
inline constexpr i16 LOWBALLNUMBEROFINDICES = 69;

class PokerHand {
public:
    PokerHand() = default;
    PokerHand(const PokerHand& other);
    PokerHand& operator=(const PokerHand& other);
    ~PokerHand();

    void AddCard(const PokerCard& pcAdd);
    void RemoveCard(const PokerCard& pcRemove);
    void Clear() { shSize = 0; }
    bool ContainsCard(const PokerCard& pc) const;
    i16 GetSize() const { return shSize; }
    // Slots the array holds (a multiple of 7; 0 without an array).
    i16 GetCapacity() const { return shCapacity; }
    const PokerCard& operator[](i32 index) const { return ppcCardsInHand[index]; }

    // rhs's cards first, then this hand's.
    PokerHand operator+(const PokerHand& rhs) const;
    PokerHand& operator+=(const PokerHand& rhs);
    PokerHand operator-(const PokerHand& rhs) const;
    PokerHand& operator-=(const PokerHand& rhs);

    i16 GetMostOfOneSuit() const;
    i16 GetStraightGapCount() const;
    // Distinct low values from 1 to 8 (the ace and the bug count 1, a wild card never).
    i16 GetDifferentEightsOrBetterCount() const;

    PokerHandValue Evaluate(PokerHandValue& phv, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                            bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                            bool bAllowDogs) const;
    // The same value always by the full routine, never by the lookup tables.
    PokerHandValue EvaluateBySteps(PokerHandValue& phv, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                   bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                   bool bAllowDogs) const;
    PokerHand GetBestFiveCardHand(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                  bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                  bool bAllowDogs) const;

    // Five-card draw: 0..28 for the made hand, 29..31 for a flush or straight draw (-1 none),
    // and which of the five cards to throw for an index (bluff -1 plain, 0 pat, 2, other as 1).
    i16 GetDrawHandIndex() const;
    i16 GetDrawingHandIndex() const;
    void GetDrawDiscards(i16 shHandIndex, bool bDiscard[5], i16 shBluffIndex) const;

    // Lowball draw: the pat index 0..41 and the indices of drawing one (42..49), two (50..58)
    // or three (59..68) cards, -1 where the plan does not apply; the cards to throw for one.
    i16 GetLowballHandIndex() const;
    i16 GetLowballDrawOneIndex() const;
    i16 GetLowballDrawTwoIndex() const;
    i16 GetLowballDrawThreeIndex() const;
    void GetLowballDiscards(i16 shHandIndex, bool bDiscard[5]) const;

    void FreeCards();

    PokerCard* ppcCardsInHand = nullptr;
    i16 shSize = 0;

private:
    void CopyCards(const PokerHand& other);
    bool HoldsOwnSlots() const { return ppcCardsInHand == pcaOwnSlots; }
    i16 shCapacity = 0;
    PokerCard pcaOwnSlots[7];
};

// The k-element subsets of n objects in ascending lexicographic order.
class Combinations {
public:
    Combinations(long lObjectsAvailableIn, long lGetHowManyIn);
    ~Combinations();
    Combinations(const Combinations&) = delete;
    Combinations& operator=(const Combinations&) = delete;

    bool Next();
    long GetIndex(long lIndex) const;

private:
    long lObjectsAvailable = 0;
    long lGetHowMany = 0;
    long* plIndices = nullptr;
};

// A set of cards as one rank mask per suit, dealt out spades to clubs, two to ace, then bugs,
// then wild cards. An unfilled bag has 0xFFFF in its spades.
class SuitBag {
public:
    SuitBag() = default;
    struct Empty {};
    explicit SuitBag(Empty) : usSpades(0) {}

    void Fill();
    void AddCard(const PokerCard& pc);
    void AddHand(const PokerHand& ph);
    void RemoveCard(const PokerCard& pc);
    void RemoveHand(const PokerHand& ph);
    bool ContainsCard(const PokerCard& pc) const;
    bool DrawLowestCard(PokerCard& out);

    u16& SuitMask(PokerCardSuit pcs);
    const u16& SuitMask(PokerCardSuit pcs) const;

    u16 usSpades = 0xFFFF;
    u16 usHearts = 0;
    u16 usDiamonds = 0;
    u16 usClubs = 0;
    u8 ucBugs = 0;
    u8 ucWilds = 0;

private:
    void CheckFilled() const;
};
