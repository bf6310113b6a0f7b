// The second call of the 1D, 1H, 1S or 1N opener and of the two-level overcaller after
// interference and partner's call: calls on real auctions, which pairs of lines the routing sends
// to each rule beside the pairs the rule is written for, and every routed pair replayed.
#include "BridgeRuleTestSupport.h"

#include "games/bridge/model/BridgeLine.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

using namespace bridge_rule_tests;

// Each rule, whether one of its clauses passes, and the opposing lines it is written for ("*":
// any line, the rule being chosen by the own line alone).
struct RuleRow {
    const char* rule;
    // False puts the rule into the test that no hand makes it mark Pass; that test expects 32 such
    // rows, so its count changes along with this flag.
    bool passes;
    // Lines are parted by blanks and hold two characters for each call, so "1HPaRd" is 1H, Pa, Rd.
    const char* written;
};
// The tests take their rules from this table: a row without a route fails, and a row entered twice
// makes the table longer than the map of routed rules. The row order also decides which random
// hands a rule gets, since one generator runs through all rows.
const RuleRow kRules[] = {
    {"RateLine_1DDb_Vs_1HAny", false,
     "1H2C 1H2D 1H2H 1H1S 1H1N 1H3C 1H3D 1H3H 1H2S 1H2N 1HRd 1HPa 1H3S 1H3N 1HPaRd 1HPaPa"},
    {"RateLine_1DDb_Vs_1SAny", false, "1S2C 1S2D 1S2H 1S2S 1S1N 1S3C 1S3D 1S3H 1S3S 1S2N 1SRd 1SPa 1S3N 1SPaRd 1SPaPa"},
    {"RateLine_1DDb_Vs_2CAny", false, "2C3C 2C2D 2C2H 2C2S 2C2N 2C3D 2C3H 2C3S 2C3N 2CRd 2CPa 2CPaRd 2CPaPa"},
    {"RateLine_1DDb_Vs_2HAny", false, "2H3C 2H3D 2H3H 2H2S 2H2N 2H3S 2H3N 2HRd 2HPa 2HPaRd 2HPaPa"},
    {"RateLine_1DDb_Vs_2SAny", false, "2S3C 2S3D 2S3H 2S3S 2S2N 2S3N 2SRd 2SPa 2SPaRd 2SPaPa"},
    {"RateLine_1DRd_Vs_DbAny", true, "Db1H Db1S Db2C DbPa"},
    {"RateLine_1DRd2D_Vs_Any", true, "*"},
    {"RateLine_1D2C_Vs_DbAny", true, "Db2C Db2D Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1D2H_Vs_DbAny", true, "Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1D2H_Vs_1HAny", false, "1H3C 1H3D 1H3H 1H2S 1H2N 1HDb 1HPa 1H4C 1H3S 1H3N 1H4S 1H4N"},
    {"RateLine_1D2H_Vs_1SAny", true, "1S2S 1S3C 1S3D 1S3H 1S3S 1S2N 1SDb 1SPa 1S4C 1S4D 1S4S 1S3N 1S4N"},
    {"RateLine_1D2H_Vs_2CAny", true, "2C3C 2C2S 2C2N 2C4C 2C3D 2C3H 2C3S 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1D2S_Vs_DbAny", true, "Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4S Db4N"},
    {"RateLine_1D2S_Vs_1HAny", true, "1H3C 1H3D 1H3H 1H2N 1HPa 1H4C 1H4D 1H3S 1H3N 1H4S 1H4N"},
    {"RateLine_1D2S_Vs_1SAny", false, "1S3C 1S3D 1S3H 1S3S 1S2N 1SPa 1S4C 1S4D 1S4S 1S3N 1S4N"},
    {"RateLine_1D2S_Vs_2CAny", true, "2C3C 2C2N 2C4C 2C3D 2C3H 2C3S 2C3N 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1D2S_Vs_2DAny", false, "2D3C 2D3D 2D2N 2D4C 2D4D 2D3H 2D3S 2D3N 2DPa 2D4H 2D4S 2D4N"},
    {"RateLine_1D2S_Vs_2HAny", true, "2H3C 2H3D 2H3H 2H2N 2H4C 2H3S 2H3N 2HPa 2H4S 2H4N"},
    {"RateLine_1D3C_Vs_2CAny", false, "2C4C 2C3D 2C3H 2C3S 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1D3C_Vs_2DAny", true, "2D3D 2D4C 2D4D 2D3H 2D3S 2D3N 2DPa 2D4H 2D4S 2D4N"},
    {"RateLine_1D3C_Vs_2HAny", true, "2H3D 2H3H 2H4C 2H4D 2H4H 2H3S 2H3N 2HPa 2H4S 2H4N"},
    {"RateLine_1D3C_Vs_2SAny", true, "2S3D 2S3H 2S3S 2S4C 2S4D 2S4S 2S3N 2SPa 2S4N"},
    {"RateLine_1D3H_Vs_2CAny", true, "2C4C 2C3S 2C3N 2CDb 2CPa 2C4D 2C4S 2C4N"},
    {"RateLine_1D3H_Vs_2HAny", false, "2H4C 2H4D 2H4H 2H3S 2H3N 2HDb 2HPa 2H4S 2H4N"},
    {"RateLine_1D3H_Vs_2SAny", true, "2S3S 2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N"},
    {"RateLine_1D3H_Vs_2NAny", false, "2N3S 2N3N 2N4C 2N4D 2N4H 2N4S 2N4N 2NDb 2NPa"},
    {"RateLine_1D3H_Vs_3CAny", true, "3C4C 3C3S 3C3N 3C4D 3C4H 3C4S 3C4N 3CDb 3CPa"},
    {"RateLine_1D3S_Vs_2CAny", true, "2C4C 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1D3S_Vs_2HAny", true, "2H4C 2H4D 2H4H 2H3N 2HDb 2HPa 2H4S 2H4N"},
    {"RateLine_1D3S_Vs_2SAny", false, "2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N"},
    {"RateLine_1D3S_Vs_2NAny", true, "2N3N 2N4C 2N4D 2N4H 2N4S 2N4N 2NDb 2NPa"},
    {"RateLine_1D3S_Vs_3CAny", true, "3C4C 3C3N 3C4D 3C4N 3CDb 3CPa"},
    {"RateLine_1D3S_Vs_3HAny", true, "3H4C 3H4D 3H4H 3H3N 3H4S 3H4N 3HDb 3HPa"},
    {"RateLine_1HDb_Vs_2CAny", false, "2C3C 2C2D 2C2H 2C2S 2C2N 2C3D 2C3H 2C3S 2C3N 2CRd 2CPa 2CPaRd 2CPaPa"},
    {"RateLine_1HDb_Vs_2DAny", false, "2D3C 2D3D 2D2H 2D2S 2D2N 2D3H 2D3S 2D3N 2DRd 2DPa 2DPaRd 2DPaPa"},
    {"RateLine_1HRd_Vs_DbAny", true, "Db1S Db2C Db2D DbPa"},
    {"RateLine_1HRd2H_Vs_Any", true, "*"},
    {"RateLine_1H2C_Vs_DbAny", true, "Db2D Db2H Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1H2D_Vs_DbAny", true, "Db2H Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1H2S_Vs_DbAny", true, "Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1H2S_Vs_1SAny", false, "1S3C 1S3D 1S3H 1S3S 1S2N 1SPa 1S4C 1S4D 1S4S 1S3N 1S4N"},
    {"RateLine_1H2S_Vs_2CAny", true, "2C3C 2C2N 2C4C 2C3D 2C3H 2C3S 2C3N 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1H2S_Vs_2DAny", true, "2D3C 2D3D 2D2N 2D4C 2D4D 2D3H 2D3S 2D3N 2DPa 2D4H 2D4S 2D4N"},
    {"RateLine_1H2S_Vs_2HAny", false, "2H3C 2H3D 2H3H 2H2N 2H4C 2H4D 2H4H 2H3S 2H3N 2HPa 2H4S 2H4N"},
    {"RateLine_1H2N_Vs_DbAny", false, "DbDb DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1H3C_Vs_2CAny", false, "2C4C 2C3D 2C3H 2C3S 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1H3D_Vs_2DAny", false, "2D3D 2D4C 2D4D 2D3H 2D3S 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N"},
    {"RateLine_1H3D_Vs_2NAny", false, "2N3D 2N3H 2N3S 2N3N 2N4C 2N4D 2N4H 2N4S 2N4N 2NDb 2NPa"},
    {"RateLine_1H3S_Vs_2CAny", true, "2C4C 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1H3S_Vs_2DAny", true, "2D4C 2D4D 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N"},
    {"RateLine_1H3S_Vs_2SAny", false, "2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N"},
    {"RateLine_1H3S_Vs_3CAny", true, "3C4C 3C3N 3C4D 3C4H 3C4N 3CDb 3CPa"},
    {"RateLine_1H3S_Vs_3DAny", true, "3D4C 3D4D 3D3H 3D3N 3D4S 3D4N 3DDb 3DPa"},
    {"RateLine_1SDb_Vs_2CAny", false, "2C3C 2C2D 2C2H 2C2S 2C2N 2C3D 2C3H 2C3S 2C3N 2CRd 2CPa 2CPaRd 2CPaPa"},
    {"RateLine_1SDb_Vs_2DAny", false, "2D3C 2D3D 2D2H 2D2S 2D2N 2D3H 2D3S 2D3N 2DRd 2DPa 2DPaRd 2DPaPa"},
    {"RateLine_1SRd_Vs_DbAny", true, "Db2C Db2D Db2H DbPa"},
    {"RateLine_1SRd2S_Vs_Any", true, "*"},
    {"RateLine_1S2C_Vs_DbAny", true, "Db2D Db2H Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1S2D_Vs_DbAny", true, "Db2H Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1S2H_Vs_DbAny", true, "Db2S Db2N DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1S2N_Vs_DbAny", false, "DbPa Db3C Db3D Db3S Db3N Db4C Db4D Db4S Db4N"},
    {"RateLine_1S3C_Vs_2CAny", false, "2C4C 2C3D 2C3H 2C3S 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N"},
    {"RateLine_1S3D_Vs_2DAny", false, "2D4C 2D4D 2D3H 2D3S 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N"},
    {"RateLine_1S3H_Vs_2HAny", false, "2H4C 2H4D 2H4H 2H3S 2H3N 2HDb 2HPa 2H4S 2H4N"},
    {"RateLine_1S3H_Vs_2SAny", false, "2S3S 2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N"},
    {"RateLine_1S3H_Vs_3CAny", false, "3C4C 3C3S 3C3N 3C4D 3C4H 3C4S 3C4N 3CDb 3CPa"},
    {"RateLine_1S3H_Vs_3DAny", false, "3D4C 3D4D 3D3S 3D3N 3D4S 3D4N 3DDb 3DPa"},
    {"RateLine_1N3C_Vs_Any", false, "2CDb 2CPa Pa2CDb Pa2CPa"},
    {"RateLine_1N3D_Vs_Any", false, "2DDb 2DPa Pa2DDb Pa2DPa"},
    {"RateLine_2C2D_Vs_1HPaAny", true, "1HPaDb 1HPaPa 1HPaPaDb 1HPaPaPa"},
    {"RateLine_2C2D_Vs_1SPaAny", true, "1SPaDb 1SPaPa 1SPaPaDb 1SPaPaPa"},
    {"RateLine_2C2H_Vs_1DAny", true, "1D2DPa 1DPaPa 1DPa2DPa 1DPaPaPa"},
    {"RateLine_2C2H_Vs_1SAny", true, "1S2DPa 1SPaPa 1SPa2DPa 1SPaPaPa"},
    {"RateLine_2C2S_Vs_1DAny", true, "1D2DPa 1D2HPa 1DPaPa 1DPa2DPa 1DPa2HPa 1DPaPaPa"},
    {"RateLine_2C2S_Vs_1HAny", true, "1H2DPa 1H2HPa 1HPaPa 1HPa2DPa 1HPa2HPa 1HPaPaPa"},
    {"RateLine_2C2N_Vs_1DPaPa", true, "1DPaPa 1DPaPaPa"},
    {"RateLine_2C2N_Vs_1DDbPa", true, "1DDbPa 1DPaDbPa"},
    {"RateLine_2C2N_Vs_1D2DPa", true, "1D2DPa"},
    {"RateLine_2C2N_Vs_1D2HPa", true, "1D2HPa"},
    {"RateLine_2C2N_Vs_1D2SPa", true, "1D2SPa"},
    {"RateLine_2C2N_Vs_1HPaPa", true, "1HPaPa 1HPaPaPa"},
    {"RateLine_2C2N_Vs_1HDbPa", true, "1HDbPa 1HPaDbPa"},
    {"RateLine_2C2N_Vs_1H2DPa", true, "1H2DPa"},
    {"RateLine_2C2N_Vs_1H2HPa", true, "1H2HPa"},
    {"RateLine_2C2N_Vs_1H2SPa", true, "1H2SPa"},
    {"RateLine_2C2N_Vs_1SPaPa", true, "1SPaPa 1SPaPaPa"},
    {"RateLine_2C2N_Vs_1SDbPa", true, "1SDbPa 1SPaDbPa"},
    {"RateLine_2C2N_Vs_1S2DPa", true, "1S2DPa 1SPa2DPa"},
    {"RateLine_2C2N_Vs_1S2HPa", true, "1S2HPa 1SPa2HPa"},
    {"RateLine_2C2N_Vs_1S2SPa", true, "1S2SPa 1SPa2SPa"},
    {"RateLine_2D2H_Vs_1SPaPa", true, "1SPaPa 1SPaPaPa"},
    {"RateLine_2D2S_Vs_1HAny", true, "1H2HPa 1HPaPa 1HPa2HPa 1HPaPaPa"},
    {"RateLine_2D2N_Vs_1HPaPa", true, "1HPaPa 1HPaPaPa"},
    {"RateLine_2D2N_Vs_1HDbPa", true, "1HDbPa 1HPaDbPa"},
    {"RateLine_2D2N_Vs_1H2HPa", true, "1H2HPa"},
    {"RateLine_2D2N_Vs_1H2SPa", true, "1H2SPa"},
    {"RateLine_2D2N_Vs_1SPaPa", true, "1SPaPa 1SPaPaPa"},
    {"RateLine_2D2N_Vs_1SDbPa", true, "1SDbPa 1SPaDbPa"},
    {"RateLine_2D2N_Vs_1S2HPa", true, "1S2HPa"},
    {"RateLine_2D2N_Vs_1S2SPa", true, "1S2SPa"},
    {"RateLine_2H2N_Vs_1SPaPa", true, "1SPaPa 1SPaPaPa"},
    {"RateLine_2H2N_Vs_1S2SPa", true, "1S2SPa"},
    {"RateLine_2H3H_Vs_1SAny", true, "1S2DPa 1S2SPa 1S3CPa 1S2NPa 1SPaPa"},
};

