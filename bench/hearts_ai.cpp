// Time of one Hearts computer decision at skill 3: a pass choice and a card choice, each over
// positions collected from seeded games. The moon tracker's debug lines go to /dev/null.
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsState.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// The seat is kept beside the record because both choices take it as an argument.
struct Decision {
    HeartsStateRecord record;
    int seat;
};

// The table the decisions are taken at, with every position met in a few seeded games.
struct Table {
    HeadlessTableContext context{HEARTS_GAME_ID, HEARTS_SETTINGS_SIZE, 2026};
    HeartsState state;
    HeartsAI ai;
    std::vector<Decision> passes;
    std::vector<Decision> plays;

    Table()
    {
        // This redirects stderr for the whole process, so anything written there later is dropped
        // too, not just the tracker's lines.
        std::freopen("/dev/null", "w", stderr);
        InitHeartsSettings(context.Settings());
        heartsState = &state;
        heartsAI = &ai;
        state.SetSkillLevel(3);
        for (int game = 0; game < 20; ++game)
            PlayGame();
    }

    void PlayGame()
    {
        // A reference to the live record: the state's calls and the direct writes below change the
        // same data, while push_back stores a copy of it.
        HeartsStateRecord& r = state.GetRecord();
        state.NewGame();
        while (!state.IsGameOver()) {
            HeartsState::DealShuffledHand(r);
            for (int p = state.GetNextPasser(); p != -1; p = state.GetNextPasser()) {
                passes.push_back({r, p});
                u16 cards[3];
                ai.ChoosePassCards(p, 3, cards);
                for (u16 c : cards)
                    state.AddPassCard(p, c);
                // Set only after the three cards are added; the loop then asks for the next
                // passer, and -1 ends it.
                r.seats[p].hasPassed = 1;
            }
            if (r.passDirection != HEARTS_PASS_HOLD)
                state.ExchangePassCards();
            // Found after the exchange, so that it is judged on the hands as they will be played.
            r.leader = static_cast<i8>(state.GetFirstLeader());
            while (r.trickNumber <= HEARTS_NUM_TRICKS) {
                int p = state.GetNextPlayer();
                // No seat left to play means the trick is complete: it is scored and cleared, and
                // the loop goes on with the winner leading.
                if (p == -1) {
                    // The winner is read while the trick's cards are still on the table, before
                    // ClearCardsPlayed removes them.
                    int winner = state.GetCurrentTrickWinner();
                    state.RecordTrick();
                    r.leader = static_cast<i8>(winner);
                    state.ClearCardsPlayed();
                    r.trickNumber++;
                    continue;
                }
                // Stored before the card is played, so the copy shows the trick as this seat meets
                // it.
                plays.push_back({r, p});
                state.PlayCard(p, ai.ChooseCard(p, 3));
            }
            state.AddHandPointsToScores();
            state.NewHand();
            r.dealer = static_cast<i8>(HeartsState::GetNextSeat(r.dealer));
            // The dealer has already moved on, so this is the seat after the new dealer.
            r.leader = static_cast<i8>(HeartsState::GetNextSeat(r.dealer));
        }
    }
};

Table& GetTable()
{
    // Both benchmarks share this table, so the twenty games are played once, on the first call and
    // outside the timed loops.
    static Table table;
    return table;
}

void BM_HeartsChooseCard(benchmark::State& bm)
{
    Table& t = GetTable();
    size_t i = 0;
    for (auto _ : bm) {
        const Decision& d = t.plays[i];
        // Each choice gets its own position back, whatever the previous one left in the state; the
        // copy is part of the measured time.
        t.state.GetRecord() = d.record;
        benchmark::DoNotOptimize(t.ai.ChooseCard(d.seat, 3));
        i = (i + 1) % t.plays.size();
    }
    bm.counters["positions"] = static_cast<double>(t.plays.size());
}
BENCHMARK(BM_HeartsChooseCard);

void BM_HeartsChoosePassCards(benchmark::State& bm)
{
    Table& t = GetTable();
    size_t i = 0;
    u16 cards[3];
    for (auto _ : bm) {
        const Decision& d = t.passes[i];
        t.state.GetRecord() = d.record;
        t.ai.ChoosePassCards(d.seat, 3, cards);
        benchmark::DoNotOptimize(cards);
        // Wraps to the first position after the last, so a long run repeats the list in the same
        // order.
        i = (i + 1) % t.passes.size();
    }
    bm.counters["positions"] = static_cast<double>(t.passes.size());
}
BENCHMARK(BM_HeartsChoosePassCards);

} // namespace

BENCHMARK_MAIN();
