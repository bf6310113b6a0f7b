#pragma once
// What the Cribbage flow asks of its table beyond every game's: the peg and crib-card moves, the
// hand-score dialog, the sounds, and remarks that nothing waits for.
#include "card/TableHost.h"

#include <string>

struct SpeechRequest;

class CribHost : public virtual TableHost {
public:
    // The peg (0 or 1 a scoring peg, 2 the games-won peg) of the player goes to its new place;
    // the flow goes on when it is down.
    virtual void RunPegMove(int player, int peg) = 0;
    // The card the current player pegged flies to its row; the flow goes on when it is there.
    virtual void RunPlayToRow(int player, const struct CribCard* card) = 0;
    // A chosen crib card of the current player goes into the crib; the flow goes on after.
    virtual void RunCardToCrib(int player, int card) = 0;
    // The breakdown of the count just made, in a dialog of size 0 to 2; its OK calls
    // CribGame::AcknowledgeHandScore.
    virtual void OpenHandScoreDialog(bool isCrib, int size) = 0;
    // A human's own count of the hand or crib with muggins on; its OK calls
    // CribGame::SettleClaim.
    virtual void OpenMugginsDialog(i32 points, bool isCrib) = 0;
    // The quick count: a human's own count before the summary (its OK calls
    // CribGame::SubmitQuickGuess), and the summary of the counts (its OK resumes the flow).
    virtual void OpenQuickMugginsDialog(i32 points, bool isCrib) = 0;
    virtual void ShowQuickCounts() = 0;
    // The settings file's value of a debug key, empty when there is none.
    virtual std::string ReadPresetKey(const char* key) = 0;
    // With resumeAfter the flow goes on when the sound ends.
    virtual void PlaySound(i32 number, bool resumeAfter) = 0;
    virtual bool IsSpeechOn() = 0;
    // A remark no step waits for.
    virtual void SpeakAside(const SpeechRequest& request) = 0;
};
