// bridge-sim --bidding-only: deals bid by the computer's calls and never played, each computer
// call written with the lines it saw, the tables it went through and the route that answered;
// and --census, the routing tables counted.
#include "BridgeSim.h"
#include "BridgeSimBidding.h"

#include "games/bridge/BridgeAICall.h"
#include "games/bridge/BridgeAIRules.h"
#include "games/bridge/BridgeAISAYC.h"
#include "games/bridge/BridgeDeal.h"
#include "games/bridge/BridgeDispatch.h"
#include "games/bridge/BridgeRuleBook.h"

#include <map>
#include <memory>
#include <sstream>
#include <set>

namespace {

// What the first evaluation of one decision routed; the driver's self-check evaluates again.
struct DecisionWatch {
    bool done = false;
    std::vector<BridgeRouteEvent> events;
    std::vector<std::string> standIns;
    int marked = -1;
    int marks = 0;
};
DecisionWatch watch;

void OnRoute(const BridgeRouteEvent& e)
{
    if (watch.done)
        return;
    watch.events.push_back(e);
    if (e.eKind == BridgeRouteEvent::StandIn)
        watch.standIns.push_back(e.szCallee);
}

void OnRouted(BridgeSAYCPlayerAIAuctionSituation& s)
{
    if (watch.done)
        return;
    watch.done = true;
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        if (s.m_nCallPlausibility[code] == CORRECT) {
            if (watch.marked < 0)
                watch.marked = code;
            ++watch.marks;
        }
}

const char* CategoryText(BridgeRouteCategory c)
{
    switch (c) {
    case BridgeRouteCategory::Rule: return "rules";
    case BridgeRouteCategory::Answer: return "answers";
    case BridgeRouteCategory::TrumpTest: return "trump-test";
    default: return "pass";
    }
}

std::string RouteText(const BridgeRouteEvent& e)
{
    std::string text = std::string(e.szTable) + ":" + e.szCallee;
    if (e.pbrRoute != nullptr && e.pbrRoute->eKind == BridgeRouteKind::Continuation)
        text += std::string("(") + "CDHSN"[e.ucTrump - 1] + "," + "CDHSN"[e.ucAnswer - 1] + ")";
    return text;
}

const BridgeRouteTable* const kTables[] = {&GetBridgeRoutesOPEN(), &GetBridgeRoutesPa(), &GetBridgeRoutesMajor(),
                                           &GetBridgeRoutesMinor(), &GetBridgeRoutesHigher()};

}  // namespace

namespace {

const BridgeRouteTable* const kUncontested[] = {&GetBridgeRoutesMajor(), &GetBridgeRoutesMinor(),
                                                &GetBridgeRoutesHigher()};

// The opening a census counts an uncontested key under; weak twos and higher openings are
// counted again together as "other".
std::string OpeningGroup(u32 key)
{
    const std::string first = BridgeLineText(key).substr(0, 2);
    if (first[0] == '3')
        return "three-level";
    if (first[0] >= '4')
        return "four-five-level";
    return first;
}

bool IsOtherOpening(const std::string& group)
{
    return group == "2D" || group == "2H" || group == "2S" || group == "three-level" || group == "four-five-level";
}

struct CategoryCounts {
    long keys = 0;
    long counts[4] = {};
    void Add(const BridgeRoute& r)
    {
        ++keys;
        ++counts[static_cast<int>(BridgeCategoryOf(r))];
    }
    void Print(const char* kind, const std::string& name) const
    {
        std::printf("%s %s keys %ld", kind, name.c_str(), keys);
        for (int c = 0; c < 4; ++c)
            std::printf(" %s %ld", CategoryText(static_cast<BridgeRouteCategory>(c)), counts[c]);
        std::printf("\n");
    }
};

}  // namespace

