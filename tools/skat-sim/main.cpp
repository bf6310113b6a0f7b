// skat-sim: plays whole games of Skat through the game flow on the headless table, three computer
// players (or player 0 choosing at random), checks every trick and score against its own count
// and prints a summary.
//   skat-sim --games N --seed S --skill K [--transcript FILE] [--random-seat 0] [--set FIELD=VALUE ...]
//            [--vary-options] [--force-ramsch] [--force-ramsch-grand-bid] [--force-ramsch-tie]
// With --force-ramsch a game whose options have no Ramsch plays Ramsch (ramschVersion=1).
#include "SimHuman.h"
#include "SimTable.h"

#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimStrings.h"
#include "games/skat/SkatAI.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatSettings.h"
#include "games/skat/SkatState.h"
#include "veklib/platform/Random.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One row ties the name typed after --set, and printed on the options line, to the settings field
// it stands for.
struct RuleField {
    const char* name;
    SkatSettingsField field;
    int choices;  // the values --vary-options draws from, 0 .. choices - 1 (0: not drawn)
};

// The table serves FindField, OptionsLine and the draws in startGame. Draws are taken in row order
// from one generator, so adding, moving or resizing a drawn row changes the options a given seed
// produces.
const RuleField kFields[] = {
    {"skillLevel", SKAT_SKILL_LEVEL, 0},
    {"gameType", SKAT_GAME_TYPE, 0},
    {"pointsToWin", SKAT_POINTS_TO_WIN, 0},
    {"numHands", SKAT_NUM_HANDS, 0},
    {"ramschVersion", SKAT_RAMSCH_VERSION, 3},
    {"ramschSkatToLastTrick", SKAT_RAMSCH_SKAT_TO_LAST_TRICK, 2},
    {"ramschDurchmarsch", SKAT_RAMSCH_DURCHMARSCH, 2},
    {"allowFinishEarly", SKAT_ALLOW_FINISH_EARLY, 2},
    {"allowSchenken", SKAT_ALLOW_SCHENKEN, 2},
    {"allowKontra", SKAT_ALLOW_KONTRA, 2},
    {"kontraOnlyIfBid", SKAT_KONTRA_ONLY_IF_BID, 2},
    {"announceWithoutHand", SKAT_ANNOUNCE_WITHOUT_HAND, 2},
};

struct Flags {
    bool vary = false, forceRamsch = false, forceGrandBid = false, forceTie = false;
    // The pointers lead into kFields, which lives as long as the program. Settings are kept in
    // command-line order, so of two for the same field the later one holds.
    std::vector<std::pair<const RuleField*, i32>> sets;
};

// The name must match exactly, case included; an unknown name gives null, which TakeFlags turns
// into a refusal.
const RuleField* FindField(const std::string& name)
{
    for (const RuleField& f : kFields)
        if (name == f.name)
            return &f;
    return nullptr;
}

// The switches SimCommandLine does not know; false on a bad --set.
bool TakeFlags(int argc, char** argv, Flags& flags, std::vector<char*>& rest)
{
    // The program name goes first so that rest has the layout of an ordinary argv when line.Start
    // reads it.
    rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--vary-options") {
            flags.vary = true;
        } else if (a == "--force-ramsch") {
            flags.forceRamsch = true;
        } else if (a == "--force-ramsch-grand-bid") {
            flags.forceGrandBid = true;
        } else if (a == "--force-ramsch-tie") {
            flags.forceTie = true;
        } else if (a == "--set") {
            if (i + 1 >= argc)
                return false;
            const std::string setting = argv[++i];
            const size_t eq = setting.find('=');
            const RuleField* field = eq == std::string::npos ? nullptr : FindField(setting.substr(0, eq));
            char* end = nullptr;
            const long value = field ? std::strtol(setting.c_str() + eq + 1, &end, 10) : 0;
            // The null test on field comes first because end is still null when strtol was
            // skipped. "numHands=12" parses to 12 with end on the terminator; "numHands=" leaves
            // end where it started and "numHands=12x" leaves it on the x, so both are refused. A
            // number too large for long is clamped by strtol and then fails the range.
            if (!field || end == setting.c_str() + eq + 1 || *end || value < 0 || value > 100000)
                return false;
            flags.sets.emplace_back(field, static_cast<i32>(value));
        } else {
            // Everything else is passed on in its original order, so a switch stays next to its
            // value.
            rest.push_back(argv[i]);
        }
    }
    return true;
}

