/*
 * Gathers the legal cards in hand order before the one draw, so each has the same chance if below
 * is uniform.
 */
#include "SimRandomSeat.h"

#include <vector>

CardCode SimRandomLegalCard(const CardCode* hand, int size, const std::function<bool(CardCode)>& isLegal,
                            const std::function<int(int)>& below)
{
    std::vector<CardCode> legal;
    for (int i = 0; i < size && hand[i] != EMPTY_CARD; ++i)
        if (isLegal(hand[i]))
            legal.push_back(hand[i]);
    return legal.empty() ? EMPTY_CARD : legal[below(static_cast<int>(legal.size()))];
}
