#pragma once
// The poker computer player of five-card draw and lowball: for the player to act it chooses
// fold, check, bet, call or raise from an estimate of its chance to win, a plan it keeps
// through the betting round and its strategy's parameters, and at the draw which cards to
// throw. It keeps one record per seat for the whole run, shared by both variants.
#include "base/Types.h"
#include "games/poker/model/PokerHand.h"

#include <string>

class PokerPlayer;
class PokerPot;

// What the draw and lowball player reads of its table: the seat to act, any seat, the pot and
// the stakes. The game object answers.
class PokerAITable {
public:
    virtual ~PokerAITable() = default;
    virtual int GetCurrentPlayer() const = 0;
    virtual PokerPlayer* GetPlayer(int seat) const = 0;
    virtual const PokerPot& GetPot() const = 0;
    virtual int GetLimitType() const = 0;
    virtual i32 GetBetBeforeDraw() const = 0;
};

struct DrawAISeatState {
    // Betting round of the seat's last fresh assessment (1 before the draw, 2 after it); the
    // deal sets it to 0.
    i16 shDecisionRound = 0;
    i16 shPlanPlayersInHand = 0;
    i16 shPlan = 0;
    double dblWinChance = 0.0;
    i16 shBluffBoost = 0;
    i16 shCurrentHandIndex = 0;
    bool bDrawingHand = false;
    double dblChanceFactor = 0.0;
    double dblOpponentJitter[8] = {};
    // Set by the seat's five-card-draw discard choice; they carry into its next hand.
    bool bStandPatBluff = false;
    bool bOneCardBluff = false;
};

// What one decision saw and answered.
struct DrawAIDecisionRecord {
    int seat = -1;
    int round = 0;
    int handIndex = 0;
    bool drawing = false;
    double winChance = 0.0;
    int plan = 0;
    int action = 0;
    int aggressiveness = 0;
};

// The record as the simulator's trace prints it:
// "# ai <seat> round <1|2> index <i> drawing <0|1> chance <4 decimals> plan <p> action <a> aggr <g>".
std::string FormatDecisionRecord(const DrawAIDecisionRecord& record);

class PokerComputerPlayer {
public:
    static constexpr int FOLD = 0;
    static constexpr int CHECK = 1;
    static constexpr int BET = 2;
    static constexpr int CALL = 3;
    static constexpr int RAISE = 4;

    explicit PokerComputerPlayer(PokerAITable& game) : game(game) {}

    int DrawAIChooseAction(bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand, int nAnteMultiplier);
    int LowballAIChooseAction(bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand);
    void DrawAIChooseDiscards(bool bDiscard[5], int nPlayersInHand);
    void LowballAIChooseDiscards(bool bDiscard[5], int nPlayersInHand);

    // The deal: every seat dealt in starts the hand with a fresh assessment.
    void StartHand(int seat);

    // The steps, for the player to act.
    double EstimateDrawWinChance(bool bBeforeDraw, int nPlayers);
    double EstimateLowballWinChance(bool bBeforeDraw, int nPlayers, bool bProjected);
    void ChooseDrawHandIndex(bool bBeforeDraw, int nPlayers);
    void ChooseLowballHandIndex(bool bBeforeDraw, int nPlayers);
    bool ChooseDrawRaisePlan(int nPlayersInHand);
    bool ChooseLowballRaisePlan(int nPlayersInHand);
    void RollDrawHandFactors();
    void RollLowballHandFactors();
    i16 GetDrawBetChance(bool bBeforeDraw, i16 shMagnitude, int nPlayersInHand);
    i16 GetLowballBetChance(bool bBeforeDraw, i16 shMagnitude);
    bool HaveAllOthersCheckedOnce() const;
    i16 ChooseDrawBluffIndex(const PokerHand& hand);

    DrawAISeatState& SeatState(int seat) { return seats[seat & 7]; }
    const DrawAIDecisionRecord& LastDecision() const { return lastDecision; }

    // The accessors of the variant's block the shared steps read.
    struct Variant;

private:
    int ChooseAction(const Variant& v, bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand,
                     int nAnteMultiplier);
    int Decide(const Variant& v, bool bBeforeDraw, int nPlayersDealtIn, int nPlayersInHand, int nAnteMultiplier);
    bool ChooseRaisePlan(const Variant& v, int nPlayersInHand);
    // The current seat, reported when out of range (then -1); the others only after it held.
    int CurrentSeat() const;
    PokerPlayer& Me() const;
    DrawAISeatState& MyState();
    void SetAggressiveness(i16 shAggressiveness);

    PokerAITable& game;
    DrawAISeatState seats[8];
    DrawAIDecisionRecord lastDecision;
};