// The values are read back from the settings block, so the line shows what the game will play with
// after defaults, --set, draws and forcing.
std::string OptionsLine(const u8* block, const Flags& flags, bool human)
{
    std::string line = " options";
    for (const RuleField& f : kFields)
        line += std::string(" ") + f.name + "=" + std::to_string(GetSkatSetting(block, f.field));
    line += std::string(" forceRamsch=") + (flags.forceRamsch ? "1" : "0") + " forceRamschGrandBid=" +
            (flags.forceGrandBid ? "1" : "0") + " forceRamschTie=" + (flags.forceTie ? "1" : "0");
    return line + " human=" + (human ? "0" : "none");
}

// Both the source and the expression have to match, so the same expression asserted from another
// source is not taken for a fallback.
bool IsFallback(const char* expression, const char* source)
{
    if (std::strcmp(source, "card\\skatai") != 0 && std::strcmp(source, "card\\skatgame") != 0)
        return false;
    // The first two expressions must match whole; the strstr result equals expression only when
    // the text stands at its very start, so anything may follow it.
    return std::strcmp(expression, "false") == 0 || std::strcmp(expression, "contract != SKATCT_NONE") == 0 ||
           std::strstr(expression, "gameType != SKATCT_NONE") == expression;
}

}  // namespace

