#pragma once
// One hand of five-card draw played out: the deal (states 0..8) and the hand's flow (states
// 0..44), the betting action steps they share, and the human's answers. Each state is a plain
// function that does the state's work and names the next state and what it waits for: ticks, or
// a cue (a card's arrival, a dialog answer, a move, a remark). The room's scripts and the
// headless driver below run the same functions; the driver goes on at once after a wait and
// stops where the table's human has to answer.
#include "base/Types.h"
#include "games/poker/model/PokerCard.h"
#include "veklib/vekScript.h"

#include <string>
#include <vector>

class PokerGame;
class PokerPlayer;
class PokerComputerPlayer;

// What a state asks for before the next one runs.
struct PokerFlowStep {
    int next = 0;
    int ticks = 0;
    bool cue = false;  // woken from outside rather than after the ticks
    bool end = false;  // the script is over

    static PokerFlowStep After(int next, int ticks) { return {next, ticks, false, false}; }
    static PokerFlowStep OnCue(int next) { return {next, 0, true, false}; }
    static PokerFlowStep End() { return {0, 0, false, true}; }
};

// The values the deal, the hand's flow and the action steps share for the hand in progress.
struct PokerHandState {
    int nPlayersDealtIn = 0;
    int nPlayersInHand = 0;
    i32 lPlayerUnits = 0;
    int nAnteMultiplier = 1;
    int nNextPlayer = 0;
    bool bBettingOver = false;
    bool bAfterDraw = false;
    int shDealSeat = 0;
    int nDealRound = 0;
    int nDealCount = 0;
    int nAction = 0;
    i32 lBetOrRaiseChips = 0;
    int nTalkCode = 0;
    int nTalker = -1;
    bool bResumeAction = false;
    bool bNobodyOpened = false;
    bool bFirstPayoutLevel = false;
    bool bDiscard[5] = {false, false, false, false, false};
    int nReplacementsDealt = 0;
    PokerPlayer* pDrawer = nullptr;
    int nTournamentWinner = -1;
};

// The poker dialogs by kind, as the answers are indexed.
enum PokerDialogKind { POKER_DIALOG_MAKEPLAY = 1, POKER_DIALOG_BET = 2, POKER_DIALOG_DISCARD = 3, POKER_DIALOG_ANTE = 4 };

// Make-play answers and the bet dialog's buttons.
constexpr i16 POKER_ANSWER_CHECKCALL = 1;
constexpr i16 POKER_ANSWER_BETRAISE = 2;
constexpr i16 POKER_ANSWER_FOLD = 3;
constexpr i16 POKER_ANSWER_OK = 30001;
constexpr i16 POKER_ANSWER_CANCEL = 30002;

// The question a dialog puts to the human, as the dialog's setup receives it.
struct PokerQuestion {
    int kind = 0;  // 0 none, else a PokerDialogKind
    // Make-play: the chips (dollars), the chips to call (pot units), the possible answers, the
    // raise limit (-1 none) and the two flags.
    i32 chips = 0;
    i32 toCall = 0;
    bool raisePossible = false;
    bool checkOrBetPossible = false;
    i32 raiseLimit = -1;
    bool fixedBeforeDraw = false;
    bool cannotOpen = false;
    // Bet: raise or bet mode, the chips it may use and the range (dollars).
    bool raiseMode = false;
    i32 available = 0;
    i32 minimum = 0;
    i32 maximum = 0;
    // Discard: the most cards that may be thrown.
    int maxDiscards = 0;
};

// What the flow did, for a transcript or a trace. Seats throughout; amounts in dollars.
class PokerFlowListener {
public:
    virtual ~PokerFlowListener() = default;
    // script 0 the deal, 1 the hand's flow.
    virtual void OnState(int script, int state) { (void)script, (void)state; }
    virtual void OnHandStart() {}
    virtual void OnNoHand() {}
    virtual void OnAnte(int seat, i32 paid, bool allIn) { (void)seat, (void)paid, (void)allIn; }
    virtual void OnBlind(int seat, i32 paid, bool allIn) { (void)seat, (void)paid, (void)allIn; }
    virtual void OnDealt(int seat) { (void)seat; }
    // A computer player has chosen its action (the AI's last decision tells how).
    virtual void OnDecision(int seat) { (void)seat; }
    virtual void OnRoundStart(int round, int firstSeat) { (void)round, (void)firstSeat; }
    // action: the action code; paid: chips moved; raise: on top of the call.
    virtual void OnAction(int seat, int action, i32 paid, i32 raise, bool allIn)
    {
        (void)seat, (void)action, (void)paid, (void)raise, (void)allIn;
    }
    // how: 0 the round ended, -2 one player left, -3 no more betting.
    virtual void OnRoundEnd(int round, int how) { (void)round, (void)how; }
    // bOwnChips: the player gets back what he put in (a hand started over or passed in);
    // otherwise the pot's refund of what nobody can match.
    virtual void OnRefund(int seat, i32 chips, bool bOwnChips) { (void)seat, (void)chips, (void)bOwnChips; }
    virtual void OnDraw(int seat, const std::vector<PokerCard>& thrown, const std::vector<PokerCard>& got)
    {
        (void)seat, (void)thrown, (void)got;
    }
    virtual void OnReshuffle() {}
    virtual void OnLevel(const std::vector<int>& seats) { (void)seats; }
    virtual void OnShow(int seat) { (void)seat; }
    virtual void OnWin(int seat, i32 chips, bool uncontested) { (void)seat, (void)chips, (void)uncontested; }
    // A pot index that belongs to no seat: nobody is paid.
    virtual void OnUnpaid(int potIndex, i32 chips) { (void)potIndex, (void)chips; }
    virtual void OnPassedIn() {}
    virtual void OnHandEnd() {}
};

