// tarot-sim: plays whole games of French Tarot with four computer seats through the game flow on
// the headless table, checks every deal, bid, discard, declaration, trick and score against its
// own rules and prints a summary.
//   tarot-sim --games N --seed S --skill K [--hands 8|20 | --target 500|1000] [--claim] [--misere]
//             [--taker-leads] [--declare-in-turn] [--transcript FILE] [--random-seat SEAT]
//             [--debug-log FILE]
// Every seat decides by the computer player at the level given, but the random seat.
//   tarot-sim --deals N --seed S: only deals, and counts petits secs and poignees held.
#include "SimDeals.h"
#include "SimDecisions.h"
#include "SimTable.h"

#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimGameLoop.h"
#include "SimStrings.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/DebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Flags {
    bool claim = false, misere = false, takerLeads = false, inTurn = false;
    long deals = 0;
    const char* debugLog = nullptr;
};

// The file the program's debug output goes to, when the line names one.
std::string g_debugLog;

// The function has no parameter that could carry the path, so it reads g_debugLog, which main
// fills before it installs this as the hook.
bool DebugLogFile(std::string* path)
{
    *path = g_debugLog;
    return true;
}

// Takes the switches SimCommandLine does not know out of the arguments; false on a bad --deals.
bool TakeFlags(int argc, char** argv, Flags& flags, std::vector<char*>& rest)
{
    // The program name stays in front, so rest has the shape of an ordinary argv when main passes
    // it to line.Start.
    rest.push_back(argv[0]);
    // Arguments not matched here pass through in their order, values included: "--games 5 --claim
    // --seed 3" leaves "--games 5 --seed 3" for SimCommandLine, which then judges them.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--claim")
            flags.claim = true;
        else if (a == "--misere")
            flags.misere = true;
        else if (a == "--taker-leads")
            flags.takerLeads = true;
        else if (a == "--declare-in-turn")
            flags.inTurn = true;
        else if (a == "--debug-log") {
            // As the last word on the line the switch has no file name, and reading argv[i + 1]
            // would yield argv's closing null pointer.
            if (i + 1 >= argc)
                return false;
            flags.debugLog = argv[++i];
        } else if (a == "--deals") {
            char* end = nullptr;
            // The bounds test must come first, before argv[i + 1] is read. An empty text or "0"
            // gives 0 and is refused, and "10x" stops at the x, so *end is not zero. A nonzero
            // flags.deals therefore always means a positive count, which main uses both as the
            // switch to deal mode and as the number of deals.
            if (i + 1 >= argc || (flags.deals = std::strtol(argv[i + 1], &end, 10)) <= 0 || *end)
                return false;
            ++i;
        } else
            rest.push_back(argv[i]);
    }
    return true;
}

// Connects the general game loop to the tarot table and game. It holds references to both, so they
// must outlive it; main declares them first.
class Simulator : public SimGameLoop {
public:
    Simulator(SimTable& table, TarotGame& game, std::string header) : m_table(table), m_game(game), m_header(header) {}

protected:
    void StartGame(int number) override
    {
        // The header begins with a space of its own, so the line reads like "game 1 end hands:8
        // claim 0 ...".
        m_table.StartGame(("game " + std::to_string(number) + m_header).c_str());
        // NewGame is called here for game 1 alone; for later numbers only the table is told that
        // another game begins.
        if (number == 1)
            m_game.NewGame();
    }
    void AfterStep() override { m_table.AfterStep(); }
    bool AtStandings() override { return m_table.EndOfHand(); }

private:
    SimTable& m_table;
    TarotGame& m_game;
    std::string m_header;
};

