// gofish-sim: plays whole games of Go Fish at the headless table, South as the human (a random
// player) and three computer seats, checks every step and prints a summary (and a transcript).
//
//   gofish-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]
//
// With --random-seat (1 to 3) that computer seat chooses at random as South does. The exit status
// is 0 when no assertion fired and no check failed.
#include "GoFishSim.h"
#include "SimCommandLine.h"
#include "SimAssertions.h"
#include "SimTranscript.h"

#include "card/HeadlessTable.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishSettings.h"
#include "games/gofish/GoFishState.h"

#include <cstdio>

namespace {

void PrintSeats(const char* label, const long values[4])
{
    std::printf("%s %ld %ld %ld %ld\n", label, values[0], values[1], values[2], values[3]);
}

} // namespace

int main(int argc, char** argv)
{
    SimCommandLine commandLine("gofish-sim", GOFISH_NUM_PLAYERS);
    commandLine.options.skill = SKILL_POOR;
    if (!commandLine.Parse(argc, argv) || commandLine.options.randomSeat == 0) {
        if (commandLine.options.randomSeat == 0)
            commandLine.PrintUsage();
        return 2;
    }
    const SimOptions& o = commandLine.options;
    SimTranscript transcript;
    if (!transcript.Open("gofish-sim", o.transcriptPath))
        return 1;
    SimAssertions assertions;

    // South is the human, the other seats computer players; every pause is 0.
    HeadlessTableContext context(GOFISH_GAME_ID, GOFISH_SETTINGS_SIZE, o.seed);
    context.seats[0] = HeadlessSeat::Human;
    context.pickSeats = GOFISH_NUM_PLAYERS;
    InitGoFishSettings(context.Settings());
    GoFishGameSettings settings = GoFishGameSettings::Load(context.Settings());
    settings.skill = o.skill;
    settings.Store(context.Settings());
    GoFishState state;
    GoFishAI ai;
    goFishState = &state;
    goFishAI = &ai;

    GoFishSim sim(transcript, o.skill, o.randomSeat, o.seed + 1);
    const bool finished = sim.Play(o.games);
    const bool written = transcript.Close();
    goFishState = nullptr;
    goFishAI = nullptr;

    const GoFishSimCounts& c = sim.counts;
    std::printf("games %ld seed %d skill %d random-seat %d\n", c.games, o.seed, o.skill, o.randomSeat);
    PrintSeats("turns", c.turns);
    PrintSeats("books", c.books);
    PrintSeats("wins", c.wins);
    std::printf("nobody to ask %ld\n", c.nobodyToAsk);
    std::printf("games past turn 127 %ld\n", c.pastTurn127);
    std::printf("remarks %ld\n", c.remarks);
    std::printf("assertions %ld\n", assertions.total);
    std::printf("violations %ld\n", c.violations);
    for (const std::string& note : c.notes)
        std::printf("  %s\n", note.c_str());
    for (const std::string& text : assertions.otherTexts)
        std::printf("  assertion %s\n", text.c_str());
    return finished && written && assertions.total == 0 && c.violations == 0 ? 0 : 1;
}
