#pragma once
// Spades without a screen, for the simulator and the tests: a shell that seats computer players
// (or humans driven from outside) with one settings block, and a table that answers every step
// of the game flow at once. Animations end as soon as they start; the deal is the deal script's
// (one card at a time from the seat after the dealer, then every hand sorted).
#include "games/spades/SpadesHost.h"
#include "games/spades/SpadesRecord.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/MessageBox.h"
#include "veklib/platform/VApplication.h"

#include <string>
#include <vector>

// The application's random numbers, from a seed.
class SpadesHeadlessApplication : public VApplication {
public:
    explicit SpadesHeadlessApplication(i32 seed);
    ~SpadesHeadlessApplication() override;
    void Seed(i32 seed);
};

class SpadesHeadlessShell : public Shell {
public:
    SpadesHeadlessShell();

    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override;
    bool IsPlayerEmpty(int seat) override;
    const char* GetPlayerName(int seat) override;
    int PickRandomComputerSeat() override;
    u8* GetGameSpecificSettings(int game) override;
    int GetPlayDelay(int mode) override;
    void SpeakLine(const SpeechRequest& request) override;
    void SaveLoggedInPlayer() override { ++saves; }

    bool human[SPADES_NUM_PLAYERS] = {};
    std::string names[SPADES_NUM_PLAYERS];
    u8 settings[SPADES_SETTINGS_SIZE] = {};
    int playSpeed = 0;
    int saves = 0;
    std::vector<SpeechRequest> spoken;
};

class SpadesHeadlessTable : public SpadesHost {
public:
    void Refresh() override {}
    void Resume(int ticks) override;
    void RunDealScript() override;
    void RunPlayCardScript(int seat, CardCode card) override;
    void RunSweepCardsScript(int winner) override;
    void SpeakRemark(const SpeechRequest& request, int delayTicks) override;
    void ShowBidPanel(int seat) override { bidPanelSeat = seat; }
    void HideBidPanel() override { bidPanelSeat = -1; }
    void ShowStandings() override;
    void PlayWinAnimation() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;
    bool IsReplaying() override { return replaying; }
    void SetReplaying(bool on) override { replaying = on; }

    // Runs the flow's next step when it asked to be called again; false when it waits on a
    // human, the standings or nothing at all.
    bool Step();
    // The standings dialog's OK button.
    void CloseStandings();

    bool pending = false;     // the flow asked to be called again
    int lastWait = -1;        // the ticks of the last Resume
    bool standingsOpen = false;
    int bidPanelSeat = -1;
    bool replaying = false;
    int claimAnswer = IDYES;  // what a human answers to the claim question
    int messageBoxes = 0;
    int standingsShown = 0;
    int celebrations = 0;
};
