// Time of one Go Fish question chosen by a computer seat at skill 3, over the positions met in
// seeded games of four computer seats (the record and the table's memory at each question).
#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishSettings.h"
#include "games/gofish/GoFishState.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A position is the record together with the one memory that all the seats share; a replay needs
// both as they stood at the same moment.
struct Question {
    GoFishSaveBlock record;
    GoFishAI memory;
};

struct Table {
    HeadlessTableContext context{GOFISH_GAME_ID, GOFISH_SETTINGS_SIZE, 2026};
    GoFishState state;
    GoFishAI ai;
    std::vector<Question> questions;

    Table()
    {
        GoFishGameSettings settings = GoFishGameSettings::Defaults();
        settings.skill = SKILL_EXPERT;
        settings.Store(context.Settings());
        // The globals point into this object, so it must stay in place while they are in use; the
        // benchmark keeps it static.
        goFishState = &state;
        goFishAI = &ai;
        for (int game = 0; game < 40; ++game)
            PlayGame();
    }

    void PlayGame()
    {
        state.NewGame();
        state.NextTurn();
        LogicalDeck deck;
        deck.Create(DECK_52_ACEHIGH);
        deck.Shuffle(true, nullptr);
        for (int k = 0; k < GOFISH_DEAL_SIZE; ++k)
            state.DealCard(deck);
        state.FinishDeal(deck);
        while (state.GetCardsInHands() > 0) {
            PlayTurn();
            state.NextTurn();
        }
    }

    // Books, then questions while they bring cards or a lucky fish.
    void PlayTurn()
    {
        const int me = state.GetCurrentPlayer();
        while (true) {
            int i[4];
            while (state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]))
                state.LayDownBook(i[0], i[1], i[2], i[3]);
            // An empty hand draws from the stock first, because the test below ends the turn for a
            // seat without cards.
            for (int k = 0; k < GOFISH_HAND_SIZE && state.GetPlayerHandSize(me) == 0 && state.StockHasCards(); ++k)
                state.RefillCard();
            if (state.IsOpeningRound() || state.GetPlayerHandSize(me) == 0 || !state.HasSeatToAsk())
                return;
            state.SortHands();
            // Copied after the sort and before ChooseAsk, so a replay starts from the same input
            // as this call.
            questions.push_back({state.GetRecord(), ai});
            ai.ChooseAsk();
            CardCode given[3];
            if (state.AskForCards(given) > 0) {
                state.TakeCards(given);
                // Received cards may complete a book, so the search for books runs again before
                // the next question.
                continue;
            }
            if (!state.StockHasCards())
                return;
            const CardCode card = state.DrawFromStock();
            const bool lucky = state.JudgeCatch(card);
            state.KeepCatch(card);
            if (!lucky)
                return;
        }
    }
};

void BM_GoFishChooseAsk(benchmark::State& run)
{
    // Static, so the forty games are played once, before the first timed loop, however often the
    // library calls this function.
    static Table table;
    size_t next = 0;
    for (auto _ : run) {
        // The index wraps: 3 questions are taken as 0, 1, 2, 0. The list must not be empty.
        const Question& q = table.questions[next++ % table.questions.size()];
        // Both copies are inside the timed loop and count in the result.
        table.state.Record() = q.record;
        table.ai = q.memory;
        table.ai.ChooseAsk();
        benchmark::DoNotOptimize(table.state.GetRecord().chosenPlayer);
    }
    run.counters["positions"] = static_cast<double>(table.questions.size());
}

} // namespace

BENCHMARK(BM_GoFishChooseAsk);

BENCHMARK_MAIN();
