// spades-sim: plays whole games of Spades with four computer seats (seats 0 and 2 against 1 and 3)
// through the game flow, checks every deal, play and score against the rules and prints a summary.
//   spades-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]
#include "SimTable.h"

#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesState.h"
#include "base/MessageTexts.h"
#include "veklib/platform/OSHelpers.h"
#include "base/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int assertionsSeen = 0;

void CountAssertion(const char*, const char*, int) { ++assertionsSeen; }

int Usage()
{
    std::fprintf(stderr, "usage: spades-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int games = 0, skill = 2, randomSeat = -1;
    long seed = 1;
    const char* transcriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const char* value = argv[++i];
        if (!std::strcmp(arg, "--games"))
            games = std::atoi(value);
        else if (!std::strcmp(arg, "--seed"))
            seed = std::atol(value);
        else if (!std::strcmp(arg, "--skill"))
            skill = std::atoi(value);
        else if (!std::strcmp(arg, "--transcript"))
            transcriptPath = value;
        else if (!std::strcmp(arg, "--random-seat"))
            randomSeat = std::atoi(value);
        else
            return Usage();
    }
    if (games <= 0 || skill < 1 || skill > 3 || randomSeat < -1 || randomSeat > 3)
        return Usage();

    FILE* transcript = nullptr;
    if (transcriptPath && !(transcript = std::fopen(transcriptPath, "w"))) {
        std::fprintf(stderr, "spades-sim: cannot write %s\n", transcriptPath);
        return 1;
    }

    if (!LoadStrings())
        return 1;
    SetAssertObserver(CountAssertion);
    SpadesHeadlessApplication app(static_cast<i32>(seed));

    SpadesHeadlessShell headlessShell;
    SetSpadesSetting(headlessShell.settings, SPADES_SKILL, skill);
    shell = &headlessShell;
    SimTable table(transcript, randomSeat, static_cast<i32>(seed) + 1);
    spadesHost = &table;
    SpadesState state;
    SpadesAI ai;
    SpadesGame game;
    spadesState = &state;
    spadesAI = &ai;
    spadesGame = &game;
    state.Init();
    ai.Init();

    game.StartNewGame();
    bool stalled = false;
    while (true) {
        if (table.standingsOpen) {
            if (table.EndOfHand() && table.counts.games >= games)
                break;
            table.CloseStandings();
            continue;
        }
        if (!table.Step()) {
            stalled = true;
            break;
        }
        table.AfterStep();
    }
    if (transcript)
        std::fclose(transcript);

    const SimCounts& c = table.counts;
    const int otherAssertions = assertionsSeen - ai.GetFallbackAssertions();
    std::printf("games %d hands %d skill %d seed %ld random-seat %d\n", c.games, c.hands, skill, seed, randomSeat);
    std::printf("games won team0 %d team1 %d ties %d\n", c.teamWins[0], c.teamWins[1], c.ties);
    std::printf("nil bids %d made %d failed %d\n", c.nilBids, c.nilsMade, c.nilBids - c.nilsMade);
    std::printf("blind nil bids %d made %d failed %d\n", c.blindNilBids, c.blindNilsMade,
                c.blindNilBids - c.blindNilsMade);
    std::printf("bags %d bag penalties %d claims %d\n", c.bags, c.bagPenalties, c.claims);
    std::printf("fallbacks refused-card %d nil-lead-none %d nil-discard-none %d\n",
                ai.GetFallbackCount(SPADES_FALLBACK_REFUSED_CARD), ai.GetFallbackCount(SPADES_FALLBACK_NIL_LEAD_NONE),
                ai.GetFallbackCount(SPADES_FALLBACK_NIL_DISCARD_NONE));
    std::printf("other assertions %d violations %d%s\n", otherAssertions, c.violations, stalled ? " (flow stalled)" : "");

    spadesState = nullptr;
    spadesAI = nullptr;
    spadesGame = nullptr;
    spadesHost = nullptr;
    shell = nullptr;
    FreeStrings();
    return otherAssertions == 0 && c.violations == 0 && !stalled ? 0 : 1;
}
