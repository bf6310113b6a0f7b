// oldmaid-sim: plays whole games of Old Maid through the game flow with a headless table, South
// (the human's seat, clicking as a player does: the pairs, then a card of the neighbour, which the
// flow takes at random) and three computer seats; checks every move against the rules and the
// statistics against the games, writes a transcript and prints a summary.
//   oldmaid-sim --games N --seed S [--transcript FILE]
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimTranscript.h"
#include "SimTable.h"

#include "card/HeadlessTable.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/oldmaid/OldMaidState.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Old Maid has no skill and no seat to play at random.
    SimCommandLine line("oldmaid-sim", SimCommandLine::NoSkill{});
    SimTranscript transcript;
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    const int games = line.options.games;
    const i32 seed = line.options.seed;

    SimAssertions assertions;
    HeadlessTableContext context(OLDMAID_GAME_ID, OLDMAID_SETTINGS_SIZE, seed);
    OldMaidGameSettings().Store(context.Settings());
    context.seats[0] = HeadlessSeat::Human;
    context.pickSeats = OLDMAID_NUM_PLAYERS;
    OldMaidState state;
    OldMaidAI ai;
    SimTable table(state, transcript);
    OldMaidHeadlessGame game(state, ai, &table);
    for (int g = 1; g <= games; ++g) {
        table.BeginGame(g);
        if (!game.PlayGame())
            table.Violation("the game came to a step where nothing could happen");
    }
    const bool written = transcript.Close();
    const OldMaidGameSettings statistics = OldMaidGameSettings::Load(context.Settings());
    if (statistics.gamesPlayed != table.counts.games || statistics.timesTroll != table.counts.losses[0])
        table.Violation("the statistics do not count the games and South's trolls");

    const SimCounts& c = table.counts;
    std::printf("games %d seed %d turns %ld mean %.2f longest %d\n", c.games, seed, c.turns,
                c.games ? static_cast<double>(c.turns) / c.games : 0.0, c.longestGame);
    std::printf("losses south %d west %d north %d east %d\n", c.losses[0], c.losses[1], c.losses[2], c.losses[3]);
    std::printf("remarks %ld\n", c.remarks);
    std::printf("assertions %ld violations %ld\n", assertions.total, c.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("assertion: %s\n", text.c_str());
    return written && assertions.total == 0 && c.violations == 0 ? 0 : 1;
}
