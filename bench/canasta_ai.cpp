// The Canasta computer player at skill 3: its melds-and-discard decision and its pile decision
// over positions recorded from whole games played by the headless flow, and three hard fixtures
// (a 25-card hand with eight wild cards and many pairs; a 30-card hand melded down first; twelve
// cards before the initial meld under a 30-card pile). The counters give the search steps taken.
#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaGame.h"
#include "games/canasta/CanastaHeadless.h"
#include "games/canasta/CanastaSettings.h"
#include "card/HeadlessTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times the player's two costliest questions in two ways. Recorder stands between the game flow
// and CanastaAI, copying the current record before passing the question on, so the games run as
// the AI plays them. OverPositions later loads those records one by one into a fresh Table and
// asks again, while Fixture writes a single position by hand and asks about it repeatedly. Both
// clear the AI's node counter just before the timed loop, so the reported steps belong to that
// loop alone.
constexpr int kSkill = 3;
// A cap for each list on its own: the first 400 positions of each kind are kept.
constexpr size_t kPositions = 400;

struct Positions {
    std::vector<CanastaRecord> pile, melds;
};

// The computer player's decisions, each position noted just before it is decided.
class Recorder : public CanastaDecisions {
public:
    Recorder(CanastaState& state, CanastaAI& ai, Positions& positions)
        : m_state(state), m_ai(ai), m_positions(positions)
    {
    }
    bool WantsDiscardPile(int seat, CanastaMeldPlan* plan, int skill) override
    {
        Note(m_positions.pile);
        return m_ai.WantsDiscardPile(seat, plan, skill);
    }
    bool WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* plan, int skill) override
    {
        // Not noted, so the pile list holds only positions met through WantsDiscardPile, the call
        // that is later timed on them.
        return m_ai.WantsDiscardPileAtEmptyStock(seat, plan, skill);
    }
    bool WantsToAskPartner(int seat, int skill) override { return m_ai.WantsToAskPartner(seat, skill); }
    bool AnswerPartner(int seat, int skill) override { return m_ai.AnswerPartner(seat, skill); }
    CardCode ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* plan, int skill) override
    {
        Note(m_positions.melds);
        return m_ai.ChooseMeldsAndDiscard(seat, plan, skill);
    }
    bool ChooseTableTalk(int event, SpeechRequest* request) override { return m_ai.ChooseTableTalk(event, request); }

private:
    void Note(std::vector<CanastaRecord>& list)
    {
        // One list may fill long before the other; further positions of its kind are then dropped
        // while play goes on.
        if (list.size() < kPositions)
            list.push_back(m_state.Current());
    }
    CanastaState& m_state;
    CanastaAI& m_ai;
    Positions& m_positions;
};

struct Table {
    Table()
    {
        // The settings are written before the state's Init, and the skill after the defaults,
        // which could otherwise overwrite it.
        InitCanastaSettings(context.Settings());
        WriteCanastaField(context.Settings(), CANASTA_OFFSET_SKILL, kSkill);
        context.playSpeed = 0;
        state.Init();
    }
    // Members are built in this order: the context first, then the state, then the AI that is
    // given the state.
    HeadlessTableContext context{CANASTA_GAME_ID, CANASTA_SETTINGS_SIZE, 3};
    CanastaState state;
    CanastaAI ai{state};
};

// Whole games at skill 3 until enough positions of both decisions are noted.
Positions RecordGames()
{
    Table games;
    Positions positions;
    Recorder recorder(games.state, games.ai, positions);
    CanastaHeadlessHost host(games.state);
    CanastaGame game(games.state, recorder, host);
    // Game and host need each other. The game takes the host when built, so the host learns of the
    // game here, before the first action.
    host.SetFlow(&game);
    game.NextAction();
    while (positions.pile.size() < kPositions || positions.melds.size() < kPositions) {
        // Open standings are closed before stepping on. If the host can't step, recording ends
        // early with shorter lists; the "positions" counter shows the size reached.
        if (host.standingsOpen)
            host.CloseStandings();
        else if (!host.Step())
            break;
    }
    return positions;
}

const Positions& Recorded()
{
    // Played on the first call only and shared by both recorded benchmarks, outside their timed
    // loops.
    static const Positions positions = RecordGames();
    return positions;
}

template <typename Decide>
void OverPositions(benchmark::State& run, bool pile, Decide decide)
{
    const Positions& recorded = Recorded();
    Table table;
    const std::vector<CanastaRecord>& positions = pile ? recorded.pile : recorded.melds;
    size_t next = 0;
    table.ai.ClearNodes();
    for (auto _ : run) {
        const CanastaRecord& position = positions[next];
        next = (next + 1) % positions.size();
        // The load is inside the timed loop, so its cost is part of each result.
        table.state.SetAllRecords(position);
        CanastaMeldPlan plan;
        benchmark::DoNotOptimize(decide(table.ai, position.currentSeat, plan));
    }
    // kAvgIterations divides the total by the iterations: 12,000 nodes over 400 runs shows as 30.
    run.counters["nodes"] = benchmark::Counter(static_cast<double>(table.ai.GetNodes()), benchmark::Counter::kAvgIterations);
    run.counters["positions"] = static_cast<double>(positions.size());
}

