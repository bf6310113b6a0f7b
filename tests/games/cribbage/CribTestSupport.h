#pragma once
// Cards named as the transcript names them ("5H", "10S", "JD") and hands built from them.
#include "games/cribbage/CribCard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

inline CribCard Card(const std::string& name)
{
    CribCard card;
    const std::string rank = name.substr(0, name.size() - 1);
    card.rank = rank == "A" ? 1 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
    card.suit = static_cast<i32>(std::strchr("SCDH", name.back()) - "SCDH");
    return card;
}

inline std::vector<CribCard> Cards(const std::vector<std::string>& names)
{
    std::vector<CribCard> cards;
    for (const std::string& name : names)
        cards.push_back(Card(name));
    return cards;
}
