/*
 * Packs and unpacks the bytes behind cards and judged hands, and asserts when a value is used
 * before it is set or a joker is half built. Cards are split into a suit nibble and a rank nibble,
 * ranks are turned into values and back, and hand values are split into category, strength and
 * kickers. The comparisons work on the packed numbers directly, so they depend on the order in
 * which those nibbles are laid out.
 */
#include "games/poker/model/PokerCard.h"

#include "base/Assert.h"

namespace {
constexpr const char* kCardSource = "card\\poker\\pkrcard";
constexpr const char* kValueSource = "card\\pkrvalue";

// A joker's rank and suit go together or not at all. Rank 13 with suit 0x50 passes both tests,
// while rank 14 with suit 0x10 fails the first.
void CheckPairing(PokerCardRank pcr, PokerCardSuit pcs)
{
    if (!(((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) ||
          ((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit))))
        Assert("((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) || "
               "((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit))",
               kCardSource, __LINE__);
    if (!(((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) ||
          ((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit))))
        Assert("((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) || "
               "((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit))",
               kCardSource, __LINE__);
}

// A nibble of all ones means unset, so a default card, 0xFF, fails both tests.
void CheckSet(u8 ucSuitAndRank)
{
    if ((ucSuitAndRank & 0x0Fu) == 0x0Fu)
        Assert("(ucSuitAndRank & 0x0Fu) != 0x0Fu", kCardSource, __LINE__);
    if ((ucSuitAndRank & 0xF0u) == 0xF0u)
        Assert("(ucSuitAndRank & 0xF0u) != 0xF0u", kCardSource, __LINE__);
}

// Zero is the default-constructed value. The least category is 0x10, so a hand value built from a
// real category is not taken for empty.
void CheckNotEmpty(u8 ucCategoryAndStrength)
{
    if (ucCategoryAndStrength == 0u)
        Assert("ucCategoryAndStrength != 0u", kValueSource, __LINE__);
}

void CheckBothNotEmpty(u8 lhs, u8 rhs)
{
    CheckNotEmpty(lhs);
    if (rhs == 0u)
        Assert("phRHS.ucCategoryAndStrength != 0u", kValueSource, __LINE__);
}
}  // namespace

// Ace, bug and wild all count as 14, which the single comparison catches because the jokers' ranks
// lie above the ace. A king is 11 + 2 = 13.
PokerCardValue PokerCardRank::GetHighValue() const
{
    if (ucRank >= AceRank.ucRank)
        return AceHighValue;
    return PokerCardValue{static_cast<u8>(ucRank + 2)};
}

// For low hands the ace and the bug count as 1, but the wild card stands at 13.
PokerCardValue PokerCardRank::GetLowValue() const
{
    if (ucRank == WildRank.ucRank)
        return KingValue;
    if (ucRank == AceRank.ucRank || ucRank == BugRank.ucRank)
        return AceLowValue;
    return PokerCardValue{static_cast<u8>(ucRank + 2)};
}

PokerCard::PokerCard(PokerCardRank pcr, PokerCardSuit pcs)
{
    CheckPairing(pcr, pcs);
    // The sum cannot carry between nibbles, since suits are multiples of 16 and ranks stay below
    // 16: the queen of hearts is 0x30 + 10 = 0x3A.
    ucSuitAndRank = static_cast<u8>(pcs.ucSuit + pcr.ucRank);
}

PokerCardSuit PokerCard::GetSuit() const
{
    CheckSet(ucSuitAndRank);
    return PokerCardSuit{static_cast<u8>(ucSuitAndRank & 0xF0u)};
}

PokerCardRank PokerCard::GetRank() const
{
    CheckSet(ucSuitAndRank);
    return PokerCardRank{static_cast<u8>(ucSuitAndRank & 0x0Fu)};
}

bool PokerCard::operator==(const PokerCard& pcRHS) const
{
    CheckSet(ucSuitAndRank);
    CheckSet(pcRHS.ucSuitAndRank);
    return ucSuitAndRank == pcRHS.ucSuitAndRank;
}

// Changes one nibble and keeps the other, so a joker suit is refused: it would part from its rank.
// On a default card the rank stays unset, and the getters assert until SetRank has run too.
void PokerCard::SetSuit(PokerCardSuit pcs)
{
    if (pcs.ucSuit == WildSuit.ucSuit)
        Assert("pcs.ucSuit != WildSuit.ucSuit", kCardSource, __LINE__);
    if (pcs.ucSuit == BugSuit.ucSuit)
        Assert("pcs.ucSuit != BugSuit.ucSuit", kCardSource, __LINE__);
    ucSuitAndRank = static_cast<u8>((ucSuitAndRank & 0x0Fu) | (pcs.ucSuit & 0xF0u));
}

void PokerCard::SetRank(PokerCardRank pcr)
{
    if (pcr.ucRank == WildRank.ucRank)
        Assert("pcr.ucRank != WildRank.ucRank", kCardSource, __LINE__);
    if (pcr.ucRank == BugRank.ucRank)
        Assert("pcr.ucRank != BugRank.ucRank", kCardSource, __LINE__);
    ucSuitAndRank = static_cast<u8>((ucSuitAndRank & 0xF0u) | (pcr.ucRank & 0x0Fu));
}

void PokerCard::Set(PokerCardRank pcr, PokerCardSuit pcs)
{
    CheckPairing(pcr, pcs);
    ucSuitAndRank = static_cast<u8>(pcs.ucSuit + pcr.ucRank);
}

// Both ace values lead back to AceRank: 1 through its own branch, 14 as 14 - 2 = 12.
PokerCardRank PokerCardValue::ToRank() const
{
    if (ucValue == EmptyValue.ucValue)
        Assert("*this != EmptyValue", kValueSource, __LINE__);
    if (ucValue == AceLowValue.ucValue)
        return AceRank;
    return PokerCardRank{static_cast<u8>(ucValue - 2)};
}

// The strength nibble is masked off, so a straight flush to the ace, 0xCE, answers 0xC0.
PokerHandCategory PokerHandValue::GetCategory() const
{
    CheckNotEmpty(ucCategoryAndStrength);
    return PokerHandCategory{static_cast<u8>(ucCategoryAndStrength & 0xF0u)};
}

PokerCardValue PokerHandValue::GetStrength() const
{
    CheckNotEmpty(ucCategoryAndStrength);
    return PokerCardValue{static_cast<u8>(ucCategoryAndStrength & 0x0Fu)};
}

// The first kicker sits in the top nibble and the fourth in the lowest; an unused kicker reads as
// 0.
PokerCardValue PokerHandValue::GetKicker1() const
{
    CheckNotEmpty(ucCategoryAndStrength);
    return PokerCardValue{static_cast<u8>((usKickers >> 12) & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker2() const
{
    CheckNotEmpty(ucCategoryAndStrength);
    return PokerCardValue{static_cast<u8>((usKickers >> 8) & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker3() const
{
    CheckNotEmpty(ucCategoryAndStrength);
    return PokerCardValue{static_cast<u8>((usKickers >> 4) & 0x0Fu)};
}

PokerCardValue PokerHandValue::GetKicker4() const
{
    CheckNotEmpty(ucCategoryAndStrength);
    return PokerCardValue{static_cast<u8>(usKickers & 0x0Fu)};
}

bool PokerHandValue::operator==(const PokerHandValue& phRHS) const
{
    CheckBothNotEmpty(ucCategoryAndStrength, phRHS.ucCategoryAndStrength);
    return ucCategoryAndStrength == phRHS.ucCategoryAndStrength && usKickers == phRHS.usKickers;
}

bool PokerHandValue::operator!=(const PokerHandValue& phRHS) const
{
    CheckBothNotEmpty(ucCategoryAndStrength, phRHS.ucCategoryAndStrength);
    return ucCategoryAndStrength != phRHS.ucCategoryAndStrength || usKickers != phRHS.usKickers;
}

// Category and strength decide first, so a pair of nines, 0x29, beats ace high, 0x1E. On a tie the
// kickers compare as one number, first kicker first: K, 9, 4 is 0xD940 and beats K, 8, 7 at
// 0xD870.
bool PokerHandValue::operator>(const PokerHandValue& phRHS) const
{
    CheckBothNotEmpty(ucCategoryAndStrength, phRHS.ucCategoryAndStrength);
    if (ucCategoryAndStrength != phRHS.ucCategoryAndStrength)
        return ucCategoryAndStrength > phRHS.ucCategoryAndStrength;
    return usKickers > phRHS.usKickers;
}

bool PokerHandValue::operator>=(const PokerHandValue& phRHS) const
{
    CheckBothNotEmpty(ucCategoryAndStrength, phRHS.ucCategoryAndStrength);
    if (ucCategoryAndStrength != phRHS.ucCategoryAndStrength)
        return ucCategoryAndStrength > phRHS.ucCategoryAndStrength;
    return usKickers >= phRHS.usKickers;
}
