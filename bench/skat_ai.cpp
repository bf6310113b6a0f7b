// The Skat computer player at skill 3 over positions recorded from whole games played by the
// headless flow: the card it plays, and a declarer's bid, skat cards and contract.
#include "games/skat/SkatAI.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatHeadless.h"
#include "games/skat/SkatSettings.h"
#include "games/skat/SkatState.h"
#include "card/HeadlessTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSkill = 3;
constexpr size_t kPositions = 400;

// One list for each kind of decision, so that each benchmark replays only positions where its own
// question arises.
struct Positions {
    std::vector<SkatStateRecord> cards, bids, exchanges, contracts;
};

// Each step's position, noted when the flow refreshes the table before a computer decides.
class Recorder : public SkatHeadlessHost {
public:
    explicit Recorder(Positions& positions) : m_positions(positions) {}
    void RefreshTable(bool revealHands) override
    {
        SkatHeadlessHost::RefreshTable(revealHands);
        const SkatState& s = *skatState;
        // Seats played by a human are passed over, since the computer has nothing to decide there.
        if (GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(s.GetCurrentPlayer())))
            return;
        switch (s.GetGameStage()) {
        case SKAT_GS_PLAYING:
            // With the trick complete there is no card to choose until the next one starts.
            if (!s.IsTrickOver())
                Note(m_positions.cards);
            break;
        case SKAT_GS_AUCTION_FM:
        case SKAT_GS_AUCTION_MR: Note(m_positions.bids); break;
        case SKAT_GS_EXCHANGE_SKAT:
            if (s.GetRamschStage() == RAMSCH_GS_NONE)
                Note(m_positions.exchanges);
            break;
        case SKAT_GS_CHOOSE_CONTRACT:
            if (s.GetRamschStage() == RAMSCH_GS_NONE)
                Note(m_positions.contracts);
            break;
        default: break;
        }
    }

private:
    void Note(std::vector<SkatStateRecord>& list)
    {
        // Keeps the first 400 positions met and drops later ones, so a common decision cannot grow
        // its list while the game goes on for the rarer ones.
        if (list.size() < kPositions)
            list.push_back(skatState->GetRecord());
    }
    Positions& m_positions;
};

struct Table {
    // Points the global skatState at this table's own state, and the destructor sets it back to
    // null. Two tables must therefore not overlap in lifetime: the end of one would take the
    // pointer away from the other.
    Table()
    {
        InitSkatSettings(context.Settings());
        SetSkatSetting(context.Settings(), SKAT_SKILL_LEVEL, kSkill);
        context.seats[2] = HeadlessSeat::Empty;
        context.pickSeats = 4;
        context.playSpeed = 0;
        skatState = &state;
    }
    ~Table() { skatState = nullptr; }
    HeadlessTableContext context{SKAT_GAME_ID, SKAT_SETTINGS_SIZE, 3};
    SkatState state;
    SkatAI ai;
};

// Whole games at skill 3 until enough positions of every decision are noted.
Positions RecordGames()
{
    Table table;
    Positions positions;
    Recorder host(positions);
    SkatGame game(host, table.ai);
    host.SetGame(&game);
    game.NewGame();
    // The step limit bounds the recording. It or a false Step() can end the loop early, and the
    // lists then hold whatever was noted so far.
    for (int steps = 0; steps < 2000000; ++steps) {
        // Exchanges and contracts need only 100 positions each to stop, though they may fill up to
        // 400 while the other lists are still short.
        if (positions.cards.size() >= kPositions && positions.bids.size() >= kPositions &&
            positions.exchanges.size() >= 100 && positions.contracts.size() >= 100)
            break;
        // An open score sheet is closed here in place of a player, and the next hand, or a new
        // game after the last one, is started.
        if (host.dialog == SkatDialog::Score) {
            host.dialog = SkatDialog::None;
            if (table.state.GetGameStage() == SKAT_GS_GAME_OVER)
                game.NewGame();
            else
                game.NextHand();
        } else if (!host.Step()) {
            break;
        }
    }
    return positions;
}

// The games are played once, on the first call, and all four benchmarks share the result. The call
// is an argument of OverPositions, so the recording's Table is gone before the measuring one is
// built, and its time stays outside the timed loop.
const Positions& Recorded()
{
    static const Positions positions = RecordGames();
    return positions;
}

// Asks one decision per iteration, going round the list: with 400 positions the index runs from 0
// to 399 and then back to 0. The list must not be empty, since the index wraps by its size.
template <typename Decide>
void OverPositions(benchmark::State& run, const std::vector<SkatStateRecord>& positions, Decide decide)
{
    Table table;
    size_t next = 0;
    for (auto _ : run) {
        // Writes the recorded position over whatever the previous decision left in the record.
        // This copy is part of the measured time.
        table.state.GetRecord() = positions[next];
        next = (next + 1) % positions.size();
        benchmark::DoNotOptimize(decide(table.state, table.ai, table.state.GetCurrentPlayer()));
    }
    run.counters["positions"] = static_cast<double>(positions.size());
}

void BM_ChooseCardRecorded(benchmark::State& run)
{
    OverPositions(run, Recorded().cards, [](SkatState&, SkatAI& ai, int p) { return ai.ChooseCard(p, kSkill); });
}
BENCHMARK(BM_ChooseCardRecorded)->Unit(benchmark::kMicrosecond);

void BM_ChooseBidRecorded(benchmark::State& run)
{
    OverPositions(run, Recorded().bids, [](SkatState&, SkatAI& ai, int p) { return ai.ChooseBid(p, kSkill); });
}
BENCHMARK(BM_ChooseBidRecorded)->Unit(benchmark::kMicrosecond);

// The declarer picks the skat up, as the flow does before asking.
void BM_ChooseSkatCardsRecorded(benchmark::State& run)
{
    OverPositions(run, Recorded().exchanges, [](SkatState& state, SkatAI& ai, int p) {
        // Changes the state, which is why each iteration needs its position written afresh.
        state.PickUpSkat(p);
        CardCode c1 = EMPTY_CARD, c2 = EMPTY_CARD;
        ai.ChooseSkatCards(p, kSkill, &c1, &c2);
        // The sum depends on both cards, so neither result can be optimized away.
        return c1 + c2;
    });
}
BENCHMARK(BM_ChooseSkatCardsRecorded)->Unit(benchmark::kMicrosecond);

void BM_ChooseContractRecorded(benchmark::State& run)
{
    OverPositions(run, Recorded().contracts, [](SkatState&, SkatAI& ai, int p) { return ai.ChooseContract(p, kSkill); });
}
BENCHMARK(BM_ChooseContractRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
