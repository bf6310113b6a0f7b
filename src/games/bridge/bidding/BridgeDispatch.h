#pragma once
// The routing of a bidding decision: tables that map one whole line code to what answers the
// turn (a rule by name, an ace or king answer, a continuation of an ask with its trump, or Pass),
// and the one interpreter that carries a route out. Tables are sorted constant arrays searched
// by halving; nothing is allocated and no route tests legality (the driver repairs that).
#include "games/bridge/model/BridgeAISituation.h"
#include "games/bridge/model/BridgeLine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

class BridgeSAYCPlayerAI;

enum class BridgeRouteKind : u8 {
    Pass,
    // The rule or answer named by the route, with the situation alone.
    Rule,
    // An answer after the player's own ask: it takes the trump and the denomination of
    // partner's answer.
    Continuation,
    // The call whose code the route holds is marked, whatever the hand.
    Mark,
    // A few tests of the hand choose the call to mark.
    Inline,
};

// The short ratings a contested table makes itself; the route's threshold and suit fill them in.
enum class BridgeInlineRating : u8 {
    // Enough points and three cards of the suit: game in it; else Pass.
    GameOnLength,
    // Enough points: 3N; else Pass.
    NotrumpOnPoints,
    // 15 points and 3 of them in each unbid suit of the mask (bit per suit code): 3N; else Pass.
    NotrumpOnStoppers,
    // Spades of the route's length: 4S with the points, else 3S; else Pass.
    SpadesByPoints,
    // The doubler of 2D after partner's jump to 3D: 3N, then the better major at the right level.
    MajorOverDiamonds,
    // Five clubs: 3C; else 3D.
    MinorOnClubLength,
};

// How a continuation finds its trump.
enum class BridgeTrumpRule : u8 {
    None,
    Fixed,
    // The tested suit when the hand holds at least the threshold of it, else notrump.
    SuitLength,
    // The first of spades, hearts, diamonds, clubs with six cards and 8 points in it, else notrump.
    NotrumpOpening,
};

struct BridgeRoute {
    BridgeRouteKind eKind;
    const char* szCallee;
    BridgeTrumpRule eTrumpRule;
    // Denominations 1 clubs .. 5 notrump: the fixed trump, or the suit a length test asks about.
    // An inline route holds its rating here.
    u8 ucTrump;
    // The least points (or cards) a test asks for.
    u8 ucThreshold;
    // The denomination of the key's last call; a mark's call code; an inline route's suit or
    // suit mask.
    u8 ucAnswer;
};

struct BridgeRouteEntry {
    u32 uKey;
    BridgeRoute brRoute;
};

// What the census counts a route as.
enum class BridgeRouteCategory : u8 { Rule, Answer, TrumpTest, Pass, Mark, Inline };
inline constexpr int BRIDGE_ROUTE_CATEGORY_COUNT = 6;

constexpr BridgeRouteCategory BridgeCategoryOf(const BridgeRoute& br)
{
    if (br.eKind == BridgeRouteKind::Pass)
        return BridgeRouteCategory::Pass;
    if (br.eKind == BridgeRouteKind::Mark)
        return BridgeRouteCategory::Mark;
    if (br.eKind == BridgeRouteKind::Inline)
        return BridgeRouteCategory::Inline;
    if (br.eKind == BridgeRouteKind::Continuation && br.eTrumpRule != BridgeTrumpRule::Fixed)
        return BridgeRouteCategory::TrumpTest;
    if (br.eKind == BridgeRouteKind::Rule && br.szCallee[0] == 'R')
        return BridgeRouteCategory::Rule;
    return BridgeRouteCategory::Answer;
}

// One table as the interpreter and the census see it.
struct BridgeRouteTable {
    const char* szName;
    const BridgeRouteEntry* pEntries;
    std::size_t nCount;

    const BridgeRoute* Find(u32 uKey) const
    {
        const BridgeRouteEntry* pEnd = pEntries + nCount;
        const BridgeRouteEntry* p =
            std::lower_bound(pEntries, pEnd, uKey, [](const BridgeRouteEntry& e, u32 u) { return e.uKey < u; });
        return p != pEnd && p->uKey == uKey ? &p->brRoute : nullptr;
    }
};

