// bridge-sim: plays whole Bridge matches with four computer seats and prints a summary (and a
// transcript). Rubber and chicago play simplified rubbers and four-deal rubbers on the table's
// game flow, without a screen; duplicate plays boards 1, 2, ... at two tables from one deal number each.
//
//   bridge-sim --rubbers N | --deals N --seed S [--skill K] [--transcript FILE]
//              [--random-seat 0..3] [--scoring rubber|chicago|duplicate] [--calls random|computer]
//              [--opponents computer|random|randomcalls|pass|randomcards]
//   bridge-sim --bidding-only --games N --seed S [--score zero|random] [--opening 1C..7N]
//              [--opponents pass] [--rule-hits 1] [--random-seat 0..3] [--transcript FILE]
//   bridge-sim --decide call --number N --dealer SEAT --vul none|ns|ew|both --calls "P 1C P"
//   bridge-sim --decide lead|card --number N --dealer SEAT --vul KIND --calls "1N P P P" [--cards "5S KS"]
//
// --games N is --rubbers N (boards in duplicate). Seats of --random-seat: 0 South, 1 West,
// 2 North, 3 East; that seat calls and plays uniformly among its legal moves. With --calls
// random (the default) every other seat passes half the time, else picks among the legal double,
// redouble and bids of the two lowest legal levels; --calls computer asks the computer player,
// which plays every card either way. --bidding-only bids deals and plays none: --score random
// gives each side a score toward game drawn for the deal, --opening writes only the deals whose
// first bid is that call, --rule-hits prints each rule's, answer's and router's hits; such a
// run also fails on an unfinished auction or a call count or self-check reported. --opponents
// (with --calls computer) seats the computer North-South (East-West at duplicate's table 2)
// against the kind named. --skill K (1 .. 3) is the computer's strength: each card decision
// deals 75, 150 or 300 trials of the unseen cards and plays its candidates out in the 4, 8 or 15
// kept. --decide prints one call, lead or card decision of the computer laid open (a card's
// trials at strength 3). The exit status is 0 when no move was illegal, no score,
// trick, total, saved record or end of a rubber disagreed with the simulator's own count and no
// assertion fired.
#include "BridgeSim.h"
#include "BridgeSimBidding.h"

