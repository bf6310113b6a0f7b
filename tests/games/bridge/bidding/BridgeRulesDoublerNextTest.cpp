// The takeout doubler's next call after a redouble or partner's answer, and the advancer's call
// after the doubler's three-level bid: calls on real auctions, the pairs of lines the routing sends
// to each rule beside those the rule is written for, and every routed pair replayed with random
// hands.
#include "BridgeDispatchTestSupport.h"
#include "BridgeRuleTestSupport.h"

#include <iostream>
#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

// Each rule, the own and opposing lines it is written for, and whether some clause passes.
struct RuleLines {
    // Compared as text with the names that RecordingBook and RuleWatcher report, so it has to
    // match the rule's own name exactly. It is also the key in AllRoutedPairs, where a second row
    // with the same name would replace the pairs of the first.
    const char* rule;
    // Space-separated lines of the side to call, two characters per call. The form with the
    // leading pass need not be listed to be tried, since WithTwins adds it; a routed pair using an
    // unlisted form is then printed as not written.
    const char* own;
    // Lines of the other side in the same two-character form. They are paired with every own line
    // of the row, including pairs that no auction can produce.
    const char* opposing;
    // False is a promise that the tests enforce: the rule may never mark Pass. True only lifts
    // that check; no test demands that a pass turns up.
    bool bPasses;
};
// Every test but the two with hand-picked auctions loops over this table, and its opposing lines
// also widen the search in KnownOpposingLines. A row added or removed with bPasses false changes
// the count expected at the end of the last test.
const RuleLines kRuleLines[] = {
    {"RateLine_DbPa_Vs_1CRdPa", "DbPa PaDbPa", "1CRdPa 1CPaRdPa", false},
    {"RateLine_DbPa_Vs_1DRdPa", "DbPa PaDbPa", "1DRdPa 1DPaRdPa", false},
    {"RateLine_DbPa_Vs_1HRdPa", "DbPa PaDbPa", "1HRdPa 1HPaRdPa", false},
    {"RateLine_DbPa_Vs_1SRdPa", "DbPa PaDbPa", "1SRdPa 1SPaRdPa", false},
    {"RateLine_Db1D_Vs_1CPaPa", "Db1D PaDb1D", "1CPaPa 1CPaPaPa", true},
    {"RateLine_Db1H_Vs_1CPaPa", "Db1H PaDb1H", "1CPaPa 1CPaPaPa", true},
    {"RateLine_Db1H_Vs_1DPaPa", "Db1H PaDb1H", "1DPaPa 1DPaPaPa", true},
    {"RateLine_Db1H_Vs_1C1DAny", "Db1H PaDb1H", "1C1D2C 1C1D2D 1C1D1S 1C1D1N 1C1D3C 1C1D3D 1C1D2S 1C1D2N 1C1DPa", true},
    {"RateLine_Db1S_Vs_1CPaPa", "Db1S PaDb1S", "1CPaPa 1CPaPaPa", true},
    {"RateLine_Db1S_Vs_1DPaPa", "Db1S PaDb1S", "1DPaPa 1DPaPaPa", true},
    {"RateLine_Db1S_Vs_1HPaPa", "Db1S PaDb1S", "1HPaPa 1HPaPaPa", true},
    {"RateLine_Db1N_Vs_1CPaPa", "Db1N PaDb1N", "1CPaPa 1CPaPaPa", true},
    {"RateLine_Db1N_Vs_1DPaPa", "Db1N PaDb1N", "1DPaPa 1DPaPaPa", true},
    {"RateLine_Db1N_Vs_1HPaPa", "Db1N PaDb1N", "1HPaPa 1HPaPaPa", true},
    {"RateLine_Db1N_Vs_1SPaPa", "Db1N PaDb1N", "1SPaPa 1SPaPaPa", true},
    {"RateLine_Db2C_Vs_1CPaAny", "Db2C PaDb2C", "1CPaDb 1CPaPa 1CPaPaDb 1CPaPaPa", false},
    {"RateLine_Db2D_Vs_1DPaAny", "Db2D PaDb2D", "1DPaDb 1DPaPa 1DPaPaDb 1DPaPaPa", false},
    {"RateLine_Db2D_Vs_1C1DAny", "Db2D PaDb2D", "1C1D3C 1C1D3D 1C1D2H 1C1D2S 1C1D2N 1C1DDb 1C1DPa 1C1D3H 1C1D3S", false},
    {"RateLine_Db3D_Vs_1C2DAny", "Db3D PaDb3D", "1C2DDb 1C2DPa", false},
    {"RateLine_Db3D_Vs_1D2DAny", "Db3D PaDb3D", "1D2DDb 1D2DPa", false},
    {"RateLine_Db2C3D_Vs_1CPaAny", "Db2C3D PaDb2C3D", "1CPaDbPa 1CPaPaPa 1CPaPaDbPa 1CPaPaPaPa", true},
    {"RateLine_Db2D3C_Vs_1DPaAny", "Db2D3C PaDb2D3C", "1DPaDbPa 1DPaPaPa 1DPaPaDbPa 1DPaPaPaPa", true},
    {"RateLine_Db2D3H_Vs_1C1DAny", "Db2D3H PaDb2D3H", "1C1DDbPa 1C1DPaPa", true},
    {"RateLine_Db2D_Vs_1CPaPa", "Db2D PaDb2D", "1CPaPa 1CPaPaPa", true},
    {"RateLine_Db2C_Vs_1HPaPa", "Db2C PaDb2C", "1HPaPa 1HPaPaPa", true},
    {"RateLine_Db2D_Vs_1H2CAny", "Db2D PaDb2D", "1H2C3C 1H2C2D 1H2C2H 1H2C2S 1H2C2N 1H2C3D 1H2C3H 1H2C3S 1H2CPa", true},
    {"RateLine_Db2D_Vs_1S2CAny", "Db2D PaDb2D", "1S2C3C 1S2C2D 1S2C2H 1S2C2S 1S2C2N 1S2C3D 1S2C3H 1S2C3S 1S2CDb 1S2CPa", true},
    {"RateLine_Db1S_Vs_1C1DAny", "Db1S PaDb1S", "1C1D2C 1C1D2D 1C1D1N 1C1D3C 1C1D3D 1C1D2H 1C1D2S 1C1D2N 1C1DPa 1C1D3H 1C1D3S", true},
    {"RateLine_Db1S_Vs_1C1HAny", "Db1S PaDb1S", "1C1H2C 1C1H2D 1C1H2H 1C1H1N 1C1H3C 1C1H3D 1C1H3H 1C1H2S 1C1H2N 1C1HPa 1C1H3S", true},
    {"RateLine_Db1S_Vs_1D1HPa", "Db1S PaDb1S", "1D1HPa", true},
    {"RateLine_Db1N_Vs_1C1DAny", "Db1N PaDb1N", "1C1D2C 1C1D2D 1C1D3C 1C1D3D 1C1D2H 1C1D2S 1C1D2N 1C1DPa 1C1D3H 1C1D3S", true},
    {"RateLine_Db1N_Vs_1C1HAny", "Db1N PaDb1N", "1C1H2C 1C1H2D 1C1H2H 1C1H3C 1C1H3D 1C1H3H 1C1H2S 1C1H2N 1C1HPa 1C1H3S", true},
    {"RateLine_Db1N_Vs_1C1SAny", "Db1N PaDb1N", "1C1S2C 1C1S2D 1C1S2H 1C1S2S 1C1S3C 1C1S3D 1C1S3H 1C1S3S 1C1S2N 1C1SPa", true},
    {"RateLine_Db1N_Vs_1D1HPa", "Db1N PaDb1N", "1D1HPa", true},
    {"RateLine_Db1N_Vs_1D1SPa", "Db1N PaDb1N", "1D1SPa", true},
    {"RateLine_Db1N_Vs_1H1SPa", "Db1N PaDb1N", "1H1SPa 1H1SPaPa", true},
    {"RateLine_Db2C3H_Vs_1CPaAny", "Db2C3H PaDb2C3H", "1CPaDbPa 1CPaPaPa 1CPaPaDbPa 1CPaPaPaPa", true},
    {"RateLine_Db2C3S_Vs_1CPaAny", "Db2C3S PaDb2C3S", "1CPaDbPa 1CPaPaPa 1CPaPaDbPa 1CPaPaPaPa", true},
    {"RateLine_Db2D3S_Vs_1C1DAny", "Db2D3S PaDb2D3S", "1C1DDbPa 1C1DPaPa", true},
    {"RateLine_Db3D3H_Vs_1C2DAny", "Db3D3H", "1C2DDbPa 1C2DPaPa", true},
    {"RateLine_Db3D3S_Vs_1C2DAny", "Db3D3S", "1C2DDbPa 1C2DPaPa", true},
    {"RateLine_Db3D3H_Vs_1D2DAny", "Db3D3H", "1D2DDbPa 1D2DPaPa", true},
    {"RateLine_Db3D3S_Vs_1D2DAny", "Db3D3S", "1D2DDbPa 1D2DPaPa", true},
    {"RateLine_Db2D3H_Vs_1DPaAny", "Db2D3H PaDb2D3H", "1DPaDbPa 1DPaPaPa 1DPaPaDbPa 1DPaPaPaPa", true},
    {"RateLine_Db2D3S_Vs_1DPaAny", "Db2D3S PaDb2D3S", "1DPaDbPa 1DPaPaPa 1DPaPaDbPa 1DPaPaPaPa", true},
    {"RateLine_Db2C_Vs_1DAny", "Db2C PaDb2C", "1D1HPa 1D1SPa", true},
    {"RateLine_Db2C_Vs_1H1SPa", "Db2C PaDb2C", "1H1SPa", true},
    {"RateLine_Db2D_Vs_1C1HAny", "Db2D PaDb2D", "1C1H2H 1C1H3C 1C1H3D 1C1H3H 1C1H2S 1C1H2N 1C1HPa 1C1H3S", true},
    {"RateLine_Db2D_Vs_1C1SAny", "Db2D PaDb2D", "1C1S2H 1C1S2S 1C1S3C 1C1S3D 1C1S3H 1C1S3S 1C1S2N 1C1SPa", true},
    {"RateLine_Db2D_Vs_1H1SPa", "Db2D PaDb2D", "1H1SPa", true},
    {"RateLine_Db2C_Vs_1DPaPa", "Db2C PaDb2C", "1DPaPa 1DPaPaPa", true},
    {"RateLine_Db2C_Vs_1SPaPa", "Db2C PaDb2C", "1SPaPa 1SPaPaPa", true},
    {"RateLine_Db2D_Vs_1HPaAny", "Db2D PaDb2D", "1HPaDb 1HPaPa 1HPaPaDb 1HPaPaPa", true},
    {"RateLine_Db2D_Vs_1SPaAny", "Db2D PaDb2D", "1SPaDb 1SPaPa 1SPaPaDb 1SPaPaPa", true},
};