std::vector<std::string> Words(const std::string& text)
{
    // Splitting at white space yields no empty words, so the blank that AuctionForLines leaves
    // after the last call adds no call.
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// A line's calls as an auction writes them.
std::vector<std::string> CallWords(u32 line)
{
    std::vector<std::string> words;
    const std::string text = BridgeLineText(line);
    // Each step takes two characters, and the bound leaves out a single one at the end. "1DRd2D"
    // becomes 1D, XX, 2D: pass, double and redouble are rewritten, while bids keep their text.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string call = text.substr(i, 2);
        words.push_back(call == "Pa" ? "P" : call == "Db" ? "X" : call == "Rd" ? "XX" : call);
    }
    return words;
}

// The calls that give the own and the opposing line, dealer North, or "" when no order of
// calls can: the side of the first bid holds as many calls as the other at the own side's turn,
// or one more.
std::string AuctionForLines(u32 own, u32 opposing)
{
    const std::vector<std::string> ownCalls = CallWords(own);
    const std::vector<std::string> oppCalls = CallWords(opposing);
    // With equal counts the own side must have called first, and its line must then open with a
    // bid. Own 1DDb and opposing 1HPa give "1D 1H X P". This settles the order only by count: own
    // 2C2N against 1HPa gives "2C 1H 2N P", which GivesLines later refuses because 1H cannot
    // follow 2C.
    const bool ownFirst = ownCalls.size() == oppCalls.size() && ownCalls[0] != "P" && ownCalls[0] != "X";
    // The other order needs one more opposing call. Own 2C2N and opposing 1HPaPa, two calls
    // against three, give "1H 2C P 2N P"; two against four fit neither order and give the empty
    // text.
    if (!ownFirst && oppCalls.size() != ownCalls.size() + 1)
        return "";
    const std::vector<std::string>& first = ownFirst ? ownCalls : oppCalls;
    const std::vector<std::string>& second = ownFirst ? oppCalls : ownCalls;
    std::string calls;
    // The calls are taken in turn from both sides. The second side may be one call short, so its
    // index is checked, and the last call then belongs to the first side.
    for (std::size_t i = 0; i < first.size(); ++i) {
        calls += first[i] + " ";
        if (i < second.size())
            calls += second[i] + " ";
    }
    return calls;
}

