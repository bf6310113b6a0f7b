// canasta-sim: plays whole games of partnership Canasta to 5,000 with four computer seats (seats
// 0 and 2 against 1 and 3) through the game flow, checks every move and score against the rules
// and prints a summary.
//   canasta-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]
#include "CanastaSimSeats.h"
#include "CanastaSimTable.h"

#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimGameLoop.h"
#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaGame.h"
#include "games/canasta/CanastaSettings.h"

#include <chrono>
#include <cstdio>

namespace {

class Simulator : public SimGameLoop {
public:
    Simulator(CanastaSimTable& table, CanastaGame& game) : m_table(table), m_game(game) {}

protected:
    void StartGame(int number) override
    {
        if (number == 1)
            m_game.NextAction();
    }
    void AfterStep() override { m_table.AfterStep(); }
    bool AtStandings() override { return m_table.EndOfHand(); }

private:
    CanastaSimTable& m_table;
    CanastaGame& m_game;
};

double Mean(long sum, int n) { return n == 0 ? 0.0 : static_cast<double>(sum) / n; }

}  // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    SimCommandLine line("canasta-sim", CANASTA_SEATS);
    SimTranscript transcript;
    if (int status = line.Start(argc, argv, transcript))
        return status;
    const SimOptions& options = line.options;
    SimAssertions assertions;
    // Four computer seats, the random seat drawn among them, the pauses of play speed 0.
    HeadlessTableContext context(CANASTA_GAME_ID, CANASTA_SETTINGS_SIZE, options.seed);
    context.pickSeats = CANASTA_SEATS;
    context.playSpeed = 0;
    InitCanastaSettings(context.Settings());
    WriteCanastaField(context.Settings(), CANASTA_OFFSET_SKILL, options.skill);
    CanastaState state;
    CanastaAI ai(state);
    CanastaSimTable table(state, transcript);
    context.host = &table;
    // The random seat draws from a generator of its own, seeded one after the table's.
    CanastaSimSeats seats(state, ai, table, options.randomSeat, static_cast<i32>(static_cast<u32>(options.seed) + 1));
    CanastaGame game(state, seats, table);
    table.SetFlow(&game);
    state.Init();

    Simulator simulator(table, game);
    const bool finished = simulator.Run(table, options.games);
    const bool written = transcript.Close();

    const CanastaSimCounts& c = table.counts;
    const long planMoves = ai.GetFallbackCount(CANASTA_FALLBACK_PLAN_MOVE);
    const long sequenceMisses = state.GetPlaySequenceMisses() + seats.GetTrialMisses();
    const long otherAssertions = assertions.total - planMoves - sequenceMisses;
    SimFallbacks fallbacks({"plan-move", "sequence-card-missing"});
    fallbacks.Count(0, planMoves);
    fallbacks.Count(1, sequenceMisses);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games %d hands %d skill %d seed %d random-seat %d\n", c.games, c.hands, options.skill, options.seed,
                options.randomSeat);
    std::printf("stock-outs %d goings-out %d concealed %d canastas %d piles-taken %d\n", c.stockOuts, c.goingsOut,
                c.concealed, c.canastas, c.pilesTaken);
    std::printf("questions %d answers yes %d no %d takebacks %d\n", c.questions, c.answersYes, c.answersNo,
                c.takebacks);
    for (int p = 0; p < 2; ++p)
        std::printf("partnership %d games won %d mean hand score %.1f\n", p, c.gamesWon[p],
                    Mean(c.handScoreSum[p], c.hands));
    std::printf("ties %d\n", c.ties);
    fallbacks.PrintLine(stdout);
    std::printf("other assertions %ld violations %d%s\n", otherAssertions, c.violations,
                finished ? "" : " (flow stalled)");
    for (const std::string& text : assertions.otherTexts)
        std::printf("  assertion %s\n", text.c_str());
    std::printf("run time %.1f s\n", seconds);
    return written && finished && otherAssertions == 0 && c.violations == 0 ? 0 : 1;
}