// Splits a table field into line codes. A word that cannot be read records a failure but still
// adds an entry, so the caller runs on and the failure names the word.
std::vector<u32> Lines(const std::string& text)
{
    std::istringstream words(text);
    std::vector<u32> lines;
    std::string word;
    while (words >> word) {
        u32 line = 0;
        EXPECT_TRUE(ReadBridgeLine(word.c_str(), line)) << word;
        lines.push_back(line);
    }
    return lines;
}

// Turns a line code back into single calls in the spelling the auction helpers take, so Db2C3D
// becomes X, 2C, 3D.
std::vector<std::string> CallWords(u32 line)
{
    std::vector<std::string> words;
    const std::string text = BridgeLineText(line);
    // Testing i + 1 against the size, rather than subtracting from an unsigned size, gives no
    // words for an empty text instead of wrapping round.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string call = text.substr(i, 2);
        // Only pass, double and redouble change here. A notrump bid stays as 1N and gets its T
        // later, in AuctionForLines, after the calls of both sides have been woven together.
        words.push_back(call == "Pa" ? "P" : call == "Db" ? "X" : call == "Rd" ? "XX" : call);
    }
    return words;
}

// The auction, dealer North, whose calls make the own and the opposing line with the own side to
// call; false when no auction can: the side that bid first has as many calls as the other or
// one more, every call is legal, and the auction is still open.
bool AuctionForLines(u32 own, u32 opposing, BridgeAuction& auction)
{
    const std::vector<std::string> ownCalls = CallWords(own);
    const std::vector<std::string> oppCalls = CallWords(opposing);
    // Equal lengths with the own side to call mean the own side opened. A line that begins with a
    // pass or a double cannot be the opener's, so it never counts as first even when the lengths
    // match.
    const bool ownFirst = ownCalls.size() == oppCalls.size() && ownCalls[0] != "P" && ownCalls[0] != "X";
    // Otherwise the opponents opened and must be exactly one call ahead. Own PaDb1D against 1CPaPa
    // is three calls each and is refused; against 1CPaPaPa it is three against four and goes on.
    if (!ownFirst && oppCalls.size() != ownCalls.size() + 1)
        return false;
    const std::vector<std::string>& first = ownFirst ? ownCalls : oppCalls;
    const std::vector<std::string>& second = ownFirst ? oppCalls : ownCalls;
    std::string calls;
    // Weaves the two lines call by call. Own PaDb1S and opposing 1DPaPaPa give 1D P P X P 1S P,
    // after which the own side is to call. The inner test skips the missing last call when the
    // second side is one shorter.
    for (std::size_t i = 0; i < first.size(); ++i) {
        calls += first[i] + " ";
        if (i < second.size())
            calls += second[i] + " ";
    }
    // Drops whatever the caller's auction held. After a false return it may hold only the calls
    // made before the refusal, so it is usable only when the result is true.
    auction.Reset(BridgeSeat::North);
    std::istringstream words(calls);
    std::string word;
    while (words >> word) {
        const BridgeCall call = Call(word.size() == 2 && word[1] == 'N' ? word + "T" : word);
        // Catches lines that fit in length but not in bidding: own Db2D with opposing 1C2DPa would
        // need 2D over 2D. The progress test comes first, so calls left over after the auction has
        // ended are refused too.
        if (!auction.IsAuctionInProgress() || !auction.IsCallLegal(call))
            return false;
        auction.MakeCall(call);
    }
    // All calls can be legal and still leave nothing to decide: own DbPa with opposing 1CPaPa
    // gives 1C X P P P, which is over.
    return auction.IsAuctionInProgress();
}