// The tables, in the order the driver tries them.
const BridgeRouteTable& GetBridgeRoutesOPEN();
const BridgeRouteTable& GetBridgeRoutesPa();
// The uncontested tables, one a dispatcher: after 1H and 1S; after 1C and 1D; after 1N, 2C and
// every higher opening.
const BridgeRouteTable& GetBridgeRoutesMajor();
const BridgeRouteTable& GetBridgeRoutesMinor();
const BridgeRouteTable& GetBridgeRoutesHigher();

// Carries a route out for the situation; the table name goes to the route observer.
void BridgeRunRoute(BridgeSAYCPlayerAI& bsaycpai, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                    const BridgeRoute& br, const char* szTable);

// A dispatcher of one own line (and its twin after a leading pass), keyed on the opposing line.
struct BridgeLineDispatcher {
    // The member's name, which the route observer sees as the table's.
    const char* szName;
    // The own lines it serves and what its check reports when the own line is neither.
    u32 auOwnLines[2];
    int nOwnLines;
    const char* szCheck;
    // A bool dispatcher declines an unlisted key; the others pass on it.
    bool bReturnsBool;
    BridgeRouteTable brtRoutes;
    // Which family of own lines it belongs to, for the census.
    const char* szGroup;
};

// Checks the own line, then routes the opposing line; answers whether a route was taken (a
// dispatcher without a result always ends in one).
bool BridgeRunLineDispatcher(BridgeSAYCPlayerAI& bsaycpai, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                             const BridgeLineDispatcher& bld);

// Every dispatcher of a contested own line, family by family.
struct BridgeLineDispatchers {
    const BridgeLineDispatcher* const* ppDispatchers;
    std::size_t nCount;
};
BridgeLineDispatchers GetBridgeLineDispatchers();
// The dispatcher that serves an own line, or null.
const BridgeLineDispatcher* FindBridgeLineDispatcher(u32 uOwnLine);

// Whether the opponents' line is one that leaves the auction to the uncontested trees.
bool BridgeIsNoInterference(u32 uOpposingLine);

// What the contested tree routes by the own line, for the census.
struct BridgeContestedCensus {
    std::size_t nToPassingDispatchers = 0;
    std::size_t nToDecliningDispatchers = 0;
    const BridgeRouteTable* pbrtOwnLineRoutes = nullptr;
    std::size_t nPairOwnLines = 0;
    // Counted under each own line, a twin's as well.
    std::size_t nPairOpposingLines = 0;
};
BridgeContestedCensus GetBridgeContestedCensus();
// Which step of the contested tree the lines take: "ni" (no interference), a line dispatcher's
// name, "own", "pairs" or "none".
const char* BridgeContestedStep(u32 uOwnLine, u32 uOpposingLine);
// The rules that both lines choose, each once.
std::vector<const char*> BridgeContestedPairRules();

// The call an inline route chooses for the hand.
int BridgeRateInline(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeRoute& br);

// What a decision's routing did, for the simulator and the tests.
struct BridgeRouteEvent {
    enum Kind : u8 {
        // A table's route was taken (brRoute set); the default's answers are routes too.
        Routed,
        // A callee that is not built answered Pass.
        StandIn,
        // A table that is not built declined the decision.
        Unbuilt,
    };
    Kind eKind;
    const char* szTable;
    const BridgeRoute* pbrRoute;
    const char* szCallee;
    u8 ucTrump;
    u8 ucAnswer;
};
using BridgeRouteObserver = void (*)(const BridgeRouteEvent& bre);
void SetBridgeRouteObserver(BridgeRouteObserver pfnObserver);
void ReportBridgeRoute(const BridgeRouteEvent& bre);

// ---- building tables while compiling ----

namespace bridge_dispatch_detail {
inline void KeyTooLong() {}

// The value of prefix + suffix written as one line.
constexpr u32 JoinedLine(const char* szPrefix, const char* szSuffix)
{
    char sz[40] = {};
    int n = 0;
    for (const char* p = szPrefix; *p != 0; ++p) {
        if (n >= 38)
            KeyTooLong();
        sz[n++] = *p;
    }
    for (const char* p = szSuffix; *p != 0; ++p) {
        if (n >= 38)
            KeyTooLong();
        sz[n++] = *p;
    }
    u32 uValue = 0;
    if (!ReadBridgeLine(sz, uValue))
        bridge_line_detail::NotALineName();
    // A table key must fit the line code whole.
    if (uValue == LINE_OVERFLOWED)
        bridge_line_detail::NotALineName();
    return uValue;
}

constexpr u8 DenominationOf(char c)
{
    return static_cast<u8>(c == 'C' ? 1 : c == 'D' ? 2 : c == 'H' ? 3 : c == 'S' ? 4 : 5);
}
}  // namespace bridge_dispatch_detail

