// A solitaire deal set up and dealt, and the simulator's mover deciding, on the engine without
// the program (blank card pictures, no frame drawn): NewGame(false) and every card of a 52- and a
// 104-card deck through DealOneCard at play delay 0 (goal under 1 ms), and the list of open moves
// with the auto mover's pick on a mid-game table (goal under 50 microseconds).
#include "card/HeadlessEngine.h"
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// A plain rule set of one shape for either deck: tableau columns built down in alternate colours,
// foundations up in suit from the ace, a waste for the stock; the deal goes round the columns
// until the deck is out, each column's last three cards face up.
class FlowBenchGame : public Solitaire_Game {
public:
    FlowBenchGame(i32 columns, i32 foundations) : m_columns(columns), m_foundations(foundations)
    {
        cardsPerDeal = 1;
        stockSize = 0;
    }
    ~FlowBenchGame() override
    {
        for (SolHand* pile : m_piles)
            delete pile;
    }
    void CreateHands() override
    {
        if (!m_piles.empty()) {
            for (SolHand* pile : m_piles) {
                pile->Release();
                pile->SetNextX(pile->homeX);
                pile->SetNextY(pile->homeY);
                pile->dealtFaceDown = 0;
            }
            return;
        }
        const i32 piles = m_columns + m_foundations + 1;
        for (i32 i = 0; i < piles; ++i) {
            auto* pile = new SolHand;
            m_piles.push_back(pile);
            pile->SetHandNumber(i);
            const bool column = i < m_columns, foundation = !column && i < piles - 1;
            pile->SetX(column ? 10 + 62 * i : 10 + 60 * (i - m_columns));
            pile->SetY(column ? 120 : 18);
            pile->SetDirection(column ? 0 : -1);
            pile->SetLayout(column ? SOL_PILE_TABLEAU : foundation ? SOL_PILE_FOUNDATION : SOL_PILE_WASTE);
            pile->SetFlag(column ? 1 : 0);
            pile->capacity = 104;
            pile->buildRule = column ? 7 : foundation ? 4 : 10;
            pile->emptyRule = column ? 2 : foundation ? 1 : 4;
            pile->sequenceRule = column ? 2 : 0;
            pile->moveOutRule = foundation ? 2 : 0;
            pile->Setup(!column, true);
        }
    }
    SolHand* GetHand(i32 i) override { return i >= 0 && i < static_cast<i32>(m_piles.size()) ? m_piles[i] : nullptr; }
    SolHand* GetStockTarget() override { return m_piles.back(); }
    i32 GetNextDealHand(i32 i) override { return (i + 1) % m_columns; }
    bool IsDealFinished(SolHand*) override { return deck->GetTop() < 0; }
    // The last three cards of each column face up.
    bool IsDealtFaceUp(SolHand*, SolCard*) override { return deck->GetTop() < 3 * m_columns; }

    void DealAll()
    {
        dealing = true;
        PrepareDeal();
        for (i32 i = GetFirstDealHand(); dealing; i = GetNextDealHand(i))
            DealOneCard(GetHand(i), nullptr);
        OnDealDone();
    }

private:
    i32 m_columns;
    i32 m_foundations;
    std::vector<SolHand*> m_piles;
};

// The engine, a headless table at play delay 0 and the game of the id (its deck size).
struct FlowBench {
    explicit FlowBench(i32 id, i32 columns, i32 foundations) : context(SOL_GAME_ID, SOL_SETTINGS_SIZE)
    {
        context.playSpeed = 0;
        InitSolSettings(context.Settings());
        SetSolGameTypeIn(context.Settings(), id);
        game = new FlowBenchGame(columns, foundations);
        solGame = game;
        game->NewGame(true);
    }
    ~FlowBench()
    {
        solGame = nullptr;
        delete game;
    }
    HeadlessEngine engine{1};
    HeadlessTableContext context;
    SolHeadlessTable table;
    FlowBenchGame* game = nullptr;
};

// Klondike's id for the 52-card deck, Forty Thieves' for the 104 (their pile counts hold the
// piles made here).
void BM_NewGameAndDeal(benchmark::State& state)
{
    const bool twoDecks = state.range(0) == 104;
    FlowBench bench(twoDecks ? 39 : 21, twoDecks ? 10 : 7, twoDecks ? 8 : 4);
    for (auto _ : state) {
        bench.game->NewGame(false);
        bench.game->DealAll();
        bench.table.pending.clear();
    }
    state.counters["cards"] = static_cast<double>(bench.game->deck->Size());
}
BENCHMARK(BM_NewGameAndDeal)->Arg(52)->Arg(104)->Unit(benchmark::kMicrosecond);

// A mid-game Klondike-sized table: the deal, then the aces home and a few moves made.
void BM_MoverDecision(benchmark::State& state)
{
    FlowBench bench(21, 7, 4);
    bench.game->NewGame(false);
    bench.game->DealAll();
    std::mt19937 mover(1);
    std::vector<SolSimMove> open = ListSimulatorMoves(*bench.game);
    for (i32 step = 0; step < 20 && !open.empty(); ++step) {
        const SolSimMove move = SolSimChoose(*bench.game, open, true, 0, false, mover);
        if (move.kind == SolSimMove::Click) {
            move.card->Press(move.card->GetX() + 1, move.card->GetY() + 1, true);
            bench.game->CompleteAutoMove();
        }
        bench.table.pending.clear();
        open = ListSimulatorMoves(*bench.game);
    }
    size_t listed = 0;
    for (auto _ : state) {
        std::vector<SolSimMove> moves = ListSimulatorMoves(*bench.game);
        listed = moves.size();
        if (!moves.empty())
            benchmark::DoNotOptimize(SolSimChoose(*bench.game, moves, true, 2, true, mover));
    }
    state.counters["moves"] = static_cast<double>(listed);
}
BENCHMARK(BM_MoverDecision)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
