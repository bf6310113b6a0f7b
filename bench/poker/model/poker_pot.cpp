// One hand of eight players through the pot: antes, two betting rounds of twenty actions each
// (checks, bets, calls, raises, all-ins and folds), and a showdown of three levels in which two
// players tie.
#include "games/poker/model/PokerPot.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {
enum class Act { Check, Bet, Call, CallAllIn, Raise, RaiseAllIn, Fold };
struct Action {
    Act act;
    i32 chips;
};

// Round one from A: F raises all in for 5 more, E calls all in short; round two from A.
constexpr std::array<Action, 20> kRoundOne = {{
    {Act::Bet, 10},  {Act::Call, 0},  {Act::Call, 0},       {Act::Call, 0},  {Act::Call, 0},
    {Act::RaiseAllIn, 5}, {Act::Call, 0}, {Act::Call, 0},   {Act::Call, 0},  {Act::Call, 0},
    {Act::Raise, 10}, {Act::Call, 0}, {Act::CallAllIn, 10}, {Act::Call, 0},  {Act::Raise, 10},
    {Act::Call, 0},  {Act::Call, 0},  {Act::Call, 0},       {Act::Call, 0},  {Act::Call, 0},
}};
constexpr std::array<Action, 20> kRoundTwo = {{
    {Act::Check, 0}, {Act::Check, 0}, {Act::Check, 0}, {Act::Check, 0}, {Act::Bet, 20},
    {Act::Call, 0},  {Act::Call, 0},  {Act::Call, 0},  {Act::Raise, 20}, {Act::Call, 0},
    {Act::Call, 0},  {Act::Raise, 20}, {Act::Call, 0}, {Act::Fold, 0},  {Act::Call, 0},
    {Act::Raise, 20}, {Act::Call, 0}, {Act::Call, 0},  {Act::Fold, 0},  {Act::Call, 0},
}};

// C and H share the best hand; E and F, all in below them, hold less.
const std::array<PokerHandValue, 8> kHands = {{
    {OnePair, TwoValue},
    {OnePair, ThreeValue},
    {TwoPair, AceHighValue, KingValue},
    {OnePair, AceHighValue},
    {NoPair, KingValue},
    {NoPair, QueenValue},
    {TwoPair, TenValue, NineValue},
    {TwoPair, AceHighValue, KingValue},
}};

i16 Apply(PokerPot& pot, const Action& a)
{
    switch (a.act) {
    case Act::Check: return pot.Check();
    case Act::Bet: return pot.Bet(a.chips);
    case Act::Call: return pot.Call();
    case Act::CallAllIn: return pot.CallAllIn(a.chips);
    case Act::Raise: return pot.Raise(a.chips);
    case Act::RaiseAllIn: return pot.RaiseAllIn(a.chips);
    case Act::Fold: return pot.Fold();
    }
    return PokerPot::ENDOFROUND;
}

// Plays the hand; answers the chips paid out, or -1 when a round ended out of turn.
i32 PlayHand(PokerPot& pot, int& levels)
{
    pot.Initialize(8);
    pot.StartAnteRound(5, 0);
    i16 code = 0;
    while (code >= 0)
        code = pot.PayAnte();
    if (code != PokerPot::ENDOFROUND)
        return -1;
    for (const auto* round : {&kRoundOne, &kRoundTwo}) {
        pot.StartBettingRound(0, 3);
        for (size_t i = 0; i < round->size(); ++i) {
            code = Apply(pot, (*round)[i]);
            if ((code < 0) != (i + 1 == round->size()))
                return -1;
        }
        if (code != PokerPot::ENDOFROUND)
            return -1;
    }
    i32 paid = 0;
    levels = 0;
    while (pot.StartShowdown()) {
        ++levels;
        for (i16 p = pot.GetShowdownPlayer(); p >= 0; p = pot.GetShowdownPlayer())
            pot.ShowHand(p, kHands[static_cast<size_t>(p)]);
        const i16 w = pot.DetermineWinners(true);
        if (w >= 0) {
            paid += pot.GetShowdownChips(w);
            continue;
        }
        for (i16 t = pot.GetNextTiedWinner(); t >= 0; t = pot.GetNextTiedWinner())
            paid += pot.GetShowdownChips(t);
    }
    return paid;
}

void BM_PokerPotHand(benchmark::State& bm)
{
    PokerPot pot;
    int levels = 0;
    // Everything the eight put in: C, D, G, H 120; A 100 and B 60 folded; E 25, F 20.
    if (PlayHand(pot, levels) != 4 * 120 + 100 + 60 + 25 + 20 || levels != 3) {
        bm.SkipWithError("the hand did not play as scripted");
        return;
    }
    for (auto _ : bm) {
        benchmark::DoNotOptimize(PlayHand(pot, levels));
    }
    bm.SetItemsProcessed(static_cast<int64_t>(bm.iterations()));
}
}  // namespace

BENCHMARK(BM_PokerPotHand);
BENCHMARK_MAIN();
