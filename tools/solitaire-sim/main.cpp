// solitaire-sim: plays deals of a built solitaire rule set headless, on the engine without the
// program at play speed 0, through the game's own operations, checking the table after every
// move, and prints a summary.
//   solitaire-sim --game ID --deals N --seed S [--options HEX|all] [--mover auto|random] [--cap M]
//                 [--undo P] [--save-every K] [--winnable] [--ticks-per-move T] [--positions]
//                 [--transcript FILE]
// --options: the game's option byte (default a new player's), all: each combination of its rule
// bits in turn, deal by deal; --winnable adds its winnable-deal
// bit. --cap: moves before a deal is given up (1000). --undo: the percent of choices that undo
// instead while undo is enabled (2). --save-every: moves between save, restore and save-again
// checks (25, 0 none). --ticks-per-move: the clock's ticks after each move of an arcade game (30;
// other games one). --positions: every card of a pile must lie on the table at each rest.
// A game whose rule set is not built yet is refused (status 2); a run with a violation or an
// assertion ends with status 1.
#include "SimAssertions.h"
#include "SimStrings.h"
#include "SimTranscript.h"

#include "base/MessageBox.h"
#include "card/HeadlessEngine.h"
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Yukon.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: solitaire-sim --game ID --deals N --seed S [--options HEX|all] [--mover auto|random] [--cap M] "
    "[--undo P] [--save-every K] [--winnable] [--ticks-per-move T] [--positions] [--transcript FILE]\n";

struct Line {
    long game = -1;
    long deals = -1;
    long seed = -1;
    long options = -1;
    bool allOptions = false;
    bool autoMover = true;
    long cap = 1000;
    long undo = 2;
    long saveEvery = 25;
    bool winnable = false;
    long ticksPerMove = 30;
    bool positions = false;
    const char* transcript = nullptr;
};

// The first open move the test wants marked for the auto mover.
void MarkFirst(std::vector<SolSimMove>& open, const std::function<bool(const SolSimMove&)>& wanted)
{
    for (SolSimMove& m : open) {
        if (wanted(m)) {
            m.marked = true;
            return;
        }
    }
}

// The games whose reserve refills their columns: a shown reset button is a move, and the auto
// mover plays the reserve's card onto a column first.
template <class Game>
void ReserveGameMoves(Solitaire_Game& g, std::vector<SolSimMove>& open)
{
    if (static_cast<Game&>(g).ResetShown())
        open.push_back(SolSimMove::Of(SolSimMove::Reset));
    MarkFirst(open, [&g](const SolSimMove& m) {
        return m.kind == SolSimMove::Drag && m.card && m.card->hand == g.GetHand(Game::kReserve);
    });
}

// The rule sets' own parts of the loop: a shown stock-reset button is a move, and the run-long
// counters go to the transcript.
SolSimRuleSet RuleSetOf(i32 id)
{
    SolSimRuleSet rules;
    if (id == CANFIELD_GAME_ID)
        rules.moves = &ReserveGameMoves<Canfield>;
    if (id == EAGLE_GAME_ID)
        rules.moves = &ReserveGameMoves<Eagle>;
    // Yukon's auto mover turns a face-down card up first.
    if (id == YUKON_GAME_ID) {
        rules.moves = [](Solitaire_Game&, std::vector<SolSimMove>& open) {
            MarkFirst(open, [](const SolSimMove& m) {
                const i32 k = m.card && m.card->hand ? m.card->IndexInHand() : -1;
                return m.kind == SolSimMove::Drag && k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
            });
        };
    }
    if (id == KLONDIKE_GAME_ID) {
        rules.moves = [](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (static_cast<Klondike&>(g).ResetShown())
                open.push_back(SolSimMove::Of(SolSimMove::Reset));
            // What a player does first: a move that turns a face-down card up, else a play from
            // the waste onto a column. The auto mover takes it; the random one ignores it.
            auto uncovers = [](const SolSimMove& m) {
                const i32 k = m.card && m.card->hand ? m.card->IndexInHand() : -1;
                return m.kind == SolSimMove::Drag && k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
            };
            auto fromWaste = [&g](const SolSimMove& m) {
                return m.kind == SolSimMove::Drag && m.card && m.card->hand == g.GetHand(Klondike::kWaste);
            };
            for (auto wanted : {std::function<bool(const SolSimMove&)>(uncovers),
                                std::function<bool(const SolSimMove&)>(fromWaste)}) {
                for (SolSimMove& m : open) {
                    if (wanted(m)) {
                        m.marked = true;
                        return;
                    }
                }
            }
        };
        rules.counters = [](Solitaire_Game&) {
            return std::vector<std::pair<std::string, i32>>{{"klondike-row", Klondike::GetRowCounter()}};
        };
    }
    return rules;
}

// The option bytes of --options all: each combination of the rule bits but the winnable one over
// the default byte's other bits; Klondike's four bits are one choice, so its four variants.
std::vector<u8> AllOptions(i32 id, u8 byte)
{
    constexpr u8 kRuleBits = 0x1F;
    std::vector<u8> all;
    if (id == KLONDIKE_GAME_ID) {
        for (u8 variant : {0x01, 0x02, 0x04, 0x08})
            all.push_back(static_cast<u8>((byte & ~kRuleBits) | variant));
        return all;
    }
    const i32 winnable = SolSimWinnableBit(id);
    const u8 free = static_cast<u8>(kRuleBits & ~(winnable >= 0 ? 1 << winnable : 0));
    for (u32 bits = 0; bits <= kRuleBits; ++bits)
        if ((bits & ~free) == 0)
            all.push_back(static_cast<u8>((byte & ~kRuleBits) | bits));
    return all;
}

// The mover answers every question yes (the offer to finish a game).
int AnswerYes(void*, const char*, const char*, u32) { return IDYES; }

