#pragma once
// Cribbage without a screen, for the simulator and the flow tests: the headless table as the
// Cribbage flow's host. Every move, sound and dialog ends at once; the hand-score dialog is
// acknowledged as it opens.
#include "card/HeadlessTable.h"
#include "games/cribbage/CribHost.h"

#include <vector>

class CribGame;

class CribHeadlessHost : public HeadlessTableHost, public CribHost {
public:
    // The game whose flow this host drives.
    void SetGame(CribGame* game);

    void RunPegMove(int player, int peg) override;
    void RunPlayToRow(int player, const CribCard* card) override;
    void RunCardToCrib(int player, int card) override;
    void OpenHandScoreDialog(bool isCrib, int size) override;
    void PlaySound(i32 number, bool resumeAfter) override;
    bool IsSpeechOn() override { return speechOn; }
    void SpeakAside(const SpeechRequest& request) override { spoken.push_back(request); }

    bool speechOn = true;
    std::vector<i32> sounds;
    std::vector<int> dialogSizes;
    int pegMoves = 0;

protected:
    void DealHands() override;
    void ApplyPlay(int, CardCode) override {}

private:
    CribGame* m_game = nullptr;
};