// Whether the calls can be made in turn with the auction still going.
bool IsLegalAuction(const std::string& calls)
{
    BridgeAuction auction;
    // The dealer has to be the one AuctionOf gets for the same calls elsewhere, so that both
    // auctions seat the calls alike.
    auction.Reset(BridgeSeat::North);
    for (const std::string& word : Words(calls)) {
        // Call is given notrump bids as "1NT", while lines and auction texts write "1N"; X, XX, P
        // and the suit bids go through unchanged.
        const BridgeCall call = Call(word.size() == 2 && word[1] == 'N' ? word + "T" : word);
        // Each call is tested before it is made, so MakeCall gets no illegal call and none after
        // the auction has ended.
        if (!auction.IsAuctionInProgress() || !auction.IsCallLegal(call))
            return false;
        auction.MakeCall(call);
    }
    // Legal calls are not enough: if the last one were the third pass after a bid, no player would
    // be left to call and no rule could be reached.
    return auction.IsAuctionInProgress();
}

// Whether the calls, dealer North, leave the player to call with the two lines: lines begin at
// the first bid, so passes before it are no part of either.
bool GivesLines(const std::string& calls, u32 own, u32 opposing)
{
    // The empty text from AuctionForLines would count as a legal auction with no calls, so it is
    // refused by itself. The legality test also has to come before AuctionOf builds the auction.
    if (calls.empty() || !IsLegalAuction(calls))
        return false;
    // The hand and the rubber are needed to fill the situation, but the result is read from the
    // two line codes alone.
    const BridgeHand hand = SuitsHand("K432 Q32 J32 432");
    const BridgeAuction auction = AuctionOf('N', calls);
    const auto rubber = RubberOf(false, false);
    FilledSituation filled(hand, auction, *rubber);
    // This is a round trip: the calls were pieced together from the two lines, and the situation
    // filled from those calls must give both codes back. Calls that are legal but read as other
    // lines are refused here.
    return filled.situation.m_uLineCode == own && filled.situation.m_uOpposingLineCode == opposing;
}

