// war-sim: plays whole games of War through WarState (seat 1 turns up, seat 0 answers; there
// are no choices), checks every play, war and collection against its own table, stops a game
// that comes back to a round's starting position as a cycle, and prints a summary.
//   war-sim --games N --seed S [--wars-to-win 0|3|6|9] [--transcript FILE]
// The transcript: per game "game", "deck" (the 52 cards in dealing order, the i-th to seat
// i mod 2), then "play", "down" and "take" lines as they happen, and "end" (rounds: the
// comparisons made) or "cycle" (the comparisons made when a repeated start was found).
#include "SimAssertions.h"
#include "SimTranscript.h"
#include "WarSim.h"
#include "WarSimCommandLine.h"

#include "card/HeadlessTable.h"
#include "games/war/WarSettings.h"

#include <cstdio>

int main(int argc, char** argv)
{
    WarSimOptions options;
    if (!ParseWarSimCommandLine(argc, argv, &options))
        return 2;
    SimTranscript transcript;
    if (!transcript.Open("war-sim", options.transcriptPath))
        return 1;
    SimAssertions assertions;

    // Two computer seats; the options as a player's block holds them.
    HeadlessTableContext context(WAR_GAME_ID, WAR_SETTINGS_SIZE, options.seed);
    for (int seat = WAR_NUM_SEATS; seat < HeadlessTableContext::kSeats; ++seat)
        context.seats[seat] = HeadlessSeat::Empty;
    InitWarSettings(context.Settings());
    SetWarSetting(context.Settings(), WAR_WARS_TO_WIN, options.warsToWin);

    WarState state;
    WarSim sim(state, transcript, options.warsToWin);
    for (int game = 1; game <= options.games; ++game) {
        if (game == 1)
            state.Reset();
        else
            state.NewDeal();
        sim.PlayGame(game);
    }
    if (!transcript.Close())
        return 1;

    const WarSimCounts& c = sim.counts;
    const long ended = c.games - c.cycles;
    std::printf("war-sim games %ld seed %d wars-to-win %d\n", c.games, options.seed, options.warsToWin);
    std::printf("results seat0 %ld seat1 %ld drawn %ld cycles %ld\n", c.won[0], c.won[1], c.drawn, c.cycles);
    std::printf("rounds mean %.1f max %ld (ended games)\n",
                ended > 0 ? static_cast<double>(c.roundsOfEndedGames) / static_cast<double>(ended) : 0.0,
                c.mostRounds);
    std::printf("wars seat0 %ld seat1 %ld ties %ld\n", c.wars[0], c.wars[1], c.ties);
    std::printf("first-comparison ties %ld of %ld (%.2f%%)\n", c.firstComparisonTies, c.games,
                100.0 * static_cast<double>(c.firstComparisonTies) / static_cast<double>(c.games));
    std::printf("assertions %ld violations %ld\n", assertions.total, c.violations);
    for (const std::string& text : assertions.otherTexts)
        std::fprintf(stderr, "war-sim: assertion %s\n", text.c_str());
    return assertions.total == 0 && c.violations == 0 ? 0 : 1;
}
