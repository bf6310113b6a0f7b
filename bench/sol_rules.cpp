// What the automatic mover and the end-of-game test ask of a rule set on a mid-game table: whether
// a move is legal (the pick-up test, then each pile's acceptance, for every face-up card), whether
// a move is left, and the mover's choice among the open moves. One position a rule set: its deal
// played some moves in by the mover.
#include "support/TableBench.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/Batsford.h"
#include "games/solitaire/rules/Betsy.h"
#include "games/solitaire/rules/Bowling.h"
#include "games/solitaire/rules/Bristol.h"
#include "games/solitaire/rules/Calculation.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/CribSquare.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/EuchreSol.h"
#include "games/solitaire/rules/Flower.h"
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/LaBelleLucie.h"
#include "games/solitaire/rules/MtOlympus.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/Shamrock.h"
#include "games/solitaire/rules/Slide.h"
#include "games/solitaire/rules/Strategy.h"
#include "games/solitaire/rules/Terrace.h"
#include "games/solitaire/rules/Triplets.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/Yukon.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/TwoPkSpider.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Position {
    const char* name;
    i32 id;
    i32 options;
    u32 seed;
    i32 moves;  // the mover's moves from the deal
    bool chosen = false;  // a game played by choosing cards
};

constexpr Position kPositions[] = {
    {"klondike", KLONDIKE_GAME_ID, 0x01, 3, 30},
    {"klondike-draw-one", KLONDIKE_GAME_ID, 0x02, 5, 80},
    // Long fanned piles with many face-up cards to scan.
    {"spider", SPIDER_GAME_ID, 0x00, 3, 120},
    {"twopk-spider", TWOPK_SPIDER_GAME_ID, 0x00, 3, 240},
    {"scorpion", SCORPION_GAME_ID, 0x00, 3, 40},
    {"canfield", CANFIELD_GAME_ID, 0x01, 3, 30},
    {"eagle", EAGLE_GAME_ID, 0x00, 3, 30},
    {"yukon", YUKON_GAME_ID, 0x00, 3, 20},
    {"triplets", TRIPLETS_GAME_ID, 0x00, 3, 3, true},
    // Played on until no triplet is left: the end test tries every one of the 816.
    {"triplets-stuck", TRIPLETS_GAME_ID, 0x00, 3, 40, true},
    {"pyramid", PYRAMID_GAME_ID, 0x00, 3, 8, true},
    {"gaps", GAPS_GAME_ID, 0x02, 3, 12, true},
    {"freecell", FREECELL_GAME_ID, 0x00, 3, 40},
    {"penguin", PENGUIN_GAME_ID, 0x00, 3, 12},
    {"bakersdozen", BAKERSDOZEN_GAME_ID, 0x00, 3, 30},
    // The grids half filled, the turned card to place.
    {"pokrsquare", POKRSQUARE_GAME_ID, 0x00, 3, 14},
    {"cribsquare", CRIBSQUARE_GAME_ID, 0x02, 3, 10},
    {"slide", SLIDE_GAME_ID, 0x00, 3, 12},
    // Trump named, the player to lead the first trick.
    {"euchresol", EUCHRESOL_GAME_ID, 0x00, 3, 1},
    // A few balls into the first frames, the turned card to place on a pin or a miss pile.
    {"bowling", BOWLING_GAME_ID, 0x00, 3, 12},
    // Two packs: Batsford's runs over face-down cards, Mount Olympus' long columns by twos and
    // Terrace's columns once its base rank is chosen.
    {"batsford", BATSFORD_GAME_ID, 0x00, 3, 400},
    {"mtolympus", MTOLYMPUS_GAME_ID, 0x00, 3, 90},
    {"terrace", TERRACE_GAME_ID, 0x00, 3, 120},
    {"strategy", STRATEGY_GAME_ID, 0x00, 3, 30},
    {"calculation", CALCULATION_GAME_ID, 0x00, 3, 30},
    {"bristol", BRISTOL_GAME_ID, 0x00, 3, 20},
    // The bouquet's every card is asked against every bed and foundation.
    {"flower", FLOWER_GAME_ID, 0x00, 3, 6},
    {"labellelucie", LABELLELUCIE_GAME_ID, 0x00, 3, 10},
    {"shamrock", SHAMROCK_GAME_ID, 0x00, 3, 6},
    {"fourseasons", FOURSEASONS_GAME_ID, 0x00, 3, 20},
    {"betsy", BETSY_GAME_ID, 0x00, 3, 30},
    // The arcade games: Tri Towers a few plays in, Eleven Up's whole tableau at the deal.
    {"tritowers", TRITOWERS_GAME_ID, 0x00, 3, 6, true},
    {"elevenup", ELEVENUP_GAME_ID, 0x00, 3, 0, true},
};

// The grids played to their end: every line full, the starter turned.
constexpr Position kPokrSquareFull = {"pokrsquare-full", POKRSQUARE_GAME_ID, 0x01, 3, 40};
constexpr Position kCribSquareFull = {"cribsquare-full", CRIBSQUARE_GAME_ID, 0x01, 3, 40};

class PositionTable : public SolRulesTest {
public:
    PositionTable() { SetUp(); }
    void TestBody() override {}

