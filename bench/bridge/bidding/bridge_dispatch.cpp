// Routing one bidding decision: from a filled situation through the driver's entry points to
// the marked call, with a book whose every rule marks Pass, over 10,000 situations of auctions
// bid the way bridge-sim's bidding-only mode bids them; and over every key of the 1H/1S table
// and of the table after 1N, 2C and higher openings with lines of its last resort, each bid by
// silent opponents; and direct calls of the largest contested line dispatchers over every key
// and of the seven-step rating after a doubled 2D. Prints the median and 99th percentile.
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/model/BridgeLine.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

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
    std::unique_ptr<BridgeHand> hand;
    std::unique_ptr<BridgeAuction> auction;
    BridgeSAYCPlayerAIAuctionSituation situation;
};

const BridgeRubber& Rubber()
{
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

// The situation the driver fills for the saved hand and auction.
void Fill(Saved& s)
{
    BridgeSAYCPlayerAIAuctionSituation& sit = s.situation;
    sit.m_pbhHand = s.hand.get();
    sit.m_pbaAuction = s.auction.get();
    sit.m_pbrRubber = &Rubber();
    sit.m_pbpaiOpponentUnderstanding = &Player();
    Player().EvaluateHand(sit);
    Player().FillSituation(sit);
}

const std::vector<Saved>& Situations()
{
    static const std::vector<Saved> saved = [] {
        std::vector<Saved> made;
        for (u32 number = 2; made.size() < 10000; ++number) {
            SeedDeal(number);
            BridgeDeal deal;
            deal.Shuffle();
            BridgeAuction auction;
            auction.Reset(BridgeSeat::FromSeatCode(number % 4));
            while (auction.IsAuctionInProgress() && made.size() < 10000) {
                const BridgeSeat& seat = auction.GetCurrentCallSeat();
                Saved s{std::make_unique<BridgeHand>(deal.GetHand(seat)), std::make_unique<BridgeAuction>(auction), {}};
                Fill(s);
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
    int marked = 0;
    while (marked < CALLCODE_COUNT && s.m_nCallPlausibility[marked] != CORRECT)
        ++marked;
    return marked;
}

void TimeRoutes(benchmark::State& run, const std::vector<Saved>& saved)
{
    MarkingBook book;
    BridgeRuleBook::Set(&book);
    std::vector<double> times;
    times.reserve(saved.size());
    std::size_t next = 0;
    for (auto _ : run) {
        BridgeSAYCPlayerAIAuctionSituation s = saved[next].situation;
        for (i32& grade : s.m_nCallPlausibility)
            grade = INCORRECT;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Route(s));
        const auto stop = std::chrono::steady_clock::now();
        if (times.size() < saved.size())
            times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        next = (next + 1) % saved.size();
    }
    BridgeRuleBook::Set(nullptr);
    std::sort(times.begin(), times.end());
    run.counters["median_us"] = times[times.size() / 2];
    run.counters["p99_us"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}

void BM_BridgeDispatchRoute(benchmark::State& run) { TimeRoutes(run, Situations()); }
BENCHMARK(BM_BridgeDispatchRoute)->Iterations(10000);

// An own line bid by North and South with East and West passing, the hand of the seat to call
// from one deal.
Saved SituationOfLine(const std::string& line)
{
    static const BridgeDeal deal = [] {
        SeedDeal(1);
        BridgeDeal made;
        made.Shuffle();
        return made;
    }();
    auto auction = std::make_unique<BridgeAuction>();
    auction->Reset(BridgeSeat::North);
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
        const int code = 5 * (line[i] - '1') + static_cast<int>(std::string("CDHSN").find(line[i + 1])) + 1;
        auction->MakeCall(BridgePlayerAI::GetCallFromCode(code));
        auction->MakeCall(BridgeCall(BridgeCall::Pass));
    }
    Saved s{std::make_unique<BridgeHand>(deal.GetHand(auction->GetCurrentCallSeat())), std::move(auction), {}};
    Fill(s);
    return s;
}

std::vector<Saved> SituationsOfTable(const BridgeRouteTable& table, std::initializer_list<const char*> extra)
{
    std::vector<Saved> made;
    for (std::size_t i = 0; i < table.nCount; ++i)
        made.push_back(SituationOfLine(BridgeLineText(table.pEntries[i].uKey)));
    for (const char* line : extra)
        made.push_back(SituationOfLine(line));
    return made;
}

void BM_BridgeDispatchMajorTable(benchmark::State& run)
{
    static const std::vector<Saved> saved = SituationsOfTable(GetBridgeRoutesMajor(), {});
    TimeRoutes(run, saved);
}
BENCHMARK(BM_BridgeDispatchMajorTable)->Iterations(1903);

void BM_BridgeDispatchHigherTable(benchmark::State& run)
{
    // Lines no row takes: partner's ace and king asks and the rest the last resort answers.
    static const std::vector<Saved> saved = SituationsOfTable(
        GetBridgeRoutesHigher(), {"2D4N", "2H4N", "2S4N", "3N4N", "3N5N", "4C", "4D", "4N", "5N", "2S3S4S", "2N3S",
                                  "2N4N5C", "3N4C4H4N"});
    TimeRoutes(run, saved);
}
BENCHMARK(BM_BridgeDispatchHigherTable)->Iterations(1607);

// A contested dispatcher called directly for each situation, its lines set beforehand.
void TimeDirect(benchmark::State& run, const BridgeLineDispatcher& d, const std::vector<Saved>& saved)
{
    MarkingBook book;
    BridgeRuleBook::Set(&book);
    std::vector<double> times;
    times.reserve(saved.size());
    std::size_t next = 0;
    for (auto _ : run) {
        BridgeSAYCPlayerAIAuctionSituation s = saved[next].situation;
        for (i32& grade : s.m_nCallPlausibility)
            grade = INCORRECT;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(BridgeRunLineDispatcher(Player(), s, d));
        const auto stop = std::chrono::steady_clock::now();
        if (times.size() < saved.size())
            times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        next = (next + 1) % saved.size();
    }
    BridgeRuleBook::Set(nullptr);
    std::sort(times.begin(), times.end());
    run.counters["median_us"] = times[times.size() / 2];
    run.counters["p99_us"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}

// Every key of the dispatcher's table with the hand of one deal, or one key with many hands.
std::vector<Saved> SituationsOfDispatcher(const BridgeLineDispatcher& d, u32 onlyKey = 0, int hands = 0)
{
    std::vector<Saved> made;
    const std::size_t count = onlyKey != 0 ? static_cast<std::size_t>(hands) : d.brtRoutes.nCount;
    for (std::size_t i = 0; i < count; ++i) {
        SeedDeal(static_cast<u32>(onlyKey != 0 ? 100 + i : 1));
        BridgeDeal deal;
        deal.Shuffle();
        auto auction = std::make_unique<BridgeAuction>();
        auction->Reset(BridgeSeat::North);
        Saved s{std::make_unique<BridgeHand>(deal.GetHand(BridgeSeat::North)), std::move(auction), {}};
        Fill(s);
        s.situation.m_uLineCode = d.auOwnLines[0];
        s.situation.m_uOpposingLineCode = onlyKey != 0 ? onlyKey : d.brtRoutes.pEntries[i].uKey;
        made.push_back(std::move(s));
    }
    return made;
}

void BM_BridgeDispatchContestedDb(benchmark::State& run)
{
    static const std::vector<Saved> saved = SituationsOfDispatcher(*FindBridgeLineDispatcher(BridgeLine("Db")));
    TimeDirect(run, *FindBridgeLineDispatcher(BridgeLine("Db")), saved);
}
BENCHMARK(BM_BridgeDispatchContestedDb)->Iterations(121);

void BM_BridgeDispatchContestedDb2H(benchmark::State& run)
{
    const BridgeLineDispatcher& d = *FindBridgeLineDispatcher(BridgeLine("Db2H"));
    static const std::vector<Saved> saved = SituationsOfDispatcher(d);
    TimeDirect(run, d, saved);
}
BENCHMARK(BM_BridgeDispatchContestedDb2H)->Iterations(87);

void BM_BridgeDispatchContested1C2S(benchmark::State& run)
{
    const BridgeLineDispatcher& d = *FindBridgeLineDispatcher(BridgeLine("1C2S"));
    static const std::vector<Saved> saved = SituationsOfDispatcher(d);
    TimeDirect(run, d, saved);
}
BENCHMARK(BM_BridgeDispatchContested1C2S)->Iterations(83);

void BM_BridgeDispatchDb3DRating(benchmark::State& run)
{
    const BridgeLineDispatcher& d = *FindBridgeLineDispatcher(BridgeLine("Db3D"));
    static const std::vector<Saved> saved = SituationsOfDispatcher(d, BridgeLine("2DPaPa"), 1000);
    TimeDirect(run, d, saved);
}
BENCHMARK(BM_BridgeDispatchDb3DRating)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
