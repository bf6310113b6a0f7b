#pragma once
// The chips of one hand: what each player has put in, who has folded or is all in, whose turn
// it is, the bet counters, the refund when betting stops, and the showdown one contribution
// level at a time. Amounts are pot units; players are pot indices 0 .. shTotalPlayers - 1, and
// "the next player" is the next higher index, wrapping. The pot never refuses an action: its
// callers ask its questions first, and a broken precondition is reported and passed over.
#include "base/Types.h"
#include "games/poker/model/PokerCard.h"

#include <vector>

// What a player competes for in a high/low showdown with declarations.
enum PokerDeclaration : i32 {
    NODECLARATION = 0,  // both halves, the cards speaking for themselves
    DECLAREHIGH = 1,
    DECLARELOW = 2,
    DECLAREBOTH = 3,  // both halves, and must win (or tie) both to win anything
};

class PokerPot {
    // Per-player yes/no arrays as plain bytes, which index faster than packed bits.
    using Flags = std::vector<u8>;

public:
    // Result codes of the acting operations; 0 or more is the next player to act.
    static constexpr i16 ENDOFROUND = -1;
    static constexpr i16 ONEPLAYERLEFT = -2;
    static constexpr i16 NOMOREBETTING = -3;
    static constexpr i16 TIE = -4;
    static constexpr i16 NOWINNER = -5;

    PokerPot() = default;
    ~PokerPot();
    PokerPot(const PokerPot&) = delete;
    PokerPot& operator=(const PokerPot&) = delete;

    void Initialize(i16 shNumberOfPlayers);
    void ReleaseArrays();
    void ResetHandCounters();

    // Ante round.
    void StartAnteRound(i32 lAnteChips, i16 shInitialPlayer);
    i16 PayAnte();
    i16 PayPartialAnte(i32 lPartialAnteChips);

    // Betting round: the current player's actions.
    void StartBettingRound(i16 shInitialPlayer, i16 shRaisesAllowed);
    i16 Check();
    i16 Bet(i32 lBetChips);
    i16 BetAllIn(i32 lBetChips);
    i16 ForcedBet(i32 lBetChips, bool bStillToAct);
    i16 Call();
    i16 CallAllIn(i32 lCallChips);
    i16 Raise(i32 lRaiseChips);
    i16 RaiseAllIn(i32 lRaiseChips);
    i16 ForcedRaise(i32 lRaiseChips, bool bStillToAct);
    i16 Fold();
    // Passes the turn on without an action (the table uses it for a seat left empty).
    i16 AdvanceToNextBettor();

    void MarkFolded(i16 shPlayer);
    i16 SetAllIn(i16 shAllInPlayer);
    void AddBonusChips(i32 lBonusChips);

    // Questions.
    bool IsCheckOrBetPossible() const;
    bool IsCallPossible() const;
    bool IsRaisePossible() const;
    i32 GetChipsToCall() const;

    i16 GetCurrentPlayer() const { return bInitialized ? shCurrentPlayer : 0; }
    i32 GetTotalPot() const { return bInitialized ? lTotalPot : 0; }
    void SetTotalPot(i32 lTotal);
    i32 GetTotalBonusChips() const { return bInitialized ? lTotalBonusChips : 0; }
    i32 GetCurrentBet() const { return bInitialized ? lCurrentBet : 0; }
    void SetCurrentBet(i32 lBet);
    i16 GetRaisesLeft() const { return bInitialized ? shRaisesLeft : 0; }
    bool IsInitialized() const { return bInitialized; }

    i32 GetChipsInPot(i16 shPlayer) const;
    void SetChipsInPot(i16 shPlayer, i32 lChips);
    bool HasActedThisRound(i16 shPlayer) const;
    bool IsFolded(i16 shPlayer) const;
    bool IsAllIn(i16 shPlayer) const;

    i16 ActivePlayersLeft() const;
    i16 TotalPlayersLeft() const;

    i16 GetBetsOrRaisesThisRound(i16 shPlayer) const;
    i16 GetCallsThisRound(i16 shPlayer) const;
    i16 GetChecksThisRound(i16 shPlayer) const;
    i16 GetTotalBetsOrRaises(i16 shPlayer) const;
    i16 GetTotalCalls(i16 shPlayer) const;
    i16 GetTotalChecks(i16 shPlayer) const;

    i32 GetRefundChips() const;
    i16 GetRefundPlayer() const;
    i16 GetLastPlayer() const;

