// Time of one Crazy Eights card choice at skill 3, over the four-seat positions met in a few
// seeded games with the special cards and a game to 100 points.
#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"
#include "games/crazyeights/CrazyAI.h"
#include "games/crazyeights/CrazyState.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Plays 20 whole games with one CrazyAI choosing for every seat, noting the record before each
// card choice, then times ChooseCard over those records in rotation. Play and timing share one
// static Table, so the games are over before the timed loop starts.
constexpr int kSkill = 3;

struct Table {
    HeadlessTableContext context{CRAZY_GAME_ID, CRAZY_SETTINGS_SIZE, 2026};
    CrazyState state;
    CrazyAI ai;
    std::vector<CrazyEightsSaveBlock> positions;

    Table()
    {
        CrazyEightsGameSettings s = CrazyEightsGameSettings::Defaults();
        s.rules = 1;
        s.pointsToWin = 100;
        s.skill = kSkill;
        s.Store(context.Settings());
        // The global pointers are set before Init and before any play, and stay valid because the
        // Table is static.
        crazyState = &state;
        crazyAI = &ai;
        state.Init();
        for (int game = 0; game < 20; ++game)
            PlayGame();
    }

    void PlayGame()
    {
        state.NewGame();
        while (!state.IsGameOver()) {
            LogicalDeck deck;
            CrazyState::ShuffleDeck(deck);
            state.Deal(deck);
            while (!state.IsHandOver()) {
                const int seat = state.GetCurrentSeat();
                // A forced pass, a suit still to be named and a pending penalty are settled first,
                // so the positions noted hold only free card choices.
                if (state.MustCurrentPlayerPass()) {
                    state.Pass();
                } else if (state.GetChosenSuit() == ANY_SUIT) {
                    state.ChooseSuit(ai.ChooseSuit(seat, kSkill));
                } else if (state.GetPenalty() > 0) {
                    state.DrawCard();
                } else {
                    positions.push_back(state.GetRecord());
                    const CardCode card = ai.ChooseCard(seat, kSkill);
                    // EMPTY_CARD means the AI plays nothing, so the seat draws.
                    if (card == EMPTY_CARD)
                        state.DrawCard();
                    else
                        state.PlayCard(card);
                }
            }
            state.NewHand();
        }
    }
};

Table& GetTable()
{
    static Table table;
    return table;
}

void BM_CrazyChooseCard(benchmark::State& bm)
{
    Table& t = GetTable();
    size_t i = 0;
    for (auto _ : bm) {
        const CrazyEightsSaveBlock& position = t.positions[i];
        // Overwrites the whole record, so nothing carries over from the last position; this copy
        // is timed too.
        t.state.Record() = position;
        benchmark::DoNotOptimize(t.ai.ChooseCard(position.currentSeat, kSkill));
        i = (i + 1) % t.positions.size();
    }
    bm.counters["positions"] = static_cast<double>(t.positions.size());
}
BENCHMARK(BM_CrazyChooseCard);

} // namespace

BENCHMARK_MAIN();
