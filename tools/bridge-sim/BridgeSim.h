#pragma once
// Whole Bridge matches at a table of four computer seats: rubbers and four-deal rubbers on the
// table's own game flow, duplicate boards on the model at two tables. Every call, card, trick, score and
// saved record is checked against the simulator's own count.
#include "BridgeSimRecount.h"
#include "SimAssertions.h"
#include "SimTranscript.h"
#include "games/bridge/ai/BridgeComputerPlayer.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/table/BridgeStateEngine.h"
#include "veklib/platform/Random.h"

#include <map>
#include <set>
#include <string>
#include <vector>

enum SimScoring { SCORING_RUBBER, SCORING_CHICAGO, SCORING_DUPLICATE };
enum SimCalls { CALLS_RANDOM, CALLS_COMPUTER };
// With the computer's calls: who sits against the computer partnership (North-South, and in
// duplicate East-West at table 2). Random calls are the random calls of CALLS_RANDOM; random
// cards are uniform among the legal ones.
enum SimOpponents {
    OPPONENTS_NONE = -1,
    OPPONENTS_COMPUTER,
    OPPONENTS_RANDOM,
    OPPONENTS_RANDOMCALLS,
    OPPONENTS_PASS,
    OPPONENTS_RANDOMCARDS
};

struct BridgeSimOptions {
    int rubbers = 1;
    int deals = 0;  // 0: no limit
    i32 seed = 1;
    int skill = 2;
    int randomSeat = -1;  // 0 South, 1 West, 2 North, 3 East
    int scoring = SCORING_RUBBER;
    int calls = CALLS_RANDOM;
    int opponents = OPPONENTS_NONE;
    // Bidding only: each side's score toward game (0 zero, 1 random), the one first bid a deal
    // must have to be written (0 any, else its call code), and the table of rule hits.
    int score = 0;
    int opening = 0;
    int ruleHits = 0;
};

struct BridgeSimCounts {
    long deals = 0, rubbers = 0, passedOut = 0, made = 0, defeated = 0;
    long byLevel[8] = {}, byDenomination[6] = {}, byDoubling[3] = {};
    long slamsBid[2] = {}, slamsMade[2] = {};
    long long points[2] = {};
    long won[2] = {}, unfinished = 0, stopped = 0;
    long long imps = 0;
    // Notrump contracts and the declarers' tricks in them: the computer partnership's [0], its
    // opponents' [1] (with --opponents).
    long notrumpDeals[2] = {}, notrumpTricks[2] = {};
    long long impsSquared = 0;
    // Every contract's declarers and their tricks; the trials each card decision kept, by
    // plausibility 0 .. 3; the time of each computer card decision.
    long declarerDeals = 0, declarerTricks = 0;
    long keptTrials[4] = {};
    std::vector<double> cardMicroseconds;
    long violations = 0;
    std::vector<std::string> notes;  // the first few violations
};

struct BridgeRoute;

// What the computer's calls were routed through, for the summary.
struct BridgeSimRouting {
    std::map<std::string, long> routesByKind;
    // "<callee> <table>"
    std::map<std::string, long> standIns;
    std::map<std::string, long> unbuilt;
    long repaired = 0;
    // "<table>:<callee>" of each repaired call.
    std::map<std::string, long> repairedByRoute;
    long fallbacks = 0;
    // The routes taken, by table name.
    std::map<std::string, std::set<const BridgeRoute*>> reached;
};

// What the bidding-only runs count beyond the routing: the driver's fallbacks, the deals the
// first bid rejected, the final contracts, each callee's hits and the time of each decision.
struct BridgeSimBidding {
    long trims = 0, slamDoubles = 0, unfinished = 0, rejected = 0;
    // Passed out, part score, game, small slam, grand slam.
    long classes[5] = {};
    long levels[8] = {};
    // "rule RateLine_1C", "answer AnswerAceAsk", "router major": the calls each marked.
    std::map<std::string, std::map<int, long>> hits;
    std::vector<double> microseconds;
};

class BridgeSim {
public:
    BridgeSim(const BridgeSimOptions& options, SimTranscript& transcript);

