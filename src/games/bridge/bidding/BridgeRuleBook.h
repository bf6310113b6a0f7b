#pragma once
// The one place the routing tables' names meet the bidding player's members. A name no rule has
// entered yet answers through a stand-in that passes, names itself to the route observer and
// the debug output and is counted, so an unbuilt rule is never silent.
#include "games/bridge/model/BridgeAISituation.h"
#include "games/bridge/model/BridgeCall.h"

#include <string>

class BridgeSAYCPlayerAI;

class BridgeRuleBook {
public:
    using Rule = void (BridgeSAYCPlayerAI::*)(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    using Answer = void (BridgeSAYCPlayerAI::*)(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                                                const BridgeBidDenomination& bbdTrump,
                                                const BridgeBidDenomination& bbdAnswer);

    virtual ~BridgeRuleBook() = default;

    virtual void CallRule(const char* szName, BridgeSAYCPlayerAI& bsaycpai,
                          BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    virtual void CallAnswer(const char* szName, BridgeSAYCPlayerAI& bsaycpai,
                            BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeBidDenomination& bbdTrump,
                            const BridgeBidDenomination& bbdAnswer);

    // Whether a member answers the name.
    static bool IsEntered(const char* szName);
    // How often the stand-in answered for the name since the program started.
    static int GetStandInCount(const std::string& sName);

    // The book every decision uses; tests put one of their own in and null puts it back.
    static BridgeRuleBook& Get();
    static void Set(BridgeRuleBook* pbrb);

protected:
    static void StandIn(const char* szName, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
};

// The denomination constant for 1 clubs .. 5 notrump.
const BridgeBidDenomination& BridgeDenominationOf(int nDenomination);