void BM_ChooseMeldsAndDiscardRecorded(benchmark::State& run)
{
    OverPositions(run, false, [](CanastaAI& ai, int seat, CanastaMeldPlan& plan) {
        return ai.ChooseMeldsAndDiscard(seat, &plan, kSkill);
    });
}
BENCHMARK(BM_ChooseMeldsAndDiscardRecorded)->Unit(benchmark::kMicrosecond);

void BM_WantsDiscardPileRecorded(benchmark::State& run)
{
    OverPositions(run, true, [](CanastaAI& ai, int seat, CanastaMeldPlan& plan) {
        return ai.WantsDiscardPile(seat, &plan, kSkill);
    });
}
BENCHMARK(BM_WantsDiscardPileRecorded)->Unit(benchmark::kMicrosecond);

void SetCards(CardCode* list, int n, const char* text)
{
    // Clears all n slots first, so "KC KD KH KS" fills four and leaves the rest EMPTY_CARD.
    for (int i = 0; i < n; ++i)
        list[i] = EMPTY_CARD;
    int rank = 0, suit = 0;
    for (int word = 0, i = 0; ParseCard(text, word, &rank, &suit) && rank != 0 && i < n; ++word)
        list[i++] = MakeCard(rank, suit);
}

// Seat 1 to play (beside computer seat 3), the opponents with a meld or two.
void Fixture(benchmark::State& run, const char* hand, const char* pile, bool opened, bool pileDecision)
{
    Table table;
    CanastaRecord& r = table.state.Current();
    r.currentSeat = 1;
    // Indexed by partnership, not seat: 1 stands for seats 1 and 3, 0 for seats 0 and 2.
    r.hasInitialMeld[1] = opened ? 1 : 0;
    r.hasInitialMeld[0] = 1;
    SetCards(r.melds[0][KING], CANASTA_SLOT_SIZE, "KC KD KH KS");
    SetCards(r.seats[1].hand, CANASTA_CARDS, hand);
    SortHand(r.seats[1].hand, CANASTA_CARDS);
    SetCards(r.discardPile, CANASTA_CARDS, pile);
    for (int seat : {0, 2, 3})
        SetCards(r.seats[seat].hand, CANASTA_CARDS, "4S 5S 6S 7S 8S 9S");
    table.ai.ClearNodes();
    // The record is set once and not reloaded, so unlike OverPositions the time holds no load;
    // only the plan is new in each run.
    for (auto _ : run) {
        CanastaMeldPlan plan;
        if (pileDecision)
            benchmark::DoNotOptimize(table.ai.WantsDiscardPile(1, &plan, kSkill));
        else
            benchmark::DoNotOptimize(table.ai.ChooseMeldsAndDiscard(1, &plan, kSkill));
    }
    run.counters["nodes"] = benchmark::Counter(static_cast<double>(table.ai.GetNodes()), benchmark::Counter::kAvgIterations);
}

void BM_TwentyFiveCardsEightWild(benchmark::State& run)
{
    // Four jokers and four twos, eight pairs from 4 to jack and a lone queen: 8 + 16 + 1 = 25.
    Fixture(run, "JoC JoD JoC JoD 2C 2D 2H 2S 4C 4D 5C 5D 6C 6D 7C 7D 8C 8D 9C 9D 10C 10D JC JD QC", "4H 9H", true, false);
}
BENCHMARK(BM_TwentyFiveCardsEightWild)->Unit(benchmark::kMillisecond);

void BM_ThirtyCardsMeldedDown(benchmark::State& run)
{
    // Six nines and three cards of each of eight other ranks: 6 + 24 = 30, with no wild card.
    Fixture(run, "9C 9C 9D 9D 9H 9H 4C 4D 4H 5C 5D 5H 6C 6D 6H 7C 7D 7H 8C 8D 8H 10C 10D 10H JC JD JH QC QD QH",
            "4S 9S", true, false);
}
BENCHMARK(BM_ThirtyCardsMeldedDown)->Unit(benchmark::kMillisecond);

void BM_TwelveCardsUnderAThirtyCardPile(benchmark::State& run)
{
    // Five pairs and two wild cards. The pile's list ends in AH, which matches the pair of aces in
    // hand.
    Fixture(run, "AC AD 4C 4D 5C 5D 6H 6S 7S 7C 2C JoC",
            "4D 5H 6S 7C 8D 9H 10S JC QD KH 4H 5S 6C 7D 8H 9S 10C JD QH KS 4S 5C 6D 7H 8S 9C 10D JH QS AH",
            false, true);
}
BENCHMARK(BM_TwelveCardsUnderAThirtyCardPile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
