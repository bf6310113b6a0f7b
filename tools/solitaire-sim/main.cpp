// solitaire-sim: plays deals of a built solitaire rule set headless, on the engine without the
// program at play speed 0, through the game's own operations, checking the table after every
// move, and prints a summary.
//   solitaire-sim --game ID --deals N --seed S [--options HEX|all] [--mover auto|random] [--cap M]
//                 [--undo P] [--save-every K] [--winnable] [--ticks-per-move T] [--positions]
//                 [--transcript FILE] [--deal FILE] [--script FILE [--dump]] [--fc-board FILE]
//                 [--bowlers B]
// --options: the game's option byte (default a new player's), all: each combination of its rule
// bits in turn, deal by deal; --winnable adds its winnable-deal
// bit. --cap: moves before a deal is given up (1000). --undo: the percent of choices that undo
// instead while undo is enabled (2). --save-every: moves between save, restore and save-again
// checks (25, 0 none). --ticks-per-move: the clock's ticks after each move of an arcade game (30;
// other games one). --positions: every card of a pile must lie on the table at each rest.
// --deal: every deal lays the file's cards in dealing order as a found winnable deal is laid (a
// game that searches plays with its winnable-deal bit on). --script: one deal, then the file's
// move lines (a transcript's, or a solver's won line) applied through the rule object; the first
// one refused is named and ends the run with status 1. --dump: then the table in full.
// --fc-board: each FreeCell, Sea Haven and Eight Off deal as a board for freecell-solver, each
// after a line "# game N". --bowlers: Bowling's bowlers, 1 to 4 (1).
// A game whose rule set is not built yet is refused (status 2); a run with a violation or an
// assertion ends with status 1.
#include "SimAssertions.h"
#include "SimStrings.h"
#include "SimTranscript.h"

#include "base/MessageBox.h"
#include "card/HeadlessEngine.h"
#include "card/HeadlessTable.h"
#include "card/CardCodes.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Bowler.h"
#include "games/solitaire/rules/SeaHaven.h"
#include "games/solitaire/rules/SolSimRules.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: solitaire-sim --game ID --deals N --seed S [--options HEX|all] [--mover auto|random] [--cap M] "
    "[--undo P] [--save-every K] [--winnable] [--ticks-per-move T] [--positions] [--transcript FILE] "
    "[--deal FILE] [--script FILE [--dump]] [--fc-board FILE] [--bowlers B]\n";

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
    const char* deal = nullptr;
    const char* script = nullptr;
    bool dump = false;
    const char* fcBoard = nullptr;
    long bowlers = 1;
};

// The free-cell games' piles: columns from 0, then the cells.
struct BoardPiles {
    i32 columns;
    i32 firstCell;
    i32 cells;
};

bool BoardPilesOf(i32 id, BoardPiles* piles)
{
    if (id == FREECELL_GAME_ID)
        *piles = {8, FreeCell::kCell, 4};
    else if (id == SEAHAVEN_GAME_ID)
        *piles = {10, SeaHaven::kCell, 4};
    else if (id == EIGHT_GAME_ID)
        *piles = {8, Eight::kCell, 8};
    else
        return false;
    return true;
}

// The table in freecell-solver's notation: a line a column from its bottom card, and the cells
// on an "FC:" line when the deal put cards there.
std::string FreeCellBoard(Solitaire_Game& g, const BoardPiles& piles)
{
    auto text = [](const SolCard* card) {
        return std::string(1, "A23456789TJQK"[card->GetRank() - 1]) + "SCDH"[card->GetSuit() & 3];
    };
    std::string board, cells = "FC:";
    bool anyCell = false;
    for (i32 c = piles.firstCell; c < piles.firstCell + piles.cells; ++c) {
        const SolCard* card = g.GetHand(c)->GetTopCard();
        anyCell = anyCell || card;
        cells += " " + (card ? text(card) : std::string("-"));
    }
    if (anyCell)
        board += cells + "\n";
    for (i32 c = 0; c < piles.columns; ++c) {
        SolHand* column = g.GetHand(c);
        for (i32 k = 0; k < column->Size(); ++k)
            board += (k ? " " : "") + text(column->At(k));
        board += "\n";
    }
    return board;
}