void BridgeSimCensus(bool keys)
{
    std::set<std::string> unresolved;
    for (const BridgeRouteTable* t : kTables) {
        CategoryCounts counts;
        for (std::size_t i = 0; i < t->nCount; ++i) {
            const BridgeRoute& r = t->pEntries[i].brRoute;
            counts.Add(r);
            if (r.eKind != BridgeRouteKind::Pass && !BridgeRuleBook::IsEntered(r.szCallee))
                unresolved.insert(r.szCallee);
            if (keys)
                std::printf("key %s %s %s\n", t->szName, BridgeLineText(t->pEntries[i].uKey).c_str(), r.szCallee);
        }
        counts.Print("table", t->szName);
    }

    // The uncontested tables by opening; each key in one table only, each rule reached from the
    // key it is named after and from no other.
    static const char* const groups[] = {"1C", "1D", "1H", "1S", "1N", "2C", "2N", "2D", "2H", "2S",
                                         "three-level", "four-five-level"};
    std::map<std::string, CategoryCounts> byOpening;
    std::map<u32, int> tablesOfKey;
    std::map<std::string, int> reachedFrom;
    long overflowed = 0;
    long misnamed = 0;
    long uncontestedKeys = 0;
    for (const BridgeRouteTable* t : kUncontested)
        for (std::size_t i = 0; i < t->nCount; ++i) {
            const BridgeRouteEntry& e = t->pEntries[i];
            const std::string group = OpeningGroup(e.uKey);
            byOpening[group].Add(e.brRoute);
            if (IsOtherOpening(group))
                byOpening["other"].Add(e.brRoute);
            ++tablesOfKey[e.uKey];
            ++uncontestedKeys;
            overflowed += e.uKey == LINE_OVERFLOWED ? 1 : 0;
            if (BridgeCategoryOf(e.brRoute) == BridgeRouteCategory::Rule) {
                ++reachedFrom[e.brRoute.szCallee];
                if (std::string(e.brRoute.szCallee) != "RateLine_" + BridgeLineText(e.uKey))
                    ++misnamed;
            }
        }
    for (const char* group : groups)
        byOpening[group].Print("opening", group);
    byOpening["other"].Print("opening", "other");
    long inTwoTables = 0;
    for (const auto& [key, n] : tablesOfKey)
        inTwoTables += n > 1 ? 1 : 0;
    long reachedTwice = 0;
    for (const auto& [name, n] : reachedFrom)
        reachedTwice += n > 1 ? 1 : 0;
    std::printf("uncontested keys %ld in two tables %ld overflowed %ld\n", uncontestedKeys, inTwoTables, overflowed);
    std::printf("same-named rules %zu misnamed %ld reached twice %ld\n", reachedFrom.size(), misnamed, reachedTwice);
    std::printf("unresolved callees %zu\n", unresolved.size());
}

