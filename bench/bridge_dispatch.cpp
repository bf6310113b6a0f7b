// Routing one bidding decision: from a filled situation through the driver's entry points to
// the marked call, with a book whose every rule marks Pass, over 10,000 situations of auctions
// bid the way bridge-sim's bidding-only mode bids them. Prints the median and 99th percentile.
#include "games/bridge/BridgeAIRules.h"
#include "games/bridge/BridgeAISAYC.h"
#include "games/bridge/BridgeDeal.h"
#include "games/bridge/BridgeLine.h"
#include "games/bridge/BridgeRuleBook.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// Lets the computer player bid seeded deals to gather a fixed set of situations, then times how
// each is routed to a rule. The set is built once and kept, and its calls are chosen before
// MarkingBook is installed, so they don't come from it. Each run then works on a copy of a saved
// situation with its grades cleared, and Route reads the marked call back from those grades. The
// marking rules do almost no work, so the time is mostly that of the dispatch.
class MarkingBook : public BridgeRuleBook {
public:
    void CallRule(const char*, BridgeSAYCPlayerAI&, BridgeSAYCPlayerAIAuctionSituation& s) override
    {
        BridgeMarkCall(s, CALLCODE_PASS);
    }
    void CallAnswer(const char*, BridgeSAYCPlayerAI&, BridgeSAYCPlayerAIAuctionSituation& s,
                    const BridgeBidDenomination&, const BridgeBidDenomination&) override
    {
        BridgeMarkCall(s, CALLCODE_PASS);
    }
};

struct Saved {
    // The situation keeps raw pointers to these two objects. They live on the heap so that their
    // addresses hold when a Saved is moved, as when the vector grows.
    std::unique_ptr<BridgeHand> hand;
    std::unique_ptr<BridgeAuction> auction;
    BridgeSAYCPlayerAIAuctionSituation situation;
};

const BridgeRubber& Rubber()
{
    // Every saved situation points at this one rubber, so it must outlive them all; hence a
    // static.
    static const BridgeRubber rubber = [] {
        BridgeRubber made;
        made.Start(BridgeSeat::North);
        return made;
    }();
    return rubber;
}

BridgeSAYCPlayerAI& Player()
{
    static BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    return player;
}

const std::vector<Saved>& Situations()
{
    static const std::vector<Saved> saved = [] {
        std::vector<Saved> made;
        // The number seeds the deal and picks the dealer: 2 gives seat code 2, 3 gives 3, 4 gives
        // 0. The inner loop tests the size too, so the last auction may be cut off at exactly
        // 10,000.
        for (u32 number = 2; made.size() < 10000; ++number) {
            SeedDeal(number);
            BridgeDeal deal;
            deal.Shuffle();
            BridgeAuction auction;
            auction.Reset(BridgeSeat::FromSeatCode(number % 4));
            while (auction.IsAuctionInProgress() && made.size() < 10000) {
                const BridgeSeat& seat = auction.GetCurrentCallSeat();
                Saved s{std::make_unique<BridgeHand>(deal.GetHand(seat)), std::make_unique<BridgeAuction>(auction), {}};
                BridgeSAYCPlayerAIAuctionSituation& sit = s.situation;
                sit.m_pbhHand = s.hand.get();
                sit.m_pbaAuction = s.auction.get();
                sit.m_pbrRubber = &Rubber();
                sit.m_pbpaiOpponentUnderstanding = &Player();
                Player().EvaluateHand(sit);
                Player().FillSituation(sit);
                // Must come before the push_back, which moves the hand out of s. The auction is
                // advanced only after that, so the saved copy shows it before this call.
                const BridgeCall call = Player().ChooseCall(*s.hand, auction, Rubber(), Player());
                made.push_back(std::move(s));
                auction.MakeCall(call);
            }
        }
        return made;
    }();
    return saved;
}

// The driver's order of entry points, without its legality sweep and fallbacks.
int Route(BridgeSAYCPlayerAIAuctionSituation& s)
{
    BridgeSAYCPlayerAI& player = Player();
    // The order matters: an overflowed line is caught before any dispatch, and the two-sided open
    // case before the one-sided. In the last branch the dispatchers are tried in turn until one
    // returns true.
    if (s.m_uLineCode == LINE_OVERFLOWED)
        BridgeMarkCall(s, CALLCODE_PASS);
    else if (s.m_uLineCode == LINE_OPEN && s.m_uOpposingLineCode == LINE_OPEN)
        BridgeMarkCall(s, CALLCODE_PASS);
    else if (s.m_uLineCode == LINE_OPEN)
        player.DispatchLine_OPEN(s);
    else if (s.m_uLineCode == LINE_Pa)
        player.DispatchLine_Pa(s);
    else if (!player.DispatchContestedAuction(s) && !player.DispatchMajorOpeningAuction(s) &&
             !player.DispatchMinorOpeningAuction(s))
        player.DispatchNotrumpAndHigherOpeningAuction(s);
    // Gives the lowest call code graded CORRECT, or CALLCODE_COUNT when none is.
    int marked = 0;
    while (marked < CALLCODE_COUNT && s.m_nCallPlausibility[marked] != CORRECT)
        ++marked;
    return marked;
}

void BM_BridgeDispatchRoute(benchmark::State& run)
{
    const std::vector<Saved>& saved = Situations();
    MarkingBook book;
    BridgeRuleBook::Set(&book);
    std::vector<double> times;
    times.reserve(saved.size());
    std::size_t next = 0;
    for (auto _ : run) {
        BridgeSAYCPlayerAIAuctionSituation s = saved[next].situation;
        // Without this, grades already in the saved situation could be read as marks of this run.
        for (i32& grade : s.m_nCallPlausibility)
            grade = INCORRECT;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Route(s));
        const auto stop = std::chrono::steady_clock::now();
        // Keeps one time per situation; the space is reserved, so no push_back allocates.
        if (times.size() < saved.size())
            times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        next = (next + 1) % saved.size();
    }
    // The book is a local, so the pointer to it must be dropped before it goes.
    BridgeRuleBook::Set(nullptr);
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        // With 10,000 times these are the sorted entries 5000 and 9900.
        run.counters["median_us"] = times[times.size() / 2];
        run.counters["p99_us"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    }
}
BENCHMARK(BM_BridgeDispatchRoute)->Iterations(10000);

}  // namespace

BENCHMARK_MAIN();
