// The French Tarot table redrawn from its record: TarotDisplay::Refresh of four seats holding 18
// cards each in the play, with the chien panel hidden, the score, count and card-value panels
// shown and the unplayable cards marked, on the null back end (every picture one card-sized
// sprite). The goal is under 0.5 milliseconds a refresh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "card/HeadlessTable.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/MessageTexts.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekRoom.h"
#include "veklib/vekView.h"

#include <unistd.h>

#include "support/BenchShell.h"

namespace {

std::unique_ptr<TSprite> g_card;

std::unique_ptr<TSprite> MakeCardSprite()
{
    const TexPaletteEntry palette[] = {{250, 245, 230}, {10, 10, 10}};
    const i32 w = 60, h = 95;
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

    HeadlessTableContext context(TAROT_GAME_ID, TAROT_SETTINGS_SIZE, 1);
    context.seats[0] = HeadlessSeat::Human;
    InitTarotSettings(context.Settings());
    TarotSettings::SetMarkUnplayable(true);
    TarotState tarot;
    tarotState = &tarot;
    tarot.Init();
    tarot.NewGame();
    tarot.FillDeck();
    tarot.DistributeDeck();
    TarotRecord& r = tarot.Record();
    r.trickNumber = 1;
    r.players[1].bid = TAROT_PRISE;
    tarot.SetTaker(1);
    for (u16& card : r.chien)
        card = EMPTY_CARD;
    r.phase = TAROT_PHASE_PLAY;

    auto* display = new TarotDisplay;
    tarotDisplay = display;
    display->Init();
    for (auto _ : state)
        display->Refresh();
    tarotDisplay = nullptr;
    delete display;
    tarotState = nullptr;
    delete room;
    delete shell;
    SetSpriteSource({});
    g_card.reset();
    FreeStrings();
}

} // namespace

BENCHMARK(Refresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
