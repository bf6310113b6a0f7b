#pragma once
// The Bridge table without a screen: a controller, its flow and a host that answers every
// request of the flow at once. The human's calls and cards are handed in from outside
// (SubmitEvent) while the flow waits for them; the simulator and the tests drive it.
#include "card/HeadlessTable.h"
#include "games/bridge/table/BridgeFlow.h"

class BridgeHeadless : public HeadlessTableHost, public BridgeHost {
public:
    BridgeHeadless();
    ~BridgeHeadless() override = default;

    BridgeGame& Game() override { return game; }
    void SetNext(i32) override {}
    void CloseAll() override { bidBox = -1; }
    void ShowDealerMarker(i16 shPlayer) override { dealerMarker = shPlayer; }
    void HideDealerMarker() override { dealerMarker = -1; }
    void ResetForDeal() override {}
    void PlayShuffleSound() override { ++shuffles; Resume(0); }
    void DealCards(u32 uDealNumber) override;
    void ShowHandFaces(i16) override {}
    void ShowBidBox(bool bRight) override { bidBox = bRight ? 1 : 0; }
    bool CloseBidBox(bool bRight) override;
    void ShowAuction(bool) override {}
    void ShowPlaySummary(bool) override {}
    void UpdatePlaySummary() override {}
    void TakeTrickCard(i16, BridgeCard) override {}
    void ForgetTrickCards() override {}
    void ShowDummy(i16, i16) override {}
    void SweepTrick() override { Resume(0); }
    void HideTrick() override {}
    void LayOutDeal() override {}
    void ClearHands() override {}
    void ClearClaimedCards() override {}
    void ShowScoreSheet() override { ++sheetsShown; Resume(0); }
    void RefreshScoreSheets() override {}
    void EnableSave(bool bEnable) override { saveEnabled = bEnable; }
    bool AskClaim() override
    {
        ++claimQuestions;
        NoteClaim();
        return claimAnswer;
    }
    void TellClaim(const char*) override
    {
        ++claimNotices;
        NoteClaim();
    }
    const char* GetPlayerName(i16) override { return "Computer"; }
    bool CanDiscardGame() override { return !game.m_bGameChanged; }

    // Steps the flow until it waits for the human (or maxSteps ran).
    int RunFlow(int maxSteps = 100000) { return Run(maxSteps); }

    BridgeGame game;
    BridgeFlow flow;
    i32 bidBox = -1;  // 0 the first box, 1 the second, -1 none open
    i32 dealerMarker = -1;
    i32 shuffles = 0;
    i32 sheetsShown = 0;
    i32 claimQuestions = 0;
    i32 claimNotices = 0;
    bool claimAnswer = true;
    bool saveEnabled = false;
    // Where each claim was offered: the trick, the cards already played to it and the deal.
    struct ClaimPoint {
        i16 trick;
        i16 played;
        u16 deal;
    };
    std::vector<ClaimPoint> claimPoints;

protected:
    void DealHands() override {}
    void NoteClaim()
    {
        const BridgePlay& bp = game.bse.GetCurrentPlay();
        claimPoints.push_back({bp.GetCurrentRound(), bp.GetPlaysCurrentRound(), game.bse.GetDealsRecorded()});
    }
    void ApplyPlay(int, CardCode) override {}
};
