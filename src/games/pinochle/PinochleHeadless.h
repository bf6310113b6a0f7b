#pragma once
// Pinochle without a screen: a host that answers at once and records what the game asked, runs
// the room script's states one after another while the game waits on nothing but time, and
// deals as the deal animation does (one card at a time from the player after the dealer), for
// the tests, the simulator and the benchmark.
#include "games/pinochle/PinochleGame.h"
#include "shell/SpeechRequest.h"

#include <functional>
#include <string>
#include <vector>

class HeadlessPinochleHost : public PinochleHost {
public:
    void SetNextState(int state) override { nextState = state; }
    void Wait(int ticks) override
    {
        lastWait = ticks;
        ticksWaited += ticks;
        pending = true;
        ++waits;
    }
    void CancelWait() override
    {
        lastWait = -1;
        pending = false;
    }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void PlaySoundAndWait(int sound) override
    {
        sounds.push_back(sound);
        Wait(0);
    }
    void SetPlaqueText(int seat, const char* text) override
    {
        if (seat >= 0 && seat < 4)
            plaques[seat] = text;
    }
    int DoMessageBox(int text, int caption, u32 flags) override;
    int DoMessageText(const char* text, int caption, u32 flags) override;
    void MoveCard(PinochleCard& card, i32 x, i32 y, bool wakeScript) override;
    bool IsCardMoving(const PinochleCard&) override { return false; }
    void EnableSaveCommand(bool on) override { saveEnabled = on; }
    bool ShowAllHands() override { return showAllHands; }
    bool HasCharacter(int seat) override { return InSeats(seat) && characters[seat].seated; }
    void PlaceCharacter(int seat, i32 x, i32 y) override;
    void ShowCharacter(int seat, bool shown) override;
    bool GetPlaquePoint(int seat, i32* x, i32* y) override;
    void RedrawWindow() override { ++redraws; }
    void ForgetCards() override { ++decksForgotten; }
    void SpeakRemark(const SpeechRequest& request, bool cue) override;
    void RunDealAnimation() override { dealPending = true; }
    bool IsAnimating() override { return dealPending; }
    void AskHuman(PinochleAsk what, int seat) override { asked.push_back({what, seat}); }
    void ShowStandings() override
    {
        standingsOpen = true;
        ++standingsShown;
    }
    void PlayWinAnimation() override
    {
        ++celebrations;
        Wait(0);
    }
    void StopTable() override { dealPending = false; }

    // Runs the next state (or the deal) when the script would: false when it waits on a human,
    // the standings or nothing.
    bool Step(PinochleGame& game);
    // Steps until the game waits; returns the steps taken (at most maxSteps).
    int Run(PinochleGame& game, int maxSteps = 100000);
    // The standings' OK: the next hand or a new game.
    void CloseStandings(PinochleGame& game);

    int nextState = -1;
    int lastWait = -1;
    int waits = 0;
    long ticksWaited = 0;
    bool pending = false;
    bool dealPending = false;
    int redraws = 0;
    int decksForgotten = 0;
    bool saveEnabled = false;
    bool showAllHands = false;
    bool standingsOpen = false;
    int standingsShown = 0;
    int celebrations = 0;
    int yesNoAnswer = 6;  // what a human answers a Yes/No box (IDYES)
    std::string plaques[4];
    std::vector<int> sounds;
    std::vector<int> messages;
    std::vector<std::string> messageTexts;
    std::vector<int> captions;
    std::vector<SpeechRequest> spoken;
    // Called as a box opens, for a look at the table the player sees behind it.
    std::function<void()> onMessage;
    struct Ask {
        PinochleAsk what;
        int seat;
    };
    std::vector<Ask> asked;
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
