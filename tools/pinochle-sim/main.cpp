// pinochle-sim: whole Pinochle games through the room script on the headless table, or (deal
// mode) Pinochle hands dealt, valued and melded as the computer does.
//   pinochle-sim --variant 1..5 --games N --seed S --skill K [--claims 0|1] [--random-seat SEAT]
//                [--rule-counts] [--strength-check] [--transcript FILE]
// --strength-check fails the run unless the random seat's side wins fewer games and takes fewer
// counters a hand than every other side or seat.
//   pinochle-sim --deals N --variant 1..4 --seed S [--transcript FILE]
#include "PinochleDealSim.h"
#include "PinochleGameSim.h"
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimStrings.h"
#include "games/pinochle/PinochleCards.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr const char* kDealUsage = "usage: pinochle-sim --deals N --variant 1..4 --seed S [--transcript FILE]\n";

// The transcript's lines, both modes; a physical card is written with its place in the deck.
constexpr const char* kHelp =
    "pinochle-sim plays whole Pinochle games (or, with --deals, deals and melds hands) and checks them.\n"
    "  pinochle-sim --variant 1..5 --games N --seed S --skill K [--claims 0|1] [--random-seat SEAT]\n"
    "               [--rule-counts] [--strength-check] [--transcript FILE]\n"
    "  pinochle-sim --deals N --variant 1..4 --seed S [--transcript FILE]\n"
    "Transcript: a physical card is rank (9, 10, J, Q, K, A), suit (C, D, H, S), '#' and its place in\n"
    "the deck, e.g. QS#17 (the deck holds copies); only the deck line writes cards without '#'. A meld\n"
    "entry is kind:suit:count. Lines:\n"
    "  game <g> variant <v> skill <k> claims <0|1> cardplay computer random <seat|->\n"
    "  hand <h> dealer <p>\n"
    "  deck <cards, position 0 first>\n"
    "  deal <p> <cards in the order dealt>\n"
    "  turnup <card>                  (variants 3 to 5)\n"
    "  trump <suit letter>\n"
    "  value <p> C <value> <meld> D ... H ... S ... choice <suit letter>   (deal mode)\n"
    "  bid <p> <value, 0 pass> [forced]\n"
    "  throwin\n"
    "  dix <p> exchange <card> | keep | none | pickup <card>\n"
    "  meld <p> points <n> <entry> ...   (the whole list: deal mode, and after each four-seat meld turn)\n"
    "  meld2 <p> +<points> [<entry as it stands after the turn> cards <card>:<S|A|P> ...]\n"
    "  trick <t> <p>:<card> ... won <p>\n"
    "  draw <p>:<card> <p>:<card>     (two-hand, winner first)\n"
    "  claim <p> from <t>\n"
    "  result <p>:<meld>/<counters>/<hand>/<game> ...\n"
    "  end winner <p> tie <0|1>\n"
    "  violation <text>               (a check of the simulator's own failed)\n";

// Accepts a number only when it fills the whole text and lies within the bounds, both ends
// included: "12x" and "" are refused, and *value is then left untouched.
bool ReadNumber(const char* text, long low, long high, long* value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || v < low || v > high)
        return false;
    *value = v;
    return true;
}

void PrintAssertions(const SimAssertions& assertions, const std::map<std::string, long>& texts)
{
    std::printf("assertions %ld\n", assertions.total);
    for (const auto& [text, n] : texts)
        std::printf("  %ld %s\n", n, text.c_str());
}

