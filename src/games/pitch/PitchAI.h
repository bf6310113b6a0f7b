#pragma once
// The computer player of Pitch: one object serves every computer seat. It bids from an estimate,
// per suit, of the points the hand would take with that suit as trump, and plays by rules for the
// pitch, the later leads and following. It only reads the state, except for the once-a-hand
// remark flag of the table talk.
#include "card/CardCodes.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekObject.h"

#include <initializer_list>

class PitchAI : public vekObject {
public:
    PitchAI();
    ~PitchAI() override;

    // Decisions for a computer seat, at skill 1 to 3 (3 strongest). Virtual for the simulator,
    // whose random seat decides in their place.
    virtual int ChooseBid(int seat, int skill);
    virtual CardCode ChooseCard(int seat, int skill);
    // A remark on the state's last event; false when none is to be made.
    bool ChooseRemark(int event, SpeechRequest& request);

    void Setup(int seat, int skill);
    bool UsesTopSkill(int seat) const;
    bool IsSkill1() const { return m_skill == 1; }
    bool IsSkill2() const { return m_skill == 2; }
    bool IsSkill3() const { return m_skill == 3; }
    int GetSeat() const { return m_seat; }
    int GetSkill() const { return m_skill; }
    int GetTrump() const { return m_trump; }
    int GetPreferredSuit(int seat) const { return m_preferredSuit[seat]; }

    // What the hand and the table show.
    bool SeemsVoid(int seat, int suit);
    int CountInSuit(int suit) const;
    int CountInRange(int suit, int low, int high) const;
    CardCode GetHighestCard(int seat, int suit) const;
    CardCode GetSecondHighestCard(int seat, int suit) const;
    CardCode GetThirdHighestCard(int seat, int suit) const;
    CardCode GetLowestCard(int seat, int suit) const;
    CardCode GetSecondLowestCard(int seat, int suit) const;
    CardCode GetThirdLowestCard(int seat, int suit) const;
    bool IsLowerCardOut(CardCode card);

    // Counting.
    static double Factorial(int n);
    static double Permutations(int n, int k);
    static double Arrangements(int n, int a, int b);
    double ProbNoneWithOpponents(int k, int suit) const;
    double ProbHighest(CardCode card) const;
    double ProbLowest(CardCode card) const;
    bool IsThreat(int seat) const;

    // Bid estimates for suit s (the lowest own card of s where a card is asked for).
    double EstimateLowByLength(CardCode lowest) const;
    double EstimateLowCapture(CardCode lowest) const;
    double EstimateJack(int suit) const;
    double EstimateGameInSuit(int suit, int count) const;
    int EvaluateBid();

    // Card play.
    CardCode PickCard();
    int GetTrickPosition() const;
    int GetWinnerIfPlayed(CardCode card) const;
    int GetTableGameValue();
    int GetSuitGameValue(int seat, int suit) const;
    bool IsVoidInTrump(int seat) { return SeemsVoid(seat, m_trump); }
    CardCode ChooseRandomLegalCard() const;
    CardCode ChooseDiscard();
    CardCode FollowCard();

    // Leads.
    CardCode LeadAsBidder();
    CardCode LeadAsDefender();
    CardCode ChooseHighLead();
    CardCode ChooseLowLead();

    // Table talk.
    bool TrailsEveryoneBy6(int seat) const;
    bool LeadsEveryoneBy6(int seat) const;

private:
    const CardCode* Hand() const;
    int HandCount() const;
    bool Holds(int rank, int suit) const;
    bool Wins(CardCode card) const { return card != EMPTY_CARD && GetWinnerIfPlayed(card) == m_seat; }
    bool IsLegal(CardCode card) const;
    bool IsAllTrump() const;
    int UnheldRanks(int suit, int low, int high) const;
    int CountTakenOfTrump(std::initializer_list<int> ranks) const;
    double SuitGameBonus(int suit) const;
    CardCode FirstHeldWinner(std::initializer_list<int> ranks, int suit) const;
    CardCode FollowWithTrump(int toComeVoid, int allVoid, bool* toStep3);
    CardCode FollowWithoutTrump();
    CardCode DiscardWhenVoid();
    CardCode TrumpStrengthChain(bool* decided);
    bool IsJackWorthLeading() const;
    bool DrawsRandomCard(int skill1Odds, int skill2Odds);
    CardCode LeadWithTrumps();

    int m_seat = 0;
    int m_skill = 1;
    int m_trump = 0;
    int m_preferredSuit[4] = {};
};

extern PitchAI* pitchAI;
