// bridge-sim --bidding-only: deals bid by the computer's calls and never played, each computer
// call written with the lines it saw, the tables it went through and the route that answered;
// and --census, the routing tables counted.
#include "BridgeSim.h"
#include "BridgeSimBidding.h"

#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <set>

namespace {

// What the first evaluation of one decision routed; the driver's self-check evaluates again.
struct DecisionWatch {
    // Set by OnRouted at the end of the first evaluation; from then on both observers ignore what
    // they are told until a new watch is assigned.
    bool done = false;
    std::vector<BridgeRouteEvent> events;
    std::vector<std::string> standIns;
    // The lowest call code graded CORRECT, or -1 when there was none; marks tells how many there
    // were.
    int marked = -1;
    int marks = 0;
    bool noTrim = false;
};
// Shared by the two observers, which are plain functions and carry no context of their own. A
// fresh watch must be assigned before each evaluation to be observed, or done would still be set
// and the new events dropped.
DecisionWatch watch;

void OnRoute(const BridgeRouteEvent& e)
{
    if (watch.done)
        return;
    watch.events.push_back(e);
    if (e.eKind == BridgeRouteEvent::StandIn)
        watch.standIns.push_back(e.szCallee);
}

// Reads the grades as routing left them, so that RouteComputerCall can compare them with the call
// finally chosen. With codes 0 and 8 both CORRECT, marked becomes 0 and marks 2.
void OnRouted(BridgeSAYCPlayerAIAuctionSituation& s)
{
    if (watch.done)
        return;
    watch.done = true;
    watch.noTrim = s.m_bNoTrim != 0;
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
    case BridgeRouteCategory::Mark: return "marks";
    case BridgeRouteCategory::Inline: return "inline";
    default: return "pass";
    }
}

// A continuation serves several suits, so its trump and answer are added to tell the cases apart.
// Both count from 1 for clubs to 5 for notrump: trump 4 and answer 1 give "(S,C)". Zero would
// index before the string.
std::string RouteText(const BridgeRouteEvent& e)
{
    std::string text = std::string(e.szTable) + ":" + e.szCallee;
    if (e.pbrRoute != nullptr && e.pbrRoute->eKind == BridgeRouteKind::Continuation)
        text += std::string("(") + "CDHSN"[e.ucTrump - 1] + "," + "CDHSN"[e.ucAnswer - 1] + ")";
    return text;
}

// The tables of the contested tree: its own-line and both-line routes and the line dispatchers.
bool IsContestedTable(const char* szTable)
{
    // The dispatchers are recognised by the 13 characters of their prefix, the other two tables by
    // their full names.
    return std::strcmp(szTable, "contested") == 0 || std::strcmp(szTable, "contested-pairs") == 0 ||
           std::strncmp(szTable, "DispatchLine_", 13) == 0;
}

const BridgeRouteTable* const kTables[] = {&GetBridgeRoutesOPEN(), &GetBridgeRoutesPa(), &GetBridgeRoutesMajor(),
                                           &GetBridgeRoutesMinor(), &GetBridgeRoutesHigher()};

}  // namespace

