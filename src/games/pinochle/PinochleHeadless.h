#pragma once
// Pinochle without a screen: a host that answers at once and records what the game asked, and
// the deal as the deal animation gives it (one card at a time from the player after the dealer),
// for the tests and the simulator.
#include "games/pinochle/PinochleGame.h"

#include <string>
#include <vector>

class HeadlessPinochleHost : public PinochleHost {
public:
    void SetNextState(int state) override { nextState = state; }
    void Wait(int ticks) override
    {
        lastWait = ticks;
        ++waits;
    }
    void CancelWait() override { lastWait = -1; }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void SetPlaqueText(int seat, const char* text) override
    {
        if (seat >= 0 && seat < 4)
            plaques[seat] = text;
    }
    int DoMessageBox(int text, int caption, u32 flags) override
    {
        (void)caption;
        (void)flags;
        messages.push_back(text);
        return 1;
    }
    void MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript) override;
    void EnableSaveCommand(bool on) override { saveEnabled = on; }
    bool ShowAllHands() override { return showAllHands; }
    bool HasCharacter(int seat) override { return InSeats(seat) && characters[seat].seated; }
    void PlaceCharacter(int seat, i32 x, i32 y) override;
    void ShowCharacter(int seat, bool shown) override;
    bool GetPlaquePoint(int seat, i32* x, i32* y) override;
    void RedrawWindow() override { ++redraws; }
    void ForgetCards() override { ++decksForgotten; }

    int nextState = -1;
    int lastWait = -1;
    int waits = 0;
    int redraws = 0;
    int decksForgotten = 0;
    bool saveEnabled = false;
    bool showAllHands = false;
    std::string plaques[4];
    std::vector<int> sounds;
    std::vector<int> messages;
    // A figure in every seat until a test empties one; its plate lies just below it.
    struct Figure {
        bool seated = true;
        bool shown = false;
        i32 x = 0, y = 0;
    };
    Figure characters[4];
    static constexpr i32 kPlaqueBelow = 84;

private:
    static bool InSeats(int seat) { return seat >= 0 && seat < 4; }
};

// After the deal move: every card dealt in turn from the player after the dealer, South's hand
// laid out, and the room script sent on to its next action.
void DealHeadless(PinochleGame& game);
// A new hand: the shuffle, the deal move and the deal.
void StartHeadlessHand(PinochleGame& game);