u32 LineNamed(const std::string& text)
{
    u32 value = 0;
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A name that
    // cannot be read therefore marks the running test as failed, and the caller goes on with
    // whatever value holds.
    EXPECT_TRUE(ReadBridgeLine(text.c_str(), value)) << text;
    return value;
}

// One pair of lines the routing sends to a rule, and its auction.
struct RoutedPair {
    // Begins with "Pa" when the player passed over the opening before the own side's first bid, as
    // in "Pa2C2N".
    std::string own;
    std::string opposing;
    // Written for North as dealer, so it has to be replayed with AuctionOf('N', ...).
    std::string calls;
};

// Routes to rules outside the table are skipped by this test; otherwise they would enter the map
// and its size would no longer match the table's.
bool IsOurs(const std::string& rule)
{
    for (const RuleRow& row : kRules)
        if (rule == row.rule)
            return true;
    return false;
}

// The opposing lines a rule chosen by the own line alone is replayed against: a double before
// the redouble, then passes, or a bid over the redouble.
const std::map<std::string, std::vector<std::string>> kOwnLineOpposing = {
    {"1DRd2D", {"DbPaPa", "Db1HPa", "Db1SPa", "DbPaDb"}},
    {"Pa1DRd2D", {"1CPaDbPaPa"}},
    {"1HRd2H", {"DbPaPa", "Db1SPa", "Db2CPa", "DbPaDb"}},
    {"Pa1HRd2H", {"1CPaDbPaPa", "1DPaDbPaPa"}},
    {"1SRd2S", {"DbPaPa", "Db2CPa", "Db2HPa", "DbPaDb"}},
    {"Pa1SRd2S", {"1CPaDbPaPa", "1HPaDbPaPa"}},
};