// Parses its own options, deals, and prints the figures. Returns 2 for a wrong command line, 1 for
// a failed setup, a transcript that would not close or a reported assertion, and 0 otherwise.
int RunDeals(int argc, char** argv)
{
    // Minus one marks an option that was not given; ReadNumber's lower bounds keep a given value
    // from being negative.
    long deals = -1;
    long variant = -1;
    long seed = -1;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        // Each option here takes a value, so a name at the end of the line fails. The ++i inside
        // the branches steps over the value; without it the value would be read as an option next.
        const bool hasValue = i + 1 < argc;
        bool ok = hasValue;
        if (ok && std::strcmp(argv[i], "--deals") == 0)
            ok = ReadNumber(argv[++i], 1, 100000000, &deals);
        else if (ok && std::strcmp(argv[i], "--variant") == 0)
            ok = ReadNumber(argv[++i], 1, 4, &variant);
        else if (ok && std::strcmp(argv[i], "--seed") == 0)
            ok = ReadNumber(argv[++i], 0, 0x7FFFFFFF, &seed);
        else if (ok && std::strcmp(argv[i], "--transcript") == 0)
            path = argv[++i];
        else
            ok = false;
        if (!ok) {
            std::fputs(kDealUsage, stderr);
            return 2;
        }
    }
    if (deals < 0 || variant < 0 || seed < 0) {
        std::fputs(kDealUsage, stderr);
        return 2;
    }
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    SimTranscript transcript;
    if (!transcript.Open("pinochle-sim", path))
        return 1;
    std::map<std::string, long> texts;
    // Gathers reports by the text of the expression, so a repeated one prints as a single line
    // with its count. The object is set up before the dealing so that it is in place when a report
    // comes.
    SimAssertions assertions([&](const char* expression, const char*, int) {
        ++texts[expression];
        return false;
    });
    const PinochleDealCounts counts = RunPinochleDeals(static_cast<int>(variant), deals, static_cast<i32>(seed), transcript);
    if (!transcript.Close())
        return 1;
    // With no hands counted the divisor is 1, so the rates print as 0 instead of dividing by zero.
    const double hands = counts.hands > 0 ? static_cast<double>(counts.hands) : 1.0;
    std::printf("pinochle-sim variant %ld deals %ld seed %ld\n", variant, counts.deals, seed);
    std::printf("hands %ld\n", counts.hands);
    std::printf("pinochle %.4f (%ld)\n", counts.pinochle / hands, counts.pinochle);
    std::printf("double pinochle %.5f (%ld)\n", counts.doublePinochle / hands, counts.doublePinochle);
    std::printf("aces around %.4f (%ld)\n", counts.acesAround / hands, counts.acesAround);
    std::printf("mean meld %.2f\n", counts.meld / hands);
    std::printf("mean value %.2f\n", counts.value / hands);
    PrintAssertions(assertions, texts);
    return assertions.total == 0 ? 0 : 1;
}

// The flags without a value, taken out of the line before it is parsed.
bool TakeFlag(int* argc, char** argv, const char* flag)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) {
            // Closes the gap by moving the later arguments one place down, then shortens the
            // count: with "--rule-counts --games 5" it falls from 4 to 3. One occurrence goes per
            // call; a second one would stay on the line.
            for (int j = i; j + 1 < *argc; ++j)
                argv[j] = argv[j + 1];
            --*argc;
            return true;
        }
    return false;
}

// Games won and counters a hand by side (partnerships: seats s and s + 2) or by seat.
struct SideFigures {
    // Wins are totals while counters are a mean for each hand; entries from sides upwards stay 0.
    long wins[4] = {};
    double counters[4] = {};
    int sides = 0;
};

SideFigures Sides(const PinochleGameCounts& counts, int variant)
{
    SideFigures f;
    const bool partnership = PinIsPartnership(variant);
    f.sides = partnership ? 2 : PinNumberOfPlayers(variant);
    const double hands = counts.hands > 0 ? static_cast<double>(counts.hands) : 1.0;
    for (int seat = 0; seat < PinNumberOfPlayers(variant); ++seat) {
        const int side = partnership ? seat % 2 : seat;
        // Wins are recorded under one seat of a side, so partners' figures are added: seat wins of
        // 3, 1, 2 and 4 make 5 for each side. Counters are held in full by both partners, so seats
        // 0 and 1 supply them, and a sum would double them.
        f.wins[side] += counts.seatWins[seat];
        if (!partnership || seat < 2)
            f.counters[side] = static_cast<double>(counts.seatCounters[seat]) / hands;
    }
    return f;
}

void PrintFigures(const PinochleGameCounts& counts, int variant, bool rules)
{
    const double hands = counts.hands > 0 ? static_cast<double>(counts.hands) : 1.0;
    for (int seat = 0; seat < PinNumberOfPlayers(variant); ++seat)
        std::printf("seat %d mean counters %.2f mean hand score %.2f\n", seat,
                    static_cast<double>(counts.seatCounters[seat]) / hands,
                    static_cast<double>(counts.seatHandScores[seat]) / hands);
    const SideFigures f = Sides(counts, variant);
    const char* kind = PinIsPartnership(variant) ? "side" : "seat";
    for (int side = 0; side < f.sides; ++side)
        std::printf("%s %d games won %ld counters a hand %.2f\n", kind, side, f.wins[side], f.counters[side]);
    if (!rules)
        return;
    std::printf("rules %zu\n", counts.rules.size());
    for (const auto& [rule, n] : counts.rules)
        std::printf("  %ld %s\n", n, rule.c_str());
}

