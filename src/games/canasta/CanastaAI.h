#pragma once
// The Canasta computer player: one object serves all four seats. Every decision loads the seat's
// view of the table first and answers a decision and a meld plan; it never changes the game.
// Plans are searched exhaustively over the ranks from the ace down, copied whole at each step.
#include "games/canasta/CanastaHost.h"
#include "games/canasta/CanastaState.h"
#include "veklib/platform/Object.h"

struct SpeechRequest;

// The documented fallbacks, counted apart from real faults: a plan move that should have been
// possible failed (the decision answers false).
enum CanastaFallback {
    CANASTA_FALLBACK_PLAN_MOVE,
    CANASTA_NUM_FALLBACKS
};

// A plan as the table stands: the partnership's melds in slots 2 to 14 and the seat's hand.
CanastaMeldPlan MakeMeldPlan(const CanastaState& state, int seat);

class CanastaAI : public Object, public CanastaDecisions {
public:
    explicit CanastaAI(const CanastaState& state) : m_state(state) {}
    ~CanastaAI() override = default;

    // The decisions the game flow asks for; the skill is the rules' GetSkillLevel of the seat.
    bool WantsDiscardPile(int seat, CanastaMeldPlan* out, int skill) override;
    bool WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* out, int skill) override;
    bool WantsToAskPartner(int seat, int skill) override;
    // The seat is the partner being asked; true is yes.
    bool AnswerPartner(int seat, int skill) override;
    // The card to discard (0 when the plan melds every card), the plan holding the melds.
    CardCode ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* out, int skill) override;
    // The human at seat 0 could go out now (offers the ask-partner button).
    bool CanHumanGoOut();
    // The remark for a talk event; false leaves the request untouched.
    bool ChooseTableTalk(int event, SpeechRequest* request) override;

    // The steps of the decisions, open to the tests. LoadSeat comes first.
    void LoadSeat(int seat, CanastaMeldPlan* plan, int skill);
    bool MoveCardToMeld(CanastaMeldPlan& plan, int rank, int slot) const;
    bool MoveWildToMeld(CanastaMeldPlan& plan, int wildRank, int slot) const;
    static int GetPlanNaturals(const CanastaMeldPlan& plan, int slot);
    static int CountNaturalCanastas(const CanastaMeldPlan& plan);
    static int CountMixedCanastas(const CanastaMeldPlan& plan);
    static int GetPlanMeldPoints(const CanastaMeldPlan& plan);
    bool SearchInitialMeld(const CanastaMeldPlan& plan, int rank, int requiredRank);
    bool SearchGoingOut(const CanastaMeldPlan& plan, int rank);
    void ReduceLargeHand(CanastaMeldPlan& plan) const;
    void SearchMelds(const CanastaMeldPlan& plan, int rank);
    bool AddWildToIncompleteMeld(CanastaMeldPlan& plan, int wildRank) const;
    void EvaluateMelds(const CanastaMeldPlan& plan);
    int ScorePlan(const CanastaMeldPlan& plan);
    int ScorePlanExpert(const CanastaMeldPlan& plan);
    int GetThreatLevel() const;
    int CountSafeDiscards(const CanastaMeldPlan& plan) const;
    CardCode ChooseDiscard(const CanastaMeldPlan& plan);
    int RateDiscard(CardCode card, const CanastaMeldPlan& plan) const;
    int RateDiscardExpert(CardCode card, const CanastaMeldPlan& plan) const;

    const CanastaMeldPlan& GetBestPlan() const { return m_bestPlan; }
    int GetBestScore() const { return m_bestScore; }
    void SetBestScore(int score) { m_bestScore = score; }

    long GetFallbackCount(CanastaFallback kind) const { return m_fallbacks[kind]; }
    // Search steps taken since the counter was last cleared (the benchmark's node counts).
    long GetNodes() const { return m_nodes; }
    void ClearNodes() { m_nodes = 0; }

