// A whole bidding decision, ChooseCall with its routing and its rule's rating, over 100,000
// decisions of deals bid the way bridge-sim's bidding-only mode bids them with part scores drawn,
// kept when the uncontested tables route their line to a rule or ask operation of the case.
// Prints the median and the worst decision, by the clock and by the thread's processor time.
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/model/BridgeLine.h"
#include "veklib/platform/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kDecisions = 100000;

struct Decision {
    std::unique_ptr<BridgeHand> hand;
    std::unique_ptr<BridgeAuction> auction;
    const BridgeRubber* rubber;
};

BridgeSAYCPlayerAI& Player()
{
    static BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    return player;
}

// Rubbers at each vulnerability of the four-deal rubber and each score toward game 0, 20 .. 90
// of either side.
const BridgeRubber& RubberAt(bool vulNS, bool vulEW, int scoreNS, int scoreEW)
{
    static std::vector<std::unique_ptr<BridgeRubber>> rubbers(4 * 9 * 9);
    const auto slot = [](int score) { return score == 0 ? 0 : (score - 10) / 10; };
    std::unique_ptr<BridgeRubber>& r = rubbers[((vulNS ? 2 : 0) + (vulEW ? 1 : 0)) * 81 + slot(scoreNS) * 9 + slot(scoreEW)];
    if (r == nullptr) {
        r = std::make_unique<BridgeRubber>();
        r->Start(BridgeSeat::North);
        const BridgeContract game(BridgeContract::Undoubled,
                                  BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination));
        const BridgeContract oneClub(BridgeContract::Undoubled,
                                     BridgeBid(BridgeBid::OneOddTrick, BridgeBid::ClubsDenomination));
        const BridgeContract oneHeart(BridgeContract::Undoubled,
                                      BridgeBid(BridgeBid::OneOddTrick, BridgeBid::HeartsDenomination));
        if (vulNS)
            r->RecordDeal(BridgeSide::NorthSouth, game, 9);
        if (vulEW)
            r->RecordDeal(BridgeSide::EastWest, game, 9);
        for (const BridgeSide* side : {&BridgeSide::NorthSouth, &BridgeSide::EastWest}) {
            int score = side == &BridgeSide::NorthSouth ? scoreNS : scoreEW;
            if (score % 20 != 0) {
                r->RecordDeal(*side, oneHeart, 7);
                score -= 30;
            }
            for (; score > 0; score -= 20)
                r->RecordDeal(*side, oneClub, 7);
        }
    }
    return *r;
}

// The decisions of deals 2, 3, ... kept by their own and opposing lines and the rule the routing
// reached ("" when it reached none).
std::vector<Decision> RecordDecisions(
    const std::function<bool(const BridgeSAYCPlayerAIAuctionSituation&, const std::string&)>& keep);

// The decisions of deals 2, 3, ... whose own and opposing lines are kept.
std::vector<Decision> RecordLines(const std::function<bool(const BridgeSAYCPlayerAIAuctionSituation&)>& keep)
{
    return RecordDecisions(
        [&keep](const BridgeSAYCPlayerAIAuctionSituation& lines, const std::string&) { return keep(lines); });
}

// The decisions of deals 2, 3, ... whose own line the uncontested tables route to a callee kept.
std::vector<Decision> Record(const std::function<bool(const std::string&, const BridgeRoute&)>& keep)
{
    return RecordLines([&keep](const BridgeSAYCPlayerAIAuctionSituation& lines) {
        bool kept = false;
        for (const BridgeRouteTable* table :
             {&GetBridgeRoutesMajor(), &GetBridgeRoutesMinor(), &GetBridgeRoutesHigher()}) {
            const BridgeRoute* route = table->Find(lines.m_uLineCode);
            kept = kept || (route != nullptr && keep(BridgeLineText(lines.m_uLineCode), *route));
        }
        return kept;
    });
}

// The last rule the routing reached, for the recorder.
std::string& RoutedRule()
{
    static std::string rule;
    return rule;
}

