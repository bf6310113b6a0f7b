// war-sim: plays whole games of War through the game flow at the headless table (seat 1 turns
// up, seat 0 answers; there are no choices), checks every play, war and collection against its
// own table, stops a game that comes back to a round's starting position as a cycle (and leaves
// it with a new game, as a player would), and prints a summary.
//   war-sim --games N --seed S [--wars-to-win 0|3|6|9] [--transcript FILE]
// The transcript: per game "game", "deck" (the 52 cards in dealing order, the i-th to seat
// i mod 2), then "play", "down" and "take" lines as they happen, and "end" (rounds: the
// comparisons made) or "cycle" (the comparisons made when a repeated start was found).
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimStrings.h"
#include "SimTranscript.h"
#include "WarSim.h"

#include "card/HeadlessTable.h"
#include "games/war/WarAI.h"
#include "games/war/WarGame.h"
#include "games/war/WarHeadless.h"
#include "games/war/WarSettings.h"

#include <cstdio>

namespace {

// Two computer seats at the headless table with the options as a player's block holds them; the
// flow stepped until each game has ended (and the next is dealt) or cycled.
class Simulator {
public:
    Simulator(i32 seed, int warsToWin, SimTranscript& transcript)
        : m_context(WAR_GAME_ID, WAR_SETTINGS_SIZE, seed), m_game(m_host), sim(m_state, transcript, warsToWin)
    {
        for (int seat = WAR_NUM_SEATS; seat < HeadlessTableContext::kSeats; ++seat)
            m_context.seats[seat] = HeadlessSeat::Empty;
        InitWarSettings(m_context.Settings());
        SetWarSetting(m_context.Settings(), WAR_WARS_TO_WIN, warsToWin);
        warState = &m_state;
        warGame = &m_game;
        warAI = &m_ai;
        m_host.SetFlow(&m_game);
    }
    ~Simulator()
    {
        warState = nullptr;
        warGame = nullptr;
        warAI = nullptr;
    }

    void Play(int games)
    {
        // As the room opens: the state is reset and the flow deals the first game.
        m_state.Reset();
        m_game.StartGame();
        for (int game = 1; game <= games; ++game) {
            sim.StartGame(game);
            while (!sim.IsGameOver())
                if (!Step()) {
                    sim.Violation("the flow stopped in a game");
                    return;
                }
            if (sim.Cycled()) {
                // New game: the pending step is dropped and the flow deals again.
                m_host.pending = false;
                m_game.StartGame();
            } else if (game < games) {
                // The remark, the message and the next deal.
                const int boxes = m_host.messageBoxes;
                while (m_host.messageBoxes == boxes)
                    if (!Step()) {
                        sim.Violation("the flow did not deal after a game");
                        return;
                    }
            }
        }
    }

    long Remarks() const { return static_cast<long>(m_host.spoken.size()); }

private:
    bool Step()
    {
        if (!m_host.Step())
            return false;
        for (const WarPlay& play : m_host.plays)
            sim.OnPlay(play);
        m_host.plays.clear();
        return true;
    }

    HeadlessTableContext m_context;
    WarState m_state;
    WarAI m_ai;
    WarHeadlessHost m_host;
    WarGame m_game;

public:
    WarSim sim;
};

} // namespace

int main(int argc, char** argv)
{
    int warsToWin = WAR_DEFAULT_WARS_TO_WIN;
    SimCommandLine line("war-sim", SimCommandLine::NoSkill{});
    line.AddOption("--wars-to-win", &warsToWin, {0, 3, 6, 9}, "0|3|6|9");
    SimTranscript transcript;
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    const SimOptions& options = line.options;
    // The flow logs every deal to the debug output; it is not wanted here. The game-over message
    // takes the program's texts.
    if (!std::freopen("/dev/null", "w", stderr))
        return 2;
    SimStrings strings;
    SimAssertions assertions;

    Simulator simulator(options.seed, warsToWin, transcript);
    simulator.Play(options.games);
    if (!transcript.Close())
        return 1;

    const WarSimCounts& c = simulator.sim.counts;
    const long ended = c.games - c.cycles;
    std::printf("war-sim games %ld seed %d wars-to-win %d\n", c.games, options.seed, warsToWin);
    std::printf("results seat0 %ld seat1 %ld drawn %ld cycles %ld\n", c.won[0], c.won[1], c.drawn, c.cycles);
    std::printf("rounds mean %.1f max %ld (ended games)\n",
                ended > 0 ? static_cast<double>(c.roundsOfEndedGames) / static_cast<double>(ended) : 0.0,
                c.mostRounds);
    std::printf("wars seat0 %ld seat1 %ld ties %ld\n", c.wars[0], c.wars[1], c.ties);
    std::printf("first-comparison ties %ld of %ld (%.2f%%)\n", c.firstComparisonTies, c.games,
                100.0 * static_cast<double>(c.firstComparisonTies) / static_cast<double>(c.games));
    std::printf("remarks %ld\n", simulator.Remarks());
    std::printf("assertions %ld violations %ld\n", assertions.total, c.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("war-sim: assertion %s\n", text.c_str());
    return assertions.total == 0 && c.violations == 0 ? 0 : 1;
}