// The own line with and without the leading pass.
std::vector<u32> WithTwins(const std::vector<u32>& owns)
{
    // A set, because most rows already list both forms and each own line should be tried once.
    std::set<u32> all;
    for (u32 own : owns) {
        std::string text = BridgeLineText(own);
        // Db1D becomes PaDb1D and the other way round; rfind from position 0 is a starts-with
        // test.
        text = text.rfind("Pa", 0) == 0 ? text.substr(2) : "Pa" + text;
        u32 twin = 0;
        all.insert(own);
        // A twin that does not read as a line is left out quietly, unlike a bad word in the table,
        // which fails in Lines.
        if (ReadBridgeLine(text.c_str(), twin))
            all.insert(twin);
    }
    return {all.begin(), all.end()};
}

// The opposing lines any table or rule names: the keys of every line dispatcher and the lines
// the rules are written for.
std::vector<u32> KnownOpposingLines()
{
    // The union matters: the dispatcher keys can reveal pairs the table does not list, and the
    // table's lines keep written pairs in the search even if no dispatcher has such a key. Keys
    // that fit no auction with a given own line drop out in RoutedPairs.
    std::set<u32> lines;
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    for (std::size_t i = 0; i < all.nCount; ++i)
        for (std::size_t k = 0; k < all.ppDispatchers[i]->brtRoutes.nCount; ++k)
            lines.insert(all.ppDispatchers[i]->brtRoutes.pEntries[k].uKey);
    for (const RuleLines& r : kRuleLines)
        for (u32 line : Lines(r.opposing))
            lines.insert(line);
    return {lines.begin(), lines.end()};
}

