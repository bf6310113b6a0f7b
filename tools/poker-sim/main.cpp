// poker-sim: plays one headless poker table for the run, game after game, and prints per seat
// the result per 100 hands, the hand counts, the fallbacks, the assertions and the violations
// of its own checks (and a transcript).
//
//   poker-sim --games N | --hands N --seed S [--skill K] [--transcript FILE]
//             [--random-seat 0 | --call-seat 0] [--players 2..8] [--variant 12|13|5|6]
//             [--length 0|1|2] [--strategy 0..10] [--trace-ai]
//   poker-sim --count five|seven|low|draw
//
// --skill is taken and changes nothing. The exit status is 0 when nothing but the computer
// player's fallbacks was asserted and none of the checks failed.
#include "PokerSim.h"
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimStrings.h"
#include "SimTranscript.h"

#include "card/HeadlessTable.h"
#include "games/poker/model/PokerCount.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerSettings.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the exit status: 0 after printing the counts, 2 with the usage text for an unknown or
// empty word.
int PrintCounts(const char* word)
{
    static const struct {
        const char* word;
        PokerCountKind kind;
    } kinds[] = {{"five", PokerCountKind::Five}, {"seven", PokerCountKind::Seven},
                 {"low", PokerCountKind::Low}, {"draw", PokerCountKind::Draw}};
    for (const auto& k : kinds)
        if (std::strcmp(word, k.word) == 0) {
            for (const std::string& line : CountPokerHands(k.kind))
                std::printf("%s\n", line.c_str());
            return 0;
        }
    std::fputs("usage: poker-sim --count five|seven|low|draw\n", stderr);
    return 2;
}

// Recognises the fallback by the text of the asserted expression. If that variable is renamed in
// the assertion, these cases count as other assertions and the run exits with 1.
bool IsLimitFallback(const char* expression)
{
    return std::strstr(expression, "shLimitBetOrRaiseAggressiveness") != nullptr;
}

void PrintSummary(const PokerSimOptions& o, const PokerSim& sim, const SimAssertions& assertions, long fallbacks)
{
    const PokerSimCounts& c = sim.counts;
    static const char* const drivers[] = {"ai", "random", "call"};
    std::printf("poker-sim variant %d players %d length %d seed %d seat0 %s\n", o.variant, o.players, o.length,
                o.seed, drivers[static_cast<int>(o.seat0)]);
    std::printf("games %ld hands %ld nohands %ld gameovers broke %ld computersbroke %ld limit %ld stopped %ld\n",
                c.games, c.hands, c.noHands, c.endings[0], c.endings[1], c.endings[2], c.stopped);
    for (int seat = 0; seat < o.players; ++seat) {
        const long n = c.seatHands[seat];
        // Mean result per hand, sample variance from the sum of squares, and a 95 percent interval
        // by the normal approximation, all scaled to 100 hands. Results of 2, -2, 2 and 2 give sum
        // 4, squares 16, mean 1, variance (16 - 4) / 3 = 4 and half width 1.96, printed as 100.0
        // with interval -96.0 to 296.0. No hands gives zeros, one hand gives a zero width, and a
        // variance rounded below zero is taken as 0 before the square root.
        const double mean = n ? c.seatSum[seat] / static_cast<double>(n) : 0.0;
        const double var = n > 1 ? (c.seatSquares[seat] - mean * mean * static_cast<double>(n)) / static_cast<double>(n - 1) : 0.0;
        const double half = n ? 1.96 * std::sqrt(var > 0 ? var : 0.0) / std::sqrt(static_cast<double>(n)) : 0.0;
        std::printf("seat %d hands %ld per100 %.1f interval %.1f %.1f\n", seat, n, 100.0 * mean,
                    100.0 * (mean - half), 100.0 * (mean + half));
    }
    std::printf("showdowns %ld uncontested %ld allins %ld sidelevels %ld ties %ld refunds %ld reshuffles %ld "
                "passedin %ld unpaid %ld\n",
                c.showdowns, c.uncontested, c.allIns, c.sideLevels, c.ties, c.refunds, c.reshuffles, c.passedIn,
                c.unpaid);
    std::printf("fallbacks limit %ld\n", fallbacks);
    std::printf("assertions %ld violations %ld\n", assertions.other, sim.violations);
    // The texts can be fewer than the count above, because SimAssertions stops storing them at its
    // limit.
    for (const std::string& text : assertions.otherTexts)
        std::printf("assertion: %s\n", text.c_str());
    for (const std::string& note : sim.notes)
        std::printf("violation: %s\n", note.c_str());
}

}  // namespace

