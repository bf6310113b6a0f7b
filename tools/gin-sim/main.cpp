// gin-sim: plays whole matches of Gin Rummy headless on the game's flow, checks every deal, move
// and score, and prints a summary (and a transcript).
//
//   gin-sim --matches N --seed S --skill K [--variant 1|2]
//           [--match points:300|500|1000|games:3|5|7] [--transcript FILE] [--random-seat 0|1]
//
// --games is taken for --matches. The exit status is 0 when no assertion fired and none of the
// simulator's own checks failed.
#include "GinSim.h"
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimStrings.h"
#include "SimTranscript.h"

#include "card/HeadlessTable.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// "points:500" or "games:5"; false for anything else.
bool ParseMatch(const std::string& text, GinSimOptions& o)
{
    // Only these exact texts are accepted. "games:5" sets kind and length together, while
    // "points:400" returns false and leaves the options as they were.
    static const struct {
        const char* text;
        int kind, length;
    } choices[] = {{"points:300", GIN_MATCH_POINTS, 300}, {"points:500", GIN_MATCH_POINTS, 500},
                   {"points:1000", GIN_MATCH_POINTS, 1000}, {"games:3", GIN_MATCH_GAMES, 3},
                   {"games:5", GIN_MATCH_GAMES, 5},     {"games:7", GIN_MATCH_GAMES, 7}};
    for (const auto& c : choices)
        if (text == c.text) {
            o.matchKind = c.kind;
            o.length = c.length;
            return true;
        }
    return false;
}

// With no scored hands, as when every hand was voided, the mean is 0 instead of a division by
// zero.
double Mean(long total, long count) { return count ? static_cast<double>(total) / static_cast<double>(count) : 0.0; }

void PrintSummary(const GinSimOptions& o, const GinSimCounts& c, const SimAssertions& assertions,
                  const GinReferee& referee)
{
    std::printf("gin-sim variant %d match %s:%d skill %d seed %d random-seat %d\n", o.variant,
                o.matchKind == GIN_MATCH_GAMES ? "games" : "points", o.length, o.skill, o.seed, o.randomSeat);
    std::printf("matches %ld games %ld hands %ld voids %ld gins %ld undercuts %ld refused %ld\n", c.matches, c.games,
                c.hands, c.voids, c.gins, c.undercuts, c.refused);
    // HandVoided counts a void in hands as well, so 50 hands with 2 voids leave 48 for the means.
    // Both seats are divided by this number, so a seat's lost hands count as zeros in its mean.
    const long scored = c.hands - c.voids;
    std::printf("matches won %ld %ld tied %ld games won %ld %ld\n", c.matchesWon[0], c.matchesWon[1], c.matchesTied,
                c.gamesWon[0], c.gamesWon[1]);
    std::printf("hands won %ld %ld\n", c.handsWon[0], c.handsWon[1]);
    std::printf("mean hand total %.2f %.2f\n", Mean(c.handTotals[0], scored), Mean(c.handTotals[1], scored));
    std::printf("mends gin-spare %ld\nloops broken %ld\nfallbacks 0\n", c.spareMends, c.loops);
    // The violation total may be larger than the number of notes printed below, because the
    // referee keeps only the first few.
    std::printf("assertions %ld violations %ld\n", assertions.total, referee.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("assertion: %s\n", text.c_str());
    for (const std::string& note : referee.notes)
        std::printf("violation: %s\n", note.c_str());
}

}  // namespace

// Rewrites the arguments for the shared parser, sets up the transcript, texts and table, then runs
// the simulation and turns the result into an exit status: 2 for a bad command line, 1 for a
// failed setup or run, 0 for success.
int main(int argc, char** argv)
{
    GinSimOptions options;
    std::vector<char*> args;
    // A named string, because args stores a pointer to its characters; it has to live until Parse
    // is done.
    std::string games = "--games";
    bool matchOk = true;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--matches") == 0) {
            args.push_back(games.data());
        } else if (std::strcmp(argv[i], "--match") == 0) {
            // Stepping i here swallows the value as well, so neither word reaches the parser. A
            // missing value counts as a bad match.
            matchOk = i + 1 < argc && ParseMatch(argv[++i], options);
        } else {
            args.push_back(argv[i]);
        }
    }
    SimCommandLine line("gin-sim", 2);
    // The text also spells out --match, which is taken out above and is not registered as an
    // option here.
    line.AddOption("--variant", &options.variant, {1, 2},
                   "1|2] [--match points:300|500|1000|games:3|5|7");
    if (!line.Parse(static_cast<int>(args.size()), args.data()))
        return 2;
    if (!matchOk) {
        line.PrintUsage();
        return 2;
    }
    const SimOptions& common = line.options;
    // The parser's games count holds the number of matches, since --matches was renamed to --games
    // above.
    options.matches = common.games;
    options.seed = common.seed;
    options.skill = common.skill;
    options.randomSeat = common.randomSeat;

    SimTranscript transcript;
    if (!transcript.Open("gin-sim", common.transcriptPath))
        return 1;
    // The flow's boxes read the game's texts.
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    SimAssertions assertions;
    // Seat 0 the human's, seat 1 the computer's.
    HeadlessTableContext context(GIN_GAME_ID, GIN_SETTINGS_SIZE, options.seed);
    context.seats[0] = HeadlessSeat::Human;
    context.seats[2] = context.seats[3] = HeadlessSeat::Empty;
    context.names[1] = "North";
    // Done before the simulation starts; Run then changes only skill, variant, match kind and the
    // matching length in the settings it reads.
    InitGinSettings(context.Settings());

    GinSim sim(options, transcript);
    const bool ran = sim.Run();
    // Closed before the exit status is worked out, so that a transcript that could not be written
    // fails the run.
    const bool written = transcript.Close();
    // Printed even after a stuck run, so the counts and notes up to that point can be seen.
    PrintSummary(options, sim.counts, assertions, sim.referee);
    if (!ran)
        std::printf("the flow stopped waiting on nothing\n");
    return ran && written && assertions.total == 0 && sim.referee.violations == 0 ? 0 : 1;
}
