/*
 * Small value types turn a card into something comparable: a rank and a suit add up to a card
 * byte, a rank gives a high or low value, and a category with values packs into a hand value. The
 * constants are chosen so that plain addition builds each byte and plain integer comparison ranks
 * it. Default objects hold an unset marker, which the getters of cards and hand values assert on,
 * so they must be filled before being read.
 */
#pragma once
// The poker table's own card model: a one-byte card (suit in the high nibble, rank in the low),
// and the values a judged hand is ranked by. Rules, computer players and the simulator use these
// without a screen; the table's sprites are found by the card's byte.
#include "base/Types.h"

struct PokerCardValue;

// The default 0x0F matches none of the rank constants and marks a rank not yet set.
struct PokerCardRank {
    u8 ucRank = 0x0F;
    bool operator==(const PokerCardRank& rhs) const { return ucRank == rhs.ucRank; }
    bool operator!=(const PokerCardRank& rhs) const { return ucRank != rhs.ucRank; }
    PokerCardValue GetHighValue() const;
    PokerCardValue GetLowValue() const;
};

// The suit is kept already shifted into the high nibble, so it can be added to a rank or compared
// with a masked card byte without shifting.
struct PokerCardSuit {
    u8 ucSuit = 0xF0;
    bool operator==(const PokerCardSuit& rhs) const { return ucSuit == rhs.ucSuit; }
    bool operator!=(const PokerCardSuit& rhs) const { return ucSuit != rhs.ucSuit; }
};

// Ranks count up from 0 for a two, so value is rank + 2 up to the ace. The jokers must stay above
// the ace, because GetHighValue tests for all three with one comparison.
inline constexpr PokerCardRank WildRank{14};
inline constexpr PokerCardRank BugRank{13};
inline constexpr PokerCardRank AceRank{12};
inline constexpr PokerCardRank KingRank{11};
inline constexpr PokerCardRank QueenRank{10};
inline constexpr PokerCardRank JackRank{9};
inline constexpr PokerCardRank TenRank{8};
inline constexpr PokerCardRank NineRank{7};
inline constexpr PokerCardRank EightRank{6};
inline constexpr PokerCardRank SevenRank{5};
inline constexpr PokerCardRank SixRank{4};
inline constexpr PokerCardRank FiveRank{3};
inline constexpr PokerCardRank FourRank{2};
inline constexpr PokerCardRank ThreeRank{1};
inline constexpr PokerCardRank TwoRank{0};

// Each suit is a multiple of 16, leaving the low nibble free for the rank. The jokers have suits
// of their own, so no natural card shares their high nibble.
inline constexpr PokerCardSuit WildSuit{0x60};
inline constexpr PokerCardSuit BugSuit{0x50};
inline constexpr PokerCardSuit SpadesSuit{0x40};
inline constexpr PokerCardSuit HeartsSuit{0x30};
inline constexpr PokerCardSuit DiamondsSuit{0x20};
inline constexpr PokerCardSuit ClubsSuit{0x10};

// The natural suits in the order every walk over them takes (suit index 0 to 3).
inline constexpr PokerCardSuit kPokerSuitOrder[4] = {SpadesSuit, HeartsSuit, DiamondsSuit, ClubsSuit};

// The byte is public and can be written directly. The two-argument constructor and Set check that
// joker rank and suit match, and the getters and comparisons assert on an unset nibble.
class PokerCard {
public:
    PokerCard() = default;
    PokerCard(PokerCardRank pcr, PokerCardSuit pcs);

    PokerCardSuit GetSuit() const;
    PokerCardRank GetRank() const;
    bool operator==(const PokerCard& pcRHS) const;
    bool operator!=(const PokerCard& pcRHS) const { return !(*this == pcRHS); }

    void SetSuit(PokerCardSuit pcs);
    void SetRank(PokerCardRank pcr);
    void Set(PokerCardRank pcr, PokerCardSuit pcs);
    // Stores the byte as given, without the pairing check; 0xFF makes the card unset again.
    void SetSuitAndRank(u8 suitAndRank) { ucSuitAndRank = suitAndRank; }
    u8 GetSuitAndRank() const { return ucSuitAndRank; }

    // BugSuit 0x50 plus BugRank 13 gives 0x5D, and WildSuit 0x60 plus WildRank 14 gives 0x6E
    // below. Neither test asserts, so both can be asked of an unset card and answer false.
    bool IsBug() const { return ucSuitAndRank == 0x5D; }
    bool IsWild() const { return ucSuitAndRank == 0x6E; }

    u8 ucSuitAndRank = 0xFF;
};

// Runs from 0 for empty to 14. An ace has two values, 1 and 14, which do not compare equal, so
// both sides of a comparison must use the same reading.
struct PokerCardValue {
    u8 ucValue = 0;
    bool operator==(const PokerCardValue& rhs) const { return ucValue == rhs.ucValue; }
    bool operator!=(const PokerCardValue& rhs) const { return ucValue != rhs.ucValue; }
    bool operator<(const PokerCardValue& rhs) const { return ucValue < rhs.ucValue; }
    bool operator<=(const PokerCardValue& rhs) const { return ucValue <= rhs.ucValue; }
    bool operator>(const PokerCardValue& rhs) const { return ucValue > rhs.ucValue; }
    bool operator>=(const PokerCardValue& rhs) const { return ucValue >= rhs.ucValue; }
    PokerCardRank ToRank() const;
};

