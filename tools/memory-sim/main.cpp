// memory-sim: plays whole games of Memory Match on the rules core, as the room runs them, with
// stand-in players of a skill (there is no computer player), checks every turn, and prints a
// summary.
//   memory-sim --games N --seed S --skill K [--players 1|2] [--grid 0|1|2] [--pictures 0..3]
//              [--target 0|1|2] [--transcript FILE] [--random-seat SEAT]
// A random seat plays at skill 1. The transcript (seats 0 and 1, cells row by row from the top
// left): per game "game", per grid "grid" and "cells" (each cell's rank, 1 a wild card), per turn
// "turn" then "match" (with the wild card's partner), "miss" or "lone", and "end".
#include "MemorySim.h"
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimTranscript.h"

#include "card/HeadlessTable.h"
#include "games/memory/MemorySettings.h"

#include <cstdio>

int main(int argc, char** argv)
{
    int players = 1, grid = 0, pictures = 1, target = 0;
    SimCommandLine line("memory-sim", 2);
    line.AddOption("--players", &players, {1, 2}, "1|2");
    line.AddOption("--grid", &grid, {0, 1, 2}, "0|1|2");
    line.AddOption("--pictures", &pictures, {0, 1, 2, 3}, "0..3");
    line.AddOption("--target", &target, {0, 1, 2}, "0|1|2");
    SimTranscript transcript;
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    const SimOptions& options = line.options;
    if (options.randomSeat >= players) {
        std::fprintf(stderr, "memory-sim: no seat %d with %d player%s\n", options.randomSeat, players,
                     players == 1 ? "" : "s");
        return 2;
    }
    SimAssertions assertions;
    HeadlessTableContext context(MEMORY_GAME_ID, MEMORY_SETTINGS_SIZE, options.seed);

    MemoryOptions game;
    game.players = players;
    game.grid = grid;
    game.pictures = pictures;
    game.target = target;
    int skills[2] = {options.skill, options.skill};
    if (options.randomSeat >= 0)
        skills[options.randomSeat] = 1;
    MemorySim sim(game, skills, options.seed, transcript);
    for (int g = 1; g <= options.games; ++g)
        sim.PlayGame(g);
    if (!transcript.Close())
        return 1;

    const MemorySimCounts& c = sim.counts;
    std::printf("memory-sim games %ld seed %d skill %d players %d grid %d pictures %d target %d\n", c.games,
                options.seed, options.skill, players, grid, pictures, target);
    std::printf("grids %ld turns %ld matches %ld misses %ld bonuses %ld lone %ld\n", c.grids, c.turns, c.matches,
                c.misses, c.bonuses, c.lone);
    if (players == 1) {
        std::printf("scores mean %.2f min %d max %d\n",
                    c.games > 0 ? static_cast<double>(c.scoreTotal) / static_cast<double>(c.games) : 0.0, c.scoreMin,
                    c.scoreMax);
    } else {
        std::printf("wins seat0 %ld seat1 %ld\n", c.wins[0], c.wins[1]);
        if (options.randomSeat >= 0) {
            const int other = 1 - options.randomSeat;
            std::printf("skill %d seat %d beat the random seat in %ld of %ld games (%.1f%%)\n", options.skill,
                        other, c.wins[other], c.games,
                        c.games > 0 ? 100.0 * static_cast<double>(c.wins[other]) / static_cast<double>(c.games)
                                    : 0.0);
        }
    }
    std::printf("assertions %ld violations %ld\n", assertions.total, c.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("memory-sim: assertion %s\n", text.c_str());
    return assertions.total == 0 && c.violations == 0 ? 0 : 1;
}