std::vector<Decision> RecordDecisions(
    const std::function<bool(const BridgeSAYCPlayerAIAuctionSituation&, const std::string&)>& keep)
{
    SetBridgeRouteObserver([](const BridgeRouteEvent& e) {
        if (e.eKind == BridgeRouteEvent::Routed || e.eKind == BridgeRouteEvent::StandIn)
            RoutedRule() = e.szCallee;
    });
    std::vector<Decision> made;
    for (u32 number = 2; made.size() < kDecisions; ++number) {
        const BridgeSeat& dealer = BridgeSeat::FromSeatCode((number - 1) % 4);
        const int board = static_cast<int>((number - 1) % 4) + 1;
        const bool dealerNS = dealer.GetSide() == BridgeSide::NorthSouth;
        const bool vulNS = board == 4 || ((board == 2 || board == 3) && dealerNS);
        const bool vulEW = board == 4 || ((board == 2 || board == 3) && !dealerNS);
        Random draw(static_cast<i32>(number));
        int scores[2];
        for (int& score : scores)
            score = draw.GetRandom(2) == 0 ? 0 : 20 + 10 * static_cast<int>(draw.GetRandom(8));
        const BridgeRubber& rubber = RubberAt(vulNS, vulEW, scores[0], scores[1]);
        SeedDeal(number);
        BridgeDeal deal;
        deal.Shuffle();
        BridgeAuction auction;
        auction.Reset(dealer);
        while (auction.IsAuctionInProgress() && made.size() < kDecisions) {
            const BridgeSeat& seat = auction.GetCurrentCallSeat();
            BridgeSAYCPlayerAIAuctionSituation lines{};
            lines.m_pbaAuction = &auction;
            Player().FillAuctionSituation(lines);
            RoutedRule().clear();
            const BridgeCall call = Player().ChooseCall(deal.GetHand(seat), auction, rubber, Player());
            if (keep(lines, RoutedRule()))
                made.push_back({std::make_unique<BridgeHand>(deal.GetHand(seat)),
                                std::make_unique<BridgeAuction>(auction), &rubber});
            auction.MakeCall(auction.IsCallLegal(call) ? call : BridgeCall(BridgeCall::Pass));
        }
    }
    SetBridgeRouteObserver(nullptr);
    return made;
}

// The thread's own processor time: a decision's work without the time the machine gave to others.
double ThreadMicroseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void TimeDecisions(benchmark::State& run, const std::vector<Decision>& decisions)
{
    std::vector<double> wall;
    std::vector<double> work;
    wall.reserve(decisions.size());
    work.reserve(decisions.size());
    std::size_t next = 0;
    for (auto _ : run) {
        const Decision& d = decisions[next];
        const double workStart = ThreadMicroseconds();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Player().ChooseCall(*d.hand, *d.auction, *d.rubber, Player()));
        const auto stop = std::chrono::steady_clock::now();
        const double workStop = ThreadMicroseconds();
        if (wall.size() < decisions.size()) {
            wall.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
            work.push_back(workStop - workStart);
        }
        next = (next + 1) % decisions.size();
    }
    std::sort(wall.begin(), wall.end());
    std::sort(work.begin(), work.end());
    run.counters["median_us"] = wall[wall.size() / 2];
    run.counters["worst_us"] = wall.back();
    run.counters["cpu_median_us"] = work[work.size() / 2];
    run.counters["cpu_worst_us"] = work.back();
}

// The first responses to 1C, 1D, 1H, 1S and 1N and the auctions 1C-1D, 1D-1H, 1H-1S, 1S-1N and
// 1N-2C.
bool IsOneLevelAnswerLine(const std::string& line)
{
    for (const char* answered : {"1C1D", "1D1H", "1H1S", "1S1N", "1N2C"})
        if (line == std::string(answered, 2) || line.rfind(answered, 0) == 0)
            return true;
    return false;
}

