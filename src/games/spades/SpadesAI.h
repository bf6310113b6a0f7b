#pragma once
// The Spades computer player: it reads the game through spadesState, rebuilds its picture of the
// table before every decision (AnalyzeHand) and answers the game flow's questions: a bid, a card,
// a remark. Nothing carries over from one decision to the next.
#include "games/spades/SpadesRecord.h"
#include "veklib/platform/Object.h"

struct SpeechRequest;

// Ordinary fallbacks that go through the assertion handler; counted apart so that a simulator can
// tell them from real faults.
enum SpadesFallback {
    SPADES_FALLBACK_REFUSED_CARD,   // own choice not legal: the first legal card instead
    SPADES_FALLBACK_NIL_LEAD_NONE,  // the nil engine found no lead
    SPADES_FALLBACK_NIL_DISCARD_NONE, // the nil engine found no discard
    SPADES_NUM_FALLBACKS
};

class SpadesAI : public Object {
public:
    SpadesAI() = default;
    ~SpadesAI() override = default;

    void Init() {}
    int ChooseBid(int seat, int skillLevel);
    CardCode ChooseCard(int seat, int skillLevel);
    bool ChooseRemark(int kind, SpeechRequest* request, int seat, bool resultA, bool resultB);

    int GetFallbackCount(SpadesFallback kind) const { return m_fallbacks[kind]; }
    // Every assertion the fallbacks raised (a nil engine's "none" also trips the empty-card check).
    int GetFallbackAssertions() const { return m_fallbackAssertions; }

    // The decision steps, open to tests that check one branch at a time. Each expects
    // AnalyzeHand to have run for the position.
    void AnalyzeHand(int seat, int skillLevel);
    int EvaluateBid();
    bool ShouldBidBlindNil();
    bool ShouldBidNil();
    CardCode DecideCard();
    int PlanTricks();
    int ChoosePlayMode(int sure);
    bool ShouldTakeTrick(int sure);
    CardCode ChooseLead(int mode);
    CardCode ChooseFollow(int mode);
    CardCode ChooseDiscardOrTrump(int mode, int sure);
    CardCode ChooseNilLead();
    CardCode ChooseNilFollow();
    CardCode ChooseNilLeadBySuits();
    CardCode ChooseNilDiscard();
    int GetPlanOf(int slot) const { return cardPlan[slot]; }
    bool GetYieldToPartner() const { return yieldToPartner != 0; }

private:
    // Shared estimates.
    int CountInRange(int suit, int low, int high) const;
    int CountInSuit(int suit) const { return CountInRange(suit, TWO, ACEHIGH); }
    int SumRanks(int suit) const;
    bool HoldsCard(CardCode card) const;
    bool HoldsCard(int rank, int suit) const { return HoldsCard(MakeCard(rank, suit)); }
    int FindCard(int rank, int suit) const;
    bool AreOthersOutOfSuit(int suit);
    int GetCardStanding(CardCode card);
    static int BidValue(int bid, bool blind);
    double SideTricks();
    double SpadeTricks();
    bool IsBalanced() const;

    // Card-play estimates.
    bool IsVoid(int seat, int suit);
    int UnplayedCount(int suit);
    bool IsUnplayed(CardCode card) const;
    CardCode GetNthHighestUnplayed(int n, int suit) const;
    CardCode GetNthLowestUnplayed(int n, int suit) const;
    bool HoldsTopCard(int a, int b, int suit) const;
    bool BeatsTable(CardCode card, int led) const;
    bool WouldWin(int seat, CardCode card) const;
    bool SetsOpponentNil(CardCode card) const;
    bool MayTrump(int seat, int suit);
    bool SomeoneTrumps(int suit, bool lookAhead);
    bool NilFailed(int seat) const;
    bool TheyMadeBid() const;
    bool OpponentsWinGame(bool theyMakeIt, bool theyCanMakeIt, bool weMadeIt, bool weCanMakeIt) const;
    int RateCard(int slot);
    bool PartnerNeedsRescue() const;
    bool IsWinning(int seat) const;
    int ShortestSideSuit() const;
    int TopSlot() const;
    bool IsUnplanned(int slot) const { return cardPlan[slot] == 0; }
    bool IsLegal(CardCode card);

    // Nil engine.
    static int PickUniqueBest(i32* scores, int first, int last, i32 floor, bool clearOthers);
    static void Invert(i32* scores);
    CardCode PickCard(int method, int suit);
    int CountError(int count);
    CardCode GetNthHighest(int n, int suit) const;
    CardCode GetNthLowest(int n, int suit) const;
    int GetTopPosition(CardCode card) const;
    CardCode GetRunTop(CardCode card) const;
    int TimesLed(int suit) const;
    int DealtCount(int suit) const;
    int DealtLength(int suit) { return CountError(DealtCount(suit)); }
    int TopRun(int suit);
    int GetPosition() const;
    bool CanStayUnder(int suit, const u16* cards) const;
    CardCode ChooseSafeDuck(int suit) const;
    int CountLowCards(int suit, bool skipFirst);
    bool WasBossWhenPlayed(CardCode card) const;
    bool PlayedBefore(CardCode first, CardCode second) const;
    int GetShownSafeRank(int suit) const;
    i32 ScoreFirstNilLead(int suit);
    i32 ScoreDangerRule(int suit);
    i32 ScoreExposure(int suit);
    i32 ScoreLongSuit(int suit);
    i32 ScoreSafeLead(int suit);
    void ScoreSuits(i32 a[4], i32 b[4], i32 c[4], i32 d[4]);

    // Table talk.
    bool ChooseTrickRemark(SpeechRequest* request);
    bool ChooseHandRemark(SpeechRequest* request, bool resultA, bool resultB);
    bool ChooseNilMadeRemark(SpeechRequest* request, bool blindOnly, int computerSituation, int partnerSituation);

    void Fallback(SpadesFallback kind, int line);

    int me = 0;
    int partner = 0;
    int leftOpponent = 0;
    int rightOpponent = 0;
    const u16* hand = nullptr;
    int suitCount[5] = {};
    int ourScore = 0, ourBags = 0;
    int theirScore = 0, theirBags = 0;
    int myBid = 0, partnerBid = 0;
    int ourBid = 0, theirBid = 0, totalBid = 0;
    int myTricks = 0, partnerTricks = 0;
    int leftBid = 0, rightBid = 0;
    int leftTricks = 0, rightTricks = 0;
    CardCode partnerPlay = 0, opponent1Play = 0, opponent2Play = 0;
    CardCode dealtHand[SPADES_HAND_SIZE] = {};
    int leader = 0;
    int ledSuit = 0;
    int ledSuitCount = 0;
    int skill = 3;
    u8 yieldToPartner = 0;
    int cardPlan[SPADES_HAND_SIZE] = {};

    int m_fallbacks[SPADES_NUM_FALLBACKS] = {};
    int m_fallbackAssertions = 0;
};

// The room makes it and keeps it here while it lives.
extern SpadesAI* spadesAI;
