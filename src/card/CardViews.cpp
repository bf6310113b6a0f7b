/*
 * Turns a card code into the view and cel that draw it. GetCardViewNumber decides between back,
 * joker and face by the looks the shell holds, and GetCardCelNumber asks it for the view first, so
 * the two agree. The other lookups are arithmetic on a face set.
 */
#include "card/CardViews.h"

#include "shell/Shell.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\card\\carddisplay";

int SuitBase(int suit)
{
    switch (suit) {
    case SPADES: return 0;
    case CLUBS: return 13;
    case DIAMONDS: return 26;
    case HEARTS: return 39;
    default:
        Assert("false", kSource, __LINE__);
        return 0;
    }
}

bool IsPairedJoker(CardCode card)
{
    return GetRank(card) == JOKER && (GetSuit(card) == CLUBS || GetSuit(card) == DIAMONDS);
}

} // namespace

i32 GetFaceSetView(i32 faceSet, CardCode card)
{
    const int rank = GetRank(card);
    // The queen of hearts (rank 12) in set 2800 is 2800 + 39 + 11 = 2850.
    const int offset = (rank == ACELOW || rank == ACEHIGH) ? 0 : rank - 1;
    return faceSet + SuitBase(GetSuit(card)) + offset;
}

i32 GetSingleViewCel(CardCode card)
{
    // The ace goes last in its suit: for clubs, rank 1 becomes 14 and gives 0 + 14 - 2 = cel 12.
    const int rank = GetRank(card) == ACELOW ? ACEHIGH : GetRank(card);
    return (GetSuit(card) - 1) * 13 + rank - 2;
}

i32 GetJokerView(i32 jokerViewBase, i32 faceSet, CardCode joker)
{
    int pair;
    switch (faceSet) {
    case 2800: pair = 0; break;
    case 27694: pair = 1; break;
    case 3150003: pair = 2; break;
    case 27127: pair = 3; break;
    case 3150000:
    case 3150002: pair = 4; break;
    case 3150001: pair = 5; break;
    default:
        Assert("false", kSource, __LINE__);
        pair = 0;
        break;
    }
    // Set 3150003 is pair 2, so with base 27300 its clubs joker is 27300 + 4 + 1 = 27305.
    return jokerViewBase + pair * kJokersPerFaceSet + (GetSuit(joker) == CLUBS ? 1 : 0);
}

i32 GetCardViewNumber(CardCode card, bool faceDown)
{
    if (!VEK_ASSERT(shell, kSource))
        return 0;
    if (card == HIDDEN_CARD || faceDown)
        return shell->GetCardBackView();
    if (IsPairedJoker(card))
        return GetJokerView(shell->GetJokerViewBase(), shell->GetCardFaceSet(), card);
    const i32 face = shell->GetEffectiveCardFace();
    if (shell->IsSingleViewCardFace(face))
        return face;
    return GetFaceSetView(face, card);
}

i32 GetCardCelNumber(CardCode card)
{
    if (card == HIDDEN_CARD || !VEK_ASSERT(shell, kSource))
        return 0;
    return shell->IsSingleViewCardFace(GetCardViewNumber(card, false)) ? GetSingleViewCel(card) : 0;
}