constexpr BridgeRouteEntry BridgeRuleEntry(u32 uKey, const char* szRule)
{
    return {uKey, {BridgeRouteKind::Rule, szRule, BridgeTrumpRule::None, 0, 0, 0}};
}

constexpr BridgeRouteEntry BridgePassEntry(u32 uKey)
{
    return {uKey, {BridgeRouteKind::Pass, "Pass", BridgeTrumpRule::None, 0, 0, 0}};
}

// A key routed to the rule named after its line.
#define BRIDGE_RULE(line) BridgeRuleEntry(BridgeLine(line), "RateLine_" line)
// A key of a table keyed on the opposing line, routed to the rule named after both lines.
#define BRIDGE_RULE_VS(own, line) BridgeRuleEntry(BridgeLine(line), "RateLine_" own "_Vs_" line)
#define BRIDGE_PASS(line) BridgePassEntry(BridgeLine(line))
// A key routed to a rule named otherwise than after the key.
#define BRIDGE_RULE_TO(line, rule) BridgeRuleEntry(BridgeLine(line), rule)

constexpr BridgeRouteEntry BridgeMarkEntry(u32 uKey, const char* szCall, int nCallCode)
{
    return {uKey, {BridgeRouteKind::Mark, szCall, BridgeTrumpRule::None, 0, 0, static_cast<u8>(nCallCode)}};
}

constexpr BridgeRouteEntry BridgeInlineEntry(u32 uKey, BridgeInlineRating eRating, int nThreshold, int nSuit)
{
    return {uKey,
            {BridgeRouteKind::Inline, "inline", BridgeTrumpRule::None, static_cast<u8>(eRating),
             static_cast<u8>(nThreshold), static_cast<u8>(nSuit)}};
}

#define BRIDGE_MARK(line, call) BridgeMarkEntry(BridgeLine(line), #call, BridgeCallCodeOf(#call))
#define BRIDGE_INLINE(line, rating, threshold, suit) \
    BridgeInlineEntry(BridgeLine(line), BridgeInlineRating::rating, threshold, suit)

// "3C" .. "7N" or "Pass" as a call code.
constexpr int BridgeCallCodeOf(const char* szCall)
{
    if (szCall[0] == 'P')
        return 0;
    return 5 * (szCall[0] - '1') + bridge_dispatch_detail::DenominationOf(szCall[1]);
}

// How a family's continuations find their trump.
struct BridgeTrump {
    BridgeTrumpRule eRule;
    u8 ucTrump;
    u8 ucThreshold;
};
constexpr BridgeTrump BridgeFixedTrump(char cDenomination)
{
    return {BridgeTrumpRule::Fixed, bridge_dispatch_detail::DenominationOf(cDenomination), 0};
}
constexpr BridgeTrump BridgeLengthTrump(char cSuit, int nThreshold)
{
    return {BridgeTrumpRule::SuitLength, bridge_dispatch_detail::DenominationOf(cSuit), static_cast<u8>(nThreshold)};
}
constexpr BridgeTrump BridgeNotrumpOpeningTrump() { return {BridgeTrumpRule::NotrumpOpening, 0, 0}; }
inline constexpr BridgeTrump kBridgeClubs = BridgeFixedTrump('C');
inline constexpr BridgeTrump kBridgeDiamonds = BridgeFixedTrump('D');
inline constexpr BridgeTrump kBridgeHearts = BridgeFixedTrump('H');
inline constexpr BridgeTrump kBridgeSpades = BridgeFixedTrump('S');
inline constexpr BridgeTrump kBridgeNotrump = BridgeFixedTrump('N');

// The 25 keys of an ask after a prefix: the ask, partner's four answers to the player's ask,
// the second ask after each, and partner's sixteen answers to it.
struct BridgeAskShape {
    const char* szAsk;            // "4N" or "4C"
    const char* szSecondAsk;      // "5N" or "5C"
    const char* szAnswers;        // four denominations answering the first ask
    const char* szSecondAnswers;  // four denominations answering the second
    char cFirstLevel;             // level of the answers to the first ask
    char cSecondLevel;
    const char* szAnswerAsk;
    const char* szAfterAnswer;
    const char* szAnswerSecondAsk;
    const char* szAfterSecondAnswer;
};
inline constexpr BridgeAskShape kBridgeAceAsk = {"4N", "5N", "CDHS", "CDHS", '5', '6', "AnswerAceAsk",
                                                  "ContinueAfterAceAnswer", "AnswerKingAsk", "ContinueAfterKingAnswer"};