bool IsRuleRoute(const BridgeRoute& route)
{
    return route.eKind == BridgeRouteKind::Rule && std::string(route.szCallee).rfind("RateLine_", 0) == 0;
}

void BM_BridgeBidOneLevelAnswers(benchmark::State& run)
{
    static const std::vector<Decision> decisions = Record(
        [](const std::string& line, const BridgeRoute& route) { return IsRuleRoute(route) && IsOneLevelAnswerLine(line); });
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidOneLevelAnswers)->Iterations(kDecisions);

// After minors: the uncontested auctions after 1C and 1D past the first response, but for 1C-1D
// and 1D-1H.
bool IsAfterMinorLine(const std::string& line)
{
    for (const char* start : {"1C1H", "1C1S", "1C1N", "1C2", "1C3", "1D1S", "1D1N", "1D2", "1D3"})
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

void BM_BridgeBidAfterMinors(benchmark::State& run)
{
    static const std::vector<Decision> decisions = Record(
        [](const std::string& line, const BridgeRoute& route) { return IsRuleRoute(route) && IsAfterMinorLine(line); });
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidAfterMinors)->Iterations(kDecisions);

// After majors, 1NT and 2C: past 1H-1S, 1S-1N and 1N-2C, and after the positive answers to 2C.
bool IsAfterMajorLine(const std::string& line)
{
    for (const char* start : {"1H1N", "1H2", "1H3", "1S2", "1S3", "1N2D", "1N2H", "1N2S", "1N2N", "1N3", "1N4N",
                              "2C2H", "2C2S", "2C2N", "2C3C", "2C3D"})
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

void BM_BridgeBidAfterMajorsNotrumpAnd2C(benchmark::State& run)
{
    static const std::vector<Decision> decisions = Record(
        [](const std::string& line, const BridgeRoute& route) { return IsRuleRoute(route) && IsAfterMajorLine(line); });
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidAfterMajorsNotrumpAnd2C)->Iterations(kDecisions);

// Competition: the first calls over an opening, the reopening calls after partner's pass, the
// advances of partner's double of a one-level suit and the answers to interference over 1C and 1D.
bool IsCompetitionDecision(const BridgeSAYCPlayerAIAuctionSituation& lines)
{
    const std::string own = BridgeLineText(lines.m_uLineCode);
    const std::string opposing = BridgeLineText(lines.m_uOpposingLineCode);
    if (own == "OPEN")
        return opposing != "OPEN";
    if (own == "Pa")
        return true;
    if (own == "Db" || own == "PaDb")
        return opposing.size() >= 4 && opposing[0] == '1' && opposing[1] != 'N';
    return (own == "1C" || own == "1D") && opposing.size() == 2 && opposing != "Pa";
}

void BM_BridgeBidCompetition(benchmark::State& run)
{
    static const std::vector<Decision> decisions = RecordLines(IsCompetitionDecision);
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidCompetition)->Iterations(kDecisions);

// After doubles and interference: every contested decision past the side's first call that the
// contested tree routes, the doubler's and advancer's continuations and the opener's or
// overcaller's next call among them.
bool IsAfterDoublesAndInterference(const BridgeSAYCPlayerAIAuctionSituation& lines)
{
    if (lines.m_uLineCode == LINE_OPEN || lines.m_uLineCode == LINE_Pa || lines.m_uLineCode == LINE_OVERFLOWED)
        return false;
    const std::string step = BridgeContestedStep(lines.m_uLineCode, lines.m_uOpposingLineCode);
    if (step == "ni" || step == "none")
        return false;
    const std::string own = BridgeLineText(lines.m_uLineCode);
    int calls = 0;
    for (std::size_t i = 0; i + 1 < own.size(); i += 2)
        calls += own.compare(i, 2, "Pa") != 0 ? 1 : 0;
    return calls >= 2;
}

void BM_BridgeBidAfterDoublesAndInterference(benchmark::State& run)
{
    static const std::vector<Decision> decisions = RecordLines(IsAfterDoublesAndInterference);
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidAfterDoublesAndInterference)->Iterations(kDecisions);

// Strong and slam: the auctions after 2C-2D, the weak twos, 2N, the preempts and 3N, and every
// answer to an ace or king ask with the asker's next call.
bool IsStrongOrSlamRoute(const std::string& line, const BridgeRoute& route)
{
    const std::string callee = route.szCallee;
    if (route.eKind != BridgeRouteKind::Pass &&
        (callee.rfind("Answer", 0) == 0 || callee.rfind("ContinueAfter", 0) == 0))
        return true;
    if (!IsRuleRoute(route))
        return false;
    if (line == "2C")
        return true;
    for (const char* opening : {"2C2D", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S", "3N"})
        if (line.rfind(opening, 0) == 0)
            return true;
    return false;
}

void BM_BridgeBidStrongAndSlam(benchmark::State& run)
{
    static const std::vector<Decision> decisions = Record(IsStrongOrSlamRoute);
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidStrongAndSlam)->Iterations(kDecisions);

// Interference: the advances of partner's double of 1N and of the two- and three-level openings,
// the answers to interference over partner's 1H, 1S and 1N, and the advances of partner's one-level
// suit and 1N overcalls and reopening 1N, told by the rule the routing reaches.
bool IsInterferenceRule(const std::string& rule)
{
    const std::string prefix = "RateLine_";
    const std::size_t vs = rule.find("_Vs_");
    if (rule.rfind(prefix, 0) != 0 || vs == std::string::npos)
        return false;
    const std::string own = rule.substr(prefix.size(), vs - prefix.size());
    const std::string opposing = rule.substr(vs + 4);
    if (own == "Db" || own == "PaDb")
        return opposing.rfind("1N", 0) == 0 || opposing[0] == '2' || opposing[0] == '3';
    if (own == "1N" || own == "Pa1N")
        return true;
    if ((own == "1H" || own == "1S") && opposing.size() == 2)
        return true;
    return (own == "1D" || own == "1H" || own == "1S") && opposing.size() == 4 && opposing[0] == '1';
}

void BM_BridgeBidInterference(benchmark::State& run)
{
    static const std::vector<Decision> decisions = RecordDecisions(
        [](const BridgeSAYCPlayerAIAuctionSituation&, const std::string& rule) { return IsInterferenceRule(rule); });
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidInterference)->Iterations(kDecisions);
// Contested: partner's two-level, 2NT or three-level bid and the opponents' double or bid, where
// the own line's dispatcher routes the opposing line to a rule.
bool IsContestedHighDecision(const BridgeSAYCPlayerAIAuctionSituation& lines)
{
    std::string own = BridgeLineText(lines.m_uLineCode);
    if (own.rfind("Pa", 0) == 0)
        own = own.substr(2);
    bool served = false;
    for (const char* partners : {"2C", "2D", "2H", "2S", "2N", "3C", "3D", "3H", "3S"})
        served = served || own == partners;
    if (!served)
        return false;
    const BridgeLineDispatcher* dispatcher = FindBridgeLineDispatcher(lines.m_uLineCode);
    const BridgeRoute* route =
        dispatcher == nullptr ? nullptr : dispatcher->brtRoutes.Find(lines.m_uOpposingLineCode);
    return route != nullptr && IsRuleRoute(*route);
}

void BM_BridgeBidContested(benchmark::State& run)
{
    static const std::vector<Decision> decisions = RecordLines(IsContestedHighDecision);
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidContested)->Iterations(kDecisions);

// The full soak's mix: every decision of the deals in order, opening, uncontested and contested
// alike, with every rule of the system in the book.
void BM_BridgeBidFullSoak(benchmark::State& run)
{
    static const std::vector<Decision> decisions =
        RecordLines([](const BridgeSAYCPlayerAIAuctionSituation&) { return true; });
    TimeDecisions(run, decisions);
}
BENCHMARK(BM_BridgeBidFullSoak)->Iterations(kDecisions);

}  // namespace

BENCHMARK_MAIN();
