/*
 * Holds a Hearts position in a fixed-layout record and declares the operations that deal, pass,
 * play, score and review it. The inline position getters read m_current directly, so their answers
 * change as soon as that record is edited, also through the mutable GetRecord. Two more records of
 * the same type sit beside it for the start of the hand and for review. Progress within a turn has
 * no flag of its own in this class: it is derived from seat queries that answer -1 when nobody is
 * left. The rule options are not part of the record; their getters go through Settings().
 */
#pragma once
// Everything known about a game of Hearts for four seats, and its rules.
#include "games/hearts/HeartsResources.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsStateRecord.h"
#include "veklib/vekObject.h"

#include <cstddef>

// Reasons IsLegalPlay gives for refusing a card.
constexpr int HEARTS_LEGAL = 0;
constexpr int HEARTS_HEARTS_NOT_BROKEN = 1;
constexpr int HEARTS_MUST_FOLLOW_SUIT = 2;
constexpr int HEARTS_NO_HEARTS_FIRST_TRICK = 3;
constexpr int HEARTS_NO_QUEEN_FIRST_TRICK = 4;
constexpr int HEARTS_TWO_OF_CLUBS_LEADS = 5;

// These values are what the record stores in passDirection. IsHeartsStateRecordSound accepts 0 to
// 3 only, so another direction would need that check widened too, or saved games using it would be
// refused.
constexpr int HEARTS_PASS_NEXT = 0;
constexpr int HEARTS_PASS_PREVIOUS = 1;
constexpr int HEARTS_PASS_ACROSS = 2;
constexpr int HEARTS_PASS_HOLD = 3;


// Seats are numbered 0 to 3, and -1 means no seat where a query can come up empty.
class HeartsState : public vekObject {
public:
    HeartsState();
    ~HeartsState() override = default;

    // Life and hands.
    void Init();
    void NewGame();
    void NewHand();
    void ClearCardsPlayed();
    int GetNextPassDirection() const;

    // Turn queries.
    int GetNextPasser() const;
    // Here -1 is the normal end of passing, not an error.
    bool IsPassingDone() const { return GetNextPasser() == -1; }
    int GetNextPlayer() const;
    bool IsTrickFull() const { return GetNextPlayer() == -1; }
    int GetCurrentPlayer() const;
    bool IsCurrentPlayerHuman() const;
    int GetLastPlayer() const;
    int GetLeader() const { return m_current.leader; }
    int GetDealer() const { return m_current.dealer; }
    // Runs past the tricks array at both ends: 0 before the deal and 14 once all are recorded
    // would give indexes -1 and 13. Check the range before using it less one as an index.
    int GetTrickNumber() const { return m_current.trickNumber; }
    int GetHandNumber() const { return m_current.handNumber; }
    int GetPassDirection() const { return m_current.passDirection; }
    u16 GetPlayerCardPlayed(int p) const;
    // Points into m_current, so later changes to the hand show through it. It covers thirteen
    // slots, cards first and 0 in the rest.
    const u16* GetHand(int p) const { return m_current.seats[p].hand; }
    // Both numbers index fixed arrays directly: p must be 0 to 3 and slot 0 to 12.
    u16 GetPlayerCard(int p, int slot) const { return m_current.seats[p].hand[slot]; }
    int GetScore(int p) const { return m_current.seats[p].score; }
    int GetMoonTarget(int p) const { return m_current.seats[p].moonTarget; }
    void SetMoonTarget(int p, int target) { m_current.seats[p].moonTarget = target; }
    bool IsPlayerAI(int p) const;
    bool IsPlayerHuman(int p) const;
    bool IsTrickNumberAbove(int n) const { return m_current.trickNumber > n; }
    int GetFirstLeader() const;
    int GetSeatAtPosition(int position) const;
    int GetSeatAtPositionQuiet(int position) const;
    // Seat 3 wraps round: (3 + 1) % 4 = 0. A -1 for no seat would also come out as seat 0, so test
    // for it beforehand.
    static int GetNextSeat(int p) { return (p + 1) % HEARTS_NUM_PLAYERS; }
    // Deals a new hand as the deal script does: a shuffled kind-0 deck, one card at a time from
    // the seat after the dealer, the dealer last; then every hand sorted.
    static void DealShuffledHand(HeartsStateRecord& r);

    // Passing.
    int GetPassTarget(int p) const;
    bool IsPassCard(int p, u16 card) const;
    void AddPassCard(int p, u16 card);
    void RemovePassCard(int p, u16 card);
    void ExchangePassCards();