#include "SimCommandLine.h"
#include "card/HeadlessTable.h"
#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/table/BridgeSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The summary's last lines and the exit status: fallbacks, other assertions, violations.
int PrintVerdict(const SimAssertions& assertions, const BridgeSimCounts& c, bool written)
{
    BridgeSimPrintFallbacks(stdout);
    std::printf("other assertions %ld\n", assertions.other);
    for (const std::string& text : assertions.otherTexts)
        std::printf("  %s\n", text.c_str());
    std::printf("violations %ld\n", c.violations);
    for (const std::string& note : c.notes)
        std::printf("  %s\n", note.c_str());
    return written && c.violations == 0 && assertions.other == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--decide") {
        SimAssertions assertions(BridgeSimClassifyAssertion);
        return BridgeSimDecide(argc, argv);
    }
    // --bidding-only bids deals without playing them; --census counts the routing tables.
    bool biddingOnly = false;
    bool census = false;
    bool keys = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        if (i > 0 && word == "--bidding-only")
            biddingOnly = true;
        else if (i > 0 && word == "--census")
            census = true;
        else if (i > 0 && word == "--keys")
            keys = true;
        else
            rest.push_back(argv[i]);
    }
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (std::string(rest[i]) == "--probe") {
            if (i + 3 >= rest.size()) {
                std::fprintf(stderr, "bridge-sim: --probe takes the own line, the opposing line and a hand\n");
                return 2;
            }
            return BridgeSimProbe(rest[i + 1], rest[i + 2], rest[i + 3]);
        }
    if (census) {
        BridgeSimCensus(keys);
        return 0;
    }
    argc = static_cast<int>(rest.size());
    argv = rest.data();
    SimCommandLine line("bridge-sim", 4);
    BridgeSimOptions options;
    line.AddCount("--rubbers", &line.options.games, 1, 100000000, "N");
    line.AddCount("--deals", &options.deals, 1, 100000000, "N");
    line.AddWord("--scoring", &options.scoring, {"rubber", "chicago", "duplicate"}, "rubber|chicago|duplicate");
    line.AddWord("--calls", &options.calls, {"random", "computer"}, "random|computer");
    line.AddWord("--opponents", &options.opponents, {"computer", "random", "randomcalls", "pass", "randomcards"},
                 "computer|random|randomcalls|pass|randomcards");
    line.AddWord("--score", &options.score, {"zero", "random"}, "zero|random");
    std::vector<std::string> openings = {"any"};
    for (int code = 1; code <= 35; ++code)
        openings.push_back(BridgeAICallCodeText(code));
    line.AddWord("--opening", &options.opening, openings, "1C..7N");
    line.AddCount("--rule-hits", &options.ruleHits, 0, 1, "0|1");
    SimTranscript transcript;
    if (int status = line.Start(argc, argv, transcript))
        return status;
    if (biddingOnly)
        options.calls = CALLS_COMPUTER;
    if (options.opponents != OPPONENTS_NONE && options.calls != CALLS_COMPUTER) {
        std::fprintf(stderr, "bridge-sim: --opponents seats the computer's calls against them: give --calls computer\n");
        return 2;
    }
    // A run limited by its deals alone plays as many rubbers as they reach.
    bool rubbersGiven = false;
    for (int i = 1; i < argc; ++i)
        rubbersGiven = rubbersGiven || std::string(argv[i]) == "--rubbers" || std::string(argv[i]) == "--games";
    options.rubbers = options.deals > 0 && !rubbersGiven ? 100000000 : line.options.games;
    options.seed = line.options.seed;
    options.skill = line.options.skill;
    options.randomSeat = line.options.randomSeat;
    // Assertions are counted and listed in the summary; their debug lines are not wanted here.
    if (!std::freopen("/dev/null", "w", stderr))
        return 2;

    // The deal numbers and first dealers come from the program's generator, seeded here.
    HeadlessTableContext context(BRIDGE_GAME_ID, static_cast<int>(BRIDGE_SETTINGS_SIZE), options.seed);
    context.seats[0] = HeadlessSeat::Human;
    SimAssertions assertions(BridgeSimClassifyAssertion);
    BridgeSim sim(options, transcript);
    if (biddingOnly) {
        sim.RunBiddingOnly();
        const bool written = transcript.Close();
        const BridgeSimCounts& c = sim.GetCounts();
        std::printf("deals %ld\n", c.deals);
        const int status = PrintVerdict(assertions, c, written);
        return status == 0 && sim.IsBiddingClean() ? 0 : 1;
    }
    sim.Run();
    const bool written = transcript.Close();

    static const char* const scorings[3] = {"rubber", "chicago", "duplicate"};
    const BridgeSimCounts& c = sim.GetCounts();
    static const char* const opponents[5] = {"computer", "random", "randomcalls", "pass", "randomcards"};
    std::printf("bridge-sim seed %d scoring %s calls %s skill %d random-seat %s opponents %s\n", options.seed,
                scorings[options.scoring], options.calls == CALLS_RANDOM ? "random" : "computer", options.skill,
                options.randomSeat < 0 ? "none" : std::to_string(options.randomSeat).c_str(),
                options.opponents < 0 ? "none" : opponents[options.opponents]);
    std::printf("deals %ld %s %ld passed-out %ld\n", c.deals, options.scoring == SCORING_DUPLICATE ? "boards" : "rubbers",
                c.rubbers, c.passedOut);
    std::printf("contracts by level");
    for (int level = 1; level <= 7; ++level)
        std::printf(" %d:%ld", level, c.byLevel[level]);
    std::printf("\ncontracts by denomination C:%ld D:%ld H:%ld S:%ld N:%ld\n", c.byDenomination[1], c.byDenomination[2],
                c.byDenomination[3], c.byDenomination[4], c.byDenomination[5]);
    std::printf("contracts undoubled %ld doubled %ld redoubled %ld\n", c.byDoubling[0], c.byDoubling[1], c.byDoubling[2]);
    std::printf("made %ld defeated %ld\n", c.made, c.defeated);
    std::printf("slams small bid %ld made %ld grand bid %ld made %ld\n", c.slamsBid[0], c.slamsMade[0], c.slamsBid[1],
                c.slamsMade[1]);
    const double deals = c.deals ? static_cast<double>(c.deals) : 1.0;
    std::printf("points per deal ns %.1f ew %.1f\n", static_cast<double>(c.points[0]) / deals,
                static_cast<double>(c.points[1]) / deals);
    std::printf("declarer tricks skill %d mean %.2f in %ld\n", options.skill,
                c.declarerDeals ? static_cast<double>(c.declarerTricks) / c.declarerDeals : 0.0, c.declarerDeals);
    std::printf("kept trials by plausibility 3:%ld 2:%ld 1:%ld 0:%ld\n", c.keptTrials[3], c.keptTrials[2],
                c.keptTrials[1], c.keptTrials[0]);
    if (!c.cardMicroseconds.empty()) {
        std::vector<double> times = c.cardMicroseconds;
        std::sort(times.begin(), times.end());
        auto at = [&](double q) { return times[static_cast<size_t>(q * static_cast<double>(times.size() - 1))]; };
        std::printf("card decisions %zu microseconds p50 %.0f p90 %.0f p99 %.0f max %.0f\n", times.size(), at(0.5),
                    at(0.9), at(0.99), times.back());
    }
    if (options.scoring == SCORING_DUPLICATE) {
        const double boards = c.rubbers ? static_cast<double>(c.rubbers) : 1.0;
        const double mean = static_cast<double>(c.imps) / boards;
        std::printf("mean imps ns %.3f\n", mean);
        if (options.opponents != OPPONENTS_NONE) {
            // The computer sits North-South at table 1 and East-West at table 2, so the board's
            // IMPs are its own; the interval is the normal one of the mean.
            const double variance =
                c.rubbers > 1 ? (static_cast<double>(c.impsSquared) - boards * mean * mean) / (boards - 1.0) : 0.0;
            const double error = std::sqrt(variance > 0.0 ? variance : 0.0) / std::sqrt(boards);
            std::printf("computer imps per board %.3f se %.3f interval99 %.3f %.3f\n", mean, error, mean - 2.5758 * error,
                        mean + 2.5758 * error);
            for (int who = 0; who < 2; ++who)
                std::printf("%s notrump declarer tricks %.2f in %ld\n", who == 0 ? "computer" : "opponents",
                            c.notrumpDeals[who] ? static_cast<double>(c.notrumpTricks[who]) / c.notrumpDeals[who] : 0.0,
                            c.notrumpDeals[who]);
        }
    }
    else
        std::printf("rubbers won ns %ld ew %ld unfinished %ld stopped %ld\n", c.won[0], c.won[1], c.unfinished,
                    c.stopped);
    if (options.calls == CALLS_COMPUTER)
        sim.PrintRouting();
    return PrintVerdict(assertions, c, written);
}
