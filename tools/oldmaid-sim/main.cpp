// oldmaid-sim: plays whole games of Old Maid through the game flow with a headless table, South
// (the human's seat, clicking as a player does: the pairs, then a card of the neighbour, which the
// flow takes at random) and three computer seats; checks every move against the rules and the
// statistics against the games, writes a transcript and prints a summary.
//   oldmaid-sim --games N --seed S [--transcript FILE]
#include "SimAssertions.h"
#include "SimTranscript.h"
#include "SimTable.h"

#include "card/HeadlessTable.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/oldmaid/OldMaidState.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kProgram = "oldmaid-sim";

bool ParseNumber(const char* text, long low, long high, long* out)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || errno == ERANGE || v < low || v > high)
        return false;
    *out = v;
    return true;
}

// Old Maid has no skill and no seat to play at random: only these three options.
bool ParseCommandLine(int argc, char** argv, int* games, i32* seed, const char** transcript)
{
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            return false;
        long v = 0;
        if (!std::strcmp(argv[i], "--games") && ParseNumber(argv[i + 1], 1, 100000000, &v))
            *games = static_cast<int>(v);
        else if (!std::strcmp(argv[i], "--seed") && ParseNumber(argv[i + 1], INT_MIN, INT_MAX, &v))
            *seed = static_cast<i32>(v);
        else if (!std::strcmp(argv[i], "--transcript"))
            *transcript = argv[i + 1];
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int games = 1;
    i32 seed = 1;
    const char* transcriptPath = nullptr;
    if (!ParseCommandLine(argc, argv, &games, &seed, &transcriptPath)) {
        std::fprintf(stderr, "usage: %s --games N --seed S [--transcript FILE]\n", kProgram);
        return 2;
    }
    SimTranscript transcript;
    if (!transcript.Open(kProgram, transcriptPath))
        return 1;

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