    // Playing.
    bool IsLegalPlay(int p, u16 card, int* reason) const;
    void PlayCard(int p, u16 card);
    void RecordTrick();
    // The leader has to be passed along because the cards alone do not tell which suit was led.
    int GetTrickWinner(int leader, const u16 cards[HEARTS_NUM_PLAYERS]) const;
    int GetCurrentTrickWinner() const;
    static int GetCardPoints(u16 card);
    int GetTrickResult(int trick, char* text, std::size_t textSize, int* points) const;
    int GetPointsTaken(int p) const;
    int GetTrickOfCard(u16 card) const;
    // Adds the points of a finished hand to the scores; answers the seat that shot the moon, or -1.
    int AddHandPointsToScores();

    // Hearts broken and card knowledge.
    bool WereHeartsBrokenBefore(int trick) const;
    bool AreHeartsBrokenInTrick() const;
    bool AreHeartsBroken(bool includeCurrentTrick) const;
    bool HasCardBeenPlayed(int rank, int suit) const;
    bool HasCardBeenPlayed(u16 card) const;
    int CountPlayedInRange(int suit, int low, int high) const;
    // Ranks 2 to 14 are the thirteen cards of a suit, with the ace counted high.
    int CountPlayedInSuit(int suit) const { return CountPlayedInRange(suit, 2, 14); }
    bool TrickShowsVoid(int trick, int p, int suit, int leader,
                        const u16 cards[HEARTS_NUM_PLAYERS]) const;
    bool IsKnownVoid(int p, int suit) const;
    // IsKnownVoid for every seat and suit (index 1..4) at once.
    void GetKnownVoids(bool voids[HEARTS_NUM_PLAYERS][5]) const;
    bool WasKnownVoidByTrick(int limit, int p, int suit) const;
    bool CannotHoldSuit(int p, int suit) const;

    // Claiming.
    bool HoldsAllWinners(int p) const;
    bool CanClaimRest(int p) const;
    void ClaimRemainingTricks(int p);

    // Game end.
    bool IsGameOver() const;
    bool IsWinner(int p) const;
    bool IsTie() const;

    // Review of tricks.
    void RewindToTrick(int trick, bool beforePass);
    void EndReview();
    bool CanDiscardGame() const;

    // Options, read from the logged-in player's block at every access.
    bool GetQueenBreaksHearts() const { return Settings().queenBreaksHearts != 0; }
    bool GetPointsOnFirstTrick() const { return Settings().pointsOnFirstTrick != 0; }
    bool GetTwoOfClubsLeads() const { return Settings().twoOfClubsLeads != 0; }
    u32 GetPassingMode() const { return Settings().passingMode; }
    bool GetAllowClaims() const { return Settings().allowClaims != 0; }
    bool GetHandOrder() const { return Settings().handOrder != 0; }
    int GetSkillLevel() const { return static_cast<int>(Settings().skillLevel); }
    void SetQueenBreaksHearts(bool on);
    void SetPointsOnFirstTrick(bool on);
    void SetTwoOfClubsLeads(bool on);
    void SetPassingMode(u32 mode);
    void SetAllowClaims(bool on);
    void SetHandOrder(bool on);
    void SetSkillLevel(int level);

    // The three copies of the record.
    HeartsStateRecord& GetRecord() { return m_current; }
    const HeartsStateRecord& GetRecord() const { return m_current; }
    HeartsStateRecord& GetStartOfHandRecord() { return m_startOfHand; }
    const HeartsStateRecord& GetStartOfHandRecord() const { return m_startOfHand; }
    // The record consists of plain values and arrays without pointers, so this assignment is a
    // full snapshot that later play in m_current does not touch.
    void TakeStartOfHandCopy() { m_startOfHand = m_current; }

private:
    // Returned by value: changing the result does not alter the stored options.
    HeartsGameSettings Settings() const;
    // The body is not in the class, so a call with a new kind of Edit, such as a lambda, compiles
    // into a working program only where the definition is visible.
    template <typename Edit> void EditSettings(Edit edit);
    bool InHand(int p, u16 card) const;
    bool IsTrickRecorded(int trick) const;
    // Being static, it sees only its arguments; the caller has to work out whether hearts were
    // broken before the trick.
    static bool TrickShowsVoidGiven(bool brokenBefore, int p, int suit, int leader,
                                    const u16 cards[HEARTS_NUM_PLAYERS]);

    HeartsStateRecord m_current;
    HeartsStateRecord m_startOfHand;
    // Private and without a getter, unlike the other two records, so code outside the class cannot
    // reach it.
    HeartsStateRecord m_reviewBackup;
};

extern HeartsState* heartsState;