BridgeCall BridgeSim::RouteComputerCall(const BridgeSeat& seat, const BridgeHand& hand, const BridgeAuction& auction,
                                        const BridgeRubber& rubber, std::string& fields)
{
    (void)seat;
    watch = DecisionWatch();
    BridgeSimTakeAssertions();
    SetBridgeRouteObserver(OnRoute);
    BridgeSAYCPlayerAI::SetRoutedObserver(OnRouted);
    BridgeSAYCPlayerAI filler(BridgePlayerAIStrength(m_options.skill));
    BridgeSAYCPlayerAIAuctionSituation lines{};
    lines.m_pbaAuction = &auction;
    filler.FillAuctionSituation(lines);
    std::unique_ptr<BridgeComputerPlayer> player = MakeBridgeComputerPlayer(m_options.skill);
    const BridgeCall call = player->ChooseCall(hand, auction, rubber, *player);
    SetBridgeRouteObserver(nullptr);
    BridgeSAYCPlayerAI::SetRoutedObserver(nullptr);
    const int chosen = BridgePlayerAI::GetCodeFromCall(call);
    std::string via;
    std::string route = "-";
    std::string table;
    int routes = 0;
    for (const BridgeRouteEvent& e : watch.events) {
        if (e.eKind == BridgeRouteEvent::Unbuilt) {
            via += (via.empty() ? "" : ">") + std::string("unbuilt:") + e.szTable;
            ++m_routing.unbuilt[e.szTable];
        } else if (e.eKind == BridgeRouteEvent::Routed) {
            via += (via.empty() ? "" : ">") + std::string(e.szTable);
            route = RouteText(e);
            table = e.szTable;
            ++routes;
            ++m_routing.routesByKind[e.pbrRoute != nullptr ? CategoryText(BridgeCategoryOf(*e.pbrRoute)) : "?"];
            m_routing.reached[e.szTable].insert(e.pbrRoute);
        }
    }
    const bool opening = lines.m_uLineCode == LINE_OPEN && lines.m_uOpposingLineCode == LINE_OPEN;
    const bool overflowed = lines.m_uLineCode == LINE_OVERFLOWED;
    if (opening || overflowed) {
        via = opening ? "opening" : "overflow";
        route = opening ? "RateLine_OPEN" : "Pass";
    } else if (routes != 1) {
        Violation("not one route: " + BridgeLineText(lines.m_uLineCode) + " " + std::to_string(routes));
    }
    for (const std::string& name : watch.standIns) {
        ++m_routing.standIns[name + " " + table];
        route += "=standin";
    }
    if (!watch.standIns.empty() && watch.marked != CALLCODE_PASS)
        Violation("a stand-in did not pass: " + watch.standIns.front());
    if (watch.marks != 1)
        Violation("not one CORRECT call after routing " + BridgeLineText(lines.m_uLineCode));
    const bool wasRepaired = watch.marked >= 0 && !auction.IsCallLegal(BridgePlayerAI::GetCallFromCode(watch.marked));
    const int afterRepair = wasRepaired ? CALLCODE_PASS : watch.marked;
    std::string extra = wasRepaired ? " repaired" : "";
    m_routing.repaired += wasRepaired ? 1 : 0;
    if (afterRepair >= 0 && afterRepair != chosen) {
        extra += lines.m_bOwnSideBidLast != 0 ? " fallback trim" : " fallback slamdouble";
        ++m_routing.fallbacks;
    }
    const BridgeContract contract = auction.GetContract();
    char text[512];
    std::snprintf(text, sizeof text, " own 0x%X %s opp 0x%X %s last %d contract %s via %s route %s marked %s%s",
                  lines.m_uLineCode, BridgeLineText(lines.m_uLineCode).c_str(), lines.m_uOpposingLineCode,
                  BridgeLineText(lines.m_uOpposingLineCode).c_str(), lines.m_bOwnSideBidLast,
                  contract.GetType() == BridgeContract::NoContract ? "-" : BridgeSimContractText(contract).c_str(),
                  via.c_str(), route.c_str(), watch.marked >= 0 ? BridgeAICallCodeText(watch.marked).c_str() : "-",
                  extra.c_str());
    fields = text;
    return call;
}

void BridgeSim::PrintRouting() const
{
    std::printf("routes");
    for (const auto& [kind, n] : m_routing.routesByKind)
        std::printf(" %s %ld", kind.c_str(), n);
    std::printf("\nstand-ins %zu\n", m_routing.standIns.size());
    for (const auto& [name, n] : m_routing.standIns)
        std::printf("  %s %ld\n", name.c_str(), n);
    std::printf("unbuilt tables");
    for (const auto& [name, n] : m_routing.unbuilt)
        std::printf(" %s:%ld", name.c_str(), n);
    std::printf("\nrepaired calls %ld fallbacks %ld\n", m_routing.repaired, m_routing.fallbacks);
    // Recorded, not judged: how much of each uncontested table the run reached.
    for (const BridgeRouteTable* t : kUncontested) {
        const auto it = m_routing.reached.find(t->szName);
        std::set<std::string> reachedNames;
        std::size_t keysReached = 0;
        for (std::size_t i = 0; i < t->nCount; ++i)
            if (it != m_routing.reached.end() && it->second.count(&t->pEntries[i].brRoute) != 0) {
                ++keysReached;
                reachedNames.insert(t->pEntries[i].brRoute.szCallee);
            }
        std::set<std::string> never;
        for (std::size_t i = 0; i < t->nCount; ++i) {
            const BridgeRoute& r = t->pEntries[i].brRoute;
            if (r.eKind != BridgeRouteKind::Pass && reachedNames.count(r.szCallee) == 0)
                never.insert(r.szCallee);
        }
        std::printf("coverage %s keys %zu of %zu (%.1f%%) callees never reached %zu", t->szName, keysReached,
                    t->nCount, 100.0 * static_cast<double>(keysReached) / static_cast<double>(t->nCount),
                    never.size());
        for (const std::string& name : never)
            std::printf(" %s", name.c_str());
        std::printf("\n");
    }
}