// Every pair the routing sends to each of the rules here: the line dispatchers' keys under the
// own line they pair with, and the routes by the own line alone.
std::map<std::string, std::vector<RoutedPair>> RoutedPairs()
{
    std::map<std::string, std::vector<RoutedPair>> routed;
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    for (std::size_t i = 0; i < all.nCount; ++i) {
        const BridgeLineDispatcher& d = *all.ppDispatchers[i];
        // The dispatcher's name carries the own line after the prefix, and its route keys are the
        // opposing lines. From "DispatchLine_1DDb" comes "1DDb".
        const std::string own = std::string(d.szName).substr(std::strlen("DispatchLine_"));
        for (std::size_t k = 0; k < d.brtRoutes.nCount; ++k) {
            const BridgeRouteEntry& e = d.brtRoutes.pEntries[k];
            if (e.brRoute.eKind != BridgeRouteKind::Rule || !IsOurs(e.brRoute.szCallee))
                continue;
            int paired = 0;
            // A dispatcher does not say whether the player passed first, so both forms are tried.
            // For 2C2N the key 1HPaPa fits the plain form, "1H 2C P 2N P", and the key 1HPaPaPa
            // fits only Pa2C2N, "1H P P 2C P 2N P".
            for (const std::string& line : {own, "Pa" + own}) {
                const std::string calls = AuctionForLines(LineNamed(line), e.uKey);
                if (!GivesLines(calls, LineNamed(line), e.uKey))
                    continue;
                ++paired;
                routed[e.brRoute.szCallee].push_back({line, BridgeLineText(e.uKey), calls});
            }
            // Exactly one form may fit. None would mean a route that no auction reaches, two that
            // the key leaves the own line open.
            EXPECT_EQ(paired, 1) << e.brRoute.szCallee << " " << own << " " << BridgeLineText(e.uKey);
        }
    }
    // The keys of this table are own lines, the reverse of the dispatchers' keys, so the opposing
    // lines have to come from kOwnLineOpposing.
    const BridgeRouteTable& ownLine = *GetBridgeContestedCensus().pbrtOwnLineRoutes;
    for (std::size_t i = 0; i < ownLine.nCount; ++i) {
        const BridgeRouteEntry& e = ownLine.pEntries[i];
        if (e.brRoute.eKind != BridgeRouteKind::Rule || !IsOurs(e.brRoute.szCallee))
            continue;
        const std::string own = BridgeLineText(e.uKey);
        const auto it = kOwnLineOpposing.find(own);
        // An own line newly routed to one of these rules needs its opposing lines entered in
        // kOwnLineOpposing. The failure is recorded here and the entry skipped, since the end
        // iterator must not be read.
        EXPECT_TRUE(it != kOwnLineOpposing.end()) << own;
        if (it == kOwnLineOpposing.end())
            continue;
        for (const std::string& opposing : it->second) {
            const std::string calls = AuctionForLines(e.uKey, LineNamed(opposing));
            // A listed opposing line that makes no auction with the own line fails the test, but
            // its pair is still added and so still counts as routed.
            EXPECT_TRUE(GivesLines(calls, e.uKey, LineNamed(opposing))) << own << " " << opposing;
            routed[e.brRoute.szCallee].push_back({own, opposing, calls});
        }
    }
    return routed;
}

// The dealer and the calls leave South to call in each case: four calls when South dealt, five
// when East did.
struct RealCase {
    char dealer;
    const char* calls;
    const char* hand;  // the hand to call, spades first
    const char* rule;
    // The name of the code the rule marked, before the driver turns it into a call; it can differ
    // from the chosen call when the mark is illegal.
    const char* marked;  // what the rule marks
    const char* chosen;  // the call and the grades the driver leaves
};

