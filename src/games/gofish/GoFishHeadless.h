#pragma once
// Go Fish without a screen, for the simulator and the tests: each move script's state changes
// are made at once, in the script's order, with the remarks it would have the characters make
// noted; the pond is a stand-in whose fish come and go with every card drawn. A listener (the
// simulator's transcript) hears of every move.
#include "card/HeadlessTable.h"
#include "games/gofish/GoFishHost.h"

// The fish of the stand-in pond: which are catchable and where they swim changes with the stock.
class GoFishHeadlessPond : public GoFishPond {
public:
    bool IsOnScreen(int fish) const override;
    bool IsHidden(int fish) const override;
    int GetX(int fish) const override;
};

class GoFishHeadlessHost : public HeadlessTableHost, public GoFishHost {
public:
    // The display's redraw sorts every hand.
    void Refresh() override;
    void RunBookScript(const int indices[4]) override;
    void RunAskScript() override;
    void RunGoFishAnswer() override;
    void RunFishScript(int fish) override;
    void RunRefillScript() override;
    void ResetTable() override;
    void StartFish() override { ++fishStarts; }
    void FlashBottle(int seat) override { flashingBottle = seat; }
    void HideTurnMarker(int) override {}
    void HideAllBalloons() override {}
    int ChooseFish() override { return goFishAI->ChooseFish(pond); }

    GoFishHeadlessPond pond;
    int flashingBottle = -1;
    int fishStarts = 0;

protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;

    // What the listener hears, after each move is made.
    virtual void OnDeal(const CardCode order[52]) { (void)order; }
    virtual void OnBook(int seat, int rank) { (void)seat, (void)rank; }
    virtual void OnAsk() {}
    virtual void OnGive(const CardCode given[3]) { (void)given; }
    virtual void OnGoFish(int asked) { (void)asked; }
    virtual void OnFish(int seat, CardCode card, bool lucky) { (void)seat, (void)card, (void)lucky; }
    virtual void OnRefill(int seat, const CardCode* drawn, int n) { (void)seat, (void)drawn, (void)n; }

private:
    // A remark the scripts would have spoken; the script's end lets the flow go on.
    void Speak(int event, int count = 0);
    void Refill();
    void EndScript();
};