bool Number(const char* text, long low, long high, long* out, int base = 10)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, base);
    if (!*text || *end || errno == ERANGE || v < low || v > high)
        return false;
    *out = v;
    return true;
}

bool Parse(int argc, char** argv, Line& line)
{
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--winnable") {
            line.winnable = true;
            continue;
        }
        if (name == "--positions") {
            line.positions = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        bool ok = true;
        if (name == "--game")
            ok = Number(value, 0, SOL_NUM_GAMES - 1, &line.game);
        else if (name == "--deals")
            ok = Number(value, 1, INT_MAX, &line.deals);
        else if (name == "--seed")
            ok = Number(value, 0, INT_MAX, &line.seed);
        else if (name == "--options")
            ok = (line.allOptions = std::strcmp(value, "all") == 0) || Number(value, 0, 0xff, &line.options, 16);
        else if (name == "--mover")
            ok = (line.autoMover = std::strcmp(value, "auto") == 0) || std::strcmp(value, "random") == 0;
        else if (name == "--cap")
            ok = Number(value, 1, INT_MAX, &line.cap);
        else if (name == "--undo")
            ok = Number(value, 0, 100, &line.undo);
        else if (name == "--save-every")
            ok = Number(value, 0, INT_MAX, &line.saveEvery);
        else if (name == "--ticks-per-move")
            ok = Number(value, 1, INT_MAX, &line.ticksPerMove);
        else if (name == "--transcript")
            line.transcript = value;
        else
            ok = false;
        if (!ok)
            return false;
    }
    return line.game >= 0 && line.deals > 0 && line.seed >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Line line;
    if (!Parse(argc, argv, line)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const i32 id = static_cast<i32>(line.game);
    if (!HasSolRuleSet(id)) {
        std::fprintf(stderr, "solitaire-sim: game %d not built yet\n", id);
        return 2;
    }
    SimTranscript transcript;
    if (!transcript.Open("solitaire-sim", line.transcript))
        return 1;
    SimStrings strings;
    // Every assertion fails the run; the summary counts them by text.
    std::map<std::string, long> assertionsByText;
    SimAssertions assertions([&](const char* expression, const char* source, int line) {
        ++assertionsByText[std::string(expression) + " (" + source + ":" + std::to_string(line) + ")"];
        return false;
    });

    // The engine's generator deals as the room's would for the seed; the mover draws from its own.
    HeadlessEngine engine(static_cast<i32>(line.seed));
    HeadlessTableContext context(SOL_GAME_ID, SOL_SETTINGS_SIZE);
    context.playSpeed = 0;
    InitSolSettings(context.Settings());
    SetSolGameTypeIn(context.Settings(), id);
    if (line.options >= 0)
        context.Settings()[SOL_OFFSET_OPTIONS + id] = static_cast<u8>(line.options);
    if (line.winnable && SolSimWinnableBit(id) >= 0)
        SetSolOptionIn(context.Settings(), id, SolSimWinnableBit(id), true);

    SolSimSettings settings;
    settings.autoMover = line.autoMover;
    settings.cap = static_cast<i32>(line.cap);
    settings.undoPercent = static_cast<i32>(line.undo);
    settings.saveEvery = static_cast<i32>(line.saveEvery);
    settings.moverSeed = static_cast<u32>(line.seed);
    settings.ticksPerMove = static_cast<i32>(line.ticksPerMove);
    settings.winnable = line.winnable;
    settings.positions = line.positions;
    settings.tick = [&engine] { engine.Tick(); };
    settings.ruleSet = RuleSetOf(id);
    SetMessageBoxHook(&AnswerYes);
    if (line.transcript)
        settings.transcript = [&](const std::string& text) { transcript.Print("%s\n", text.c_str()); };
    transcript.Print("%s\n", SolSimHeaderLine(static_cast<u32>(line.seed), static_cast<i32>(line.deals), settings).c_str());
    SolSimulator sim([id] { return MakeSolRuleSet(id); }, settings);
    if (line.allOptions) {
        // The combinations in turn, deal by deal.
        const std::vector<u8> all = AllOptions(id, context.Settings()[SOL_OFFSET_OPTIONS + id]);
        for (long d = 0; d < line.deals; ++d) {
            context.Settings()[SOL_OFFSET_OPTIONS + id] = all[static_cast<size_t>(d) % all.size()];
            sim.PlayDeals(1);
        }
    } else {
        sim.PlayDeals(static_cast<i32>(line.deals));
    }
    if (!transcript.Close())
        return 1;

    const SolSimTotals& t = sim.Totals();
    std::printf("solitaire-sim game %d deals %d seed %ld mover %s\n", id, t.deals, line.seed,
                line.autoMover ? "auto" : "random");
    std::printf("results won %d stuck %d lost %d cap %d round %d\n", t.won, t.stuck, t.lost, t.capped, t.rounds);
    std::printf("moves mean %.1f max %d\n", t.deals > 0 ? static_cast<double>(t.moves) / t.deals : 0.0, t.maxMoves);
    std::printf("undos %ld stock %ld resets %ld redeals %ld saves %ld\n", t.undos, t.stockClicks, t.resets, t.redeals,
                t.saves);
    std::printf("mean score %.1f\n", t.deals > 0 ? static_cast<double>(t.scoreSum) / t.deals : 0.0);
    std::printf("assertions %ld violations %ld\n", assertions.total, t.violationCount);
    for (const auto& [text, count] : assertionsByText)
        std::printf("solitaire-sim: assertion %ld %s\n", count, text.c_str());
    for (const std::string& text : t.violations)
        std::printf("solitaire-sim: violation %s\n", text.c_str());
    return assertions.total == 0 && t.violationCount == 0 ? 0 : 1;
}
