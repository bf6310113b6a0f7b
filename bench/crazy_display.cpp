// The Crazy Eights table redrawn from its record: CrazyDisplay::Refresh of four seats holding
// 13 cards each, the stock and the discard pile, on the null back end (every picture one
// card-sized sprite). The goal is under 200 microseconds a refresh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazySettings.h"
#include "games/crazyeights/CrazyState.h"
#include "base/MessageTexts.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekRoom.h"

#include <unistd.h>

#include "support/BenchShell.h"

namespace {

std::unique_ptr<TSprite> g_card;

std::unique_ptr<TSprite> MakeCardSprite()
{
    const TexPaletteEntry palette[] = {{250, 245, 230}, {10, 10, 10}};
    const i32 w = 54, h = 77;
    std::vector<u8> rgba(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = rgba[i + 1] = rgba[i + 2] = (i / 4) % w == 0 ? 10 : 250;
    TEX tex;
    tex.SetPalette(palette, 2);
    tex.AddImageRGBA(rgba.data(), w, h, kTexModePalette, false);
    std::vector<u8> data(tex.GetDataSize());
    tex.WriteData(data.data());
    return std::make_unique<TSprite>(kResourceTypeTEX, 1u, data.data(), data.size(), nullptr);
}

TSprite* AnySprite(ResourceManager*, i32, const char*) { return g_card.get(); }

std::string ProgramFolder()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = 0;
    return std::filesystem::path(path).parent_path().parent_path().string();
}

void Refresh(benchmark::State& state)
{
    LoadStringsFromFile((ProgramFolder() + "/strings.txt").c_str());
    g_card = MakeCardSprite();
    vekSpriteSource source;
    source.get = &AnySprite;
    SetSpriteSource(source);
    BenchApplication app;
    auto* shell = new BenchShell;
    shell->Init();
    auto* room = new vekRoom;
    room->Init();

    HeadlessTableContext context(CRAZY_GAME_ID, CRAZY_SETTINGS_SIZE, 1);
    CrazyEightsGameSettings options = CrazyEightsGameSettings::Defaults();
    options.rules = 1;
    options.pointsToWin = 100;
    options.Store(context.Settings());
    CrazyState crazy;
    crazyState = &crazy;
    crazy.Init();
    crazy.NewGame();
    LogicalDeck deck;
    CrazyState::ShuffleDeck(deck);
    CrazyEightsSaveBlock& r = crazy.Record();
    for (int round = 0; round < 13; ++round)
        for (CrazySeatRecord& seat : r.seats)
            AddCardToArray(seat.hand, CRAZY_PILE_SIZE, deck.DealCard());
    crazy.FinishDeal(deck);

    auto* display = new CrazyDisplay;
    crazyDisplay = display;
    display->Init();
    for (auto _ : state)
        display->Refresh(true);
    crazyDisplay = nullptr;
    delete display;
    crazyState = nullptr;
    delete room;
    delete shell;
    SetSpriteSource({});
    g_card.reset();
    FreeStrings();
}

} // namespace

BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
