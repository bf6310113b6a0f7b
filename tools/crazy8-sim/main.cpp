// crazy8-sim: plays whole games of Crazy Eights with computer seats 0 .. n-1, headless, as the
// game flow runs them, checks every deal, move and score, and prints a summary (and a transcript).
//
//   crazy8-sim --games N --seed S --skill K [--seats 2|3|4] [--rules 0|1]
//              [--points 0|100|200|300|400] [--reshuffle] [--transcript FILE] [--random-seat SEAT]
//
// With --random-seat that seat, still a computer seat to the program, plays a uniform legal card,
// draws only when it has none and names a uniform suit. The exit status is 0 when no assertion
// fired and none of the simulator's own checks failed.
#include "CrazySim.h"
#include "SimCommandLine.h"
#include "SimAssertions.h"
#include "SimStrings.h"
#include "SimTranscript.h"

#include "card/HeadlessTable.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The common command line takes options with values only: the switch is taken out first.
bool TakeSwitch(std::vector<char*>& args, const char* name)
{
    bool found = false;
    for (auto it = args.begin(); it != args.end();)
        if (std::strcmp(*it, name) == 0) {
            found = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    return found;
}

void PrintSummary(const CrazySimOptions& o, const CrazySimCounts& c, const SimAssertions& assertions,
                  const CrazyReferee& referee)
{
    std::printf("crazy8-sim seats %d rules %d points %d reshuffle %d skill %d seed %d random-seat %d\n",
                o.rules.seats, o.rules.rules, o.rules.points, o.rules.reshuffle ? 1 : 0, o.skill, o.seed,
                o.randomSeat);
    std::printf("games %ld hands %ld blocked %ld loops %ld\n", c.games, c.hands, c.blocked, c.loops);
    std::printf("reshuffles %ld specials %ld remarks %ld\n", c.reshuffles, c.specials, c.remarks);
    std::printf("won");
    for (int seat = 0; seat < o.rules.seats; ++seat)
        std::printf(" %ld", c.won[seat]);
    std::printf("\nassertions %ld violations %ld\n", assertions.total, referee.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("assertion: %s\n", text.c_str());
    for (const std::string& note : referee.notes)
        std::printf("violation: %s\n", note.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    CrazySimOptions options;
    options.rules.reshuffle = TakeSwitch(args, "--reshuffle");
    SimCommandLine line("crazy8-sim", CRAZY_NUM_SEATS);
    line.AddOption("--seats", &options.rules.seats, {2, 3, 4}, "2|3|4");
    line.AddOption("--rules", &options.rules.rules, {0, 1}, "0|1");
    // The usage line names the switch after the points.
    line.AddOption("--points", &options.rules.points, {0, 100, 200, 300, 400}, "0|100|200|300|400] [--reshuffle");
    if (!line.Parse(static_cast<int>(args.size()), args.data()))
        return 2;
    const SimOptions& common = line.options;
    if (common.randomSeat >= options.rules.seats) {
        line.PrintUsage();
        return 2;
    }
    options.games = common.games;
    options.seed = common.seed;
    options.skill = common.skill;
    options.randomSeat = common.randomSeat;

    SimTranscript transcript;
    if (!transcript.Open("crazy8-sim", common.transcriptPath))
        return 1;
    // The flow's boxes at a hand's end read the game's texts.
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    SimAssertions assertions;
    // Computer seats 0 .. n-1, the others empty; the options in the logged-in player's block.
    HeadlessTableContext context(CRAZY_GAME_ID, CRAZY_SETTINGS_SIZE, options.seed);
    for (int seat = options.rules.seats; seat < CRAZY_NUM_SEATS; ++seat)
        context.seats[seat] = HeadlessSeat::Empty;
    CrazyEightsGameSettings settings = CrazyEightsGameSettings::Defaults();
    settings.rules = options.rules.rules;
    settings.reshuffle = options.rules.reshuffle ? 1 : 0;
    settings.pointsToWin = options.rules.points;
    settings.skill = options.skill;
    settings.Store(context.Settings());

    CrazySim sim(options, transcript);
    sim.Run();
    const bool written = transcript.Close();
    PrintSummary(options, sim.counts, assertions, sim.referee);
    return written && assertions.total == 0 && sim.referee.violations == 0 ? 0 : 1;
}
