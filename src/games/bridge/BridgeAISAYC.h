#pragma once
// The computer player that bids by the Standard American system: the driver rates every call,
// sends the decision to one bidding rule, repairs what the rule left and applies the trim to
// game and the slam double; it reads the auction for the suits each seat showed and chooses
// opening leads.
#include "games/bridge/BridgeAISituation.h"

class BridgeSAYCPlayerAI : public BridgePlayerAI {
public:
    explicit BridgeSAYCPlayerAI(BridgePlayerAIStrength bpaisStrength) : BridgePlayerAI(bpaisStrength) {}
    ~BridgeSAYCPlayerAI() override {}

    BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                          const BridgeRubber& brRubberSituation, BridgePlayerAI& bpaiOpponentUnderstanding) override;
    BridgeCard ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                                 const BridgeRubber& brRubberSituation,
                                 BridgePlayerAI& bpaiOpponentUnderstanding) override;
    bool IsSuitShownBySeat(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                           const BridgeSeat& bsSeat) override;
    bool IsSuitShownBySeatEx(const BridgeAuction& baAuctionSituation, const BridgeCardSuit& bcsSuit,
                             const BridgeSeat& bsSeat) override;
    i32 IsCallPlausible(const BridgeCall& bcCall, const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                        const BridgeRubber& brRubberSituation, BridgePlayerAI& bpaiOpponentUnderstanding) override;
    i32 IsLeadPlausible(const BridgeCard& bcLead, const BridgeHand& bhHand, const BridgeAuction& baAuctionSituation,
                        const BridgeRubber& brRubberSituation, BridgePlayerAI& bpaiOpponentUnderstanding) override;

    // Fills the hand's values, after the auction part.
    void EvaluateHand(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    // Quick tricks in half tricks.
    static i32 CountQuickTricks(const BridgeHand& bhHand);

    void EvaluateAuctionSituation(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void TrimRaiseToGame(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void DoubleOpponentsSlam(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    i16 AssertCorrectCallCount(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);

    // Whether the seat's calls showed the suit; with bCompetitiveOnly only its negative doubles
    // and direct calls over a right-hand opponent's bid count.
    bool InterpretAuction(const BridgeAuction& baAuction, const BridgeCardSuit& bcsSuit, const BridgeSeat& bsSeat,
                          bool bCompetitiveOnly);

    void EvaluateLeadSituation(BridgeSAYCPlayerAILeadSituation& bsaycpails);
    void EvaluateNotrumpLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails);
    void EvaluateSuitContractLeads(BridgeSAYCPlayerAILeadSituation& bsaycpails, const BridgeBidDenomination& bbdTrump);
    i16 AssertCorrectLeadCount(const BridgeSAYCPlayerAILeadSituation& bsaycpails);

    // The first call of the auction.
    void RateLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);

    // The routing to the rules of every other line.
    void DispatchLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void DispatchLine_Pa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    bool DispatchContestedAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    bool DispatchMajorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    bool DispatchMinorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    void DispatchNotrumpAndHigherOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);

    // Tests put a rule of their own in place of the whole routing, to see how the driver
    // repairs what a rule leaves; null puts the routing back.
    using RuleOverride = void (*)(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
    static void SetRuleOverride(RuleOverride pfnRule);
    // Sees every decision's grades as the routing left them, before the driver repairs them
    // (the simulator reports what the route marked).
    static void SetRoutedObserver(RuleOverride pfnObserver);

    // A fresh situation on the heap, filled and rated: what every call decision starts with.
    // The caller deletes it.
    BridgeSAYCPlayerAIAuctionSituation* MakeRatedSituation(const BridgeHand& bhHand,
                                                            const BridgeAuction& baAuctionSituation,
                                                            const BridgeRubber& brRubberSituation,
                                                            BridgePlayerAI& bpaiOpponentUnderstanding);

private:
    // A lead situation on the heap, filled and rated; the caller deletes it.
    BridgeSAYCPlayerAILeadSituation* MakeRatedLeadSituation(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                                            const BridgeRubber& brRubber,
                                                            BridgePlayerAI& bpaiOpponentUnderstanding);
    void RouteSituation(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias);
};