    void Run();
    // Bids the deals with the computer's calls and plays none, writing each call's route.
    void RunBiddingOnly();
    const BridgeSimCounts& GetCounts() const { return m_counts; }
    // The computer's calls by route kind, the stand-ins that answered, repaired calls, and each
    // uncontested table's share of keys reached with the callees never reached.
    void PrintRouting() const;

private:
    // Rubbers and four-deal rubbers on the table's own flow, every seat's call and card handed
    // in from here as the human's would be.
    void RunRubbers();
    // The deal just chosen: its line and hands, checked against the recount.
    void BeginDeal(const SimRubberRecount& recount, u32 number);
    // The deal just scored: its records, the totals and whether the rubber ended.
    void ScoreDeal(const SimRubberRecount& recount, u16 before, const std::vector<SimScore>& expected);
    void EndRubber(const SimRubberRecount& recount, bool stopped);
    void CheckSave();
    void RunBoards();
    // One table of a board: its North-South score, or false when the deal limit stopped it.
    bool PlayBoard(int board, int table, u32 number, int& nsScore);

    // kind: "" for the computer's call, " random" or " pass" for the other kinds of seat.
    BridgeCall DecideCall(const BridgeSeat& seat, const BridgeHand& hand, const BridgeAuction& auction,
                          const BridgeRubber& rubber, const char*& kind);
    // Whether the computer partnership sits there, and whether this seat's cards are random.
    bool IsComputerSide(const BridgeSeat& seat) const;
    bool HasRandomCards(const BridgeSeat& seat) const;
    // "# assert SOURCE EXPRESSION" for each assertion the last decision raised.
    void PrintAssertions();
    BridgeCard DecideLead(const BridgeSeat& leader, const BridgeHand& hand, const BridgeAuction& auction,
                          const BridgeRubber& rubber);
    BridgeCard DecideCard(const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber& rubber);
    // The transcript's lines of a deal begun, a contract, a trick just completed, a result.
    void PrintHands(const BridgeDeal& deal);
    void PrintCall(const BridgeSeat& seat, BridgeCall call, const char* kind);
    void AfterCard(const BridgePlay& play);
    int CountContract(const BridgeAuction& auction, const BridgePlay& play);
    // The records written from index from on, each checked against the count expected.
    void PrintScores(const BridgeRubber& rubber, u16 from, const std::vector<SimScore>& expected);
    void PrintTotals(const BridgeRubber& rubber);

    // The computer's call, with its line's routing fields (" own 0x38 1H3H opp ... marked P")
    // checked and counted.
    BridgeCall RouteComputerCall(const BridgeSeat& seat, const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber, std::string& fields);

    u32 DrawDealNumber();
    bool IsRandomSeat(const BridgeSeat& seat) const;
    void Violation(const std::string& what);

    BridgeSimOptions m_options;
    SimTranscript& m_transcript;
    Random m_seatRandom;
    // The engine the rubbers are played on: the table's while its flow runs them.
    BridgeStateEngine* m_pRubberEngine = nullptr;
    BridgeSimCounts m_counts;
    int m_trickWins[2] = {0, 0};
    int m_table = 1;
    // The grades and routing fields of the computer call just decided, printed with its line.
    std::string m_grades;
    std::string m_callFields;
    BridgeSimRouting m_routing;
    BridgeSimBidding m_bidding;

    // Whether the deal's first bid, as the seats would call it, is the one --opening asks for.
    bool OpensAsAsked(const BridgeDeal& deal, const BridgeSeat& dealer, const BridgeRubber& rubber);
    void PrintBiddingSummary() const;

public:
    // Whether the last bidding-only run ended clean: every auction finished and no call count
    // or self-check reported.
    bool IsBiddingClean() const;
};

std::string BridgeSimSeatText(const BridgeSeat& seat);
std::string BridgeSimCardText(const BridgeCard& card);
std::string BridgeSimCallText(BridgeCall call);
std::string BridgeSimContractText(const BridgeContract& contract);
// The routing tables counted by category, their callees no rule has entered, and with keys
// every key and its callee.
void BridgeSimCensus(bool keys);
// One decision's route for two written lines and a hand ("AS KS ... 2C"); 2 for input refused.
int BridgeSimProbe(const char* szOwn, const char* szOpposing, const char* szHand);