TEST(BridgeRulesOpenerRebids, RealAuctionsChooseTheirCalls)
{
    BridgeAssertLog log;
    // A void is written "-", so "- - AQ853 KJ985432" has 5 + 8 = 13 cards. Some neighbouring cases
    // differ by a single card: after "1D 2S 3H P" the hand with the club king has 3 + 2 + 6 + 3 =
    // 14 points and passes, while the club ace makes it 15 and the mark 4H.
    const RealCase cases[] = {
        // After 1H and 1S doubled, partner's 2N or redouble.
        {'S', "1H X 2N 3C", "K5 AQ852 K52 852", "RateLine_1H2N_Vs_DbAny", "3H", "3H []"},
        {'S', "1H X 2N 3C", "A5 AQ852 K52 K52", "RateLine_1H2N_Vs_DbAny", "4H", "4H []"},
        {'S', "1S X XX P", "AQJ852 K5 85 852", "RateLine_1SRd_Vs_DbAny", "2S", "2S []"},
        {'S', "1S X XX P", "AQJ85 K52 85 852", "RateLine_1SRd_Vs_DbAny", "P", "P []"},
        {'S', "1S X 2N P", "AQ852 K5 K52 852", "RateLine_1S2N_Vs_DbAny", "3S", "3S []"},
        {'S', "1S X 2N P", "AQ852 A5 K52 K52", "RateLine_1S2N_Vs_DbAny", "4S", "4S []"},
        // After 1N, the 2C overcall and partner's 3C: five-card suits before four-card majors.
        {'S', "1N 2C 3C P", "AQ52 K5 KJ852 Q2", "RateLine_1N3C_Vs_Any", "3D", "3D []"},
        {'S', "1N 2C 3C P", "AQ52 KJ52 K52 Q2", "RateLine_1N3C_Vs_Any", "3S", "3S []"},
        {'S', "1N 2C 3C P", "AQ5 KJ5 K852 Q52", "RateLine_1N3C_Vs_Any", "3D", "3D []"},
        {'S', "1N 2D 3D P", "AQ5 KJ5 K8652 Q2", "RateLine_1N3D_Vs_Any", "3N", "3N []"},
        // The overcaller after partner's 2N: more than two points in each suit named.
        {'E', "1H 2C P 2N P", "K52 A5 Q52 AQ852", "RateLine_2C2N_Vs_1HPaPa", "P", "P []"},
        {'E', "1D 2C X 2N P", "K52 A5 Q52 AQ852", "RateLine_2C2N_Vs_1DDbPa", "3N", "3N []"},
        {'E', "1D 2C P 2H P", "AK2 A2 K52 AQ852", "RateLine_2C2H_Vs_1DAny", "P", "P []"},
        {'E', "1S 2H P 3H P", "K52 AQ852 A52 Q2", "RateLine_2H3H_Vs_1SAny", "4H", "4H []"},
        {'E', "1S 2H P 3H P", "852 AQ852 A52 Q2", "RateLine_2H3H_Vs_1SAny", "P", "P []"},
        // After 1D, the overcall and partner's double.
        {'S', "1D 1H X P", "KQ52 52 AQ852 K2", "RateLine_1DDb_Vs_1HAny", "2S", "2S []"},
        {'S', "1D 1H X P", "K52 2 AQ852 KJ52", "RateLine_1DDb_Vs_1HAny", "1N", "1N []"},
        {'S', "1D 2C X P", "K2 K2 AQ853 J852", "RateLine_1DDb_Vs_2CAny", "2S", "2S []"},
        {'S', "1D 2C X P", "- - AQ853 KJ985432", "RateLine_1DDb_Vs_2CAny", "2S", "2S []"},
        {'S', "1D 2C X P", "K52 Q2 AQ8532 J2", "RateLine_1DDb_Vs_2CAny", "2D", "2D []"},
        {'S', "1D 2C X P", "Q2 K2 AQ853 J852", "RateLine_1DDb_Vs_2CAny", "2H", "2H []"},
        {'S', "1D 2H X P", "K2 52 AQ852 KJ52", "RateLine_1DDb_Vs_2HAny", "3S", "3S []"},
        {'S', "1D 2H X P", "K2 52 AQ85 KJ852", "RateLine_1DDb_Vs_2HAny", "3C", "3C []"},
        // After 1D and partner's bid over the overcall.
        {'S', "1D 2D 2S P", "K52 Q2 AQ85 KJ52", "RateLine_1D2S_Vs_2DAny", "5D", "5D []"},
        {'S', "1D 2D 2S P", "K52 Q2 AQ8 KJ852", "RateLine_1D2S_Vs_2DAny", "3N", "3N []"},
        {'S', "1D 2C 3C P", "K52 Q2 AQ852 K52", "RateLine_1D3C_Vs_2CAny", "5D", "5D []"},
        {'S', "1D 2C 3C P", "K52 Q52 AQ85 K52", "RateLine_1D3C_Vs_2CAny", "3N", "3N []"},
        {'S', "1D 2S 3H P", "K52 Q52 AQ85 K52", "RateLine_1D3H_Vs_2SAny", "P", "P []"},
        {'S', "1D 2S 3H P", "K52 Q52 AQ85 A52", "RateLine_1D3H_Vs_2SAny", "4H", "4H []"},
        {'S', "1D 2C 3H P", "K52 Q52 AQ85 K52", "RateLine_1D3H_Vs_2CAny", "4H", "4H []"},
        {'S', "1D 1H 2H P", "KQ52 52 AQ85 K52", "RateLine_1D2H_Vs_1HAny", "2S", "2S []"},
        {'S', "1D 1H 2H P", "K52 852 AQ85 K52", "RateLine_1D2H_Vs_1HAny", "2N", "2N []"},
        {'S', "1D 1H 2H P", "K52 K52 AQ85 Q52", "RateLine_1D2H_Vs_1HAny", "3N", "3N []"},
        // After 1H or 1S and partner's double or bid.
        {'S', "1H 2C X P", "K52 AQ8532 K2 52", "RateLine_1HDb_Vs_2CAny", "2H", "2H []"},
        {'S', "1H 2C X P", "K2 AQ852 KJ52 52", "RateLine_1HDb_Vs_2CAny", "2S", "2S []"},
        {'S', "1H 2C X P", "K2 AQ852 KJ852 2", "RateLine_1HDb_Vs_2CAny", "2D", "2D []"},
        {'S', "1S 2D X P", "AQ852 K2 52 KJ52", "RateLine_1SDb_Vs_2DAny", "2H", "2H []"},
        {'S', "1S 2D X P", "AQ852 2 52 KJ852", "RateLine_1SDb_Vs_2DAny", "3C", "3C []"},
        {'S', "1S 2H 3H P", "AQ85 K52 K52 852", "RateLine_1S3H_Vs_2HAny", "3N", "3N []"},
        {'S', "1S 2H 3H P", "AQ852 K5 K52 852", "RateLine_1S3H_Vs_2HAny", "4S", "4S []"},
        {'S', "1S 3C 3H P", "AQ85 K52 K52 852", "RateLine_1S3H_Vs_3CAny", "4H", "4H []"},
        {'S', "1H 1S 2S P", "K52 AQ8532 K2 52", "RateLine_1H2S_Vs_1SAny", "3H", "3H []"},
        {'S', "1H 1S 2S P", "K52 AQ85 K52 Q52", "RateLine_1H2S_Vs_1SAny", "3N", "3N []"},
        // A mark no longer legal ends in Pass: 4H does not rank above 4H.
        {'S', "1H 2N 3D 4H", "K52 AQ852 K52 52", "RateLine_1H3D_Vs_2NAny", "4H", "P []"},
    };
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const auto rubber = RubberOf(false, false);
    for (const RealCase& c : cases) {
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << c.calls << " " << c.hand;
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        {
            // The inner block ends both watchers before ChoiceAndGrades chooses a second time for
            // the same hand.
            RuleWatcher rules;
            MarkWatcher marks;
            player.ChooseCall(hand, auction, *rubber, player);
            // Reading the last element of an empty list is undefined, so a choice that called no
            // rule has to stop the test here.
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << c.calls;
            // Only the last callee is compared, which leaves room for a router called before the
            // rule.
            EXPECT_EQ(RuleWatcher::Callees().back(), c.rule) << c.calls << " " << c.hand;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << c.calls;
            EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), c.marked) << c.calls << " " << c.hand;
        }
        // The first run checks what the rule marks, this one what the driver makes of it. The two
        // differ in the last case, where 4H is marked over the opponents' 4H and Pass is the
        // result.
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.chosen) << c.calls << " " << c.hand;
    }
    // The redouble after 1S reaches its rule with no report from the router's check.
    EXPECT_TRUE(log.Take().empty());
}

