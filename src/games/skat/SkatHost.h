#pragma once
// What Skat's flow asks of its table beyond every game's requests: the Skat scripts, the human's
// dialogs, the plaques and tags, sounds and the debug keys of the settings file. The room answers
// on screen; SkatHeadlessHost answers at once. The dialogs and scripts call the flow's operations
// back (SkatGame) when the human has chosen or the animation has reached its moment.
#include "card/TableHost.h"

#include <string>

class SkatHost : public virtual TableHost {
public:
    // The table redrawn from the state; revealHands shows every hand face up.
    virtual void RefreshTable(bool revealHands) = 0;
    // Every script stopped, every card motion ended.
    virtual void StopAll() = 0;

    // The scripts. The play-card script finds the card already in the trick; the take-trick
    // script sweeps the complete trick (SkatGame::SweepTrick, EndSweep); the exchange script shows
    // and carries the skat (SkatGame::BeginExchange, EndExchange); the declare script lets the
    // computer declarer announce (SkatGame::OnContractDeclared); the finish-early script shows
    // the hands, then runs the exchange script.
    virtual void RunPlayScript(int player, CardCode card, bool saysKontra) = 0;
    virtual void RunTakeTrickScript() = 0;
    virtual void RunExchangeSkatScript(CardCode card1, CardCode card2) = 0;
    virtual void RunDeclareContractScript() = 0;
    virtual void RunFinishEarlyScript(CardCode card1, CardCode card2) = 0;
    virtual void RunRamschEffectScript() = 0;
    virtual void RunEndGameScript() = 0;

    // The human's dialogs; each answers through SkatGame's operations.
    virtual void OpenBidDialog() = 0;
    virtual void CloseBidDialog() = 0;
    virtual void OpenRamschGrandDialog() = 0;
    virtual void OpenPickupSkatDialog() = 0;
    virtual void OpenContractDialog() = 0;
    virtual void CloseContractDialog() = 0;
    // The score sheet; its button calls SkatGame::NextHand (or starts the next game).
    virtual void ShowScoreDialog() = 0;
    virtual void CloseScoreDialogs() = 0;
    virtual void HideKontraButton() = 0;
    // The review of the last trick taken.
    virtual void StartTrickReview() = 0;
    // The room's script goes to the end of a replay after the ticks.
    virtual void EndReplayAfter(int ticks) = 0;

    // The three plaques (auction: the bids shown) and one player's tags.
    virtual void UpdatePlaques(bool auction) = 0;
    virtual void UpdateTags(int player) = 0;

    virtual void PlaySound(i32 sound) = 0;
    // Whether the characters speak and sounds play (a Kontra with neither is shown in a box).
    virtual bool IsSpeechOn() = 0;
    virtual bool IsSoundOn() = 0;
    // The settings file's value of a debug key, empty when it has none.
    virtual std::string ReadDebugKey(const char* key) = 0;
};
