// What the automatic mover and the end-of-game test ask of a rule set on a mid-game table: whether
// a move is legal (the pick-up test, then each pile's acceptance, for every face-up card), whether
// a move is left, and the mover's choice among the open moves. One position a rule set: its deal
// played some moves in by the mover.
#include "support/TableBench.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/SolSimRules.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Position {
    const char* name;
    i32 id;
    i32 options;
    u32 seed;
    i32 moves;  // the mover's moves from the deal
};

constexpr Position kPositions[] = {
    {"klondike", KLONDIKE_GAME_ID, 0x01, 3, 30},
    {"klondike-draw-one", KLONDIKE_GAME_ID, 0x02, 5, 80},
    {"freecell", FREECELL_GAME_ID, 0x00, 3, 40},
    {"penguin", PENGUIN_GAME_ID, 0x00, 3, 12},
    {"bakersdozen", BAKERSDOZEN_GAME_ID, 0x00, 3, 30},
};

class PositionTable : public SolRulesTest {
public:
    PositionTable() { SetUp(); }
    void TestBody() override {}

    // The position's table: its deal, then the mover's moves (turning the waste back aside).
    void Reach(const Position& position)
    {
        Make(position.id, position.options);
        Deal(position.seed);
        rules = SolSimRulesOf(position.id);
        std::mt19937 mover(position.seed);
        for (i32 n = 0; n < position.moves; ++n) {
            std::vector<SolSimMove> open = Open();
            std::erase_if(open, [](const SolSimMove& m) {
                return m.kind != SolSimMove::Click && m.kind != SolSimMove::Drag && m.kind != SolSimMove::StockDeal;
            });
            if (open.empty())
                break;
            const SolSimMove move = SolSimChoose(*game, open, true, 0, false, mover);
            if (move.kind == SolSimMove::Click)
                Click(move.card);
            else if (move.kind == SolSimMove::Drag)
                Drag(move.card, move.to);
            else
                StockClick();
        }
    }
    std::vector<SolSimMove> Open()
    {
        std::vector<SolSimMove> open = ListSimulatorMoves(*game);
        if (rules.moves)
            rules.moves(*game, open);
        return open;
    }

    SolSimRuleSet rules;
    const Position* reached = nullptr;
};

PositionTable& At(const Position& position)
{
    PositionTable& table = SharedBenchTable<PositionTable>();
    if (table.reached != &position) {
        table.Reach(position);
        table.reached = &position;
    }
    return table;
}

void MoveLegality(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    Solitaire_Game& game = *table.game;
    std::vector<SolCard*> faceUp;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        for (i32 k = 0; game.GetHand(p) && k < game.GetHand(p)->Size(); ++k)
            if (game.GetHand(p)->At(k)->IsFaceUp())
                faceUp.push_back(game.GetHand(p)->At(k));
    i32 legal = 0;
    for (auto _ : run) {
        for (SolCard* card : faceUp) {
            if (!card->CanPickUp())
                continue;
            const SolCarriedForAsking lifted(card);
            for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
                if (SolHand* pile = game.GetHand(p); pile && pile != card->hand)
                    legal += pile->CanAccept(card);
        }
        benchmark::DoNotOptimize(legal);
    }
    run.counters["cards"] = static_cast<double>(faceUp.size());
}

void MovesLeft(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    bool left = false;
    for (auto _ : run) {
        left = table.game->MovesLeft();
        benchmark::DoNotOptimize(left);
    }
    run.counters["stock"] = table.game->stock ? table.game->stock->Size() : 0;
    run.counters["left"] = left;
}

void MoverDecision(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    std::mt19937 mover(1);
    size_t open = 0;
    for (auto _ : run) {
        const std::vector<SolSimMove> moves = table.Open();
        open = moves.size();
        if (!moves.empty()) {
            SolSimMove chosen = SolSimChoose(*table.game, moves, true, 0, false, mover);
            benchmark::DoNotOptimize(chosen);
        }
    }
    run.counters["open"] = static_cast<double>(open);
}

}  // namespace

int main(int argc, char** argv)
{
    for (const Position& position : kPositions) {
        const std::string name = position.name;
        benchmark::RegisterBenchmark(("BM_MoveLegality/" + name).c_str(), &MoveLegality, &position)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_MovesLeft/" + name).c_str(), &MovesLeft, &position)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_MoverDecision/" + name).c_str(), &MoverDecision, &position)
            ->Unit(benchmark::kMicrosecond);
    }
    RunTableBenchmarks(argc, argv);
}