// Each rule's routed pairs printed beside the lines it is written for; a written line the routing
// leaves out comes from no auction, and every routed pair from a legal one.
TEST(BridgeRulesOpenerRebids, TheRoutedPairsBesideTheWrittenOnes)
{
    const auto routed = RoutedPairs();
    int pairs = 0;
    int unroutable = 0;
    for (const RuleRow& row : kRules) {
        const auto it = routed.find(row.rule);
        // A row whose rule gets no pair at all stops the test, since the iterator is read just
        // below.
        ASSERT_TRUE(it != routed.end()) << row.rule;
        // Several pairs can share an own or an opposing line; the sets keep each line once and in
        // sorted order for the printout. The total below counts pairs, not lines.
        std::set<std::string> ownLines;
        std::set<std::string> opposing;
        for (const RoutedPair& p : it->second) {
            ownLines.insert(p.own);
            opposing.insert(p.opposing);
        }
        pairs += static_cast<int>(it->second.size());
        std::string routedText;
        for (const std::string& line : ownLines)
            routedText += " " + line;
        routedText += " against";
        for (const std::string& line : opposing)
            routedText += " " + line;
        // The printout is for comparing by eye. A routed line that is absent from the written list
        // fails nothing; only the opposite case is checked below.
        std::printf("%s routed%s\n%s written %s\n", row.rule, routedText.c_str(), row.rule, row.written);
        // A rule chosen by the own line alone has no written list to compare, so its row ends with
        // the printout.
        if (std::string(row.written) == "*")
            continue;
        for (const std::string& line : Words(row.written)) {
            // What remains after this is a written line without a route, which is acceptable only
            // if no auction can produce it. For own 1DDb and written 1HPaRd, two calls against
            // three put the opponents first, and 1D over their 1H is illegal.
            if (opposing.count(line) != 0)
                continue;
            ++unroutable;
            // Neither the own line nor its twin after a pass makes an auction with it.
            for (const std::string& own : ownLines)
                for (const std::string& form : {own, "Pa" + own}) {
                    u32 value = 0;
                    // ReadBridgeLine is called directly because a form that cannot be read is no
                    // failure here, as it would be in LineNamed: an own line that already begins
                    // with "Pa" gets a second one.
                    if (!ReadBridgeLine(form.c_str(), value))
                        continue;
                    const std::string calls = AuctionForLines(value, LineNamed(line));
                    EXPECT_FALSE(GivesLines(calls, value, LineNamed(line))) << row.rule << " " << form << " " << line;
                }
        }
    }
    // Each row was found in the map above, so equal sizes mean that the table and the map hold the
    // same rules and that no row is repeated.
    EXPECT_EQ(routed.size(), std::size(kRules));
    std::printf("routed pairs %d, written lines no auction makes %d\n", pairs, unroutable);
}

