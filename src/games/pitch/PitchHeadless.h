#pragma once
// Pitch without a screen, for the simulator and the tests: the headless table as the Pitch
// flow's host. It deals as the deal script deals and applies a play as the play-card script does.
#include "card/HeadlessTable.h"
#include "games/pitch/PitchHost.h"

class PitchHeadlessHost : public HeadlessTableHost, public PitchHost {
public:
    using HeadlessTableHost::HeadlessTableHost;
    bool IsSpecialDebugModeActive() override { return false; }

protected:
    // A shuffled deck, three cards at a time from the dealer's left in two rounds; then the preset
    // deal and every hand sorted.
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;
};