void BridgeSim::RunBiddingOnly()
{
    static const char* const opponents[5] = {"computer", "random", "randomcalls", "pass", "randomcards"};
    m_transcript.Print("# bridge-sim seed %d scoring none calls computer skill %d random-seat %s opponents %s\n",
                       m_options.seed, m_options.skill,
                       m_options.randomSeat < 0 ? "none" : std::to_string(m_options.randomSeat).c_str(),
                       m_options.opponents < 0 ? "computer" : opponents[m_options.opponents]);
    const long deals = m_options.rubbers;
    for (long k = 1; k <= deals; ++k) {
        const u32 number = static_cast<u32>(m_options.seed + k);
        const BridgeSeat& dealer = BridgeSeat::FromSeatCode(static_cast<u32>(k % 4));
        // The four-deal rubber: nobody vulnerable, then the dealer's side twice, then both.
        const int board = static_cast<int>(k % 4) + 1;
        const bool dealerNS = dealer.GetSide() == BridgeSide::NorthSouth;
        const bool vulNS = board == 4 || ((board == 2 || board == 3) && dealerNS);
        const bool vulEW = board == 4 || ((board == 2 || board == 3) && !dealerNS);
        BridgeRubber rubber;
        rubber.Start(dealer);
        const BridgeContract game(BridgeContract::Undoubled,
                                  BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination));
        if (vulNS)
            rubber.RecordDeal(BridgeSide::NorthSouth, game, 9);
        if (vulEW)
            rubber.RecordDeal(BridgeSide::EastWest, game, 9);
        SeedDeal(number);
        BridgeDeal deal;
        deal.Shuffle();
        m_transcript.Print("deal %ld number %u dealer %s vul %s\n", k, number, BridgeSimSeatText(dealer).c_str(),
                          vulNS ? (vulEW ? "both" : "ns") : (vulEW ? "ew" : "none"));
        PrintHands(deal);
        BridgeAuction auction;
        auction.Reset(dealer);
        while (auction.IsAuctionInProgress()) {
            const BridgeSeat& seat = auction.GetCurrentCallSeat();
            const BridgeHand& hand = deal.GetHand(seat);
            const char* kind = "";
            BridgeCall call(BridgeCall::Pass);
            if (IsRandomSeat(seat) || (!IsComputerSide(seat) && m_options.opponents != OPPONENTS_COMPUTER))
                call = DecideCall(seat, hand, auction, rubber, kind);
            else
                call = RouteComputerCall(seat, hand, auction, rubber, m_callFields);
            if (!auction.IsCallLegal(call))
                Violation("illegal call " + BridgeSimCallText(call));
            m_transcript.Print("call %s %s%s\n", BridgeSimSeatText(seat).c_str(), BridgeSimCallText(call).c_str(),
                               kind[0] == 0 ? m_callFields.c_str() : kind);
            if (!auction.IsCallLegal(call))
                call = BridgeCall(BridgeCall::Pass);
            auction.MakeCall(call);
        }
        const BridgeContract contract = auction.GetContract();
        if (contract.GetType() == BridgeContract::NoContract)
            m_transcript.Print("passout\n");
        else
            m_transcript.Print("contract %s declarer %s\n", BridgeSimContractText(contract).c_str(),
                              BridgeSimSeatText(auction.GetDeclarer()).c_str());
        ++m_counts.deals;
    }
    m_transcript.Print("end deals %ld rubbers 0\n", m_counts.deals);
    PrintRouting();
}

namespace {

int RefuseProbe(const std::string& why)
{
    std::fprintf(stderr, "bridge-sim: %s\nusage: bridge-sim --probe OWN OPP \"HAND\" (lines as 1C1D or OPEN, "
                         "thirteen cards as in a hand line)\n",
                 why.c_str());
    return 2;
}

// The calls of a written line ("1C1D" gives 1C, 1D).
std::vector<std::string> CallsOfLine(const std::string& text)
{
    std::vector<std::string> calls;
    if (text == "OPEN")
        return calls;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string call = text.substr(i, 2);
        calls.push_back(call == "Pa" ? "P" : call == "Db" ? "X" : call == "Rd" ? "XX" : call);
    }
    return calls;
}

}  // namespace