TEST(BridgeRulesOpenerRebids, EveryRoutedPairReplaysWithRandomHands)
{
    BridgeAssertLog log;
    std::mt19937 random(53);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const auto routed = RoutedPairs();
    for (const RuleRow& row : kRules) {
        const auto it = routed.find(row.rule);
        ASSERT_TRUE(it != routed.end()) << row.rule;
        // The auctions keep the order of the routed pairs, so one index below gives both the
        // auction and the text shown on failure.
        std::vector<BridgeAuction> auctions;
        for (const RoutedPair& p : it->second)
            auctions.push_back(AuctionOf('N', p.calls));
        std::set<int> marked;
        // The rule's sample spread over its pairs, each pair at least once.
        const std::size_t hands = std::max<std::size_t>(2000, auctions.size());
        for (std::size_t n = 0; n < hands; ++n) {
            const BridgeAuction& auction = auctions[n % auctions.size()];
            const std::string& calls = it->second[n % auctions.size()].calls;
            RuleWatcher rules;
            MarkWatcher marks;
            const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
            // Without this check the loop over the callees would pass when no rule was called at
            // all.
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << calls;
            // Unlike in the 1N tests, no router may appear among the callees: each one recorded
            // has to be the rule itself.
            for (const std::string& callee : RuleWatcher::Callees())
                ASSERT_EQ(callee, row.rule) << calls;
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << calls;
            marked.insert(MarkWatcher::Marked()[0]);
            // The legality of the mark is not required here, only that of the chosen call, because
            // these rules may mark a bid the opponents have already reached.
            EXPECT_TRUE(auction.IsCallLegal(chosen)) << calls;
        }
        // One mark for all hands would mean that the rule does not look at the hand, or that the
        // sample misses its other clauses.
        EXPECT_GE(marked.size(), 2u) << row.rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

// A rule none of whose clauses passes never marks Pass, whatever the hand: the rule run alone on
// the situation the driver fills, each legal call INCORRECT before it marks.
TEST(BridgeRulesOpenerRebids, TheRulesWithoutAPassNeverMarkIt)
{
    BridgeAssertLog log;
    std::mt19937 random(59);
    const auto routed = RoutedPairs();
    int rules = 0;
    for (const RuleRow& row : kRules) {
        if (row.passes)
            continue;
        ++rules;
        // The first routed pair is enough here, as the hand is what varies; the auction and the
        // rubber stay the same for all 10000 hands of a rule.
        const BridgeAuction auction = AuctionOf('N', routed.at(row.rule).front().calls);
        BridgeHand hand = RandomHand(random);
        FilledSituation filled(hand, auction, RandomRubber(random));
        BridgeSAYCPlayerAIAuctionSituation& s = filled.situation;
        std::set<int> marked;
        for (int n = 0; n < 10000; ++n) {
            hand = RandomHand(random);
            // The evaluation has to follow the new deal and come before the rule, or the rule
            // would judge by the figures of the hand before.
            filled.player.EvaluateHand(s);
            // All codes are set again for each hand, because a CORRECT left from the hand before
            // would be counted as a second mark.
            for (int code = 0; code < CALLCODE_COUNT; ++code)
                s.m_nCallPlausibility[code] =
                    auction.IsCallLegal(BridgePlayerAI::GetCallFromCode(code)) ? INCORRECT : ILLEGAL;
            s.m_bNoTrim = 0;
            // The rule is called by name, past the routing and the driver. The driver ends in Pass
            // when a mark is illegal, and such a Pass could not be told from one the rule marked
            // itself.
            BridgeRuleBook::Get().CallRule(row.rule, filled.player, s);
            int count = 0;
            // The scan takes in the illegal codes too, so a mark on a call the auction no longer
            // allows still counts as the rule's one mark.
            for (int code = 0; code < CALLCODE_COUNT; ++code)
                if (s.m_nCallPlausibility[code] == CORRECT) {
                    marked.insert(code);
                    ++count;
                }
            ASSERT_EQ(count, 1) << row.rule;
            EXPECT_EQ(s.m_bNoTrim, 0) << row.rule;
        }
        EXPECT_EQ(marked.count(CALLCODE_PASS), 0u) << row.rule;
        // This keeps the check on Pass from being met by a rule that gives the same bid for each
        // hand.
        EXPECT_GE(marked.size(), 2u) << row.rule;
    }
    // The number of rows with passes set to false. It catches a flag changed by mistake, which
    // would otherwise just drop the rule from this test.
    EXPECT_EQ(rules, 32);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
