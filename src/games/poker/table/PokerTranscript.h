#pragma once
// The transcript of a poker table, one line a game, seat, hand, deck, ante, deal, action, draw,
// level, show, payout and the chips after each hand, with checks of its own on the way (the deck,
// the pot against the contributions, each level's pool and winners, the chips kept, the cards in
// one place). The simulator and the room write the same lines through it.
#include "base/Types.h"
#include "games/poker/table/PokerFlow.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class PokerGame;
class PokerHandValue;
struct PokerSettings;

struct PokerTranscriptCounts {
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

class PokerTranscriptWriter : public PokerFlowListener {
public:
    // Each line without its line feed.
    using Sink = std::function<void(const std::string& line)>;

    PokerTranscriptWriter(PokerGame& game, PokerFlow& flow, Sink sink, PokerTranscriptCounts& counts);
    ~PokerTranscriptWriter() override;

    // "game ..." and a line a seat; the computers' strategies by seat, when they are known.
    void WriteGame(int variant, int players, int length, const char* seat0, const int* strategies);
    // A hand about to be dealt: its number, and the chips it starts from.
    void BeginHand(long handNumber);
    // The hand's last level settled, its checks, and "chips ...".
    void EndHand();
    // "gameover ..." for a game over, with the statistics of the human's block.
    void WriteGameOver(bool humanWon, const PokerSettings& stats);
    void WriteStopped();
    void WriteLine(const std::string& line) { sink(line); }
    void Violation(const std::string& text);

    long violations = 0;
    std::vector<std::string> notes;  // the first violations, as texts
    // When set, every hand's states: "deal <states>" and "flow <states>", one line each.
    std::vector<std::string>* stateTrace = nullptr;
    // Told of each computer decision, for a trace of the AI.
    std::function<void(int seat)> onDecision;

    void OnState(int script, int state) override;
    void OnHandEnd() override;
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
    void FinishLevel();
    void CheckHandEnd();

    PokerGame& game;
    PokerFlow& flow;
    Sink sink;
    PokerTranscriptCounts& counts;
    long handNumber = 0;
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
long PokerTranscriptRank(const std::vector<PokerCard>& cards, bool bLow);
std::string PokerTranscriptCard(const PokerCard& card);
std::string PokerTranscriptCards(const std::vector<PokerCard>& cards);
const char* PokerTranscriptCategory(const PokerHandValue& value);