int BridgeSimProbe(const char* szOwn, const char* szOpposing, const char* szHand)
{
    u32 own = 0;
    u32 opposing = 0;
    if (!ReadBridgeLine(szOwn, own) || own == LINE_OVERFLOWED)
        return RefuseProbe(std::string("no line ") + szOwn);
    if (!ReadBridgeLine(szOpposing, opposing) || opposing == LINE_OVERFLOWED)
        return RefuseProbe(std::string("no line ") + szOpposing);
    BridgeHand hand;
    std::istringstream words(szHand);
    std::string word;
    int cards = 0;
    while (words >> word) {
        bool found = false;
        for (const BridgeCardSuit* suit : {&BridgeCard::SpadesSuit, &BridgeCard::HeartsSuit, &BridgeCard::DiamondsSuit,
                                           &BridgeCard::ClubsSuit})
            for (const BridgeCardRank* rank = &BridgeCard::AceRank; !found; rank = &rank->GetNextLower()) {
                const BridgeCard card(*rank, *suit);
                if (BridgeSimCardText(card) == word && !hand.ContainsCard(card)) {
                    hand.AddCard(card);
                    found = true;
                }
                if (*rank == BridgeCard::TwoRank)
                    break;
            }
        if (!found)
            return RefuseProbe("no card " + word + " to add");
        ++cards;
    }
    if (cards != 13)
        return RefuseProbe("a hand holds thirteen cards");

    // The auction the lines tell: at the own side's turn the opponents hold as many calls as
    // the own side when it bid first, one more when they did.
    const std::vector<std::string> ownCalls = CallsOfLine(BridgeLineText(own));
    const std::vector<std::string> oppCalls = CallsOfLine(BridgeLineText(opposing));
    const bool ownFirst = !ownCalls.empty() && oppCalls.size() == ownCalls.size();
    if (!ownFirst && oppCalls.size() != ownCalls.size() + 1)
        return RefuseProbe("no auction gives these two lines");
    const std::vector<std::string>& first = ownFirst ? ownCalls : oppCalls;
    const std::vector<std::string>& second = ownFirst ? oppCalls : ownCalls;
    BridgeAuction auction;
    auction.Reset(BridgeSeat::FromSeatCode(0));
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (const std::string* call : {&first[i], i < second.size() ? &second[i] : nullptr}) {
            if (call == nullptr)
                continue;
            BridgeCall bc(BridgeCall::Pass);
            bool known = false;
            for (int code = 0; code < CALLCODE_COUNT; ++code)
                if (BridgeSimCallText(BridgePlayerAI::GetCallFromCode(code)) == *call ||
                    BridgeAICallCodeText(code) == *call) {
                    bc = BridgePlayerAI::GetCallFromCode(code);
                    known = true;
                }
            if (!known || !auction.IsAuctionInProgress() || !auction.IsCallLegal(bc))
                return RefuseProbe("no auction gives these two lines");
            auction.MakeCall(bc);
        }
    }
    if (!auction.IsAuctionInProgress())
        return RefuseProbe("the auction these lines tell is over");
    BridgeRubber rubber;
    rubber.Start(auction.GetDealer());
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    watch = DecisionWatch();
    SetBridgeRouteObserver(OnRoute);
    BridgeSAYCPlayerAI::SetRoutedObserver(OnRouted);
    std::unique_ptr<BridgeSAYCPlayerAIAuctionSituation> s(player.MakeRatedSituation(hand, auction, rubber, player));
    SetBridgeRouteObserver(nullptr);
    BridgeSAYCPlayerAI::SetRoutedObserver(nullptr);
    if (s->m_uLineCode != own || s->m_uOpposingLineCode != opposing)
        return RefuseProbe("no auction gives these two lines");
    std::printf("own 0x%X %s opp 0x%X %s\n", own, BridgeLineText(own).c_str(), opposing, BridgeLineText(opposing).c_str());
    for (const BridgeRouteEvent& e : watch.events) {
        if (e.eKind == BridgeRouteEvent::Routed)
            std::printf("route %s\n", RouteText(e).c_str());
        else if (e.eKind == BridgeRouteEvent::StandIn)
            std::printf("stand-in %s\n", e.szCallee);
        else
            std::printf("unbuilt %s\n", e.szTable);
    }
    std::printf("marked %s\n", watch.marked >= 0 ? BridgeAICallCodeText(watch.marked).c_str() : "-");
    return 0;
}
