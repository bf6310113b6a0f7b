#pragma once
// What the bidding rules' tests share: hands written by suit, watchers of the routed rule and of
// what it marked, the rule run alone, and random hands and rubbers for line replays.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace bridge_rule_tests {

// A hand from its suits, spades first ("AKJ42 AQT72 K3 4"; T the ten, - a void).
inline BridgeHand SuitsHand(const std::string& suits)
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

// The rules and answers the routing reached in the last decision.
struct RuleWatcher {
    RuleWatcher()
    {
        Callees().clear();
        SetBridgeRouteObserver([](const BridgeRouteEvent& e) {
            if (e.eKind == BridgeRouteEvent::Routed || e.eKind == BridgeRouteEvent::StandIn)
                Callees().push_back(std::string(e.eKind == BridgeRouteEvent::StandIn ? "stand-in " : "") + e.szCallee);
        });
    }
    ~RuleWatcher() { SetBridgeRouteObserver(nullptr); }
    static std::vector<std::string>& Callees()
    {
        static std::vector<std::string> callees;
        return callees;
    }
};

// The calls the rule left CORRECT, seen before the driver repairs or trims them.
struct MarkWatcher {
    MarkWatcher()
    {
        Marked().clear();
        BridgeSAYCPlayerAI::SetRoutedObserver([](BridgeSAYCPlayerAIAuctionSituation& s) {
            Marked().clear();
            for (int code = 0; code < CALLCODE_COUNT; ++code)
                if (s.m_nCallPlausibility[code] == CORRECT)
                    Marked().push_back(code);
            NoTrim() = s.m_bNoTrim;
        });
    }
    ~MarkWatcher() { BridgeSAYCPlayerAI::SetRoutedObserver(nullptr); }
    static std::vector<int>& Marked()
    {
        static std::vector<int> marked;
        return marked;
    }
    static u8& NoTrim()
    {
        static u8 noTrim = 0;
        return noTrim;
    }
};

// The auction that reaches a line with the opponents passing throughout: dealer North.
inline std::string AuctionText(const std::string& line)
{
    std::string calls;
    for (std::size_t i = 0; i + 1 < line.size(); i += 2)
        calls += line.substr(i, 2) + " P ";
    return calls;
}

// The rule alone, on the situation the driver prepares: legal calls INCORRECT, the others
// ILLEGAL, the no-trim flag clear. Answers the one call marked, or -1.
inline int RunRuleAlone(const std::string& rule, const BridgeHand& hand, const BridgeAuction& auction,
                 const BridgeRubber& rubber, u8& noTrim)
{
    FilledSituation filled(hand, auction, rubber);
    BridgeSAYCPlayerAIAuctionSituation& s = filled.situation;
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        s.m_nCallPlausibility[code] =
            auction.IsCallLegal(BridgePlayerAI::GetCallFromCode(code)) ? INCORRECT : ILLEGAL;
    s.m_bNoTrim = 0;
    BridgeRuleBook::Get().CallRule(rule.c_str(), filled.player, s);
    noTrim = s.m_bNoTrim;
    int marked = -1;
    int count = 0;
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        if (s.m_nCallPlausibility[code] == CORRECT) {
            marked = code;
            ++count;
        }
    return count == 1 ? marked : -1;
}

// Rubbers at every vulnerability and score toward game 0 to 80, made once.
inline const BridgeRubber& RandomRubber(std::mt19937& random)
{
    static std::vector<std::unique_ptr<BridgeRubber>> rubbers;
    if (rubbers.empty())
        for (int vulnerable = 0; vulnerable < 4; ++vulnerable)
            for (int score = 0; score <= 80; score += 10)
                rubbers.push_back(RubberOf((vulnerable & 1) != 0, (vulnerable & 2) != 0, score, 0));
    return *rubbers[random() % rubbers.size()];
}

inline BridgeHand RandomHand(std::mt19937& random)
{
    static const std::vector<BridgeCard> full = FullDeck();
    std::vector<BridgeCard> deck = full;
    std::shuffle(deck.begin(), deck.end(), random);
    return FirstThirteen(deck);
}

}  // namespace bridge_rule_tests
