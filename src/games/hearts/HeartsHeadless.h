#pragma once
// Hearts without a screen, for the simulator and the tests: the table answers the flow at once.
// The deal is the deal script's (one card at a time from the seat after the dealer, the dealer
// last, then every hand sorted), a play is the play script's (the card played, then the remark
// on it), the exchange the pass script's.
#include "card/HeadlessTable.h"
#include "games/hearts/HeartsHost.h"

class HeartsHeadlessHost : public HeadlessTableHost, public HeartsHost {
public:
    using HeadlessTableHost::HeadlessTableHost;

    void RunPlayCardScript(int seat, CardCode card) override;
    void ShowPassPrompt() override { ++passPrompts; }
    void RunPassScript() override;

    int passPrompts = 0;

protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;
};
