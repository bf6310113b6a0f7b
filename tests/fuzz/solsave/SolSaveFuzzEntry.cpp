// The saved block of a solitaire game on arbitrary bytes: the settings record (the game chosen)
// then the block. Every game stands built here with a region check that takes any region, so the
// common part is what is judged: an accepted block is exactly its game's size and holds only
// cards of its deck, sound flags, a top index inside the deck and a stock the cards out of play
// can fill.
#include "support/FuzzSupport.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"

#include <cstring>

namespace {

Solitaire_Game* MakeNothing() { return nullptr; }
bool AnyRegion(const u8*, size_t) { return true; }

void StandEveryGameIn()
{
    static bool done = false;
    for (i32 id = 0; !done && id < SOL_NUM_GAMES; ++id)
        SetSolRuleSetRow(id, {&MakeNothing, &AnyRegion});
    done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StandEveryGameIn();
    const size_t settingsSize = size < static_cast<size_t>(SOL_SETTINGS_SIZE) ? size : SOL_SETTINGS_SIZE;
    const u8* state = data + settingsSize;
    const size_t stateSize = size - settingsSize;
    const bool bad = IsSolSavedGameBad(data, settingsSize, state, stateSize);
    FuzzCheck(bad || settingsSize == static_cast<size_t>(SOL_SETTINGS_SIZE));
    if (bad)
        return 0;
    const i32 id = GetSolGameTypeIn(data);
    FuzzCheck(stateSize == static_cast<size_t>(GetSolSaveGameSize(id)));
    const u8* common = state + stateSize - SOL_COMMON_SIZE;
    const i32 cards = Solitaire_Game::GetNumCards(id);
    i32 outOfPlay = 0;
    for (i32 i = 0; i < SOL_MAX_CARDS; ++i) {
        const u8 value = common[SOL_COMMON_VALUES + i];
        if (i >= cards) {
            FuzzCheck(value == 0);
            continue;
        }
        const i32 rank = value & 0x0F, suit = value >> 4;
        FuzzCheck(rank >= 1 && rank <= 14 && suit <= 3);
        FuzzCheck(id == 0 ? rank != 1 : rank != 14);
        outOfPlay += common[SOL_COMMON_IN_PLAY + i] == 0;
    }
    const i32 top = static_cast<i8>(common[SOL_COMMON_TOP]);
    const i32 stock = static_cast<i8>(common[SOL_COMMON_STOCK]);
    FuzzCheck(top >= -1 && top < cards);
    FuzzCheck(stock >= 0 && stock <= outOfPlay);
    FuzzCheck(Solitaire_Game::SolGameHasStock(id) || stock == 0);
    // One byte more or less is never taken.
    FuzzCheck(IsSolSavedGameBad(data, settingsSize, state, stateSize - 1));
    return 0;
}
