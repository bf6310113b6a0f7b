#include "games/bridge/BridgeRuleBook.h"

#include "base/DebugOutput.h"
#include "games/bridge/BridgeAIRules.h"
#include "games/bridge/BridgeAISAYC.h"
#include "games/bridge/BridgeDispatch.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// Each rule issue enters its rules here, by the name its tables call.
struct RuleName {
    const char* szName;
    BridgeRuleBook::Rule pfnRule;
};
struct AnswerName {
    const char* szName;
    BridgeRuleBook::Answer pfnAnswer;
};
const RuleName kRules[] = {
    {"RateLine_OPEN", &BridgeSAYCPlayerAI::RateLine_OPEN},
};
const AnswerName* const kAnswers = nullptr;
constexpr int kAnswerCount = 0;

struct Resolved {
    BridgeRuleBook::Rule pfnRule = nullptr;
    BridgeRuleBook::Answer pfnAnswer = nullptr;
};

// Names resolve once: the tables hand the same text each time, so its address keys the cache.
const Resolved& Resolve(const char* szName)
{
    static std::unordered_map<const char*, Resolved> cache;
    const auto it = cache.find(szName);
    if (it != cache.end())
        return it->second;
    Resolved r;
    const std::string_view sv(szName);
    for (const RuleName& rn : kRules)
        if (sv == rn.szName)
            r.pfnRule = rn.pfnRule;
    for (int i = 0; i < kAnswerCount; ++i)
        if (sv == kAnswers[i].szName)
            r.pfnAnswer = kAnswers[i].pfnAnswer;
    return cache.emplace(szName, r).first->second;
}

std::map<std::string, int>& StandInCounts()
{
    static std::map<std::string, int> counts;
    return counts;
}

BridgeRuleBook defaultBook;
BridgeRuleBook* currentBook = nullptr;

}  // namespace

const BridgeBidDenomination& BridgeDenominationOf(int nDenomination)
{
    switch (nDenomination) {
    case 1: return BridgeBid::ClubsDenomination;
    case 2: return BridgeBid::DiamondsDenomination;
    case 3: return BridgeBid::HeartsDenomination;
    case 4: return BridgeBid::SpadesDenomination;
    default: return BridgeBid::NotrumpDenomination;
    }
}

void BridgeRuleBook::CallRule(const char* szName, BridgeSAYCPlayerAI& bsaycpai,
                              BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const Resolved& r = Resolve(szName);
    if (r.pfnRule != nullptr)
        (bsaycpai.*r.pfnRule)(bsaycpaias);
    else
        StandIn(szName, bsaycpaias);
}

void BridgeRuleBook::CallAnswer(const char* szName, BridgeSAYCPlayerAI& bsaycpai,
                                BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeBidDenomination& bbdTrump,
                                const BridgeBidDenomination& bbdAnswer)
{
    const Resolved& r = Resolve(szName);
    if (r.pfnAnswer != nullptr)
        (bsaycpai.*r.pfnAnswer)(bsaycpaias, bbdTrump, bbdAnswer);
    else
        StandIn(szName, bsaycpaias);
}

bool BridgeRuleBook::IsEntered(const char* szName)
{
    const Resolved& r = Resolve(szName);
    return r.pfnRule != nullptr || r.pfnAnswer != nullptr;
}

int BridgeRuleBook::GetStandInCount(const std::string& sName)
{
    const auto it = StandInCounts().find(sName);
    return it == StandInCounts().end() ? 0 : it->second;
}

BridgeRuleBook& BridgeRuleBook::Get() { return currentBook != nullptr ? *currentBook : defaultBook; }

void BridgeRuleBook::Set(BridgeRuleBook* pbrb) { currentBook = pbrb; }

void BridgeRuleBook::StandIn(const char* szName, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
    ++StandInCounts()[szName];
    ReportBridgeRoute({BridgeRouteEvent::StandIn, "", nullptr, szName, 0, 0});
    DebugPrintf("Bridge stand-in: %s own %s opposing %s\n", szName, BridgeLineText(bsaycpaias.m_uLineCode).c_str(),
                BridgeLineText(bsaycpaias.m_uOpposingLineCode).c_str());
}
