#pragma once
// A set of poker cards to be judged, in the order they were added; removing a card moves the
// last card into its place (callers name cards by position). The first seven slots are the
// hand's own, so a hand of up to seven cards allocates nothing.
#include "games/poker/model/PokerCard.h"

inline constexpr i16 DRAWNUMBEROFINDICES = 32;
inline constexpr i16 LOWBALLNUMBEROFINDICES = 69;

class SuitBag;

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

    // Texas hold'em, on the two hole cards: the class 1..6 before the flop and its share of the
    // 1,326 starting hands; against every two unseen cards, how often an opponent is better,
    // ties or is worse (shStrength 1..6 only opponents of that class); over every next card,
    // how often the hand reaches a straight or better, a better category, a better value
    // within its category, or nothing better.
    static constexpr i16 MAXTEXASHOLDEMHANDSTRENGTH = 6;
    i16 GetHoldemPocketStrength() const;
    static double GetHoldemStrengthWeight(i16 shStrength);
    void CountHoldemShowdowns(PokerHand phWidow, long* plBetter, long* plTies, long* plWorse, i16 shStrength) const;
    void CountHoldemOuts(PokerHand phWidow, long* plStraightOrBetter, long* plBetterCategory, long* plBetterValue,
                         long* plNoBetter) const;

    // Omaha, on four hole cards (two for an opponent): the best hand of exactly two own and three
    // widow cards, the eight-or-better low under that rule, the best low a board allows any
    // player, showdowns against every two unseen cards, the hole cards' features before the
    // flop and what the cards still to come can make.
    PokerHand GetBestOmahaHand(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                               bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                               bool bAllowDogs) const;
    PokerHandValue EvaluateOmaha(PokerHand phWidow, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                 bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                 bool bAllowDogs) const;
    PokerHandValue GetOmahaEightOrBetterLow(PokerHand phWidow) const;
    PokerHandValue GetNutEightOrBetterLow() const;
    void CountOmahaShowdowns(PokerHand phWidow, long* plBetter, long* plTies, long* plWorse, bool bHigh) const;
    void GetOmahaPocketFeatures(i16* pshStraightFlops, i16* pshExtraPaired, i16* pshHighPair, i16* pshNextPair,
                                i16* pshHighCard, i16* pshNextCard, i16* pshExtraSuited, i16* pshFirstSuitHigh,
                                i16* pshSecondSuitHigh) const;
    void GetOmahaHiLoPocketFeatures(i16* pshStraightFlops, i16* pshExtraPaired, i16* pshHighPair,
                                    i16* pshNextPair, i16* pshHighCard, i16* pshNextCard, i16* pshExtraSuited,
                                    i16* pshFirstSuitHigh, i16* pshSecondSuitHigh, i16* pshLowCount,
                                    i16* pshLowest, i16* pshNextLowest) const;
    // plCounts[0..14] are the counters 1 to 15 (four of a kind, full house, flush, straight);
    // plLow[0..3] the low counters 1 to 4.
    void CountOmahaBoardCompletions(PokerHand phWidow, long plCounts[15]) const;
    void CountOmahaHiLoBoardCompletions(PokerHand phWidow, long plLow[4], long plCounts[15]) const;

    // Stud, with the unseen cards in a bag: the categories (or lows) the hand reaches over every
    // completion, the best value with one more card, showdowns against an opponent's up cards
    // and every set of hole cards (split pots: counter 3 x second + high), the second measures,
    // and the ways to a straight. Category counters: five of a kind, straight flush, four of a
    // kind, full house, flush, straight, three of a kind, two pair, one pair, anything else.
    // Low counters: five-high to king-high lows, then no five-card low.
    void CountSevenStudCompletions(SuitBag sbUnseen, i16 pshCounts[10]) const;
    void CountFiveStudCompletions(SuitBag sbUnseen, i16 pshCounts[10]) const;
    PokerHandValue GetBestWithOneMoreCard(SuitBag sbUnseen) const;
    void CountSevenStudLowCompletions(SuitBag sbUnseen, i16 pshCounts[10]) const;
    void CountSevenStudLowOuts(i16 pshCounts[10]) const;
    void CountStudShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards, long* plBetter,
                            long* plTies, long* plWorse) const;
    void CountStudHighLowShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards,
                                   long plCounts[9]) const;
    void CountStudHighSpadeShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards,
                                     long plCounts[9]) const;
    void CountStudQueenOfSpadesShowdowns(SuitBag sbUnseen, PokerHand phOpponentShowing, i16 shHoleCards,
                                         long plCounts[9]) const;
    void CountStudHoleSpadeShowdowns(SuitBag sbUnseen, PokerHand phOwnHole, PokerHand phOpponentShowing,
                                     i16 shHoleCards, long plCounts[9]) const;
    PokerHandValue GetBestLow() const;
    PokerHandValue GetHighSpadeValue() const;
    PokerHandValue GetQueenOfSpadesValue() const;
    PokerHandValue GetBestCardOfSuitValue(PokerCardSuit pcs, bool bHigh) const;
    void CountSevenCardStraightWays(long* plWays, i16* pshMostOfOneSuit) const;
    void CountSixCardStraightWays(long* plWays, i16* pshMostOfOneSuit) const;

    // What everybody sees: the up-card index 1..27 of up to four cards, the Cincinnati board
    // index 0..70, a straight-flush draw of three (any: three or more) cards, the three cards to
    // pass in pass the trash, and low showdowns against every four-card holding with two widows
    // (plCounts[0..2] against the first own low, [3..5] the second: better, tie, worse).
    i16 GetShowingIndex() const;
    i16 GetUpCardsIndex() const;
    i16 GetCincinnatiIndex() const;
    bool HasStraightFlushDraw(bool bAny) const;
    void ChooseTrashPass(long plPositions[3], PokerHand& phPassed, PokerHand& phKept) const;
    void CountDoubleWidowLowShowdowns(const PokerHandValue& phvOwnLow1, const PokerHandValue& phvOwnLow2,
                                      PokerHand phWidow, PokerHand phOtherWidow, long plCounts[6]) const;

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
