// One Skat hand of rule work: the shuffle and the deal, thirty checked plays with their trick
// winners, and the hand's score with its sheet lines.
#include "games/skat/SkatSettings.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "card/HeadlessTable.h"

#include <benchmark/benchmark.h>

namespace {

// Plays one hand without an auction or an exchange: whoever is current after the deal becomes
// declarer, and bid and contract are set directly.
void PlayHand(SkatState& state)
{
    state.NewHand();
    state.DealAll();
    state.SetDeclarer(state.GetCurrentPlayer());
    state.SetBid(18);
    state.SetContract(SKATCT_GRAND);
    state.SetGameStage(SKAT_GS_PLAYING);
    state.SetCurrentPlayer(state.GetForehand());
    while (!state.IsHandOver()) {
        const int p = state.GetCurrentPlayer();
        // Offers the hand's cards in order until PlayCard accepts one. A refused card returns
        // false and the next is tried.
        for (int i = 0; i < state.GetPlayerHandSize(p); ++i)
            if (state.PlayCard(p, state.GetHandCard(p, i)))
                break;
        state.UpdateVoids();
        state.AdvanceCurrentPlayer();
        if (state.IsTrickOver()) {
            // The winner is worked out from the cards of the trick, so it is read before NextTrick
            // moves on. Making the winner current comes last and overrides the turn set by
            // AdvanceCurrentPlayer.
            const int winner = state.GetTrickWinnerOfCards();
            state.SetTrickWinner(winner, -1);
            state.NextTrick();
            state.SetCurrentPlayer(winner);
        }
    }
    state.SetGameStage(SKAT_GS_SCORING);
}

void BM_SkatHandOfRules(benchmark::State& run)
{
    LoadStrings();
    HeadlessTableContext context(SKAT_GAME_ID, SKAT_SETTINGS_SIZE, 1);
    InitSkatSettings(context.Settings());
    SkatState state;
    // Done once before the loop, so the hands of all iterations follow one another on the same
    // state.
    state.ResetGames();
    std::vector<std::string> lines;
    i32 changes[SKAT_NUM_PLAYERS];
    for (auto _ : run) {
        PlayHand(state);
        state.ScoreHand(false, &lines, changes, "You");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_SkatHandOfRules);

}  // namespace

BENCHMARK_MAIN();
