/*
 * Turns a card into a short name and back through one shared pair of tables, so both directions
 * agree on ranks and suits, and resets a card's deal state while leaving its rank and suit alone.
 */
#include "games/cribbage/CribCard.h"

#include <cstring>

void CribCard::Reset()
{
    owner = -1;
    faceUp = false;
    inTray = false;
    inCrib = false;
    played = false;
    playable = false;
}

namespace {
const char* const kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char kSuits[] = "SCDH";
} // namespace

bool ParseCribCardName(const std::string& name, i32* rank, i32* suit)
{
    if (name.size() < 2)
        return false;
    const char* found = std::strchr(kSuits, name.back());
    // strchr also matches the terminating zero, so a name ending in a zero byte has to be turned
    // away here.
    if (!found || !*found)
        return false;
    const std::string text = name.substr(0, name.size() - 1);
    // Starting at 1 keeps "?" from parsing as a rank. For "10H" the text is "10", which gives rank
    // 10 and suit 3.
    for (i32 r = 1; r <= 13; ++r)
        if (text == kRanks[r]) {
            *rank = r;
            *suit = static_cast<i32>(found - kSuits);
            return true;
        }
    return false;
}

std::string CribCardName(const CribCard& card)
{
    std::string name = card.rank >= 1 && card.rank <= 13 ? kRanks[card.rank] : "?";
    name += card.suit >= 0 && card.suit <= 3 ? kSuits[card.suit] : '?';
    return name;
}
