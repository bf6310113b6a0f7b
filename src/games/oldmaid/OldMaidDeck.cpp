/*
 * Checks whether a card code belongs to the animal deck and turns a valid one into its name and
 * suit digit.
 */
#include "games/oldmaid/OldMaidDeck.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\OldMaidDeck";

}  // namespace

const char OldMaidAnimalNames[OLDMAID_ANIMALS + 1][OLDMAID_NAME_SIZE] = {
    "Cat", "Cow", "Dog", "Duck", "Goat", "Horse", "Mouse", "Pig", "Rooster", "Sheep", "Troll"};

bool IsOldMaidCard(u16 code)
{
    const int rank = GetRank(code);
    const int suit = GetSuit(code);
    if (rank == OLDMAID_TROLL)
        return suit == CLUBS;
    return rank >= 1 && rank <= OLDMAID_ANIMALS && suit >= CLUBS && suit <= SPADES;
}

std::string GetOldMaidCardText(CardCode card)
{
    if (!IsOldMaidCard(card)) {
        Assert("false", kSource, __LINE__);
        return {};
    }
    const int rank = GetRank(card);
    // Ranks 1 to 10 use entries 0 to 9 and the troll uses entry 10, so rank 4 of suit 2 gives
    // "Duck2".
    const int entry = rank == OLDMAID_TROLL ? OLDMAID_ANIMALS : rank - 1;
    return OldMaidAnimalNames[entry] + std::to_string(GetSuit(card));
}