int main(int argc, char** argv)
{
    Flags flags;
    std::vector<char*> rest;
    SimCommandLine line("skat-sim", 1);
    SimTranscript transcript;
    if (!TakeFlags(argc, argv, flags, rest)) {
        line.PrintUsage();
        std::fputs("  [--set FIELD=VALUE ...] [--vary-options] [--force-ramsch] [--force-ramsch-grand-bid] "
                   "[--force-ramsch-tie]\n",
                   stderr);
        return 2;
    }
    if (int status = line.Start(static_cast<int>(rest.size()), rest.data(), transcript))
        return status;
    const SimOptions& options = line.options;
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    long fallbackAssertions = 0;
    // Recognised fallbacks are tallied apart and do not affect the exit status; false is returned
    // for the others.
    SimAssertions assertions([&](const char* expression, const char* source, int) {
        if (!IsFallback(expression, source))
            return false;
        ++fallbackAssertions;
        return true;
    });
    HeadlessTableContext context(SKAT_GAME_ID, SKAT_SETTINGS_SIZE, options.seed);
    const bool human = options.randomSeat == 0;
    context.seats[0] = human ? HeadlessSeat::Human : HeadlessSeat::Computer;
    context.seats[2] = HeadlessSeat::Empty;
    context.pickSeats = 4;
    context.playSpeed = 0;
    u8* block = context.Settings();
    // Later writes win: the defaults, then --skill, then --set, so a --set of skillLevel overrides
    // --skill.
    InitSkatSettings(block);
    SetSkatSetting(block, SKAT_SKILL_LEVEL, options.skill);
    for (const auto& [field, value] : flags.sets)
        SetSkatSetting(block, field->field, value);

    SkatState state;
    skatState = &state;
    SkatAI ai;
    skatAI = &ai;
    // The table keeps a reference to this object, so what startGame writes here for each game
    // reaches the table's checks.
    SimCountRules rules;
    SimTable table(transcript, rules);
    context.host = &table;
    if (flags.forceRamsch)
        table.debugKeys["SkatForceRamsch"] = "1";
    if (flags.forceGrandBid)
        table.debugKeys["SkatForceRamschGrandBid"] = "1";
    if (flags.forceTie)
        table.debugKeys["SkatForceRamschTie"] = "1";
    SkatGame game(table, ai);
    skatGame = &game;
    // Table and game need each other: the game takes the table when built, and the table learns of
    // the game only afterwards.
    table.SetGame(&game);
    game.Init();
    // The human and the option draws each have a generator of their own, seeded after the table's.
    SimHuman player(table, game, static_cast<i32>(static_cast<u32>(options.seed) + 1));
    // The sum is made unsigned so that the largest seed wraps instead of overflowing a signed int.
    // Seed 7 gives the human 8 and the draws 9.
    Random optionDraws(static_cast<i32>(static_cast<u32>(options.seed) + 2));

    // The order matters: draws first, then forcing, then the copy into rules and the transcript
    // line, and only then the deal. A drawn field is overwritten before each game, so with
    // --vary-options its --set value does not last.
    const auto startGame = [&](int number) {
        if (flags.vary)
            for (const RuleField& f : kFields)
                if (f.choices)
                    SetSkatSetting(block, f.field, static_cast<i32>(optionDraws.GetRandom(static_cast<u32>(f.choices))));
        // Forced passes without a Ramsch to play would redeal for ever: the forced game is a Ramsch.
        if (flags.forceRamsch && GetSkatSetting(block, SKAT_RAMSCH_VERSION) == SKATR_NONE)
            SetSkatSetting(block, SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
        rules.skatToLastTrick = GetSkatSetting(block, SKAT_RAMSCH_SKAT_TO_LAST_TRICK) != 0;
        rules.durchmarsch = GetSkatSetting(block, SKAT_RAMSCH_DURCHMARSCH) != 0;
        rules.schieberamsch = GetSkatSetting(block, SKAT_RAMSCH_VERSION) == SKATR_SCHIEBERAMSCH;
        rules.forceTie = flags.forceTie;
        transcript.Print("game %d%s\n", number, OptionsLine(block, flags, human).c_str());
        game.NewGame();
    };
    startGame(1);
    bool stalled = false;
    long steps = 0;
    while (table.counts.games < options.games) {
        // Taken before anything runs, because the action may move the stage on, and AfterAction
        // needs the stage it started from.
        const i32 before = state.GetGameStage();
        // A pending step goes first, then an open score dialog, then the human's choice. If none
        // of them can act, nothing would ever change again, and the run stops as stalled. Without
        // a human, Act is not called at all.
        if (table.pending) {
            player.PrepareClaimAnswer();
            table.Step();
        } else if (table.dialog == SkatDialog::Score) {
            // Closed before the next hand or game starts, so that a dialog opened by that call is
            // not wiped out.
            table.dialog = SkatDialog::None;
            if (before == SKAT_GS_GAME_OVER) {
                if (table.counts.games >= options.games)
                    break;
                startGame(table.counts.games + 1);
            } else {
                game.NextHand();
            }
        } else if (!(human && player.Act())) {
            stalled = true;
            break;
        }
        table.AfterAction(before);
        // A bound on flows that keep acting without finishing a game, such as endless redeals;
        // reaching it counts as a stall.
        if (++steps > 50000000L) {
            stalled = true;
            break;
        }
    }
    const bool written = transcript.Close();

    const SimCounts& c = table.counts;
    std::printf("games %d hands %d redeals %d seed %d skill %d%s%s\n", c.games, c.hands, c.redeals, options.seed,
                options.skill, flags.vary ? " vary-options" : "", human ? " random-seat 0" : "");
    std::printf("contracts");
    // A fixed list keeps the order the same in every summary and prints 0 for contracts that never
    // came up.
    for (const char* word : {"NULL", "CLUBS", "SPADES", "HEARTS", "DIAMONDS", "GRAND", "RAMSCH"}) {
        const auto found = c.contracts.find(word);
        std::printf(" %s %d", word, found == c.contracts.end() ? 0 : found->second);
    }
    std::printf("\nevents");
    for (const auto& [name, n] : c.events)
        std::printf(" %s=%d", name.c_str(), n);
    // With no hands played the divisor is 1, so the means print as 0.00.
    const double hands = c.hands ? c.hands : 1;
    std::printf("\nmean score per hand %.2f %.2f %.2f\n", c.totals[0] / hands, c.totals[1] / hands, c.totals[2] / hands);
    std::printf("games won %d %d %d ties %d\n", c.wins[0], c.wins[1], c.wins[2], c.ties);
    // Scales a count to a rate: 4 illegal cards in 20000 choices give 0.5 * 4 = 2.00. With no
    // choices the rates are 0.
    const double per = c.cardChoices ? 10000.0 / static_cast<double>(c.cardChoices) : 0.0;
    std::printf("card choices %ld; fallbacks per 10000: illegal-card %.2f no-card %.2f outside-table %.2f; "
                "refused-discards %d contract-none %d (fallback assertions %ld)\n",
                c.cardChoices, ai.illegalCards * per, ai.routinesWithoutCard * per, ai.placesOutsideTable * per,
                game.refusedDiscards, game.contractsNone, fallbackAssertions);
    std::printf("violations %d other assertions %ld%s\n", c.violations, assertions.other, stalled ? " (flow stalled)" : "");
    for (const std::string& text : assertions.otherTexts)
        std::printf("  assertion %s\n", text.c_str());

    // The globals point at locals of main, so they are cleared before those objects go out of
    // scope.
    skatState = nullptr;
    skatAI = nullptr;
    skatGame = nullptr;
    // Status 0 needs all four conditions: a transcript closed without error, no stall, no other
    // assertion and no violation. Fallback rates and refused discards are only reported.
    return written && !stalled && assertions.other == 0 && c.violations == 0 ? 0 : 1;
}
