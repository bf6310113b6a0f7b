// The computer player's call: ChooseCall and IsCallPlausible over 10,000 positions of auctions
// played out the way the simulator plays them (deals by number, the computer's calls for one
// partnership, random calls for the other), cycled so every kind of line is timed.
#include "games/bridge/BridgeAISAYC.h"
#include "games/bridge/BridgeDeal.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Hand and auction are held by value, a snapshot that stays as it was while the auction it came
// from goes on.
struct Position {
    BridgeHand hand;
    BridgeAuction auction;
};

// A pass half the time, else one of the legal doubles and the bids of the two lowest levels.
BridgeCall RandomCall(const BridgeAuction& auction, std::mt19937& random)
{
    if (random() % 2 == 0)
        return BridgeCall(BridgeCall::Pass);
    std::vector<BridgeCall> offered;
    // Zero means no legal bid seen yet. Bid codes rise from 1C at 1 to 7NT at 35, so the first
    // legal bid sets the lowest level.
    int lowestLevel = 0;
    for (int code = 1; code < CALLCODE_COUNT; ++code) {
        const BridgeCall call = BridgePlayerAI::GetCallFromCode(code);
        if (!auction.IsCallLegal(call))
            continue;
        if (call.GetType() == BridgeCall::Bid) {
            const int level = call.GetBid().GetOddTricks().GetLevel();
            if (lowestLevel == 0)
                lowestLevel = level;
            // Over 2H the first legal bid is 2S, so 2S to 3NT are offered and 4C upward is not. It
            // must be a continue, as the doubles come after the bids.
            if (level > lowestLevel + 1)
                continue;
        }
        offered.push_back(call);
    }
    // The list can be empty, as after 7NT redoubled, and a remainder by zero must be avoided.
    return offered.empty() ? BridgeCall(BridgeCall::Pass) : offered[random() % offered.size()];
}

// Built on the first call and shared by both benchmarks. Fixed seeds for the deals and the random
// calls give each run the same positions.
const std::vector<Position>& Positions()
{
    static const std::vector<Position> positions = [] {
        std::vector<Position> made;
        std::mt19937 random(1);
        BridgeRubber rubber;
        rubber.Start(BridgeSeat::North);
        BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
        for (u32 number = 1; made.size() < 10000; ++number) {
            SeedDeal(number);
            BridgeDeal deal;
            deal.Shuffle();
            BridgeAuction auction;
            auction.Reset(BridgeSeat::FromSeatCode(number % 4));
            // The size is checked here as well, so the last auction may be cut short to stop at
            // exactly 10,000.
            while (auction.IsAuctionInProgress() && made.size() < 10000) {
                const BridgeSeat& seat = auction.GetCurrentCallSeat();
                const BridgeHand hand = deal.GetHand(seat);
                // Saved before the call is made: the position is what the seat sees when its turn
                // comes.
                made.push_back({hand, auction});
                const bool computer = seat.GetSide() == BridgeSide::NorthSouth;
                auction.MakeCall(computer ? player.ChooseCall(hand, auction, rubber, player) : RandomCall(auction, random));
            }
        }
        return made;
    }();
    return positions;
}

// No deal is recorded in it, so neither side is vulnerable in the timed calls, as when the
// positions were made.
const BridgeRubber& Rubber()
{
    static const BridgeRubber rubber = [] {
        BridgeRubber made;
        made.Start(BridgeSeat::North);
        return made;
    }();
    return rubber;
}

void BM_BridgeAIChooseCall(benchmark::State& run)
{
    // Fetched before the loop to keep the building of the positions out of the measured time.
    const std::vector<Position>& positions = Positions();
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    size_t next = 0;
    for (auto _ : run) {
        const Position& p = positions[next];
        benchmark::DoNotOptimize(player.ChooseCall(p.hand, p.auction, Rubber(), player));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_BridgeAIChooseCall);

void BM_BridgeAIIsCallPlausible(benchmark::State& run)
{
    const std::vector<Position>& positions = Positions();
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    // Pass is legal in every saved position, since each was taken with its auction still in
    // progress.
    const BridgeCall pass(BridgeCall::Pass);
    size_t next = 0;
    for (auto _ : run) {
        const Position& p = positions[next];
        benchmark::DoNotOptimize(player.IsCallPlausible(pass, p.hand, p.auction, Rubber(), player));
        next = (next + 1) % positions.size();
    }
}
BENCHMARK(BM_BridgeAIIsCallPlausible);

}  // namespace

BENCHMARK_MAIN();
