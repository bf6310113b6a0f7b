#pragma once
// Spades without a screen, for the simulator and the tests: the headless host deals as the deal
// script deals (one card at a time from the seat after the dealer, then every hand sorted) and
// plays a card into the state as the play-card script does.
#include "card/HeadlessTable.h"

class SpadesHeadlessHost : public HeadlessTableHost {
protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;
};
