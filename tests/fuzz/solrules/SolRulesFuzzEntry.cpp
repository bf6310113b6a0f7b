// A built solitaire rule set's own part of the saved block on arbitrary bytes: the first byte
// names a built rule set by its id (modulo the fifty games; a byte naming no built one is passed over), the rest is its own part,
// followed by the sound common part of one of its dealt games. The check accepts only a part of
// the exact size, and a game restored from an accepted one holds each card in one place at most
// and saves a block the check accepts in turn, which restores to the same table.
#include "support/FuzzSupport.h"
#include "card/HeadlessEngine.h"
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Headless {
    Headless() : engine(1), context(SOL_GAME_ID, SOL_SETTINGS_SIZE)
    {
        context.playSpeed = 0;
        InitSolSettings(context.Settings());
    }
    HeadlessEngine engine;
    HeadlessTableContext context;
    SolHeadlessTable table;
};

Headless& World()
{
    static Headless* world = [] {
        LoadProgramTextsOnce();
        return new Headless;
    }();
    return *world;
}

// The own part of each id's first game as dealt, beside its common part.
std::map<i32, std::vector<u8>>& dealtParts()
{
    static std::map<i32, std::vector<u8>> parts;
    return parts;
}

// The common part of the id's first game, dealt.
const std::vector<u8>& DealtCommon(i32 id)
{
    static std::map<i32, std::vector<u8>> commons;
    auto found = commons.find(id);
    if (found != commons.end())
        return found->second;
    // The same shuffle whichever id comes first, so that a seed's own part fits the common one.
    World().engine.App().Seed(1);
    std::unique_ptr<Solitaire_Game> game(MakeSolRuleSet(id));
    solGame = game.get();
    game->NewGame(true);
    DealSolCards(*game);
    World().table.pending.clear();
    std::vector<u8> block(static_cast<size_t>(game->GetSaveGameSize()));
    game->SaveGame(block.data());
    solGame = nullptr;
    dealtParts()[id] = std::vector<u8>(block.begin(), block.end() - SOL_COMMON_SIZE);
    return commons[id] = std::vector<u8>(block.end() - SOL_COMMON_SIZE, block.end());
}

// Restores the block on a fresh object of the current game and saves it again; every card of
// the restored table lies in one pile at most.
std::vector<u8> RestoredAndSaved(const std::vector<u8>& block)
{
    std::unique_ptr<Solitaire_Game> game(MakeSolRuleSet(Solitaire_Game::GameId()));
    solGame = game.get();
    game->RestoreGame(block.data());
    World().table.pending.clear();
    std::vector<i32> places(static_cast<size_t>(game->deck->Size()), 0);
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = game->GetHand(p);
        for (i32 k = 0; pile && k < pile->Size(); ++k) {
            const i32 index = game->deck->IndexOf(pile->At(k));
            FuzzCheck(index >= 0 && ++places[static_cast<size_t>(index)] == 1);
        }
    }
    std::vector<u8> again(block.size());
    game->SaveGame(again.data());
    solGame = nullptr;
    return again;
}

// The table a block restores to, as the dump writes it, without the parts a restore starts anew.
std::vector<std::string> Table(const std::vector<u8>& block)
{
    std::unique_ptr<Solitaire_Game> game(MakeSolRuleSet(Solitaire_Game::GameId()));
    solGame = game.get();
    game->RestoreGame(block.data());
    World().table.pending.clear();
    std::vector<std::string> lines;
    for (const std::string& line : SolDumpLines(*game, {}))
        if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0)
            lines.push_back(line);
    solGame = nullptr;
    return lines;
}

bool tookLast = false;

}  // namespace

bool SolRulesFuzzTookLast() { return tookLast; }

std::vector<std::uint8_t> SolRulesFuzzDealtSeed(int id)
{
    // The game is dealt as the entry deals it: under its own id.
    SetSolGameTypeIn(World().context.Settings(), id);
    DealtCommon(id);
    std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(id)};
    const std::vector<u8>& part = dealtParts()[id];
    seed.insert(seed.end(), part.begin(), part.end());
    return seed;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tookLast = false;
    if (size < 1 || !HasSolRuleSet(data[0] % SOL_NUM_GAMES))
        return 0;
    Headless& world = World();
    // The first byte names the game, so a seed keeps its game as more rule sets are built.
    const i32 id = data[0] % SOL_NUM_GAMES;
    SetSolGameTypeIn(world.context.Settings(), id);
    std::vector<u8> block(data + 1, data + size);
    const std::vector<u8>& common = DealtCommon(id);
    block.insert(block.end(), common.begin(), common.end());
    const bool bad = IsSolSavedGameBad(world.context.Settings(), SOL_SETTINGS_SIZE, block.data(), block.size());
    FuzzCheck(bad == !IsSoundSolRuleSetRegion(id, block.data(), size - 1));
    if (bad)
        return 0;
    FuzzCheck(block.size() == static_cast<size_t>(GetSolSaveGameSize(id)));
    const std::vector<u8> again = RestoredAndSaved(block);
    FuzzCheck(!IsSolSavedGameBad(world.context.Settings(), SOL_SETTINGS_SIZE, again.data(), again.size()));
    FuzzCheck(Table(again) == Table(block));
    tookLast = true;
    return 0;
}