// The computer player's figures at the run's level.
void PrintLevelFigures(const SimCounts& c, const SimDeclarations& d, const TarotCorrections& corrections, int level)
{
    // A deal ends as a played hand, as four passes or as a petit sec. With 90 hands, 8 four passes
    // and 2 petits secs there are 100 deals, and the line below shows 8.00%.
    const int deals = c.hands + c.allPasses + c.petitSecs;
    std::printf("level %d bids pass %d prise %d garde %d garde-sans %d garde-contre %d\n", level, d.bids[0],
                d.bids[1], d.bids[2], d.bids[3], d.bids[4]);
    std::printf("level %d four passes %.2f%% of %d deals\n", level, deals ? 100.0 * c.allPasses / deals : 0.0, deals);
    // Indexed by bid, where 0 is the pass; the loop starts at 1, so the empty name is never
    // printed.
    static const char* const kNames[5] = {"", "prise", "garde", "garde-sans", "garde-contre"};
    std::string made;
    for (int bid = 1; bid <= 4; ++bid) {
        char part[64];
        // A bid that was never played prints 0/0 (0.0%) instead of dividing by zero; 30 made of 40
        // prints 30/40 (75.0%).
        std::snprintf(part, sizeof part, " %s %d/%d (%.1f%%)", kNames[bid], c.madeBy[bid], c.contracts[bid],
                      c.contracts[bid] ? 100.0 * c.madeBy[bid] / c.contracts[bid] : 0.0);
        made += part;
    }
    std::printf("level %d taker made%s\n", level, made.c_str());
    std::printf("level %d chelems made %d\n", level, c.slams);
    std::printf("level %d corrections overtrump %ld first-legal %ld\n", level, corrections.overtrump,
                corrections.other);
    // With no hand played the divisor becomes 1. Being a double, it also keeps the means from
    // being cut to whole numbers.
    const double hands = c.hands ? c.hands : 1;
    std::printf("level %d mean score per hand %.2f %.2f %.2f %.2f\n", level, c.handTotals[0] / hands,
                c.handTotals[1] / hands, c.handTotals[2] / hands, c.handTotals[3] / hands);
    std::printf("level %d games won %d %d %d %d\n", level, c.wins[0], c.wins[1], c.wins[2], c.wins[3]);
}

} // namespace

