// The French Tarot computer player at level 3: a card chosen, and a chien's discard chosen, over
// positions taken from hands the computer player itself played on the headless table.
#include "games/tarot/TarotAI.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotHeadless.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "support/TarotBench.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Position {
    TarotRecord record;
    int seat;
};

// The computer player, with the record of each card and discard decision kept on the way.
class RecordingSeats : public TarotDecisions {
public:
    int ChooseBid(int seat, int level) override { return ai.ChooseBid(seat, level); }
    void DiscardChien(int seat, int level) override
    {
        discards.push_back({tarotState->GetRecord(), seat});
        ai.DiscardChien(seat, level);
    }
    void MakeDeclarations(int seat, int level) override { ai.MakeDeclarations(seat, level); }
    CardCode ChooseCard(int seat, int level) override
    {
        cards.push_back({tarotState->GetRecord(), seat});
        return ai.ChooseCard(seat, level);
    }
    bool ChooseTableTalk(int event, SpeechRequest* request) override { return ai.ChooseTableTalk(event, request); }

    TarotAI ai;
    std::vector<Position> cards, discards;
};

class Table {
public:
    Table()
    {
        InitTarotSettings(context.Settings());
        TarotSettings::SetSkillLevel(3);
        context.host = &host;
        host.SetGame(&game);
        tarotState = &state;
        tarotGame = &game;
        state.Init();
        state.NewGame();
        while (seats.discards.size() < 40)
            PlayTarotHand(host, game);
    }
    ~Table()
    {
        tarotState = nullptr;
        tarotGame = nullptr;
    }

    HeadlessTableContext context{TAROT_GAME_ID, TAROT_SETTINGS_SIZE, 1};
    TarotHeadlessHost host;
    RecordingSeats seats;
    TarotState state;
    TarotGame game{host, seats};
};

// The positions' record is put back before each decision (a copy of a few kilobytes).
void BM_ChooseCard(benchmark::State& run)
{
    Table table;
    TarotAI ai;
    size_t i = 0;
    for (auto _ : run) {
        const Position& p = table.seats.cards[i++ % table.seats.cards.size()];
        table.state.Record() = p.record;
        benchmark::DoNotOptimize(ai.ChooseCard(p.seat, 3));
    }
}
BENCHMARK(BM_ChooseCard)->Unit(benchmark::kMicrosecond);

void BM_ChooseDiscards(benchmark::State& run)
{
    Table table;
    TarotAI ai;
    size_t i = 0;
    CardCode out[TAROT_CHIEN_SIZE];
    for (auto _ : run) {
        const Position& p = table.seats.discards[i++ % table.seats.discards.size()];
        table.state.Record() = p.record;
        ai.Analyse(p.seat, 3);
        ai.ChooseDiscards(out);
        benchmark::DoNotOptimize(out[0]);
    }
}
BENCHMARK(BM_ChooseDiscards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