// Exits with 2 for a bad command line, and with 1 when the transcript or the strings cannot be
// opened or the run's checks fail.
int main(int argc, char** argv)
{
    PokerSimOptions options;
    std::vector<char*> args;
    bool bGames = false, bHands = false, bRandom = false, bCall = false;
    // Takes out the options that SimCommandLine is not told about and passes the rest on. It
    // starts at 0 so that args keeps the program name in front, as in argv. --count ends the
    // program at once, without the other options being parsed.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0)
            return PrintCounts(i + 1 < argc ? argv[i + 1] : "");
        if (std::strcmp(argv[i], "--trace-ai") == 0) {
            options.traceAI = true;
            continue;
        }
        if (std::strcmp(argv[i], "--call-seat") == 0) {
            if (i + 1 >= argc || std::strcmp(argv[i + 1], "0") != 0) {
                std::fputs("poker-sim: --call-seat takes seat 0\n", stderr);
                return 2;
            }
            bCall = true;
            // Skips the seat number, which would otherwise reach the parser as a stray argument.
            ++i;
            continue;
        }
        // Notes which options were given, since the parsed values alone do not tell --games from
        // --hands. The arguments still go to the parser.
        bGames = bGames || std::strcmp(argv[i], "--games") == 0;
        bHands = bHands || std::strcmp(argv[i], "--hands") == 0;
        bRandom = bRandom || std::strcmp(argv[i], "--random-seat") == 0;
        args.push_back(argv[i]);
    }
    SimCommandLine line("poker-sim", 1);
    line.AddCount("--hands", &options.hands, 1, 100000000, "N");
    line.AddCount("--players", &options.players, 2, 8, "2..8");
    line.AddOption("--variant", &options.variant, {12, 13, 5, 6}, "12|13|5|6");
    line.AddOption("--length", &options.length, {0, 1, 2}, "0|1|2");
    // The hint also names the two options removed above, so that the usage text shows them; its
    // unpaired brackets fit inside the pair printed around the hint.
    line.AddCount("--strategy", &options.strategy, 0, 10, "0..10] [--call-seat 0] [--trace-ai");
    if (!line.Parse(static_cast<int>(args.size()), args.data()))
        return 2;
    // Exactly one of --games and --hands must be given: equal flags mean neither or both.
    if (bGames == bHands || (bRandom && bCall)) {
        line.PrintUsage();
        return 2;
    }
    const SimOptions& common = line.options;
    // With --hands the game limit is cleared so that only the hand count ends the run. With
    // --games, hands keeps its 0, which PlayHand takes as no limit.
    options.games = bGames ? common.games : 0;
    options.seed = common.seed;
    options.seat0 = bRandom ? PokerSeatDriver::Random : bCall ? PokerSeatDriver::Call : PokerSeatDriver::Computer;

    SimTranscript transcript;
    if (!transcript.Open("poker-sim", common.transcriptPath))
        return 1;
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    long fallbacks = 0;
    // Set up before the table, so that assertions raised while it is built are counted too.
    // Returning true marks an assertion as an expected fallback and keeps it out of
    // assertions.other.
    SimAssertions assertions([&](const char* expression, const char*, int) {
        if (!IsLimitFallback(expression))
            return false;
        ++fallbacks;
        return true;
    });
    // Gets the seed before PokerSim is constructed, because that constructor may already draw
    // random strategies. The simulation keeps a reference to the context, so the context is
    // declared first and destroyed last.
    HeadlessTableContext context(POKER_GAME_ID, static_cast<int>(POKER_SETTINGS_SIZE), options.seed);
    PokerSim sim(options, transcript, context);
    sim.Run();
    // Closed before the summary so that a failed write also shows in the exit status.
    const bool written = transcript.Close();
    PrintSummary(options, sim, assertions, fallbacks);
    return written && assertions.other == 0 && sim.violations == 0 ? 0 : 1;
}
