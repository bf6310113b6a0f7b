#pragma once
// Skat's game flow: each Step does one thing (a script, a pause, a dialog for the human, or a
// computer's decision applied to the state) and ends by asking the host to come back. The stage
// lives in SkatState; the flow keeps only its step flags. The human's choices and the scripts'
// moments are operations here, so that the dialogs, the scripts, the headless host and the
// simulator's random seat make the same state calls.
#include "games/skat/SkatRecord.h"
#include "card/TableHost.h"
#include "veklib/platform/Object.h"

#include <string>

class SkatHost;
class SkatAI;
struct SpeechRequest;

class SkatGame : public Object, public TableFlow {
public:
    SkatGame(SkatHost& host, SkatAI& ai);
    ~SkatGame() override = default;

    // The debug switches from the settings file; the flags cleared.
    void Init();
    void NewGame();
    void NextAction() override { Step(); }
    void Step();

    // --- The human's choices (the dialogs, the tray, the card display, the room's buttons).
    // The bidder names a value of the ladder above the bid.
    void HumanBid(i32 bid);
    // The listener holds; forehand opens at 18 when nobody has bid.
    void HumanHold();
    void HumanPass();
    void HumanRamschGrandBid(bool take);
    // Pick up the skat (false: play hand; in Schieberamsch: push it on unseen).
    void HumanPickUpSkat(bool take);
    // The tray's OK with two cards of the hand; false when the state refuses them.
    bool HumanDiscard(CardCode card1, CardCode card2);
    // The contract dialog's play button (the announcements as the dialog sets them).
    void HumanDeclare(i32 contract, i32 announcements);
    // The contract dialog's concede button: true when the human confirmed.
    bool HumanConcedeContract();
    // Schenken, the room's command 100: true when the human confirmed.
    bool HumanSchenken();
    // The Kontra/Re button.
    void SayKontra();
    // A card of the human's hand; false (nothing played) when it is not a legal play.
    bool HumanPlayCard(CardCode card);
    // The score sheet's next-hand button.
    void NextHand();
    // The review button: the review of tricks when the state allows one.
    void ReviewLastTrick();

    // --- What the flow and the dialogs call after writing a choice to the state.
    void OnBid();
    void OnRamschGrandBid();
    void OnSkatPushed();
    void OnContractDeclared();
    bool Concede(bool fromOpponent);

    // --- The scripts' moments.
    // The deal script's last card: the debug preset deal, the dealt hands, the auction opens.
    void EndDeal();
    void OnCardPlayed();
    void OnTrickDone();
    // The take-trick script: the next trick begins (before the trick remark) ...
    void SweepTrick();
    // ... and after the sweep: true when the hand is over and the skat is to be shown.
    bool EndSweep();
    // The exchange script: when it is made (a requested finish-early is played out) and at its end.
    void BeginExchange();
    void EndExchange();
    void OnRamschEffect();
    void ApplyDebugDeal();

    // The table talk of a situation for the player (-1: the current player): false when nothing
    // is said, and the client only waits *waitTicks.
    bool ChooseRemark(int situation, int player, SpeechRequest* request, int* waitTicks);
    // The same, asked of the host: spoken, or the wait alone.
    void Remark(int situation, int waitTicks, int player);

    // The room's saved game: the twelve records.
    void SaveState(u8* block) const;
    bool RestoreState(const u8* block, size_t size);

    // The skill a computer player decides with: the setting, or the expert's for a defender
    // beside the human against a computer declarer.
    int SkillFor(int player) const;

    u8 animating = 0;
    u8 gameOverShown = 0;
    u8 forceRamsch = 0;
    u8 forceRamschTie = 0;
    u8 forceRamschGrandBid = 0;
    u8 showOpenHandPending = 0;
    u8 scorePending = 0;
    u8 ramschEffectPending = 0;

    // The computer player's fallbacks the flow itself takes (counted for the simulator).
    int refusedDiscards = 0;
    int contractsNone = 0;

private:
    void StepAuction();
    void StepRamschGrandBid();
    void StepExchange();
    void StepChooseContract();
    void StepPlaying();
    void StepScoring();
    void StepGameOver();
    void AwardAuction(int p);
    void AdvancePlayer(bool advance);
    void ComputerDiscard(int p);
    bool IsHuman(int p) const;

    SkatHost& m_host;
    SkatAI& m_ai;
};

// The room makes it and keeps it here while it lives.
extern SkatGame* skatGame;

// A card as the trace writes it: "0c" for the ten of clubs, "Js" for the jack of spades.
std::string SkatTraceCard(CardCode card);