using Pair = std::pair<u32, u32>;

// The pairs of lines from legal auctions that the contested routing sends to the rule, found by
// asking it for every own line of the rule and its twin against every known opposing line.
std::set<Pair> RoutedPairs(const RuleLines& r, const std::vector<u32>& opposing)
{
    // The rubber, hand and 1C auction only serve to fill a situation. The line codes that stand
    // for the auction are overwritten for each pair before dispatch.
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = SuitsHand("K432 Q32 J32 432");
    const BridgeAuction auction = AuctionOf('N', "1C");
    std::set<Pair> pairs;
    for (u32 own : WithTwins(Lines(r.own)))
        for (u32 opp : opposing) {
            // Built only to learn whether the pair can occur. Dispatch would take any two codes,
            // so without this filter the result could hold pairs that no table ever sees.
            BridgeAuction real;
            if (!AuctionForLines(own, opp, real))
                continue;
            // A new recorder for each pair, so the count below belongs to this one dispatch.
            RecordingBook book;
            FilledSituation filled(hand, auction, *rubber);
            filled.situation.m_uLineCode = own;
            filled.situation.m_uOpposingLineCode = opp;
            filled.player.DispatchContestedAuction(filled.situation);
            // The pair counts only when the dispatch called one rule and it was this one; a
            // dispatch that calls none, or more than one, is not taken as routed.
            if (book.calls.size() == 1 && book.calls[0] == r.rule)
                pairs.insert({own, opp});
        }
    return pairs;
}

// The own line comes first, then the opposing one, as in Db1D/1CPaPa.
std::string PairText(const Pair& p) { return BridgeLineText(p.first) + "/" + BridgeLineText(p.second); }

// Several tests need the pairs, and finding them takes a dispatch for every possible own and
// opposing line, so they are worked out on the first call and kept. The map is const, so
// references to its sets stay good for the whole run.
const std::map<std::string, std::set<Pair>>& AllRoutedPairs()
{
    static const std::map<std::string, std::set<Pair>> all = [] {
        std::map<std::string, std::set<Pair>> m;
        const std::vector<u32> opposing = KnownOpposingLines();
        for (const RuleLines& r : kRuleLines)
            m[r.rule] = RoutedPairs(r, opposing);
        return m;
    }();
    return all;
}

