#pragma once
// One headless poker table for the whole run: computer players at seats 1..n-1 and seat 0, the
// human, answering through the human's operations (its own computer player's choices, uniform
// random answers, or always checking and calling). Every deal, action, draw, level and payout
// goes to the transcript; the run's own checks count violations.
#include "SimTranscript.h"
#include "base/Types.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerTranscript.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class HeadlessTableContext;
class PokerGame;
class PokerHeadlessHost;
class PokerComputerPlayer;

enum class PokerSeatDriver { Computer, Random, Call };

struct PokerSimOptions {
    int games = 0;  // whole games, or 0 when a hand count is given
    int hands = 0;
    i32 seed = 1;
    int players = 8;
    int variant = 12;
    int length = 1;
    int strategy = 0;  // 0 drawn per seat
    PokerSeatDriver seat0 = PokerSeatDriver::Computer;
    bool traceAI = false;
};

using PokerSimCounts = PokerTranscriptCounts;

class PokerSim {
public:
    PokerSim(const PokerSimOptions& options, SimTranscript& transcript, HeadlessTableContext& context);
    ~PokerSim();
    PokerSim(const PokerSim&) = delete;
    PokerSim& operator=(const PokerSim&) = delete;

    void Run();

    PokerSimCounts counts;
    // When set, every hand's states: "deal <states>" and "flow <states>", one line each.
    std::vector<std::string>* stateTrace = nullptr;
    // After the run: the violations of the transcript's checks, and the first of them as texts.
    long violations = 0;
    std::vector<std::string> notes;

private:
    void StartGame();
    // False when the run is over (hand count reached).
    bool PlayHand();
    void AnswerQuestion();
    void AnswerMakePlay(const PokerQuestion& q);
    void AnswerBet(const PokerQuestion& q);
    void AnswerDiscards();
    bool ChooseAnte();
    int SeatedWithChips() const;

    PokerSimOptions options;
    SimTranscript& transcript;
    HeadlessTableContext& context;
    std::unique_ptr<PokerHeadlessHost> host;
    std::unique_ptr<PokerGame> game;
    std::unique_ptr<PokerComputerPlayer> ai;
    std::unique_ptr<PokerFlow> flow;
    std::unique_ptr<PokerTranscriptWriter> writer;
    std::array<int, 8> strategies{};
    long handNumber = 0;
    bool bGameRunning = false;
};