    // Showdown, level by level: StartShowdown, then GetShowdownPlayer and ShowHand (or
    // ShowHighLowHand) until ENDOFROUND, then the winners and their chips; StartShowdown
    // answers false, and closes the pot, when nothing is left.
    bool StartShowdown();
    i16 GetShowdownPlayer();
    void ShowHand(i16 shShowdownPlayer, PokerHandValue phv);
    void ShowHighLowHand(i16 shShowdownPlayer, PokerHandValue phvHigh, PokerHandValue phvLow,
                         PokerDeclaration decl);
    i16 DetermineWinners(bool bHigh);
    void DetermineHighLowWinners(PokerHandValue phvLowQualifier);
    i32 GetShowdownChips(i16 shShowdownPlayer) const;
    i16 GetNextTiedWinner();
    i16 GetHighLowWinner(bool bHigh) const;
    i16 GetNextHighLowWinner(bool bHigh);
    i32 GetHighLowShowdownChips(i16 shShowdownPlayer, bool bHigh) const;

private:
    bool IsActive(i16 p) const { return !pbFolded[p] && !pbAllIn[p]; }
    i32 ToCall() const { return lCurrentBet - plChipsInPot[shCurrentPlayer]; }
    // The walk to the next active player; false when it came back to the current one.
    bool StepToNextActive();
    i16 AdvanceToNextAntePayer();
    void ComputeRefund();
    void EndBettingRound() { bBettingRoundInProgress = false; }

    // Shared by the ante and betting actions of the current player.
    i16 PayAnteChips(i32 lChips, bool bAllIn);
    void Pay(i32 lChips);
    void CountBetOrRaise(i16 shDelta);
    void BetEffect(i32 lBetChips, bool bActed, bool bAllIn);
    void RaiseEffect(i32 lRaiseChips, bool bActed, bool bAllIn);
    i16 AfterBetOrRaise();
    i16 Wager(bool bRaise, i32 lChips, bool bActed, bool bAllIn, bool bForced);

    // An index given by a caller; out of range it is reported with the caller's names.
    bool CheckPlayer(i16 shPlayer, const char* lowText, const char* highText, int line) const;
    bool CheckOpen(int line) const;
    bool CheckRoundStart(i16 shInitialPlayer, int line) const;
    bool ReadFlag(const Flags& pbFlags, i16 shPlayer, int line) const;
    i16 ReadCounter(const std::vector<i16>& pshCounts, i16 shPlayer, bool bThisRound, int line) const;

    // The showdown's own steps.
    bool CheckLevel(int line) const;
    bool CheckShownPlayer(i16 shShowdownPlayer, int line) const;
    bool IsOfLevel(i16 p) const;
    bool IsParticipant(i16 p) const { return !pbFolded[p] && pbInShowdownYet[p]; }
    i32 TakeLevelPool();
    void RecordShow(i16 shShowdownPlayer, PokerHandValue phvHigh, PokerHandValue phvLow, PokerDeclaration decl);
    // The winners are the players whose mark equals bWinnerMark.
    void SharePool(i32 lChips, const Flags& pbMarks, bool bWinnerMark, i16 shWinners,
                   std::vector<i32>& plChips);
    void FindHighLowBests(PokerHandValue phvLowQualifier, PokerHandValue& phvBestHigh,
                          PokerHandValue& phvBestLow) const;

    bool bInitialized = false;
    bool bBettingRoundInProgress = false;
    bool bAnteRoundInProgress = false;
    bool bShowdownInProgress = false;
    bool bHighLowShowdownInProgress = false;
    bool bHaveShowdownResult = false;
    i16 shTotalPlayers = 0;
    i16 shCurrentPlayer = 0;
    i32 lTotalPot = 0;
    i32 lTotalBonusChips = 0;
    i32 lCurrentBet = 0;
    i32 lAnteChips = 0;
    i32 lRefundChips = 0;
    i16 shRefundPlayer = -1;
    i32 lCurrentShowdownLevel = 0;
    i32 lCurrentShowdownBonusLevel = 0;
    i16 shNextBetOrRaiseIndex = 0;
    i16 shShowdownPlayer = -1;
    i16 shRaisesLeft = 0;

    Flags pbFolded;
    Flags pbAllIn;
    Flags pbActedThisRound;
    Flags pbInShowdownYet;
    Flags pbTieNotificationYet;
    Flags pbHighWinner;
    Flags pbLowWinner;
    std::vector<i32> plChipsInPot;
    std::vector<i32> plBonusChipInterest;
    std::vector<i32> plShowdownChips;
    std::vector<i32> plHighShowdownChips;
    std::vector<i32> plLowShowdownChips;
    std::vector<i16> pshLastBetOrRaiseIndex;
    std::vector<i16> pshTotalBetsOrRaises;
    std::vector<i16> pshTotalCalls;
    std::vector<i16> pshTotalChecks;
    std::vector<i16> pshBetsOrRaisesThisRound;
    std::vector<i16> pshCallsThisRound;
    std::vector<i16> pshChecksThisRound;
    std::vector<PokerHandValue> pphvHigh;
    std::vector<PokerHandValue> pphvLow;
    std::vector<PokerDeclaration> pdeclShowdown;
};