// Needs a seat of 0 or more, which RunGames sees to. The random side must be strictly behind every
// other in both wins and counters, so a tie in either one gives false. In a partnership seat 3 is
// judged as side 1.
bool RandomSeatWeaker(const PinochleGameCounts& counts, int variant, int seat)
{
    const SideFigures f = Sides(counts, variant);
    const int mine = PinIsPartnership(variant) ? seat % 2 : seat;
    for (int side = 0; side < f.sides; ++side)
        if (side != mine && (f.wins[mine] >= f.wins[side] || f.counters[mine] >= f.counters[side]))
            return false;
    return true;
}

int RunGames(int argc, char** argv)
{
    // Both flags come out before line.Start sees the arguments, since they carry no value and are
    // not among the options added to it.
    const bool rules = TakeFlag(&argc, argv, "--rule-counts");
    const bool strengthCheck = TakeFlag(&argc, argv, "--strength-check");
    SimCommandLine line("pinochle-sim", 4);
    int variant = 1;
    int claims = 1;
    line.AddOption("--variant", &variant, {1, 2, 3, 4, 5}, "1..5");
    line.AddOption("--claims", &claims, {0, 1}, "0|1");
    SimTranscript transcript;
    // A status other than 0 ends the run here and becomes the exit code.
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    // The seat limit depends on the variant, so it can be tested only after parsing. A strength
    // check without a random seat has nobody to compare.
    if (line.options.randomSeat >= PinNumberOfPlayers(variant) || (strengthCheck && line.options.randomSeat < 0)) {
        line.PrintUsage();
        return 2;
    }
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    std::map<std::string, long> texts;
    SimAssertions assertions([&](const char* expression, const char*, int) {
        ++texts[expression];
        return false;
    });
    PinochleGameRun run;
    run.variant = variant;
    run.games = line.options.games;
    run.seed = line.options.seed;
    run.skill = line.options.skill;
    run.claims = claims != 0;
    run.randomSeat = line.options.randomSeat;
    run.countRules = rules;
    const PinochleGameCounts counts = RunPinochleGames(run, transcript);
    if (!transcript.Close())
        return 1;
    const std::string seat = run.randomSeat >= 0 ? std::to_string(run.randomSeat) : "-";
    std::printf("pinochle-sim variant %d games %ld seed %d skill %d claims %d cardplay computer random %s\n", variant,
                counts.games, run.seed, run.skill, claims, seat.c_str());
    std::printf("hands %ld\n", counts.hands);
    std::printf("throw-ins %ld\n", counts.throwIns);
    std::printf("forced bids %ld\n", counts.forcedBids);
    std::printf("contracts made %ld set %ld\n", counts.contractsMade, counts.contractsSet);
    std::printf("claims %ld\n", counts.claims);
    std::printf("ties %ld\n", counts.ties);
    for (const auto& [who, n] : counts.wins)
        std::printf("won by %s %ld\n", who.c_str(), n);
    std::printf("violations %ld\n", counts.violations);
    for (const auto& [kind, n] : counts.violationKinds)
        std::printf("  %ld %s\n", n, kind.c_str());
    long fallbacks = 0;
    for (const auto& [kind, n] : counts.fallbacks)
        fallbacks += n;
    std::printf("fallbacks %ld\n", fallbacks);
    for (const auto& [kind, n] : counts.fallbacks)
        std::printf("  %ld %s\n", n, kind.c_str());
    PrintFigures(counts, variant, rules);
    PrintAssertions(assertions, texts);
    // The flow's replacement of a refused card reports "false" once; every other report fails.
    const auto illegal = counts.fallbacks.find("illegal card");
    // Excuses as many "false" reports as there were illegal-card fallbacks, and no more than were
    // reported. Two fallbacks with two "false" reports and no others give 2, equal to the total; a
    // third report of any text makes the total 3 and fails the run. Looking up texts["false"] adds
    // a zero entry if there is none, so the reports are printed first.
    const long replaced = illegal != counts.fallbacks.end() ? std::min(illegal->second, texts["false"]) : 0;
    // Stays true when no strength check was asked for, so that it does not affect the exit status.
    bool weaker = true;
    if (strengthCheck) {
        weaker = RandomSeatWeaker(counts, variant, run.randomSeat);
        std::printf("random seat weaker %s\n", weaker ? "yes" : "no");
    }
    // Four things must hold for a zero status: no unexcused assertion, no violation, the full
    // number of games and a random seat that passed any strength check. The games count catches a
    // table that stopped early.
    return assertions.total == replaced && counts.violations == 0 && counts.games == run.games && weaker ? 0 : 1;
}

}  // namespace

// Help wins over the rest wherever it stands. After that, --deals anywhere on the line picks deal
// mode, whose parser refuses options it does not know, as in "--deals 10 --skill 2".
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--deals") == 0)
            return RunDeals(argc, argv);
    return RunGames(argc, argv);
}