inline constexpr BridgeAskShape kBridgeFourClubAsk = {
    "4C", "5C", "DHSN", "DHSN", '4', '5', "AnswerFourClubAceAsk", "ContinueAfterFourClubAceAnswer",
    "AnswerFiveClubKingAsk", "ContinueAfterFiveClubKingAnswer"};

constexpr std::array<BridgeRouteEntry, 25> BridgeAskFamily(const char* szPrefix, const BridgeAskShape& bas,
                                                          BridgeTrump bt)
{
    using bridge_dispatch_detail::DenominationOf;
    using bridge_dispatch_detail::JoinedLine;
    std::array<BridgeRouteEntry, 25> a{};
    int n = 0;
    char sz[12] = {};
    auto put = [&](const char* szSuffix, BridgeRouteKind eKind, const char* szCallee, u8 ucAnswer) {
        const bool bTrump = eKind == BridgeRouteKind::Continuation;
        a[n++] = {JoinedLine(szPrefix, szSuffix),
                  {eKind, szCallee, bTrump ? bt.eRule : BridgeTrumpRule::None, bTrump ? bt.ucTrump : u8{0},
                   bTrump ? bt.ucThreshold : u8{0}, ucAnswer}};
    };
    put(bas.szAsk, BridgeRouteKind::Rule, bas.szAnswerAsk, 0);
    for (int i = 0; i < 4; ++i) {
        const char cX = bas.szAnswers[i];
        // ask, answer
        sz[0] = bas.szAsk[0]; sz[1] = bas.szAsk[1]; sz[2] = bas.cFirstLevel; sz[3] = cX; sz[4] = 0;
        put(sz, BridgeRouteKind::Continuation, bas.szAfterAnswer, DenominationOf(cX));
        sz[4] = bas.szSecondAsk[0]; sz[5] = bas.szSecondAsk[1]; sz[6] = 0;
        put(sz, BridgeRouteKind::Rule, bas.szAnswerSecondAsk, 0);
        for (int j = 0; j < 4; ++j) {
            const char cY = bas.szSecondAnswers[j];
            sz[6] = bas.cSecondLevel; sz[7] = cY; sz[8] = 0;
            put(sz, BridgeRouteKind::Continuation, bas.szAfterSecondAnswer, DenominationOf(cY));
        }
    }
    return a;
}

template <std::size_t... N>
constexpr auto BridgeJoinRoutes(const std::array<BridgeRouteEntry, N>&... aParts)
{
    std::array<BridgeRouteEntry, (N + ...)> a{};
    std::size_t n = 0;
    ((std::copy(aParts.begin(), aParts.end(), a.begin() + n), n += aParts.size()), ...);
    std::sort(a.begin(), a.end(), [](const BridgeRouteEntry& x, const BridgeRouteEntry& y) { return x.uKey < y.uKey; });
    return a;
}

template <std::size_t N>
constexpr bool BridgeKeysUnique(const std::array<BridgeRouteEntry, N>& a)
{
    for (std::size_t i = 1; i < N; ++i)
        if (a[i - 1].uKey == a[i].uKey)
            return false;
    return true;
}

template <std::size_t N>
constexpr std::size_t BridgeCountRoutes(const std::array<BridgeRouteEntry, N>& a, BridgeRouteCategory eCategory)
{
    std::size_t n = 0;
    for (const BridgeRouteEntry& e : a)
        if (BridgeCategoryOf(e.brRoute) == eCategory)
            ++n;
    return n;
}

// The first digit of a line: its first bid's, or 0xD when that bid jumps.
constexpr u32 BridgeLeadingDigit(u32 uLine)
{
    while (uLine > 0xFu)
        uLine >>= 4;
    return uLine;
}

// Whether every key of a table begins with one of the given first digits.
template <std::size_t N, std::size_t M>
constexpr bool BridgeKeysBeginWith(const std::array<BridgeRouteEntry, N>& a, const u32 (&auDigits)[M])
{
    for (const BridgeRouteEntry& e : a) {
        bool bFound = false;
        for (u32 u : auDigits)
            bFound = bFound || BridgeLeadingDigit(e.uKey) == u;
        if (!bFound)
            return false;
    }
    return true;
}