TEST(BridgeRulesDoublerNext, RealAuctionsChooseTheirCalls)
{
    // Collects asserts raised while the test runs; the check on the last line requires that there
    // were none.
    BridgeAssertLog log;
    struct Case {
        const char* name;
        // Has to put South on call. From East, 1C X XX P P is five calls, so the sixth falls to
        // South, who doubled; from West, the seven calls of 1C X P 2C P 3D P bring South back in
        // as the one who bid 2C.
        char dealer;
        const char* calls;
        const char* hand;  // South's
        const char* rule;
        // May differ from the call chosen: the rule can mark 2H over an opposing 2S, and the
        // choice then becomes a pass because 2H is not legal.
        const char* marked;    // what the rule marked
        const char* expected;  // the call chosen and the grades
    };
    const Case cases[] = {
        {"1C X XX P P: 4-4 majors with equal points bid spades", 'E', "1C X XX P P", "K852 K852 852 A2",
         "RateLine_DbPa_Vs_1CRdPa", "1S", "1S []"},
        {"1C X XX P P: two more heart points bid hearts", 'E', "1C X XX P P", "K852 KQ52 852 A2",
         "RateLine_DbPa_Vs_1CRdPa", "1H", "1H []"},
        {"1C X XX P P: no four-card major and four diamonds: 1D", 'E', "1C X XX P P", "K52 K52 8652 AQ2",
         "RateLine_DbPa_Vs_1CRdPa", "1D", "1D []"},
        {"1H X XX P P: five-five minors with equal points bid clubs", 'E', "1H X XX P P", "5 52 KJ852 KJ852",
         "RateLine_DbPa_Vs_1HRdPa", "2C", "2C []"},
        {"1H X XX P P: one more diamond point bids diamonds", 'E', "1H X XX P P", "5 52 KQ852 KJ852",
         "RateLine_DbPa_Vs_1HRdPa", "2D", "2D []"},
        {"1C X P 1D P: three diamonds pass", 'E', "1C X P 1D P", "AQ2 KJ52 865 K52", "RateLine_Db1D_Vs_1CPaPa",
         "P", "P []"},
        {"1C X P 1D P: five diamonds raise", 'E', "1C X P 1D P", "AQ KJ5 86542 K52", "RateLine_Db1D_Vs_1CPaPa", "2D",
         "2D []"},
        {"1C X 1D 1H 2S: four hearts mark 2H, not legal over 2S", 'E', "1C X 1D 1H 2S", "AQ2 KJ52 8652 K2",
         "RateLine_Db1H_Vs_1C1DAny", "2H", "P []"},
        {"1C X P 1H P: two hearts and three spades bid 1S", 'E', "1C X P 1H P", "K52 Q5 J52 A8532",
         "RateLine_Db1H_Vs_1CPaPa", "1S", "1S []"},
        {"1C X P 1H P: seven clubs and two of the rest bid 2C", 'E', "1C X P 1H P", "52 Q5 J5 AKJ8532",
         "RateLine_Db1H_Vs_1CPaPa", "2C", "2C []"},
        {"1C X 1H 1N P: five spades and five diamonds: spades first", 'E', "1C X 1H 1N P", "AQ852 5 KJ852 52",
         "RateLine_Db1N_Vs_1C1HAny", "2S", "2S []"},
        {"1C X 1H 1N P: balanced passes", 'E', "1C X 1H 1N P", "AQ852 K5 KJ8 852", "RateLine_Db1N_Vs_1C1HAny", "P",
         "P []"},
        {"1C X P 2C P: no 3N and no suit: 3D with two diamonds", 'E', "1C X P 2C P", "AK5 Q52 52 KQ852",
         "RateLine_Db2C_Vs_1CPaAny", "3D", "3D []"},
        {"1H X 2C 2D P: two diamonds bid 2S", 'E', "1H X 2C 2D P", "AK52 852 52 KQ52", "RateLine_Db2D_Vs_1H2CAny",
         "2S", "2S []"},
        {"1H X 2C 2D 3C: the same 2S is not legal", 'E', "1H X 2C 2D 3C", "AK52 852 52 KQ52",
         "RateLine_Db2D_Vs_1H2CAny", "2S", "P []"},
        {"1C X P 2D P: 16 HCP and six diamonds bid game", 'E', "1C X P 2D P", "A52 K5 AQ8652 K5",
         "RateLine_Db2D_Vs_1CPaPa", "5D", "5D []"},
        {"1C X P 2D P: four diamonds pass even with six hearts", 'E', "1C X P 2D P", "5 KQ8652 J852 Q5",
         "RateLine_Db2D_Vs_1CPaPa", "P", "P []"},
        {"1C X P 2C P 3D P: 15 HCP and four diamonds bid 5D", 'W', "1C X P 2C P 3D P", "A52 K52 KQ52 K52",
         "RateLine_Db2C3D_Vs_1CPaAny", "5D", "5D []"},
        {"1C X P 2C P 3H P: six spades with eight points over 3H bid 3S", 'W', "1C X P 2C P 3H P", "AKJ852 52 Q52 52",
         "RateLine_Db2C3H_Vs_1CPaAny", "3S", "3S []"},
        {"1C X P 2C P 3H P: seven spade points pass", 'W', "1C X P 2C P 3H P", "AQJ852 52 Q52 52",
         "RateLine_Db2C3H_Vs_1CPaAny", "P", "P []"},
        {"P 1D P P X P 1S P: the passed hand's double, five spades raise", 'S', "P 1D P P X P 1S P",
         "Q8652 AK52 5 KJ5", "RateLine_Db1S_Vs_1DPaPa", "2S", "2S []"},
    };
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const Case& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        // Guards against a mistyped hand string, which would otherwise show up as a puzzling wrong
        // call.
        ASSERT_EQ(hand.CountCards(), 13) << c.name;
        const auto rubber = RubberOf(false, false);
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        ASSERT_TRUE(auction.GetCurrentCallSeat() == BridgeSeat::South) << c.name;
        {
            // The watchers live only in this block, so the second choice made through
            // ChoiceAndGrades below adds nothing to what they recorded.
            RuleWatcher rules;
            MarkWatcher marks;
            player.ChooseCall(hand, auction, *rubber, player);
            // Has to stop the test when empty, because back() on an empty list is undefined. Only
            // the last rule called is compared, so others called earlier in the same choice do not
            // matter.
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << c.name;
            EXPECT_EQ(RuleWatcher::Callees().back(), c.rule) << c.name;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << c.name;
            EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), c.marked) << c.name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << c.name;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The rules alone on the hands at their edges: the tie between two suits, the points a suit needs
