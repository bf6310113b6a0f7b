/*
 * Converts between card codes, deck indexes and classic suit numbers, and works out bowers, trumps
 * and ranks from a card and the trump suit, with the two bower tests as the base for the rest.
 */
#include "games/euchre/EuchreCards.h"

#include <cstdio>

int EuchreSuitOf(CardCode card)
{
    // The modulo folds spades to 0; MakeEuchreCard turns that 0 back into SPADES.
    return GetSuit(card) % 4;
}

CardCode MakeEuchreCard(int rank, int classicSuit)
{
    return MakeCard(rank, classicSuit == 0 ? SPADES : classicSuit);
}

CardCode EuchreDeckCard(int index)
{
    // Index 8 is rank 9 + 2 in suit 1, the jack of clubs.
    return MakeEuchreCard(NINE + index % 6, index / 6);
}

int EuchreSuitColor(int suit)
{
    return suit <= 1 ? 1 : 2;
}

int EuchreSameColorSuit(int suit)
{
    // Flipping the low bit swaps 0 with 1 and 2 with 3.
    return suit ^ 1;
}

bool IsEuchreRightBower(CardCode card, int trump)
{
    return trump != EUCHRE_NO_TRUMP && GetRank(card) == JACK && EuchreSuitOf(card) == trump;
}

bool IsEuchreLeftBower(CardCode card, int trump)
{
    return trump != EUCHRE_NO_TRUMP && GetRank(card) == JACK &&
           EuchreSuitOf(card) == EuchreSameColorSuit(trump);
}

int EuchreEffectiveSuit(CardCode card, int trump)
{
    return IsEuchreLeftBower(card, trump) ? trump : EuchreSuitOf(card);
}

bool IsEuchreTrump(CardCode card, int trump)
{
    return trump != EUCHRE_NO_TRUMP && EuchreEffectiveSuit(card, trump) == trump;
}

int EuchreRank(CardCode card, int trump, bool withBowers)
{
    // With clubs as trump the jack of spades gives 15, above the ace's 14.
    if (withBowers && IsEuchreRightBower(card, trump))
        return EUCHRE_RIGHT_BOWER_RANK;
    if (withBowers && IsEuchreLeftBower(card, trump))
        return EUCHRE_LEFT_BOWER_RANK;
    return GetRank(card);
}

char EuchreSuitLetter(int suit)
{
    // The mask keeps the index within the four letters.
    return "SCDH"[suit & 3];
}

void FormatEuchreCard(char* buffer, CardCode card)
{
    static const char* const ranks[] = {"9", "10", "J", "Q", "K", "A"};
    const int rank = GetRank(card);
    const char* name = rank >= NINE && rank <= ACEHIGH ? ranks[rank - NINE] : "?";
    std::snprintf(buffer, CARD_TEXT_SIZE, "%s%c", name, EuchreSuitLetter(EuchreSuitOf(card)));
}