private:
    bool WantsPile(int seat, CanastaMeldPlan* out, int skill, bool emptyStock);
    bool SmallPileRefuses(int rank, int n, int m, int h, int p, const CanastaMeldPlan& plan) const;
    bool EmptyStockRefuses(int m, int w, int p, const CanastaMeldPlan& plan) const;
    bool TakeWithPlan(CanastaMeldPlan& plan, int rank, int n, CanastaMeldPlan* out);
    bool PlanMoveFailed(int line);

    bool AddWildForInitialMeld(CanastaMeldPlan& plan, int wildRank) const;
    bool EvaluateInitialMeld(const CanastaMeldPlan& plan, int requiredRank);
    bool AddWildForGoingOut(CanastaMeldPlan& plan, int wildRank) const;
    bool AddWildToSlot(CanastaMeldPlan& plan, int wildRank, bool toCanasta) const;
    bool MeldBlackThrees(CanastaMeldPlan& plan) const;
    bool EvaluateGoingOut(const CanastaMeldPlan& plan);
    // The ways one more card of the rank is melded (the move already made on `moved`): to a meld
    // of three or more, as a natural trio, as a natural pair with a wild card. Answers how many.
    int MakeVariants(const CanastaMeldPlan& moved, int rank, CanastaMeldPlan variants[3]) const;

    // Plan and table counts.
    static int HandCount(const CanastaMeldPlan& plan);
    static int HandRank(const CanastaMeldPlan& plan, int rank);
    static int SlotWilds(const CanastaMeldPlan& plan, int slot);
    static bool PlanHasCanasta(const CanastaMeldPlan& plan);
    // The slot of 3 to 6 cards with the most cards (ties: the higher rank), 0 when none.
    static int LargestOpenSlot(const CanastaMeldPlan& plan);
    void CountTable();
    int OpponentLargestMeld() const;
    bool OpponentsHaveInitialMeld() const { return m_state.Current().hasInitialMeld[m_opponents] != 0; }
    bool OpponentsHaveCanasta() const { return m_state.HasCanasta(m_opponents); }
    int HandSize(int seat) const { return m_state.CountHand(seat); }
    int PileCount() const { return m_pile; }
    int PlanScore(const CanastaMeldPlan& plan, bool expert);
    int KeptRankScore(const CanastaMeldPlan& plan, int k, bool expert, int threat, int largest);
    int CanastaScore(const CanastaMeldPlan& plan, bool expert, int threat) const;
    int WildScore(const CanastaMeldPlan& plan, bool expert, int threat) const;
    int SafeDiscardScore(const CanastaMeldPlan& plan) const;
    int Rate(CardCode card, const CanastaMeldPlan& plan, bool expert) const;
    int RateWild(int rank, const CanastaMeldPlan& plan) const;
    int RateThree(const CanastaMeldPlan& plan) const;
    int RateNatural(int rank, const CanastaMeldPlan& plan, bool expert) const;
    int RateOwned(int rank, const CanastaMeldPlan& plan, bool expert) const;
    int LeftOpponentRule(int rank, bool expert) const;

    // The remark's parts.
    int Cheer(bool human);
    int RandomCheer();
    void ChooseGameOverTalk(int seat, SpeechRequest& request);

    const CanastaState& m_state;
    int m_seat = 0;
    int m_partner = 2;
    int m_left = 1;
    int m_right = 3;
    int m_own = 0;
    int m_opponents = 1;
    int m_skill = 2;
    u8 m_pileFrozen = 0;
    // What the ratings read of the table, counted once by LoadSeat: by rank, the left-hand
    // opponent's cards taken with a pile, passed and discarded, the partner's melded cards; by
    // slot, the opponents' melds and their naturals.
    int m_pile = 0;
    int m_leftTaken[JOKER + 1] = {};
    int m_leftPassed[JOKER + 1] = {};
    int m_leftDiscarded[JOKER + 1] = {};
    int m_partnerMelded[JOKER + 1] = {};
    int m_opponentSlot[CANASTA_SLOTS] = {};
    int m_opponentNaturals[CANASTA_SLOTS] = {};
    CanastaMeldPlan m_bestPlan{};
    int m_bestScore = 0;

    long m_fallbacks[CANASTA_NUM_FALLBACKS] = {};
    long m_nodes = 0;
};
