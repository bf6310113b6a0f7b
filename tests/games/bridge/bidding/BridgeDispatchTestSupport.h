#pragma once
// What the routing tests share: a rule book that records the names it is asked for, a watcher
// of the routing's events and hands written suit by suit.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#include <sstream>
#include <string>
#include <vector>

inline std::string DenominationLetter(const BridgeBidDenomination& bbd) { return std::string(1, "CDHSN"[bbd.ToShort() - 1]); }

// A book in which every name records itself and its arguments and marks Pass.
class RecordingBook : public BridgeRuleBook {
public:
    RecordingBook() { BridgeRuleBook::Set(this); }
    ~RecordingBook() override { BridgeRuleBook::Set(nullptr); }

    void CallRule(const char* szName, BridgeSAYCPlayerAI&, BridgeSAYCPlayerAIAuctionSituation& s) override
    {
        calls.push_back(szName);
        if (marks)
            BridgeMarkCall(s, CALLCODE_PASS);
    }
    void CallAnswer(const char* szName, BridgeSAYCPlayerAI&, BridgeSAYCPlayerAIAuctionSituation& s,
                    const BridgeBidDenomination& trump, const BridgeBidDenomination& answer) override
    {
        calls.push_back(std::string(szName) + " (" + DenominationLetter(trump) + ", " + DenominationLetter(answer) + ")");
        if (marks)
            BridgeMarkCall(s, CALLCODE_PASS);
    }
    std::vector<std::string> calls;
    // Off, a rule writes nothing, so what the dispatcher itself wrote shows.
    bool marks = true;
};

// Every event of the routing since the watcher was made.
struct RouteWatcher {
    RouteWatcher()
    {
        Events().clear();
        SetBridgeRouteObserver([](const BridgeRouteEvent& e) { Events().push_back(e); });
    }
    ~RouteWatcher() { SetBridgeRouteObserver(nullptr); }
    static std::vector<BridgeRouteEvent>& Events()
    {
        static std::vector<BridgeRouteEvent> events;
        return events;
    }
    std::vector<BridgeRouteEvent> Routed() const
    {
        std::vector<BridgeRouteEvent> routed;
        for (const BridgeRouteEvent& e : Events())
            if (e.eKind == BridgeRouteEvent::Routed)
                routed.push_back(e);
        return routed;
    }
};

// A hand from its suits, spades first, e.g. "AKQ2 J32 T98 432" (T the ten, - a void).
inline BridgeHand HandOf(const std::string& suits)
{
    std::istringstream words(suits);
    std::string text;
    std::string word;
    for (const char* suit : {"S", "H", "D", "C"}) {
        words >> word;
        if (word == "-")
            continue;
        for (char rank : word)
            text += (rank == 'T' ? std::string("10") : std::string(1, rank)) + suit + " ";
    }
    return BridgeHandOf(text);
}

inline const char* const kFlatHand = "K432 Q32 J32 432";

