#include "games/cribbage/CribCard.h"

void CribCard::Reset()
{
    owner = -1;
    faceUp = false;
    inTray = false;
    inCrib = false;
    played = false;
    playable = false;
}

std::string CribCardName(const CribCard& card)
{
    static const char* const kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = "SCDH";
    std::string name = card.rank >= 1 && card.rank <= 13 ? kRanks[card.rank] : "?";
    name += card.suit >= 0 && card.suit <= 3 ? kSuits[card.suit] : '?';
    return name;
}
