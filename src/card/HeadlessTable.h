#pragma once
// The table without a screen, for the simulators and the rules tests: a context that seats
// computer players (or humans driven from outside) with one settings block, and a host that
// answers every step of a game flow at once. Animations end as soon as they start.
#include "card/TableContext.h"
#include "card/TableHost.h"
#include "shell/SpeechRequest.h"

#include <memory>
#include <string>
#include <vector>

class VApplication;

enum class HeadlessSeat { Empty, Computer, Human };

class HeadlessTableContext : public TableContext {
public:
    static constexpr int kSeats = 8;  // the shell's table of seats

    // Installs itself while it lives. With a seed it also makes the program's generator (and the
    // application that holds it); without one the generator already there is used.
    HeadlessTableContext(int game, int settingsSize);
    HeadlessTableContext(int game, int settingsSize, i32 seed);
    ~HeadlessTableContext() override;
    HeadlessTableContext(const HeadlessTableContext&) = delete;
    HeadlessTableContext& operator=(const HeadlessTableContext&) = delete;

    void Seed(i32 seed);
    u8* Settings() { return settings.data(); }

    bool IsPlayerHuman(int seat) override;
    bool IsPlayerAI(int seat) override;
    bool IsPlayerEmpty(int seat) override;
    const char* GetPlayerName(int seat) override;
    int PickRandomComputerSeat() override;
    u8* GetGameSpecificSettings(int game) override;
    void SaveLoggedInPlayer() override { ++saves; }
    int GetPlayDelay(int mode) override;
    bool IsReplaying() override;
    bool IsSettingsDialogOpen() override { return settingsDialogOpen; }
    int GetChosenPlayerCount(int) override { return chosenPlayerCount; }
    bool GetShowAllHands() override { return showAllHands; }
    // Seat 0 a human and seats 1 .. n - 1 computers, the rest empty; n is also the chosen count.
    void SeatComputers(int n);

    // Four computer seats named South, West, North and East; the other seats are empty.
    HeadlessSeat seats[kSeats] = {HeadlessSeat::Computer, HeadlessSeat::Computer,
                                  HeadlessSeat::Computer, HeadlessSeat::Computer};
    std::string names[kSeats] = {"South", "West", "North", "East"};
    // The random pick draws seats below this number, as the shell draws from its table.
    int pickSeats = kSeats;
    // -1: drawn at random; otherwise always this seat.
    int forcedComputerSeat = -1;
    // -1: every pause is 0; otherwise the pauses of this play speed, as the shell has them.
    int playSpeed = -1;
    bool settingsDialogOpen = false;
    int chosenPlayerCount = 4;
    bool showAllHands = false;
    // The replay flag: the host's when one is set, else this one.
    TableHost* host = nullptr;
    bool replaying = false;
    int saves = 0;
    std::vector<u8> settings;

private:
    int m_game;
    TableContext* m_previous;
    std::unique_ptr<VApplication> m_application;
    VApplication* m_previousApplication = nullptr;
};

// Answers every request of a flow at once and runs the flow's next step when asked to. A game
// derives one to deal its hands and apply a play to its state (and, beside it, its own host
// interface, which derives TableHost too: hence the virtual base).
class HeadlessTableHost : public virtual TableHost {
public:
    explicit HeadlessTableHost(TableFlow* flow = nullptr) : m_flow(flow) {}
    void SetFlow(TableFlow* flow) { m_flow = flow; }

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
    // Steps until the flow waits; returns the steps taken (at most maxSteps).
    int Run(int maxSteps);
    // The standings' OK button.
    void CloseStandings();

    bool pending = false;     // the flow asked to be called again
    int lastWait = -1;        // the ticks of the last Resume
    bool standingsOpen = false;
    int bidPanelSeat = -1;
    bool replaying = false;
    int yesNoAnswer = 6;      // what a human answers to a Yes/No question (IDYES)
    int messageBoxes = 0;
    int standingsShown = 0;
    int celebrations = 0;
    std::vector<SpeechRequest> spoken;

protected:
    // The deal script's outcome: every hand dealt and sorted.
    virtual void DealHands() = 0;
    // The play-card script's outcome: the play applied to the state.
    virtual void ApplyPlay(int seat, CardCode card) = 0;

private:
    TableFlow* m_flow;
};