class PokerFlow;

// The script the talk hooks cue: it wakes the flow.
class PokerFlowCue : public vekScript {
public:
    explicit PokerFlowCue(PokerFlow& flow) : flow(flow) {}
    void Wait(i32 ticks) override;

private:
    PokerFlow& flow;
};

class PokerFlow {
public:
    PokerFlow(PokerGame& game, PokerComputerPlayer& ai);
    PokerFlow(const PokerFlow&) = delete;
    PokerFlow& operator=(const PokerFlow&) = delete;

    // ---- The two scripts' states ----
    PokerFlowStep DealState(int state);
    PokerFlowStep HandState(int state);

    // ---- Betting action steps (answers: the pot's, -99 in a dry run) ----
    i16 CurrentPlayerAntes();
    i16 CurrentPlayerCalls(bool bDryRun);
    i16 CurrentPlayerBets(bool bDryRun, i32 lBetChips);
    i16 CurrentPlayerRaises(bool bDryRun, i32 lRaiseChips);
    i16 CurrentPlayerForcedBet(i32 lBetChips);
    i16 CurrentPlayerForcedRaise();
    i32 GetCurrentPlayerRaiseLimit();
    int ChooseCurrentPlayerAction();

    // ---- The human's answers: each writes the answer and cues the flow ----
    // The ante dialog: ante, or sit the hand out; both start the deal.
    void AnswerAnte(bool bAnte);
    // A new deal, as the ante dialog's buttons start it (a table without a human starts it so).
    void StartDeal();
    void AnswerMakePlay(i16 answer);
    // OK with an amount in dollars, or Cancel.
    void AnswerBet(bool bOk, i32 dollars);
    // Mark i set throws the card at hand position 4 - i.
    void AnswerDiscards(const bool marks[5]);
    void Cue() { bCued = true; }

    // ---- The headless driver ----
    // Runs states until the hand is over (true) or the human is asked (false, see Question()).
    // A state that waits on a cue that never comes stops the run too, and counts as a stall.
    bool Run();
    // ---- The room's driver ----
    // One state of the running script, for a driver that waits between states on the screen's
    // clock; the deal's end goes on to the hand's flow as Run does.
    PokerFlowStep Step();
    // 0 while the deal runs, 1 the hand's flow, -1 neither.
    int RunningScript() const { return nScript; }
    // The state the running script is in.
    int State() const { return nState; }
    // Whether the state last run has been cued since it began.
    bool IsCued() const { return bCued; }
    bool IsRunning() const { return nScript >= 0; }
    bool IsWaitingOnHuman() const { return question.kind != 0; }
    const PokerQuestion& Question() const { return question; }
    long Stalls() const { return lStalls; }
    long Ticks() const { return lTicks; }

    PokerHandState hs;
    // The dialogs' answers by kind and the discard dialog's marks.
    i16 shDialogAnswer[5] = {0, 0, 0, 0, 0};
    bool bDiscardMarks[5] = {false, false, false, false, false};
    // The seat the table shows as the one to move (-1 none).
    int nSeatToMove = -1;
    // The bet dialog's amount (dollars) when it was closed with OK.
    i32 lBetAmount = 0;
    PokerFlowListener* listener = nullptr;

    // The round's maximum and the amounts of the talk tests, in pot units.
    i32 RoundMaximum() const;
    bool PassesBigTest(i32 amount) const;
    bool PassesSmallTest(i32 amount) const;
    // A tie's winners in the pot's order: the first computer among them talks (code 13), each
    // later one takes over on a coin; with none there is no remark.
    void PayTiedTalker(PokerPlayer& winner, bool* bComputerSeen);

private:
    PokerPlayer& Current() const;
    PokerPlayer* SeatOfPot(int potIndex, i32 chips);
    void FirstAfterDealer(bool bActiveOnly);
    i32 RoundFixedSize() const;
    i16 AllIn(i16 (*)(PokerFlow&, i32), i32 units);
    void DealOne(PokerPlayer& receiver);
    void AskMakePlay();
    void SendBettingMove();
    void ApplyFold();
    void PassHandIn();
    void ShowHand(int potIndex);
    void PayLevel();
    void PayHighLowLevel();
    void WinWithoutShowdown();
    PokerFlowStep EndOfHandRemark();
    void SetSizeTalk(i32 amount, int plainCode);
    bool IsGoodHand(const PokerPlayer& p) const;
    void ChooseComputerDiscards();
    void WhineAtHumanDraw(vekScript* caller, bool* bSpoke);
    void Notify(int action, i32 paid, i32 raise, bool allIn);

    PokerGame& game;
    PokerComputerPlayer& ai;
    PokerFlowCue cueScript;
    PokerQuestion question;
    std::vector<PokerCard> drawThrown;
    std::vector<PokerCard> drawGot;
    int nScript = -1;  // -1 none, 0 the deal, 1 the hand's flow
    int nState = 0;
    bool bCued = false;
    long lStalls = 0;
    long lTicks = 0;
};
