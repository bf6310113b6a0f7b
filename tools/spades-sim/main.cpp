// spades-sim: plays whole games of Spades with four computer seats (seats 0 and 2 against 1 and 3)
// through the game flow, checks every deal, play and score against the rules and prints a summary.
//   spades-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]
#include "SimTable.h"

#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimGameLoop.h"
#include "SimStrings.h"
#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesState.h"

#include <cstdio>

namespace {

// The flow run game after game, the table's checks at each standings.
class Simulator : public SimGameLoop {
public:
    Simulator(SimTable& table, SpadesGame& game) : m_table(table), m_game(game) {}

protected:
    void StartGame(int number) override
    {
        if (number == 1)
            m_game.StartNewGame();
    }
    void AfterStep() override { m_table.AfterStep(); }
    bool AtStandings() override { return m_table.EndOfHand(); }

private:
    SimTable& m_table;
    SpadesGame& m_game;
};

} // namespace

int main(int argc, char** argv)
{
    SimCommandLine line("spades-sim", SPADES_NUM_PLAYERS);
    SimTranscript transcript;
    if (int status = line.Start(argc, argv, transcript))
        return status;
    const SimOptions& options = line.options;
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    SimAssertions assertions;
    // Four computer seats, the random seat drawn among them, the pauses of play speed 0.
    HeadlessTableContext context(SPADES_GAME_ID, SPADES_SETTINGS_SIZE, options.seed);
    context.pickSeats = SPADES_NUM_PLAYERS;
    context.playSpeed = 0;
    InitSpadesSettings(context.Settings());
    SetSpadesSetting(context.Settings(), SPADES_SKILL, options.skill);
    // The random seat draws from a generator of its own, seeded one after the table's.
    SimTable table(transcript, options.randomSeat, static_cast<i32>(static_cast<u32>(options.seed) + 1));
    context.host = &table;
    SpadesState state;
    SpadesAI ai;
    SpadesGame game(table);
    table.SetFlow(&game);
    spadesState = &state;
    spadesAI = &ai;
    spadesGame = &game;
    state.Init();
    ai.Init();

    Simulator simulator(table, game);
    const bool finished = simulator.Run(table, options.games);
    const bool written = transcript.Close();

    const SimCounts& c = table.counts;
    const long otherAssertions = assertions.total - ai.GetFallbackAssertions();
    SimFallbacks fallbacks({"refused-card", "nil-lead-none", "nil-discard-none"});
    for (int kind = 0; kind < SPADES_NUM_FALLBACKS; ++kind)
        fallbacks.Count(kind, ai.GetFallbackCount(static_cast<SpadesFallback>(kind)));
    std::printf("games %d hands %d skill %d seed %d random-seat %d\n", c.games, c.hands, options.skill, options.seed,
                options.randomSeat);
    std::printf("games won team0 %d team1 %d ties %d\n", c.teamWins[0], c.teamWins[1], c.ties);
    std::printf("nil bids %d made %d failed %d\n", c.nilBids, c.nilsMade, c.nilBids - c.nilsMade);
    std::printf("blind nil bids %d made %d failed %d\n", c.blindNilBids, c.blindNilsMade,
                c.blindNilBids - c.blindNilsMade);
    std::printf("bags %d bag penalties %d claims %d\n", c.bags, c.bagPenalties, c.claims);
    fallbacks.PrintLine(stdout);
    std::printf("other assertions %ld violations %d%s\n", otherAssertions, c.violations,
                finished ? "" : " (flow stalled)");

    spadesState = nullptr;
    spadesAI = nullptr;
    spadesGame = nullptr;
    return written && finished && otherAssertions == 0 && c.violations == 0 ? 0 : 1;
}