inline constexpr PokerCardValue EmptyValue{0};
inline constexpr PokerCardValue AceLowValue{1};
inline constexpr PokerCardValue TwoValue{2};
inline constexpr PokerCardValue ThreeValue{3};
inline constexpr PokerCardValue FourValue{4};
inline constexpr PokerCardValue FiveValue{5};
inline constexpr PokerCardValue SixValue{6};
inline constexpr PokerCardValue SevenValue{7};
inline constexpr PokerCardValue EightValue{8};
inline constexpr PokerCardValue NineValue{9};
inline constexpr PokerCardValue TenValue{10};
inline constexpr PokerCardValue JackValue{11};
inline constexpr PokerCardValue QueenValue{12};
inline constexpr PokerCardValue KingValue{13};
inline constexpr PokerCardValue AceHighValue{14};

// The category occupies the high nibble alone, and a greater number is a stronger hand.
struct PokerHandCategory {
    u8 ucCategory = 0;
    bool operator==(const PokerHandCategory& rhs) const { return ucCategory == rhs.ucCategory; }
    bool operator!=(const PokerHandCategory& rhs) const { return ucCategory != rhs.ucCategory; }
    bool operator<(const PokerHandCategory& rhs) const { return ucCategory < rhs.ucCategory; }
    bool operator<=(const PokerHandCategory& rhs) const { return ucCategory <= rhs.ucCategory; }
    bool operator>(const PokerHandCategory& rhs) const { return ucCategory > rhs.ucCategory; }
    bool operator>=(const PokerHandCategory& rhs) const { return ucCategory >= rhs.ucCategory; }
};

// Steps of 0x10 leave room for a strength up to 14, so no strength lifts a hand into the next
// category. The order of these numbers is the ranking itself: a four flush beats a pair but not
// two pairs, and dog and tiger stand between straight and flush.
inline constexpr PokerHandCategory NoPair{0x10};
inline constexpr PokerHandCategory OnePair{0x20};
inline constexpr PokerHandCategory FourFlush{0x30};
inline constexpr PokerHandCategory TwoPair{0x40};
inline constexpr PokerHandCategory ThreeOfAKind{0x50};
inline constexpr PokerHandCategory Straight{0x60};
inline constexpr PokerHandCategory Dog{0x70};
inline constexpr PokerHandCategory Tiger{0x80};
inline constexpr PokerHandCategory Flush{0x90};
inline constexpr PokerHandCategory FullHouse{0xA0};
inline constexpr PokerHandCategory FourOfAKind{0xB0};
inline constexpr PokerHandCategory StraightFlush{0xC0};
// The whole byte of a straight flush to the ace; never what GetCategory answers.
inline constexpr PokerHandCategory RoyalFlush{0xCE};
inline constexpr PokerHandCategory DogFlush{0xD0};
inline constexpr PokerHandCategory TigerFlush{0xE0};
inline constexpr PokerHandCategory FiveOfAKind{0xF0};

class PokerHandValue {
public:
    PokerHandValue() = default;
    // A pair of nines with K, 7, 4 becomes 0x20 + 9 = 0x29 and kickers 0xD740. Kickers must come
    // most important first for comparisons to work, and the category's low nibble must be zero,
    // which rules out RoyalFlush here.
    PokerHandValue(const PokerHandCategory& category, const PokerCardValue& strength,
                   const PokerCardValue& kicker1 = EmptyValue, const PokerCardValue& kicker2 = EmptyValue,
                   const PokerCardValue& kicker3 = EmptyValue, const PokerCardValue& kicker4 = EmptyValue)
        : ucCategoryAndStrength(static_cast<u8>(category.ucCategory + strength.ucValue)),
          usKickers(static_cast<u16>(kicker1.ucValue * 4096 + kicker2.ucValue * 256 + kicker3.ucValue * 16 +
                                     kicker4.ucValue))
    {
    }
    ~PokerHandValue() = default;

    PokerHandCategory GetCategory() const;
    PokerCardValue GetStrength() const;
    PokerCardValue GetKicker1() const;
    PokerCardValue GetKicker2() const;
    PokerCardValue GetKicker3() const;
    PokerCardValue GetKicker4() const;

    bool operator==(const PokerHandValue& phRHS) const;
    bool operator!=(const PokerHandValue& phRHS) const;
    bool operator>(const PokerHandValue& phRHS) const;
    bool operator>=(const PokerHandValue& phRHS) const;
    // Swapping the operands reuses > and >=, including their assertion that neither side is empty.
    bool operator<(const PokerHandValue& phRHS) const { return phRHS > *this; }
    bool operator<=(const PokerHandValue& phRHS) const { return phRHS >= *this; }

    u8 ucCategoryAndStrength = 0;
    u16 usKickers = 0;
};

// The starting points of every search for the best high and the best low hand.
inline const PokerHandValue kLeastHighValue{NoPair, EmptyValue};
// The byte is 0xF0 + 14 = 0xFE, the greatest that the category and value constants give when
// added. Like the least high value, 0x10, it is not zero, so a search can compare against it
// without the empty assertion.
inline const PokerHandValue kGreatestLowValue{FiveOfAKind, AceHighValue};