namespace {

// The tables whose keys are checked for names and overlaps and whose coverage is reported; the
// opening and pass tables of kTables are left out.
const BridgeRouteTable* const kUncontested[] = {&GetBridgeRoutesMajor(), &GetBridgeRoutesMinor(),
                                                &GetBridgeRoutesHigher()};

// The opening a census counts an uncontested key under; weak twos and higher openings are
// counted again together as "other".
std::string OpeningGroup(u32 key)
{
    // The line text gives two characters to a call, so the first two are the opening: "1C1D"
    // counts under "1C". Three-level openings share one group, and so do those from the four level
    // up.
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

// A tally of routes by category; keys is the sum of the counts, as Add raises both together.
struct CategoryCounts {
    long keys = 0;
    long counts[BRIDGE_ROUTE_CATEGORY_COUNT] = {};
    void Add(const BridgeRoute& r)
    {
        ++keys;
        ++counts[static_cast<int>(BridgeCategoryOf(r))];
    }
    // The uncontested tables hold no marks and no inline ratings, so their lines leave them out.
    void Print(const char* kind, const std::string& name, bool contested = false) const
    {
        std::printf("%s %s keys %ld", kind, name.c_str(), keys);
        // The first four categories are the ones an uncontested table can hold, so this bound
        // relies on marks and inline ratings coming last in the enumeration.
        for (int c = 0; c < (contested ? BRIDGE_ROUTE_CATEGORY_COUNT : 4); ++c)
            std::printf(" %s %ld", CategoryText(static_cast<BridgeRouteCategory>(c)), counts[c]);
        std::printf("\n");
    }
};

}  // namespace

void BridgeSimCensus(bool keys)
{
    // Gathers names over all the tables walked below. Being a set, it counts a callee once however
    // many keys lead to it.
    std::set<std::string> unresolved;
    for (const BridgeRouteTable* t : kTables) {
        CategoryCounts counts;
        for (std::size_t i = 0; i < t->nCount; ++i) {
            const BridgeRoute& r = t->pEntries[i].brRoute;
            counts.Add(r);
            // A pass route has no rule to look up in the book, so its callee is not tested.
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
    // Counts entries per key over the three tables together; a key with more than one is reported
    // as lying in two tables.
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
                // Tallies how many keys lead to each rule. Key 1C1D is expected to name
                // "RateLine_1C1D"; another name counts as misnamed. Answers are exempt, since
                // their names do not follow the key.
                ++reachedFrom[e.brRoute.szCallee];
                if (std::string(e.brRoute.szCallee) != "RateLine_" + BridgeLineText(e.uKey))
                    ++misnamed;
            }
        }
    // Printed in the fixed order of the array. Looking a group up creates it with zero counts, so
    // an opening without keys still gets its line.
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

    // The dispatchers of contested own lines, each and by family; the ones without a route.
    std::map<std::string, CategoryCounts> byGroup;
    // Remembers the families in order of first appearance, which the map, sorted by name, would
    // lose.
    std::vector<std::string> groupOrder;
    std::vector<std::string> routeless;
    long contestedKeys = 0;
    const BridgeLineDispatchers dispatchers = GetBridgeLineDispatchers();
    for (std::size_t i = 0; i < dispatchers.nCount; ++i) {
        const BridgeLineDispatcher& d = *dispatchers.ppDispatchers[i];
        // Must come before the lookup of group below, which inserts the family and would make it
        // look already known.
        if (byGroup.count(d.szGroup) == 0)
            groupOrder.push_back(d.szGroup);
        CategoryCounts counts;
        CategoryCounts& group = byGroup[d.szGroup];
        for (std::size_t k = 0; k < d.brtRoutes.nCount; ++k) {
            const BridgeRoute& r = d.brtRoutes.pEntries[k].brRoute;
            counts.Add(r);
            group.Add(r);
            ++contestedKeys;
            // Narrower than the test on the uncontested tables: here a route of another kind, not
            // just a pass, is left out of the unresolved names.
            if (r.eKind == BridgeRouteKind::Rule && !BridgeRuleBook::IsEntered(r.szCallee))
                unresolved.insert(r.szCallee);
            if (keys)
                std::printf("key %s %s %s\n", d.szName, BridgeLineText(d.brtRoutes.pEntries[k].uKey).c_str(),
                            r.szCallee);
        }
        counts.Print("dispatcher", std::string(d.szName) + (d.bReturnsBool ? " bool" : " passes"), true);
        if (d.brtRoutes.nCount == 0)
            routeless.push_back(d.szName);
    }
    for (const std::string& group : groupOrder)
        byGroup[group].Print("family", group, true);
    std::printf("line dispatchers %zu keys %ld without a route %zu", dispatchers.nCount, contestedKeys,
                routeless.size());
    for (const std::string& name : routeless)
        std::printf(" %s", name.c_str());
    std::printf("\n");

    // Every rule and answer the routing names, built or answered by a stand-in.
    std::set<std::string> callees;
    // Takes rules and continuations from the five tables. The dispatchers, own-line routes and
    // pair rules that follow add their names to the same set, so a callee shared between them
    // counts once.
    for (const BridgeRouteTable* t : kTables)
        for (std::size_t i = 0; i < t->nCount; ++i)
            if (t->pEntries[i].brRoute.eKind == BridgeRouteKind::Rule ||
                t->pEntries[i].brRoute.eKind == BridgeRouteKind::Continuation)
                callees.insert(t->pEntries[i].brRoute.szCallee);
    for (std::size_t i = 0; i < dispatchers.nCount; ++i)
        for (std::size_t k = 0; k < dispatchers.ppDispatchers[i]->brtRoutes.nCount; ++k)
            if (dispatchers.ppDispatchers[i]->brtRoutes.pEntries[k].brRoute.eKind == BridgeRouteKind::Rule)
                callees.insert(dispatchers.ppDispatchers[i]->brtRoutes.pEntries[k].brRoute.szCallee);
    const BridgeContestedCensus contested = GetBridgeContestedCensus();
    CategoryCounts ownLine;
    for (std::size_t i = 0; i < contested.pbrtOwnLineRoutes->nCount; ++i) {
        const BridgeRoute& r = contested.pbrtOwnLineRoutes->pEntries[i].brRoute;
        ownLine.Add(r);
        if (r.eKind == BridgeRouteKind::Rule) {
            callees.insert(r.szCallee);
            if (!BridgeRuleBook::IsEntered(r.szCallee))
                unresolved.insert(r.szCallee);
        }
    }
    // These rules are listed by name without a route, so no kind is tested and each goes into the
    // set of callees.
    for (const char* name : BridgeContestedPairRules()) {
        callees.insert(name);
        if (!BridgeRuleBook::IsEntered(name))
            unresolved.insert(name);
    }
    // The first figure is the sum of the four after it: own keys that go to dispatchers of either
    // sort, to own-line routes and to both-line rules.
    std::printf("contested own keys %zu to dispatchers without a result %zu with a bool %zu own-line routes %zu "
                "both-line own keys %zu\n",
                contested.nToPassingDispatchers + contested.nToDecliningDispatchers + contested.pbrtOwnLineRoutes->nCount +
                    contested.nPairOwnLines,
                contested.nToPassingDispatchers, contested.nToDecliningDispatchers,
                contested.pbrtOwnLineRoutes->nCount, contested.nPairOwnLines);
    ownLine.Print("contested", "own-line", true);
    // The 2 stands for the opening and pass tables, whose keys are added on the next line: 40
    // dispatchers would print as 42.
    const long perLine = static_cast<long>(dispatchers.nCount) + 2;
    const long perLineKeys = contestedKeys + static_cast<long>(GetBridgeRoutesOPEN().nCount + GetBridgeRoutesPa().nCount);
    std::printf("dispatch per-line dispatchers %ld keys %ld uncontested keys %ld\n", perLine, perLineKeys,
                uncontestedKeys);
    std::printf("callees %zu\n", callees.size());
    std::printf("unresolved callees %zu\n", unresolved.size());
}

// Makes one computer call while the observers watch how it was routed, checks that the routing
// kept its rules, updates the run's counts and leaves the transcript's description in fields. The
// call is returned as the player chose it; legality is the caller's business.
BridgeCall BridgeSim::RouteComputerCall(const BridgeSeat& seat, const BridgeHand& hand, const BridgeAuction& auction,
                                        const BridgeRubber& rubber, std::string& fields)
{
    (void)seat;
    watch = DecisionWatch();
    // Assertions noted earlier belong to other decisions and are dropped.
    BridgeSimTakeAssertions();
    SetBridgeRouteObserver(OnRoute);
    BridgeSAYCPlayerAI::SetRoutedObserver(OnRouted);
    // A separate player fills a situation just for the two line codes, which the chosen call does
    // not reveal. This stays outside the timed part.
    BridgeSAYCPlayerAI filler(BridgePlayerAIStrength(m_options.skill));
    BridgeSAYCPlayerAIAuctionSituation lines{};
    lines.m_pbaAuction = &auction;
    filler.FillAuctionSituation(lines);
    std::unique_ptr<BridgeComputerPlayer> player = MakeBridgeComputerPlayer(m_options.skill);
    // Starts after the player is made, so the time covers ChooseCall alone, with the little the
    // observers add.
    const auto started = std::chrono::steady_clock::now();
    const BridgeCall call = player->ChooseCall(hand, auction, rubber, *player);
    m_bidding.microseconds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
    // Taken off at once, since players used elsewhere, as in OpensAsAsked, are not to be noted.
    SetBridgeRouteObserver(nullptr);
    BridgeSAYCPlayerAI::SetRoutedObserver(nullptr);
    const int chosen = BridgePlayerAI::GetCodeFromCall(call);
    std::string via;
    std::string route = "-";
    std::string table;
    int routes = 0;
    // The contested tree's step comes first for every own line that reaches it.
    if (lines.m_uLineCode != LINE_OPEN && lines.m_uLineCode != LINE_Pa && lines.m_uLineCode != LINE_OVERFLOWED)
        via = std::string("C0:") + BridgeContestedStep(lines.m_uLineCode, lines.m_uOpposingLineCode);
    for (const BridgeRouteEvent& e : watch.events) {
        if (e.eKind == BridgeRouteEvent::Unbuilt) {
            via += (via.empty() ? "" : ">") + std::string("unbuilt:") + e.szTable;
            ++m_routing.unbuilt[e.szTable];
        } else if (e.eKind == BridgeRouteEvent::Routed) {
            // A contested table is not added to the path, because the "C0:" step already stands
            // for it.
            if (!IsContestedTable(e.szTable))
                via += (via.empty() ? "" : ">") + std::string(e.szTable);
            route = RouteText(e);
            table = e.szTable;
            ++routes;
            ++m_routing.routesByKind[e.pbrRoute != nullptr ? CategoryText(BridgeCategoryOf(*e.pbrRoute)) : "?"];
            // The address of the route is what is kept; PrintRouting compares it with the
            // addresses of the table entries, so the tables must stay in place for the whole run.
            m_routing.reached[e.szTable].insert(e.pbrRoute);
        }
    }
    // An opening call and an overflowed line are decided without a table, so both get a fixed
    // description and are exempt from the rule that exactly one route is reported.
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
    // Zero marks fail here as well as two, so a decision that was never reported as routed does
    // not slip through.
    if (watch.marks != 1)
        Violation("not one CORRECT call after routing " + BridgeLineText(lines.m_uLineCode));
    // A marked call the auction does not allow counts as repaired to a pass. With no mark at all
    // there is nothing to repair, and marked stays -1.
    const bool wasRepaired = watch.marked >= 0 && !auction.IsCallLegal(BridgePlayerAI::GetCallFromCode(watch.marked));
    const int afterRepair = wasRepaired ? CALLCODE_PASS : watch.marked;
    std::string extra = wasRepaired ? " repaired" : "";
    m_routing.repaired += wasRepaired ? 1 : 0;
    if (wasRepaired)
        ++m_routing.repairedByRoute[route];
    // What still differs after the repair was changed by the bidding's own fallbacks: a trim when
    // the own side bid last, a slam double otherwise. A marked call that was illegal and came out
    // as a pass is a repair and not a fallback.
    if (afterRepair >= 0 && afterRepair != chosen) {
        extra += lines.m_bOwnSideBidLast != 0 ? " fallback trim" : " fallback slamdouble";
        ++(lines.m_bOwnSideBidLast != 0 ? m_bidding.trims : m_bidding.slamDoubles);
        ++m_routing.fallbacks;
    }
    if (watch.noTrim)
        extra += " notrim";
    // The hits of the callee that decided and of the router that chose it.
    for (const BridgeRouteEvent& e : watch.events)
        if (e.eKind == BridgeRouteEvent::Routed && e.pbrRoute != nullptr && e.pbrRoute->eKind != BridgeRouteKind::Pass) {
            // PrintBiddingSummary looks rules up under "rule " and the callee's name, so the
            // prefix and its space must stay the same in both places.
            const char* kind = std::strncmp(e.szCallee, "RateLine_", 9) == 0 ? "rule " : "answer ";
            ++m_bidding.hits[kind + std::string(e.szCallee)][watch.marked];
        }
    // An opening goes through no table, so its rule is credited directly. An overflowed line
    // without a table adds to neither.
    if (!table.empty())
        ++m_bidding.hits["router " + table][watch.marked];
    else if (opening)
        ++m_bidding.hits["rule RateLine_OPEN"][watch.marked];
    const BridgeContract contract = auction.GetContract();
    char text[512];
    // The leading space matters: the transcript puts the fields straight after the call. Text
    // beyond 511 characters is cut off, not written past the buffer.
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
    for (const auto& [name, n] : m_routing.repairedByRoute)
        std::printf("  repaired %s %ld\n", name.c_str(), n);
    // Recorded, not judged: how much of each uncontested table the run reached.
    for (const BridgeRouteTable* t : kUncontested) {
        // A table the run did not touch has no entry, so the end of the map is tested before each
        // use and gives zero keys reached.
        const auto it = m_routing.reached.find(t->szName);
        std::set<std::string> reachedNames;
        std::size_t keysReached = 0;
        for (std::size_t i = 0; i < t->nCount; ++i)
            if (it != m_routing.reached.end() && it->second.count(&t->pEntries[i].brRoute) != 0) {
                ++keysReached;
                reachedNames.insert(t->pEntries[i].brRoute.szCallee);
            }
        // Keys are counted by entry, callees by name. If two keys share a callee and one was
        // reached, one key of two counts as reached and the callee is not listed here.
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

namespace {

// The most calls a legal auction can hold: three passes, then each of the 35 bids followed by
// two passes, a double, two passes, a redouble and two passes, and one pass more.
constexpr int kMostCalls = 319;

// Trick points toward game in multiples of 10 from 20, made of one-level part scores.
void RecordScoreTowardGame(BridgeRubber& rubber, const BridgeSide& side, int score)
{
    const BridgeContract oneClub(BridgeContract::Undoubled, BridgeBid(BridgeBid::OneOddTrick, BridgeBid::ClubsDenomination));
    const BridgeContract oneHeart(BridgeContract::Undoubled, BridgeBid(BridgeBid::OneOddTrick, BridgeBid::HeartsDenomination));
    // Twenties alone cannot make an odd number of tens, so one heart contract worth 30 comes
    // first: 70 is recorded as 30, 20 and 20, while 40 is two club contracts. Seven tricks make a
    // one-level contract exactly, without overtricks.
    if (score % 20 != 0) {
        rubber.RecordDeal(side, oneHeart, 7);
        score -= 30;
    }
    for (; score > 0; score -= 20)
        rubber.RecordDeal(side, oneClub, 7);
}

int ContractLevel(const BridgeContract& contract)
{
    // Bids are coded from 1 in steps of five to a level: code 5 (1N) gives level 1, code 6 (2C)
    // level 2 and code 35 (7N) level 7. The contract must hold a bid.
    return (BridgePlayerAI::GetCodeFromCall(BridgeCall(contract.GetBid())) - 1) / 5 + 1;
}

// Passed out, part score, game, small slam, grand slam: by the contract's bid alone.
int ContractClass(const BridgeContract& contract)
{
    // Tested first, because a passed-out auction has no bid to take a level from.
    if (contract.GetType() == BridgeContract::NoContract)
        return 0;
    const int level = ContractLevel(contract);
    if (level >= 7)
        return 4;
    if (level == 6)
        return 3;
    // The place of the strain within its level, 1 for clubs to 5 for notrump. 4H has code 18:
    // level 4, strain 3, and hearts need level 4, so it is a game. 4D has code 17, strain 2, needs
    // level 5 and stays a part score.
    const int denomination = BridgePlayerAI::GetCodeFromCall(BridgeCall(contract.GetBid())) - 5 * (level - 1);
    const int gameLevel = denomination == BRIDGE_NOTRUMP ? 3 : denomination >= BRIDGE_HEARTS ? 4 : 5;
    return level >= gameLevel ? 2 : 1;
}

}  // namespace

bool BridgeSim::OpensAsAsked(const BridgeDeal& deal, const BridgeSeat& dealer, const BridgeRubber& rubber)
{
    // The calls up to the first bid, asked apart from the run's counts; a random seat's
    // generator is put back so the deal written draws the same calls.
    const Random seatRandom = m_seatRandom;
    BridgeAuction auction;
    auction.Reset(dealer);
    std::unique_ptr<BridgeComputerPlayer> player = MakeBridgeComputerPlayer(m_options.skill);
    // Stops at the first bid, or when the deal is passed out.
    while (auction.IsAuctionInProgress() && auction.GetContract().GetType() == BridgeContract::NoContract) {
        const BridgeSeat& seat = auction.GetCurrentCallSeat();
        BridgeCall call(BridgeCall::Pass);
        if (IsRandomSeat(seat) || (!IsComputerSide(seat) && m_options.opponents != OPPONENTS_COMPUTER)) {
            const char* kind = "";
            call = DecideCall(seat, deal.GetHand(seat), auction, rubber, kind);
        } else {
            call = player->ChooseCall(deal.GetHand(seat), auction, rubber, *player);
        }
        // The same replacement RunBiddingOnly makes, so the auction tried here and the one written
        // later stay in step.
        if (!auction.IsCallLegal(call))
            call = BridgeCall(BridgeCall::Pass);
        auction.MakeCall(call);
    }
    // What the trial calls raised must not be charged to the next decision.
    BridgeSimTakeAssertions();
    m_seatRandom = seatRandom;
    // A deal passed out has no opening bid and does not match.
    return auction.GetContract().GetType() != BridgeContract::NoContract &&
           BridgePlayerAI::GetCodeFromCall(BridgeCall(auction.GetContract().GetBid())) == m_options.opening;
}

// Deals, bids and writes one auction after another until enough deals are kept, then prints the
// routing and the summary. Nothing is played, so each deal gets a rubber built to show the wanted
// vulnerability and part scores instead of one that grew from earlier results.
void BridgeSim::RunBiddingOnly()
{
    static const char* const opponents[5] = {"computer", "random", "randomcalls", "pass", "randomcards"};
    m_transcript.Print("# bridge-sim seed %d scoring none calls computer skill %d random-seat %s opponents %s score %s "
                       "opening %s\n",
                       m_options.seed, m_options.skill,
                       m_options.randomSeat < 0 ? "none" : std::to_string(m_options.randomSeat).c_str(),
                       m_options.opponents < 0 ? "computer" : opponents[m_options.opponents],
                       m_options.score == 0 ? "zero" : "random",
                       m_options.opening == 0 ? "any" : BridgeAICallCodeText(m_options.opening).c_str());
    const long deals = m_options.rubbers;
    // k numbers the deals tried and m_counts.deals those kept. A rejected deal uses up its number,
    // so with an opening asked for, k runs past the count of deals.
    for (long k = 1; m_counts.deals < deals; ++k) {
        const u32 number = static_cast<u32>(m_options.seed + k);
        // Dealer and board both turn with k: k = 4 gives seat code 0 and board 1 with nobody
        // vulnerable, k = 1 and 2 make the dealer's side vulnerable, and k = 3 both sides.
        const BridgeSeat& dealer = BridgeSeat::FromSeatCode(static_cast<u32>(k % 4));
        // The four-deal rubber: nobody vulnerable, then the dealer's side twice, then both.
        const int board = static_cast<int>(k % 4) + 1;
        const bool dealerNS = dealer.GetSide() == BridgeSide::NorthSouth;
        const bool vulNS = board == 4 || ((board == 2 || board == 3) && dealerNS);
        const bool vulEW = board == 4 || ((board == 2 || board == 3) && !dealerNS);
        // Each deal's scores come from its own generator, so a deal reads the same scores
        // whichever deals before it were rejected.
        int scores[2] = {0, 0};
        // Each side has either no part score or a multiple of 10 from 20 up, the range
        // RecordScoreTowardGame can build.
        if (m_options.score != 0) {
            Random scoreRandom(static_cast<i32>(number));
            for (int& score : scores)
                score = scoreRandom.GetRandom(2) == 0 ? 0 : 20 + 10 * static_cast<int>(scoreRandom.GetRandom(8));
        }
        BridgeRubber rubber;
        rubber.Start(dealer);
        // Three notrump made with nine tricks is worth a game, which makes the side vulnerable.
        const BridgeContract game(BridgeContract::Undoubled,
                                  BridgeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination));
        // The games must be recorded before the part scores, because in rubber bridge a game wipes
        // out what both sides had toward the next one.
        if (vulNS)
            rubber.RecordDeal(BridgeSide::NorthSouth, game, 9);
        if (vulEW)
            rubber.RecordDeal(BridgeSide::EastWest, game, 9);
        RecordScoreTowardGame(rubber, BridgeSide::NorthSouth, scores[0]);
        RecordScoreTowardGame(rubber, BridgeSide::EastWest, scores[1]);
        // Confirms that the recorded contracts added up to the scores and vulnerability the
        // transcript will state, instead of relying on the arithmetic above.
        if (rubber.GetScoreTowardGame(BridgeSide::NorthSouth) != scores[0] ||
            rubber.GetScoreTowardGame(BridgeSide::EastWest) != scores[1] ||
            rubber.IsVulnerable(BridgeSide::NorthSouth) != vulNS || rubber.IsVulnerable(BridgeSide::EastWest) != vulEW)
            Violation("deal " + std::to_string(k) + ": the rubber is not at the deal's scores and vulnerability");
        // Seeding from the deal's number right before the shuffle makes the cards depend on the
        // number alone, not on the calls made for earlier deals.
        SeedDeal(number);
        BridgeDeal deal;
        deal.Shuffle();
        // Decided before anything is written, so a rejected deal leaves no trace in the transcript
        // beyond the gap in its numbers.
        if (m_options.opening != 0 && !OpensAsAsked(deal, dealer, rubber)) {
            ++m_bidding.rejected;
            continue;
        }
        m_transcript.Print("deal %ld number %u dealer %s vul %s\n", k, number, BridgeSimSeatText(dealer).c_str(),
                          vulNS ? (vulEW ? "both" : "ns") : (vulEW ? "ew" : "none"));
        PrintHands(deal);
        if (m_options.score != 0)
            m_transcript.Print("partscore %d %d\n", scores[0], scores[1]);
        BridgeAuction auction;
        auction.Reset(dealer);
        int calls = 0;
        // The limit is 3 + 35 * 9 + 1 = 319: nine calls for a bid with its passes, double and
        // redouble. An auction that got there without ending is reported as unfinished.
        while (auction.IsAuctionInProgress() && calls < kMostCalls) {
            const BridgeSeat& seat = auction.GetCurrentCallSeat();
            const BridgeHand& hand = deal.GetHand(seat);
            const char* kind = "";
            BridgeCall call(BridgeCall::Pass);
            // The same choice of caller as in OpensAsAsked; the two must agree, or the opening
            // tested there would not be the one written here.
            if (IsRandomSeat(seat) || (!IsComputerSide(seat) && m_options.opponents != OPPONENTS_COMPUTER))
                call = DecideCall(seat, hand, auction, rubber, kind);
            else
                call = RouteComputerCall(seat, hand, auction, rubber, m_callFields);
            // An illegal call is reported and written as it was made, and replaced by a pass only
            // afterwards, so that the transcript shows the real answer and the auction can go on.
            if (!auction.IsCallLegal(call))
                Violation("illegal call " + BridgeSimCallText(call));
            // The computer branch leaves kind empty, and then the fields RouteComputerCall has
            // just filled are printed; otherwise kind describes the call.
            m_transcript.Print("call %s %s%s\n", BridgeSimSeatText(seat).c_str(), BridgeSimCallText(call).c_str(),
                               kind[0] == 0 ? m_callFields.c_str() : kind);
            if (!auction.IsCallLegal(call))
                call = BridgeCall(BridgeCall::Pass);
            auction.MakeCall(call);
            ++calls;
        }
        const BridgeContract contract = auction.GetContract();
        if (auction.IsAuctionInProgress()) {
            ++m_bidding.unfinished;
            m_transcript.Print("unfinished\n");
        } else if (contract.GetType() == BridgeContract::NoContract) {
            m_transcript.Print("passout\n");
        } else {
            m_transcript.Print("contract %s declarer %s\n", BridgeSimContractText(contract).c_str(),
                              BridgeSimSeatText(auction.GetDeclarer()).c_str());
        }
        // Unfinished auctions enter neither tally. A passed-out deal is counted in class 0 but has
        // no level.
        if (!auction.IsAuctionInProgress()) {
            ++m_bidding.classes[ContractClass(contract)];
            if (contract.GetType() != BridgeContract::NoContract)
                ++m_bidding.levels[ContractLevel(contract)];
        }
        ++m_counts.deals;
    }
    m_transcript.Print("end deals %ld rubbers 0\n", m_counts.deals);
    PrintRouting();
    PrintBiddingSummary();
}

// Judges the run by its ends: all auctions finished and no count or self-check fallback reported.
// Trims, slam doubles and the other fallbacks are allowed.
bool BridgeSim::IsBiddingClean() const
{
    return m_bidding.unfinished == 0 && BridgeSimFallbackCount("count") == 0 && BridgeSimFallbackCount("selfcheck") == 0;
}

void BridgeSim::PrintBiddingSummary() const
{
    std::printf("rejected deals %ld\n", m_bidding.rejected);
    std::printf("trims %ld slam doubles %ld count reports %ld self-check reports %ld unfinished auctions %ld\n",
                m_bidding.trims, m_bidding.slamDoubles, BridgeSimFallbackCount("count"),
                BridgeSimFallbackCount("selfcheck"), m_bidding.unfinished);
    // Beside the published shares of a million deals bid with natural methods: a sanity figure.
    static const char* const names[5] = {"passed-out", "part-score", "game", "small-slam", "grand"};
    static const double published[5] = {1.5, 40.0, 52.0, 5.8, 0.5};
    long finished = 0;
    for (long n : m_bidding.classes)
        finished += n;
    // The 1.0 avoids a division by zero when no auction finished; all shares then print as 0.
    const double total = finished > 0 ? static_cast<double>(finished) : 1.0;
    std::printf("contracts");
    for (int c = 0; c < 5; ++c)
        std::printf(" %s %ld", names[c], m_bidding.classes[c]);
    std::printf("\ncontract shares");
    for (int c = 0; c < 5; ++c)
        std::printf(" %s %.1f%% (published %.1f%%)", names[c], 100.0 * static_cast<double>(m_bidding.classes[c]) / total,
                    published[c]);
    // Shares of all finished auctions, passed-out ones included, so the seven levels add up to
    // 100% less the passed-out share.
    std::printf("\ncontract levels");
    for (int level = 1; level <= 7; ++level)
        std::printf(" %d:%.1f%%", level, 100.0 * static_cast<double>(m_bidding.levels[level]) / total);
    std::printf("\n");
    // Sorted as a copy, since this method may not change the run's own record.
    std::vector<double> times = m_bidding.microseconds;
    std::sort(times.begin(), times.end());
    // Takes the value at the given share of the sorted times, held to the last index: of 250 times
    // the median is index 125 and p99 index 247. Without decisions it answers 0.
    const auto at = [&times](double share) {
        return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
    };
    std::printf("decision time us median %.1f p99 %.1f worst %.1f over %zu decisions\n", at(0.5), at(0.99),
                times.empty() ? 0.0 : times.back(), times.size());
    // Every rule entered in the book that no decision of the run reached, by name.
    std::set<std::string> entered;
    for (const BridgeRouteTable* t : kUncontested)
        for (std::size_t i = 0; i < t->nCount; ++i) {
            const BridgeRoute& r = t->pEntries[i].brRoute;
            if (r.eKind == BridgeRouteKind::Rule && std::strncmp(r.szCallee, "RateLine_", 9) == 0 &&
                BridgeRuleBook::IsEntered(r.szCallee))
                entered.insert(r.szCallee);
        }
    std::vector<std::string> missed;
    // Hits are stored by callee under the "rule " prefix RouteComputerCall writes; a rule without
    // such an entry decided no call of the run.
    for (const std::string& name : entered)
        if (m_bidding.hits.count("rule " + name) == 0)
            missed.push_back(name);
    std::printf("entered rules %zu never reached %zu", entered.size(), missed.size());
    for (const std::string& name : missed)
        std::printf(" %s", name.c_str());
    std::printf("\n");
    if (m_options.ruleHits == 0)
        return;
    std::printf("rule hits %zu\n", m_bidding.hits.size());
    for (const auto& [name, marks] : m_bidding.hits) {
        long hits = 0;
        // Adds up the hits over the calls marked, as only the split by call code is stored. The
        // code -1 stands for a decision without a mark and prints as "-".
        for (const auto& [code, n] : marks)
            hits += n;
        std::printf("  %s hits %ld marked", name.c_str(), hits);
        for (const auto& [code, n] : marks)
            std::printf(" %s:%ld", code >= 0 ? BridgeAICallCodeText(code).c_str() : "-", n);
        std::printf("\n");
    }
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
    // Translates the two-character spelling of a line into the texts used for calls: "1CPaDb"
    // becomes 1C, P, X. "OPEN" means no call yet and gives an empty list.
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

// Rebuilds an auction from the two sides' lines, rates the given hand in it and prints the route
// taken. For a contested line it then runs that line's dispatcher directly, so the two results can
// be compared. Answers 0, or 2 when the input does not describe a hand and an auction with a call
// still to make.
int BridgeSimProbe(const char* szOwn, const char* szOpposing, const char* szHand)
{
    u32 own = 0;
    u32 opposing = 0;
    // An overflowed code no longer tells which calls were made, so no auction could be rebuilt
    // from it.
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
                // A card given twice is already in the hand, matches nothing and is refused like
                // an unknown word.
                if (BridgeSimCardText(card) == word && !hand.ContainsCard(card)) {
                    hand.AddCard(card);
                    found = true;
                }
                // Ends the walk at the two, so that no rank below it is asked for.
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
    // Own 1C against 1D has one call each, so the own side began. Own OPEN against 1C has one call
    // more on the other side, so the opponents began. Other differences in length cannot occur at
    // the own side's turn.
    const bool ownFirst = !ownCalls.empty() && oppCalls.size() == ownCalls.size();
    if (!ownFirst && oppCalls.size() != ownCalls.size() + 1)
        return RefuseProbe("no auction gives these two lines");
    const std::vector<std::string>& first = ownFirst ? ownCalls : oppCalls;
    const std::vector<std::string>& second = ownFirst ? oppCalls : ownCalls;
    BridgeAuction auction;
    // The lines do not name seats, so the first caller is simply given seat code 0.
    auction.Reset(BridgeSeat::FromSeatCode(0));
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Takes the calls in turns. When the opponents began, they hold one call more, and the
        // last round has no second call: the null pointer marks that gap.
        for (const std::string* call : {&first[i], i < second.size() ? &second[i] : nullptr}) {
            if (call == nullptr)
                continue;
            BridgeCall bc(BridgeCall::Pass);
            bool known = false;
            // Finds the call by comparing texts, in either of the two spellings the program uses
            // for a call code.
            for (int code = 0; code < CALLCODE_COUNT; ++code)
                if (BridgeSimCallText(BridgePlayerAI::GetCallFromCode(code)) == *call ||
                    BridgeAICallCodeText(code) == *call) {
                    bc = BridgePlayerAI::GetCallFromCode(code);
                    known = true;
                }
            // Refuses texts that match no call as well as calls that come too late or break the
            // order of bidding.
            if (!known || !auction.IsAuctionInProgress() || !auction.IsCallLegal(bc))
                return RefuseProbe("no auction gives these two lines");
            auction.MakeCall(bc);
        }
    }
    if (!auction.IsAuctionInProgress())
        return RefuseProbe("the auction these lines tell is over");
    BridgeRubber rubber;
    // A rubber just started: no games and no part scores, so the probe shows the bidding at love
    // all.
    rubber.Start(auction.GetDealer());
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    watch = DecisionWatch();
    SetBridgeRouteObserver(OnRoute);
    BridgeSAYCPlayerAI::SetRoutedObserver(OnRouted);
    // Rates the calls without choosing one, so the marks show what the routing gave. The situation
    // returned is owned here.
    std::unique_ptr<BridgeSAYCPlayerAIAuctionSituation> s(player.MakeRatedSituation(hand, auction, rubber, player));
    SetBridgeRouteObserver(nullptr);
    BridgeSAYCPlayerAI::SetRoutedObserver(nullptr);
    // Compares the codes the player derived from the rebuilt auction with the ones asked for.
    // Lines can have fitting lengths and legal calls and still be coded differently.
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

    // A contested own line's dispatcher, called directly on the same lines and hand.
    const BridgeLineDispatcher* d = FindBridgeLineDispatcher(own);
    // Lines without a dispatcher of their own end the probe with the routed result alone.
    if (d != nullptr) {
        BridgeSAYCPlayerAIAuctionSituation direct{};
        direct.m_pbhHand = &hand;
        direct.m_pbaAuction = &auction;
        direct.m_pbrRubber = &rubber;
        direct.m_pbpaiOpponentUnderstanding = &player;
        // The direct run bypasses MakeRatedSituation, so the hand's evaluation and the line codes
        // must be put into the situation before the dispatcher reads it.
        player.EvaluateHand(direct);
        player.FillSituation(direct);
        // The first evaluation set done, and without a fresh watch OnRoute would ignore the
        // dispatcher's events.
        watch = DecisionWatch();
        SetBridgeRouteObserver(OnRoute);
        const bool handled = BridgeRunLineDispatcher(player, direct, *d);
        SetBridgeRouteObserver(nullptr);
        std::string route = "-";
        for (const BridgeRouteEvent& e : watch.events)
            if (e.eKind == BridgeRouteEvent::Routed)
                route = RouteText(e);
        std::string marked = "-";
        // The routed observer is not installed for this run, so the grades are read from the
        // situation itself. If several calls are CORRECT, the highest code is shown, while
        // watch.marked holds the lowest.
        for (int code = 0; code < CALLCODE_COUNT; ++code)
            if (direct.m_nCallPlausibility[code] == CORRECT)
                marked = BridgeAICallCodeText(code);
        // The answer is printed as true or false for dispatchers that return a bool, and as "none"
        // for the others, whose result says nothing about the line.
        std::printf("direct %s result %s route %s marked %s\n", d->szName,
                    !d->bReturnsBool ? "none" : handled ? "true" : "false", route.c_str(), marked.c_str());
    }
    return 0;
}