int main(int argc, char** argv)
{
    Flags flags;
    std::vector<char*> rest;
    SimCommandLine line("tarot-sim", TAROT_NUM_PLAYERS);
    int hands = 0, target = 0;
    line.AddOption("--hands", &hands, {8, 20}, "8|20");
    line.AddOption("--target", &target, {500, 1000}, "500|1000");
    SimTranscript transcript;
    if (!TakeFlags(argc, argv, flags, rest) || (hands && target)) {
        line.PrintUsage();
        std::fputs("  [--claim] [--misere] [--taker-leads] [--declare-in-turn] [--debug-log FILE] | --deals N\n", stderr);
        return 2;
    }
    // A nonzero status ends the program and is its exit code, so a line that Start turns down
    // never reaches the table or the settings.
    if (int status = line.Start(static_cast<int>(rest.size()), rest.data(), transcript))
        return status;
    const SimOptions& options = line.options;
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    // A refused card choice replaced by the first legal card is the computer player's documented
    // fallback, counted apart.
    SimAssertions assertions(
        [](const char*, const char* source, int) { return std::string(source) == TAROT_AI_CORRECTION_SOURCE; });
    HeadlessTableContext context(TAROT_GAME_ID, TAROT_SETTINGS_SIZE, options.seed);
    // The path is stored before the hook is installed, so the hook cannot hand out an empty name.
    if (flags.debugLog) {
        g_debugLog = flags.debugLog;
        SetDebugFileHook(DebugLogFile);
    }
    context.pickSeats = TAROT_NUM_PLAYERS;
    context.playSpeed = 0;
    // The defaults go in first and the command line's values after them; in the other order the
    // defaults could overwrite what was asked for.
    InitTarotSettings(context.Settings());
    TarotSettings::SetSkillLevel(options.skill);
    TarotSettings::SetAllowClaim(flags.claim);
    TarotSettings::SetAllowMisere(flags.misere);
    TarotSettings::SetTakerLeads(flags.takerLeads);
    TarotSettings::SetDeclareInTurn(flags.inTurn);
    // Zero means the option was not given, and the end mode then stays as the settings were set
    // up.
    if (hands) {
        TarotSettings::SetGameEndMode(TAROT_END_BY_HANDS);
        TarotSettings::SetNumberOfHands(hands);
    }
    if (target) {
        TarotSettings::SetGameEndMode(TAROT_END_BY_SCORE);
        TarotSettings::SetTargetScore(target);
    }
    TarotState state;
    // The global points at an object on main's stack, so both returns below set it back to null
    // before that object is destroyed.
    tarotState = &state;
    state.Init();

    if (flags.deals) {
        // This mode needs neither a table nor a game, so it finishes before they are built.
        const SimDealCounts c = RunSimDeals(flags.deals);
        std::printf("deals %ld seed %d\n", c.deals, options.seed);
        // 25 petits secs in 50000 deals print as 500.0 per 10^6 deals.
        std::printf("petit sec at the deal %ld (%.1f per 10^6 deals)\n", c.petitSecs, 1e6 * c.petitSecs / c.deals);
        // Each deal counts as four seats: 1000 poignees in 50000 deals are 1000 of 200000 seats,
        // or 5000.0 per 10^6.
        std::printf("seats holding a poignee %ld (%.1f per 10^6 seats)\n", c.poigneeSeats,
                    1e6 * c.poigneeSeats / (4.0 * c.deals));
        std::printf("assertions %ld\n", assertions.total);
        tarotState = nullptr;
        // Corrections count against the result here too, since total is tested; the full run below
        // tests assertions.other.
        return assertions.total == 0 ? 0 : 1;
    }

    // The seats decide from a generator of their own, seeded one after the table's.
    SimDecisions decisions(transcript, static_cast<i32>(static_cast<u32>(options.seed) + 1), options.randomSeat);
    SimTable table(transcript);
    context.host = &table;
    // Table and game need each other: the game takes the table in its constructor, and the table
    // learns of the game through SetGame, which has to come before play starts.
    TarotGame game(table, decisions);
    table.SetGame(&game);
    tarotGame = &game;

    char header[160];
    const std::string end = TarotSettings::GetGameEndMode() == TAROT_END_BY_HANDS
                                ? "hands:" + std::to_string(TarotSettings::GetNumberOfHands())
                                : "score:" + std::to_string(TarotSettings::GetTargetScore());
    const std::string random = options.randomSeat == -1 ? "-" : std::to_string(options.randomSeat);
    std::snprintf(header, sizeof header, " end %s claim %d takerleads %d misere %d inturn %d skill %d random %s",
                  end.c_str(), flags.claim, flags.takerLeads, flags.misere, flags.inTurn, options.skill,
                  random.c_str());
    Simulator simulator(table, game, header);
    // A stalled flow does not end the program: the summary is still printed, marked "(flow
    // stalled)", and only the exit code fails.
    const bool finished = simulator.Run(table, options.games);
    const bool written = transcript.Close();

    const SimCounts& c = table.counts;
    const SimDeclarations& d = decisions.declared;
    std::printf("games %d hands %d seed %d%s\n", c.games, c.hands, options.seed, header);
    std::printf("redeals %d (petit sec %d, four passes %d)\n", c.petitSecs + c.allPasses, c.petitSecs, c.allPasses);
    std::printf("contracts prise %d garde %d garde-sans %d garde-contre %d\n", c.contracts[1], c.contracts[2],
                c.contracts[3], c.contracts[4]);
    std::printf("results made %d failed %d\n", c.made, c.failed);
    std::printf("poignees simple %d double %d triple %d miseres %d claims %d\n", d.poignees[1], d.poignees[2],
                d.poignees[3], d.miseres, c.claims);
    const double games = c.games ? c.games : 1;
    std::printf("mean scores %.1f %.1f %.1f %.1f\n", c.totals[0] / games, c.totals[1] / games, c.totals[2] / games,
                c.totals[3] / games);
    std::printf("wins %d %d %d %d ties %d\n", c.wins[0], c.wins[1], c.wins[2], c.wins[3], c.ties);
    PrintLevelFigures(c, d, decisions.Corrections(), options.skill);
    std::printf("violations %d assertions %ld other than corrections %ld%s\n", c.violations, assertions.total,
                assertions.other, finished ? "" : " (flow stalled)");
    // Corrections are left out of this list; they appear as figures in the level lines.
    for (const std::string& text : assertions.otherTexts)
        std::printf("  %s\n", text.c_str());

    tarotState = nullptr;
    tarotGame = nullptr;
    // Success needs a transcript that closed well, a finished run, no assertion besides
    // corrections and no violation.
    return written && finished && assertions.other == 0 && c.violations == 0 ? 0 : 1;
}
