#pragma once
// Cribbage without a screen, for the simulator and the flow tests: the headless table as the
// Cribbage flow's host. Every move, sound and dialog ends at once; the hand-score dialog is
// acknowledged as it opens.
#include "card/HeadlessTable.h"
#include "games/cribbage/CribHost.h"

#include <map>
#include <string>
#include <vector>

class CribGame;

// A human seat's plain move where the flow waits on one: its first two cards to the crib, its
// first card that fits the count, or go. False when no human move is awaited.
bool MakePlainHumanMove(CribGame& game);

class CribHeadlessHost : public HeadlessTableHost, public CribHost {
public:
    // The game whose flow this host drives.
    void SetGame(CribGame* game);

    void RunPegMove(int player, int peg) override;
    void RunPlayToRow(int player, const CribCard* card) override;
    void RunCardToCrib(int player, int card) override;
    void OpenHandScoreDialog(bool isCrib, int size) override;
    // Claims the next of mugginsClaims, or the true count when none is left.
    void OpenMugginsDialog(i32 points, bool isCrib) override;
    void OpenQuickMugginsDialog(i32 points, bool isCrib) override;
    // Notes the summary's rows and closes it.
    void ShowQuickCounts() override;
    void PlaySound(i32 number, bool resumeAfter) override;
    bool IsSpeechOn() override { return speechOn; }
    std::string ReadPresetKey(const char* key) override;
    void SpeakAside(const SpeechRequest& request) override { spoken.push_back(request); }

    bool speechOn = true;
    std::vector<i32> sounds;
    std::vector<int> dialogSizes;
    std::vector<i32> mugginsClaims;
    std::map<std::string, std::string> presets;
    int quickDialogs = 0;
    std::vector<size_t> quickSummaries;  // the rows of each summary
    // The player of each peg move, in order.
    std::vector<int> pegMovers;

protected:
    void DealHands() override;
    void ApplyPlay(int, CardCode) override {}

private:
    CribGame* m_game = nullptr;
};
