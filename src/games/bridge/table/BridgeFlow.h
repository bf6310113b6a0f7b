#pragma once
// The game flow of the Bridge table: one numbered step at a time, it carries a match from the
// room's first frame through every deal (deal, auction, opening lead, dummy, tricks, scoring) to
// the next deal and rubber. Its dispatcher (step 1) reads the state engine and picks the step
// that handles the engine's state; each step does its part on the table through the host, makes
// the engine's move and names the next step and its wait. The room runs it on screen, where the
// host answers with the bid box, the cards and the score sheet; BridgeHeadless answers at once.
#include "card/TableHost.h"
#include "games/bridge/table/BridgeGame.h"

#include <vector>

// What the Bridge flow asks of its table beyond every table's requests.
class BridgeHost : public virtual TableHost {
public:
    virtual BridgeGame& Game() = 0;
    // The step the flow runs when it is next cued (by a wait, a sound, a motion or a dialog).
    virtual void SetNext(i32 nValue) = 0;
    // Everything that moves or waits on the table stops; hands, boxes and labels go away.
    virtual void CloseAll() = 0;
    virtual void ShowDealerMarker(i16 shPlayer) = 0;
    virtual void HideDealerMarker() = 0;
    // Between deals: empty hands, no trick, no dummy label.
    virtual void ResetForDeal() = 0;
    // The shuffle sound; the flow is cued when it ends.
    virtual void PlayShuffleSound() = 0;
    // The deck ordered for the deal and dealt card by card; the flow goes to its dispatcher when
    // the last card lands (the preset hands applied then).
    virtual void DealCards(u32 uDealNumber) = 0;
    virtual void ShowHandFaces(i16 shPlayer) = 0;
    // A bid box for the human's call (the second one beside the left and top seats); the flow
    // goes on when a call is chosen.
    virtual void ShowBidBox(bool bRight) = 0;
    // True when a box was open and is now closed.
    virtual bool CloseBidBox(bool bRight) = 0;
    virtual void ShowAuction(bool bShow) = 0;
    virtual void ShowPlaySummary(bool bShow) = 0;
    virtual void UpdatePlaySummary() = 0;
    // The chosen card leaves its hand for the trick.
    virtual void TakeTrickCard(i16 shPlayer, BridgeCard bc) = 0;
    virtual void ForgetTrickCards() = 0;
    virtual void ShowDummy(i16 shDummy, i16 shDeclarerShown) = 0;
    // The trick swept to its winner; the flow goes on with HideTrick.
    virtual void SweepTrick() = 0;
    virtual void HideTrick() = 0;
    // The whole deal face up for review.
    virtual void LayOutDeal() = 0;
    virtual void ClearHands() = 0;
    // The cards a claim played leave every hand.
    virtual void ClearClaimedCards() = 0;
    // The end-of-deal score sheet, refreshed; its closing lets the flow go on.
    virtual void ShowScoreSheet() = 0;
    virtual void RefreshScoreSheets() = 0;
    virtual void EnableSave(bool bEnable) = 0;
    // The claim's question to the human (true for Yes), or the notice that a computer claims.
    virtual bool AskClaim() = 0;
    virtual void TellClaim(const char* pLeaderName) = 0;
    virtual const char* GetPlayerName(i16 shSeat) = 0;
    // The room may throw the game away without asking.
    virtual bool CanDiscardGame() = 0;
};

// The flow's steps.
constexpr i32 BRIDGE_STEP_START = 0;
constexpr i32 BRIDGE_STEP_WAIT_CALL = 14;
constexpr i32 BRIDGE_STEP_WAIT_LEAD = 28;
constexpr i32 BRIDGE_STEP_WAIT_CARD = 35;
constexpr i32 BRIDGE_STEP_DEAL_SHEET = 44;
constexpr i32 BRIDGE_STEP_DEAL = 46;
constexpr i32 BRIDGE_STEP_SWEEP = 47;

// The options as the flow reads them: a stored value out of range reads as its default.
struct BridgeOptions {
    bool bAutoClaim = false;
    i16 shWhoPlays = 0;
    i32 nScoring = 0;
};
BridgeOptions ReadBridgeOptions();

class BridgeFlow : public TableFlow, public BridgeFlowEntry {
public:
    explicit BridgeFlow(BridgeHost& host);
    ~BridgeFlow() override;
    BridgeFlow(const BridgeFlow&) = delete;
    BridgeFlow& operator=(const BridgeFlow&) = delete;

    // The first step: the table greyed for saving, the dispatcher after 10 ticks.
    void Start();
    // Runs the step the flow was last sent to.
    void NextAction() override { Enter(m_nValue); }
    // Runs step n now.
    void Enter(i32 nState);
    void Continue(i32 nValue, i32 nTicks) override;

    i32 GetState() const { return m_nState; }
    i32 GetValue() const { return m_nValue; }
    // The screen position whose call or card is awaited, -1 when none.
    i32 GetActiveSeat() const { return m_nActiveSeat; }
    // The human answers for the seat to play now (by the who-plays option).
    bool IsHumanToPlay();
    // Every remaining card of the leader beats every remaining card of the others.
    bool IsClaimCertain() const;
    bool CardBeats(BridgeCard bcLed, BridgeCard bcOther) const;

    // Every step entered, in order, while set.
    std::vector<i32>* m_pTrace = nullptr;
    u8 m_bClaimOffered = 0;
    i32 m_nClaims = 0;
    // A restored rubber: before its next deal the table says that the rubber goes on with new
    // cards (a saved game keeps no deal, whatever the save's picture showed).
    u8 m_bTellRestoredRubber = 0;

    // The table talk: a remark by the character at that screen position; the flow goes on when
    // the line ends (at once when nothing is said), to the step it was last sent to.
    void Say(i16 shPosition, i32 nSituation, i32 nAlternative, double dProbability, double dImportance);
    // A computer's chosen call said aloud: its level (or Pass, Double, Redouble), then its suit.
    void SayCallLevel();
    void SayCallDenomination();
    // One remark on the scored deal, or none.
    void SayDealResult();
    // Who says what on the scored deal; false when nothing is said.
    bool ChooseDealResult(i16& shSpeaker, i32& nSituation, i32& nAlternative);

private:
    void Dispatch();
    bool ScoringMismatch();
    void ChooseCall();
    void ChooseCard(i32 nHumanStep, i32 nComputerStep, i32 nComputerTicks);
    void TakeChosenCard();
    bool TryClaim();
    void PlayOutClaim();
    i32 Delay(i32 nKind) const;

    BridgeHost& m_host;
    BridgeGame& m_game;
    i32 m_nState = BRIDGE_STEP_START;
    i32 m_nValue = BRIDGE_STEP_START;
    i32 m_nActiveSeat = -1;
};