    // The position's table: its deal, then the mover's moves (turning the waste back aside).
    void Reach(const Position& position)
    {
        Make(position.id, position.options);
        Deal(position.seed);
        rules = SolSimRulesOf(position.id);
        std::mt19937 mover(position.seed);
        for (i32 n = 0; n < position.moves; ++n) {
            std::vector<SolSimMove> open = Open();
            std::erase_if(open, [](const SolSimMove& m) {
                return m.kind != SolSimMove::Click && m.kind != SolSimMove::Drag && m.kind != SolSimMove::StockDeal &&
                       m.kind != SolSimMove::RuleSet;
            });
            if (open.empty())
                break;
            const SolSimMove move = SolSimChoose(*game, open, true, 0, false, mover);
            if (move.kind == SolSimMove::Click)
                Click(move.card);
            else if (move.kind == SolSimMove::Drag)
                Drag(move.card, move.to);
            else if (move.kind == SolSimMove::RuleSet)
                move.make(), Settle();
            else
                StockClick();
        }
    }
    std::vector<SolSimMove> Open()
    {
        std::vector<SolSimMove> open = ListSimulatorMoves(*game);
        if (rules.moves)
            rules.moves(*game, open);
        // The automatic mover's own choice (a FreeCell planner's), which the decision times.
        if (rules.mark)
            rules.mark(*game, open);
        return open;
    }

    SolSimRuleSet rules;
    const Position* reached = nullptr;
};

PositionTable& At(const Position& position)
{
    PositionTable& table = SharedBenchTable<PositionTable>();
    if (table.reached != &position) {
        table.Reach(position);
        table.reached = &position;
    }
    return table;
}

void MoveLegality(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    Solitaire_Game& game = *table.game;
    std::vector<SolCard*> faceUp;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        for (i32 k = 0; game.GetHand(p) && k < game.GetHand(p)->Size(); ++k)
            if (game.GetHand(p)->At(k)->IsFaceUp())
                faceUp.push_back(game.GetHand(p)->At(k));
    i32 legal = 0;
    for (auto _ : run) {
        for (SolCard* card : faceUp) {
            if (!card->CanPickUp())
                continue;
            const SolCarriedForAsking lifted(card);
            for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
                if (SolHand* pile = game.GetHand(p); pile && pile != card->hand)
                    legal += pile->CanAccept(card);
        }
        benchmark::DoNotOptimize(legal);
    }
    run.counters["cards"] = static_cast<double>(faceUp.size());
}

// In the games played by choosing cards, whether each card on the table may be chosen to some
// end now: the pair, triplet or gap it would complete.
void ChoiceLegality(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    Solitaire_Game& game = *table.game;
    std::vector<SolCard*> cards;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        for (i32 k = 0; game.GetHand(p) && k < game.GetHand(p)->Size(); ++k)
            cards.push_back(game.GetHand(p)->At(k));
    i32 playable = 0;
    for (auto _ : run) {
        for (SolCard* card : cards)
            playable += game.IsPlayable(card);
        benchmark::DoNotOptimize(playable);
    }
    run.counters["cards"] = static_cast<double>(cards.size());
}

void MovesLeft(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    bool left = false;
    for (auto _ : run) {
        left = table.game->MovesLeft();
        benchmark::DoNotOptimize(left);
    }
    run.counters["stock"] = table.game->stock ? table.game->stock->Size() : 0;
    run.counters["left"] = left;
}

void MoverDecision(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    std::mt19937 mover(1);
    size_t open = 0;
    for (auto _ : run) {
        const std::vector<SolSimMove> moves = table.Open();
        open = moves.size();
        if (!moves.empty()) {
            SolSimMove chosen = SolSimChoose(*table.game, moves, true, 0, false, mover);
            benchmark::DoNotOptimize(chosen);
        }
    }
    run.counters["open"] = static_cast<double>(open);
}

// The whole grid's score: the ten lines as poker hands.
void PokrSquareScore(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    i32 score = 0;
    for (auto _ : run) {
        score = table.game->GetScore();
        benchmark::DoNotOptimize(score);
    }
    run.counters["score"] = score;
}

// The eight lines counted as five-card cribbage hands with the starter.
void CribSquareLines(benchmark::State& run, const Position* position)
{
    PositionTable& table = At(*position);
    auto& crib = static_cast<CribSquare&>(*table.game);
    CribCard lines[CribSquare::kLines][5];
    for (i32 line = 0; line < CribSquare::kLines; ++line)
        crib.LineCards(line, lines[line]);
    i32 total = 0;
    for (auto _ : run) {
        total = 0;
        for (const auto& line : lines)
            total += CountCribLine(line, 5, line[4]).Total();
        benchmark::DoNotOptimize(total);
    }
    run.counters["total"] = total;
}

}  // namespace

int main(int argc, char** argv)
{
    for (const Position& position : kPositions) {
        const std::string name = position.name;
        if (position.chosen)
            benchmark::RegisterBenchmark(("BM_ChoiceLegality/" + name).c_str(), &ChoiceLegality, &position)
                ->Unit(benchmark::kMicrosecond);
        else
            benchmark::RegisterBenchmark(("BM_MoveLegality/" + name).c_str(), &MoveLegality, &position)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_MovesLeft/" + name).c_str(), &MovesLeft, &position)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_MoverDecision/" + name).c_str(), &MoverDecision, &position)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_PokrSquareScore/full", &PokrSquareScore, &kPokrSquareFull)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CribSquareLines/full", &CribSquareLines, &kCribSquareFull)
        ->Unit(benchmark::kMicrosecond);
    RunTableBenchmarks(argc, argv);
}
