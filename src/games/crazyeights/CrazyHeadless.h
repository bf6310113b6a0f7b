#pragma once
// Crazy Eights without a screen, for the simulator and the tests: the headless table as the
// flow's host. It deals as the deal script deals and applies a move as the play-card script
// does: a draw from an empty stock reshuffles the discards first, and every move may reshuffle
// after it. A simulator watches through the hooks.
#include "card/HeadlessTable.h"
#include "games/crazyeights/CrazyHost.h"

#include <utility>
#include <vector>

class CrazyHeadlessHost : public HeadlessTableHost, public CrazyHost {
public:
    using HeadlessTableHost::HeadlessTableHost;

    void RefreshTable(bool) override {}
    void PaintNow() override {}
    void RunChooseSuitScript(int seat, int suit) override;
    void ShowPass(int seat, int ticks) override;
    void CountGame(int seat, bool won) override { countedGames.emplace_back(seat, won); }

    std::vector<std::pair<int, bool>> countedGames;

protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;

    // The hands are dealt from the deck in this order.
    virtual void Dealt(const std::vector<CardCode>& deck) { (void)deck; }
    // The record before a move, after the reshuffle that lets a draw go ahead.
    virtual void BeforeMove() {}
    // Card 0 was a draw of the card drawn.
    virtual void Moved(int seat, CardCode card, CardCode drawn)
    {
        (void)seat;
        (void)card;
        (void)drawn;
    }
    virtual void Reshuffled() {}
    // After the move and the reshuffle that follows it.
    virtual void MoveDone() {}

private:
    void Reshuffle();
};
