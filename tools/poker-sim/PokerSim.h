#pragma once
// One headless poker table for the whole run: computer players at seats 1..n-1 and seat 0, the
// human, answering through the human's operations (its own computer player's choices, uniform
// random answers, or always checking and calling). Every deal, action, draw, level and payout
// goes to the transcript; the run's own checks count violations.
#include "SimTranscript.h"
#include "base/Types.h"
#include "games/poker/PokerFlow.h"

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

struct PokerSimCounts {
    long games = 0;
    long hands = 0;
    long noHands = 0;
    long showdowns = 0;
    long uncontested = 0;
    long allIns = 0;
    long sideLevels = 0;
    long ties = 0;
    long refunds = 0;
    long reshuffles = 0;
    long passedIn = 0;
    long unpaid = 0;
    long endings[3] = {0, 0, 0};  // broke, computers broke, limit
    long stopped = 0;
    // Per seat: hands dealt in and the sums of the per-hand results (dollars).
    long seatHands[8] = {};
    double seatSum[8] = {};
    double seatSquares[8] = {};
};

class PokerSim : public PokerFlowListener {
public:
    PokerSim(const PokerSimOptions& options, SimTranscript& transcript, HeadlessTableContext& context);
    ~PokerSim() override;
    PokerSim(const PokerSim&) = delete;
    PokerSim& operator=(const PokerSim&) = delete;

    void Run();

    PokerSimCounts counts;
    // When set, every hand's states: "deal <states>" and "flow <states>", one line each.
    std::vector<std::string>* stateTrace = nullptr;
    void OnState(int script, int state) override;
    void OnHandEnd() override;
    long violations = 0;
    std::vector<std::string> notes;  // the first violations, as texts

    // The flow's listener.
    void OnHandStart() override;
    void OnNoHand() override;
    void OnAnte(int seat, i32 paid, bool allIn) override;
    void OnBlind(int seat, i32 paid, bool allIn) override;
    void OnDealt(int seat) override;
    void OnDecision(int seat) override;
    void OnRoundStart(int round, int firstSeat) override;
    void OnAction(int seat, int action, i32 paid, i32 raise, bool allIn) override;
    void OnRoundEnd(int round, int how) override;
    void OnRefund(int seat, i32 chips, bool bOwnChips) override;
    void OnDraw(int seat, const std::vector<PokerCard>& thrown, const std::vector<PokerCard>& got) override;
    void OnReshuffle() override;
    void OnLevel(const std::vector<int>& seats) override;
    void OnShow(int seat) override;
    void OnWin(int seat, i32 chips, bool uncontested) override;
    void OnUnpaid(int potIndex, i32 chips) override;
    void OnPassedIn() override;

private:
    void StartGame();
    // False when the run is over (hand count reached).
    bool PlayHand();
    void AnswerQuestion();
    void AnswerMakePlay(const PokerQuestion& q);
    void AnswerBet(const PokerQuestion& q);
    void AnswerDiscards();
    bool ChooseAnte();
    void CheckHandEnd();
    void FinishLevel();
    void Violation(const std::string& text);
    int SeatedWithChips() const;

    PokerSimOptions options;
    SimTranscript& transcript;
    HeadlessTableContext& context;
    std::unique_ptr<PokerHeadlessHost> host;
    std::unique_ptr<PokerGame> game;
    std::unique_ptr<PokerComputerPlayer> ai;
    std::unique_ptr<PokerFlow> flow;
    std::array<int, 8> strategies{};
    long handNumber = 0;
    bool bGameRunning = false;
    // The hand in progress: chips at its start, what each seat put in, the shown cards.
    std::array<i32, 8> chipsAtStart{};
    std::array<i32, 8> putIn{};
    std::array<i32, 8> refunded{};
    std::array<bool, 8> dealtIn{};
    std::array<bool, 8> folded{};
    std::array<bool, 8> shown{};
    std::array<std::vector<PokerCard>, 8> shownCards{};
    std::array<std::vector<PokerCard>, 8> received{};
    std::vector<std::string> pendingShows;
    std::vector<i32> levelAmounts;
    int levelNumber = 0;
    std::vector<std::pair<int, i32>> levelWins;
    bool bLevelOpen = false;
    i32 levelPool = 0;
    std::vector<int> levelSeats;
    long lastStalls = 0;
    std::string dealStates, flowStates;
};

// The independent ranking the checks use: a larger key is the better hand (lowball keys are
// negated, so the larger is the lower hand). Cards of five.
long PokerSimRank(const std::vector<PokerCard>& cards, bool bLow);
std::string PokerSimCard(const PokerCard& card);
std::string PokerSimCards(const std::vector<PokerCard>& cards);
const char* PokerSimCategory(const PokerHandValue& value);