// for notrump, the fit that passes before a long suit is shown.
TEST(BridgeRulesDoublerNext, TheRulesAloneAtTheirEdges)
{
    BridgeAssertLog log;
    // Here the rule is named and run directly, so a failure points at its clauses and not at the
    // routing or the final choice of call.
    struct Edge {
        const char* rule;
        char dealer;
        const char* calls;
        const char* hand;
        const char* marked;
    };
    // Rows are best read in pairs. KJ52 in both majors is four points each and marks 3S, while
    // KQ52 in hearts makes it five to four and marks 3H. After 3S, the same nine points mark 4S
    // with three spades and 3N with two. In the last two rows, six-six at five points each marks
    // 2S, but six hearts with five points beat five spades with seven, so length goes before
    // points.
    const Edge edges[] = {
        {"RateLine_Db2D_Vs_1C1DAny", 'E', "1C X 1D 2D P", "KJ52 KJ52 52 852", "3S"},
        {"RateLine_Db2D_Vs_1C1DAny", 'E', "1C X 1D 2D P", "KJ52 KQ52 52 852", "3H"},
        // Two club points are enough after 1D raised to 2D, not after 1C and 1D.
        {"RateLine_Db2D_Vs_1C1DAny", 'E', "1C X 1D 2D P", "K52 Q52 KJ52 Q52", "3S"},
        {"RateLine_Db3D_Vs_1D2DAny", 'E', "1D X 2D 3D P", "K52 Q52 KJ52 Q52", "3N"},
        {"RateLine_Db2D_Vs_1CPaPa", 'E', "1C X P 2D P", "K52 Q52 AKJ52 K5", "3N"},
        {"RateLine_Db2D_Vs_1CPaPa", 'E', "1C X P 2D P", "K52 KQ8652 52 K5", "2H"},
        {"RateLine_Db2D_Vs_1H1SPa", 'E', "1H X 1S 2D P", "AKJ852 52 5 K852", "P"},
        {"RateLine_Db2C3D_Vs_1CPaAny", 'W', "1C X P 2C P 3D P", "AKJ852 K52 52 Q5", "P"},
        {"RateLine_Db2C3D_Vs_1CPaAny", 'W', "1C X P 2C P 3D P", "Q5 AKJ852 5 Q852", "3H"},
        {"RateLine_Db2C3S_Vs_1CPaAny", 'W', "1C X P 2C P 3S P", "852 K52 Q52 KJ52", "4S"},
        {"RateLine_Db2C3S_Vs_1CPaAny", 'W', "1C X P 2C P 3S P", "52 K852 Q52 KJ52", "3N"},
        {"RateLine_Db2C3S_Vs_1CPaAny", 'W', "1C X P 2C P 3S P", "52 AKQJ52 852 52", "P"},
        {"RateLine_Db2D_Vs_1HPaAny", 'E', "1H X P 2D P", "52 852 52 AKJ852", "3C"},
        {"RateLine_Db2D_Vs_1HPaAny", 'E', "1H X P 2D P", "AKJ8 8532 52 A52", "2S"},
        {"RateLine_Db2C_Vs_1DPaPa", 'E', "1D X P 2C P", "KJ52 AQ52 852 52", "2H"},
        {"RateLine_Db2C_Vs_1DPaPa", 'E', "1D X P 2C P", "KJ52 Q852 852 52", "2S"},
        {"RateLine_Db2D_Vs_1S2CAny", 'E', "1S X 2C 2D P", "852 KJ52 52 AK52", "2H"},
        {"RateLine_Db2D_Vs_1S2CAny", 'E', "1S X 2C 2D P", "8652 KJ5 52 AK52", "P"},
        {"RateLine_DbPa_Vs_1SRdPa", 'E', "1S X XX P P", "52 KJ52 KJ52 852", "2H"},
        {"RateLine_DbPa_Vs_1SRdPa", 'E', "1S X XX P P", "52 J52 KJ52 Q852", "2D"},
        {"RateLine_Db1N_Vs_1C1DAny", 'E', "1C X 1D 1N P", "KQ8652 AJ8652 5 -", "2S"},
        {"RateLine_Db1N_Vs_1C1DAny", 'E', "1C X 1D 1N P", "AK852 AJ8652 5 5", "2H"},
    };
    for (const Edge& e : edges) {
        const BridgeHand hand = SuitsHand(e.hand);
        ASSERT_EQ(hand.CountCards(), 13) << e.rule << " " << e.hand;
        const auto rubber = RubberOf(false, false);
        u8 noTrim = 0;
        const int marked = RunRuleAlone(e.rule, hand, AuctionOf(e.dealer, e.calls), *rubber, noTrim);
        // A negative result means no usable mark, so it must stop the test before the value is
        // turned into a call name.
        ASSERT_GE(marked, 0) << e.rule << " " << e.hand;
        EXPECT_EQ(CallCodeName(marked), e.marked) << e.rule << " " << e.hand;
        EXPECT_EQ(noTrim, 0) << e.rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

// Beside each rule's written pairs, the pairs the routing sends it: a written pair it does not
// send comes from no legal auction, and each sent pair, bid as a real auction, reaches the rule.
TEST(BridgeRulesDoublerNext, TheRoutedPairsAgainstTheWrittenOnes)
{
    BridgeAssertLog log;
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = SuitsHand("K432 Q32 J32 432");
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    std::size_t routed = 0;
    for (const RuleLines& r : kRuleLines) {
        // Checked separately from the routing, so a rule missing from the book is reported by
        // name.
        EXPECT_TRUE(BridgeRuleBook::IsEntered(r.rule)) << r.rule;
        // Every own line crossed with every opposing line, so it includes pairs such as Db1D with
        // 1CPaPaPa, two calls against four, which cannot be an auction.
        std::set<Pair> written;
        for (u32 own : Lines(r.own))
            for (u32 opp : Lines(r.opposing))
                written.insert({own, opp});
        const std::set<Pair>& sent = AllRoutedPairs().at(r.rule);
        EXPECT_FALSE(sent.empty()) << r.rule;
        routed += sent.size();
        std::string line = std::string(r.rule) + "\n  routed:";
        // A routed pair outside the written set is only printed, not failed. The strict checks are
        // that it forms an auction and that this auction reaches the rule.
        for (const Pair& p : sent)
            line += " " + PairText(p) + (written.count(p) != 0 ? "" : "(not written)");
        line += "\n  written, not routed:";
        for (const Pair& p : written) {
            if (sent.count(p) != 0)
                continue;
            line += " " + PairText(p);
            BridgeAuction auction;
            // Being left out by the routing is acceptable only for a pair that no auction can
            // make. A written pair that can be bid but goes elsewhere fails here.
            EXPECT_FALSE(AuctionForLines(p.first, p.second, auction)) << r.rule << " " << PairText(p);
        }
        std::cout << line << "\n";
        for (const Pair& p : sent) {
            BridgeAuction auction;
            ASSERT_TRUE(AuctionForLines(p.first, p.second, auction)) << r.rule << " " << PairText(p);
            FilledSituation filled(hand, auction, *rubber);
            // Closes the circle: RoutedPairs set the codes by hand, while here they are derived
            // from the bidding and must come out the same. Otherwise the routing would have been
            // tested with codes that play never yields.
            EXPECT_EQ(filled.situation.m_uLineCode, p.first) << r.rule << " " << PairText(p);
            EXPECT_EQ(filled.situation.m_uOpposingLineCode, p.second) << r.rule << " " << PairText(p);
            RuleWatcher rules;
            player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << r.rule << " " << PairText(p);
            EXPECT_EQ(RuleWatcher::Callees().back(), r.rule) << PairText(p);
        }
    }
    std::cout << "routed pairs " << routed << "\n";
    EXPECT_TRUE(log.Take().empty());
}

// Every routed pair bid with random hands: the rule decides, marks one call, the call chosen is
// legal, nothing asserts, and each rule marks more than one call over the hands.
TEST(BridgeRulesDoublerNext, EveryRoutedPairReplaysWithRandomHands)
{
    BridgeAssertLog log;
    // The fixed seed makes failures repeatable. One generator serves all rows, so adding or
    // reordering rows changes the hands that later rows get.
    std::mt19937 random(53);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const RuleLines& r : kRuleLines) {
        const std::set<Pair>& sent = AllRoutedPairs().at(r.rule);
        ASSERT_FALSE(sent.empty()) << r.rule;
        std::vector<BridgeAuction> auctions;
        for (const Pair& p : sent) {
            // The auction is added empty and then filled in place.
            auctions.emplace_back();
            ASSERT_TRUE(AuctionForLines(p.first, p.second, auctions.back())) << PairText(p);
        }
        // A family of many lines shares one sample; a rule of one or two lines gets as many hands each.
        const int hands = std::max<int>(2000, 400 * static_cast<int>(auctions.size()));
        std::set<int> marked;
        for (int n = 0; n < hands; ++n) {
            // Takes the auctions in turn. With up to five there are 2000 hands to share, and
            // beyond that 400 for each, so no auction gets fewer than 400. The check that the
            // routed set is not empty keeps the divisor above zero.
            const BridgeAuction& auction = auctions[n % auctions.size()];
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << r.rule;
            ASSERT_EQ(RuleWatcher::Callees().back(), r.rule);
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << r.rule;
            marked.insert(MarkWatcher::Marked()[0]);
            // Legality is asked of the chosen call and not of the marked one, since a rule may
            // mark a bid the opponents have already passed.
            EXPECT_TRUE(auction.IsCallLegal(chosen)) << r.rule;
        }
        // A rule that gives the same call for every hand would pass all the checks above, so at
        // least two different marks are required.
        EXPECT_GE(marked.size(), 2u) << r.rule;
        if (!r.bPasses) {
            EXPECT_EQ(marked.count(CALLCODE_PASS), 0u) << r.rule;
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// The rules without a passing clause, alone on 10,000 random hands each: never Pass.
TEST(BridgeRulesDoublerNext, TheRulesThatAlwaysBidNeverMarkPass)
{
    BridgeAssertLog log;
    std::mt19937 random(59);
    int rules = 0;
    for (const RuleLines& r : kRuleLines) {
        if (r.bPasses)
            continue;
        ++rules;
        // One auction is enough here, the lowest pair in code order, because the other routed
        // pairs are covered by the replay test. Taking begin() relies on the set not being empty.
        const Pair p = *AllRoutedPairs().at(r.rule).begin();
        BridgeAuction auction;
        ASSERT_TRUE(AuctionForLines(p.first, p.second, auction)) << r.rule;
        for (int n = 0; n < 10000; ++n) {
            u8 noTrim = 0;
            const int marked = RunRuleAlone(r.rule, RandomHand(random), auction, RandomRubber(random), noTrim);
            // These stop at the first bad hand, so a broken rule does not report up to 10,000
            // failures.
            ASSERT_GE(marked, 0) << r.rule;
            ASSERT_NE(marked, CALLCODE_PASS) << r.rule;
            ASSERT_EQ(noTrim, 0) << r.rule;
        }
    }
    // Four rules after a redouble and five after partner's minor-suit answer. The count keeps the
    // loop from passing with nothing tested if the flags in the table change.
    EXPECT_EQ(rules, 9);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