// A --deal file: the cards in dealing order, blank-separated (a first word that is no card, as
// the solver's "dealorder", is passed over; of a transcript, its dealorder line); every card of
// the deck as often as it has packs.
bool ReadDealOrder(const char* path, i32 deckSize, std::vector<u16>& codes, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = std::string("cannot read ") + path;
        return false;
    }
    // A transcript's dealorder line, else every word of the file.
    std::vector<std::string> words, ordered;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::vector<std::string> lineWords;
        for (std::string word; line >> word;)
            lineWords.push_back(word);
        if (ordered.empty() && !lineWords.empty() && lineWords[0] == "dealorder")
            ordered = lineWords;
        words.insert(words.end(), lineWords.begin(), lineWords.end());
    }
    if (!ordered.empty())
        words = ordered;
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = "CDHS";  // the card codes' suits 1 to 4
    // Each card once a pack: two packs hold every card twice.
    const i32 packs = deckSize > 52 ? deckSize / 52 : 1;
    std::map<u16, i32> seen;
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string text = words[w][0] == '#' ? words[w].substr(1) : words[w];
        i32 rank = 0;
        for (i32 r = 0; r < 13 && text.size() > 1; ++r)
            if (text.compare(0, text.size() - 1, kRanks[r]) == 0)
                rank = r + 1;
        const char* suit = text.empty() || !text.back() ? nullptr : std::strchr(kSuits, text.back());
        if (rank == 0 || !suit) {
            if (w == 0)
                continue;
            error = "not a card: " + words[w];
            return false;
        }
        const u16 code = MakeCard(rank, static_cast<i32>(suit - kSuits) + 1);
        if (++seen[code] > packs) {
            error = "a card too often: " + words[w];
            return false;
        }
        codes.push_back(code);
    }
    if (static_cast<i32>(codes.size()) != deckSize) {
        error = std::to_string(codes.size()) + " cards where the deck holds " + std::to_string(deckSize);
        return false;
    }
    return true;
}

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
        if (name == "--dump") {
            line.dump = true;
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
        else if (name == "--deal")
            line.deal = value;
        else if (name == "--script")
            line.script = value;
        else if (name == "--fc-board")
            line.fcBoard = value;
        else if (name == "--bowlers")
            ok = Number(value, 1, 4, &line.bowlers);
        else
            ok = false;
        if (!ok)
            return false;
    }
    // A script plays one deal; a dump is of the table a script leaves.
    if (line.script && line.deals < 0)
        line.deals = 1;
    if (line.dump && !line.script)
        return false;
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
    solBowlersWithoutShell = static_cast<i32>(line.bowlers);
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
    std::vector<u16> dealOrder;
    if (line.deal) {
        std::string error;
        if (!ReadDealOrder(line.deal, Solitaire_Game::GetNumCards(id), dealOrder, error)) {
            std::fprintf(stderr, "solitaire-sim: --deal %s: %s\n", line.deal, error.c_str());
            return 2;
        }
        line.winnable = line.winnable || Solitaire_Game::SearchesForDeals(id);
    }
    std::vector<std::string> script;
    if (line.script) {
        std::ifstream in(line.script);
        if (!in) {
            std::fprintf(stderr, "solitaire-sim: cannot read --script %s\n", line.script);
            return 2;
        }
        for (std::string text; std::getline(in, text);)
            script.push_back(text);
    }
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
    settings.ruleSet = SolSimRulesOf(id);
    SetMessageBoxHook(&SolSimAnswerYes);
    if (line.transcript)
        settings.transcript = [&](const std::string& text) { transcript.Print("%s\n", text.c_str()); };
    transcript.Print("%s\n", SolSimHeaderLine(static_cast<u32>(line.seed), static_cast<i32>(line.deals), settings).c_str());
    // The board of each deal, written at its first rest.
    FILE* boards = nullptr;
    BoardPiles boardPiles{};
    const SolSimulator* running = nullptr;
    i32 boardsWritten = 0;
    if (line.fcBoard && BoardPilesOf(id, &boardPiles)) {
        boards = std::fopen(line.fcBoard, "w");
        if (!boards) {
            std::fprintf(stderr, "solitaire-sim: cannot write %s\n", line.fcBoard);
            return 1;
        }
        auto moves = settings.ruleSet.moves;
        settings.ruleSet.moves = [&, moves](Solitaire_Game& g, std::vector<SolSimMove>& open) {
            if (moves)
                moves(g, open);
            const i32 deal = running->Totals().deals + 1;
            if (deal <= boardsWritten || g.deck->moveCounter != 0)
                return;
            std::fprintf(boards, "# game %d\n%s", deal, FreeCellBoard(g, boardPiles).c_str());
            boardsWritten = deal;
        };
    }
    SolSimulator sim([id] { return MakeSolRuleSet(id); }, settings);
    running = &sim;
    sim.SetDealOrder(dealOrder);
    std::string refused;
    std::vector<std::string> dump;
    if (line.script) {
        refused = sim.PlayScript(script);
        if (line.dump)
            dump = SolDumpLines(*sim.Game(), GetSolRuleSetCounters(id));
    } else if (line.allOptions) {
        // The combinations in turn, deal by deal.
        const std::vector<u8> all = SolSimAllOptions(id, context.Settings()[SOL_OFFSET_OPTIONS + id]);
        for (long d = 0; d < line.deals; ++d) {
            context.Settings()[SOL_OFFSET_OPTIONS + id] = all[static_cast<size_t>(d) % all.size()];
            sim.PlayDeals(1);
        }
    } else {
        sim.PlayDeals(static_cast<i32>(line.deals));
    }
    const bool boardsClosed = !boards || std::fclose(boards) == 0;
    if (!transcript.Close() || !boardsClosed)
        return 1;

    const SolSimTotals& t = sim.Totals();
    std::printf("solitaire-sim game %d deals %d seed %ld mover %s\n", id, t.deals, line.seed,
                line.autoMover ? "auto" : "random");
    std::printf("results won %d stuck %d lost %d cap %d round %d\n", t.won, t.stuck, t.lost, t.capped, t.rounds);
    std::printf("moves mean %.1f max %d\n", t.deals > 0 ? static_cast<double>(t.moves) / t.deals : 0.0, t.maxMoves);
    std::printf("undos %ld stock %ld resets %ld redeals %ld saves %ld\n", t.undos, t.stockClicks, t.resets, t.redeals,
                t.saves);
    std::printf("mean score %.1f\n", t.deals > 0 ? static_cast<double>(t.scoreSum) / t.deals : 0.0);
    if (t.games > 0)
        std::printf("games %d mean total %.1f\n", t.games, static_cast<double>(t.totalSum) / t.games);
    std::printf("assertions %ld violations %ld\n", assertions.total, t.violationCount);
    for (const auto& [text, count] : assertionsByText)
        std::printf("solitaire-sim: assertion %ld %s\n", count, text.c_str());
    for (const std::string& text : t.violations)
        std::printf("solitaire-sim: violation %s\n", text.c_str());
    if (!refused.empty())
        std::printf("solitaire-sim: refused %s\n", refused.c_str());
    for (const std::string& text : dump)
        std::printf("%s\n", text.c_str());
    return assertions.total == 0 && t.violationCount == 0 && refused.empty() ? 0 : 1;
}
