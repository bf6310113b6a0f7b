#pragma once
// The computer player of French Tarot: the bid, the chien's discard, the declarations, the card
// and the table talk, each decided by rules of thumb over a situation record that Analyse
// rebuilds from tarotState before every decision (nothing is remembered between decisions).
// Levels 1 and 2 misjudge the table through noise drawn afresh at every query.
#include "games/tarot/TarotDecisions.h"
#include "games/tarot/TarotRecord.h"
#include "veklib/platform/Object.h"

#include <functional>

// The source name of the assertion a refused card choice raises before the first legal card
// replaces it (the simulator counts these apart).
constexpr const char* TAROT_AI_CORRECTION_SOURCE = "card\\tarotai\\select";

// The suits of the record's by-suit counts: the plain suits 1 to 4, trumps 5, the Excuse 6.
constexpr int TAROT_AI_SUITS = 7;

struct TarotCorrections {
    long overtrump = 0;  // refusal 3: the next higher legal trump played instead
    long other = 0;      // the first legal card in slot order played instead
};

class TarotAI : public Object, public TarotDecisions {
public:
    TarotAI() = default;
    ~TarotAI() override = default;
    void Init() {}

    int ChooseBid(int seat, int level) override;
    void DiscardChien(int seat, int level) override;
    void MakeDeclarations(int seat, int level) override;
    CardCode ChooseCard(int seat, int level) override;
    bool ChooseTableTalk(int event, SpeechRequest* request) override;

    void Analyse(int seat, int level);

    // Bidding.
    int EvaluateBid();
    // The contract the score (after its +700) reaches against the thresholds of the oudlers
    // held, a = 1 after three passes; -1 when the score decides nothing.
    int ScoreBid(int score, int a);
    int GuaranteedPoints() const;
    int TopTrumpRun(int gaps) const;
    int BiddingPosition() const;
    bool AllOthersPassed() const;

    // The discard and the declarations.
    void ChooseDiscards(CardCode out[TAROT_CHIEN_SIZE]);
    struct DiscardSuits {
        int longSuit = CLUBS;
        int list[3] = {CLUBS, CLUBS, CLUBS};  // the other suits, the first to give up first
        bool voidFlag = false;                 // list[0] is a suit to void
    };
    DiscardSuits ChooseDiscardSuits();
    // The end of the discard: the candidates made six, the swaps of a lower kept card for the
    // next higher candidate, the debug line; the six candidates go to out.
    void FinishDiscards(CardCode* candidates, CardCode* kept, CardCode out[TAROT_CHIEN_SIZE]);
    int ChooseKeepTable(const CardCode* cards);
    int ChooseLongSuit(const CardCode* cards);
    int TrumpQuality();
    int EstimatedSuitCount(int suit);
    bool IsStrongHand();
    bool DecideMisere();
    int ChoosePoigneeLevel();

    // Knowledge of the cards.
    bool HoldsCard(CardCode card) const;
    bool Holds(int rank, int suit) const { return HoldsCard(MakeCard(rank, suit)); }
    int CountHeld(int suit) const;
    CardCode NthHighestHeld(int n, int suit) const;
    CardCode NthLowestHeld(int n, int suit) const;
    CardCode HighestHeld(int suit) const { return NthHighestHeld(1, suit); }
    CardCode LowestHeld(int suit) const;
    bool IsLiveCard(CardCode card) const;
    CardCode NthLiveCard(int n, int suit) const;
    int CountLiveCards(int suit);
    int CountGoneCards(int suit);
    bool HoldsNthLive(int n, int suit) const;
    int BestHeldLiveRank(int suit) const;
    int LiveRankOf(CardCode card) const;
    bool HeldMatchesLive(int a, int b, int suit) const;
    int CountMasters(int suit);
    CardCode LowestEquivalent(CardCode card) const;
    bool IsVoidEstimate(int seat, int suit);
    int TimesLed(int suit) const;
    int CountPlayedInSuit(int seat, int suit);
    int CountLedInSuit(int seat, int suit);
    int MaxPlayedInSuits(int seat);
    int WhoPlayed(CardCode card) const;
    int TrickPosition() const;
    int SeatsFromTaker(int seat) const;
    int TrickPoints() const;
    bool CanWinTrick() const;
    bool IsTakerSuit(int suit) { return TakerSuitTest(suit, false); }
    bool IsTakerSuitStrict(int suit) { return TakerSuitTest(suit, true); }
    int TakerShortSuits();
    bool HasLongTrumps();
    bool KingSeenInChien(int suit) const;
    CardCode PickCard(int mode, int n, int suit);

    // Card play.
    CardCode SelectCard();
    bool ShouldPlayExcuse();

    // A card-list helper of the discard: the index of the single largest value, -1 on a tie;
    // either way every value below the largest becomes floor.
    static int UniqueMaxIndex(int* values, int first, int last, int floor);
    static int NthSmallestIndex(int n, const int* values, int first, int last);

    TarotCorrections corrections;

    // The situation record.
    int seat = 0;
    int team = 0;
    int partner1 = 0, partner2 = 0;
    const u16* hand = nullptr;
    CardCode cardsSinceDeal[TAROT_MAX_HAND] = {};
    int level = 2;
    int oudlers = 0;
    int leader = 0;
    int ledSuit = 0;
    int ledSuitTimes = 0;
    int taker = -1;
    CardCode takerCard = 0;
    int trumps = 0;
    int trumpsSinceDeal = 0;
    bool petitInTrick = false;
    int voidCount[TAROT_AI_SUITS] = {};
    int suitCount[TAROT_AI_SUITS] = {};
    int trumpsOutside = 0;

private:
    // Noise: a count changed at levels 1 and 2; a coin flip (0 or 1) or -1 when none fires.
    int Blurred(int value);
    int Guessed();
    bool ChanceAtLevel(int level1, int level2);

    bool WinsWithCard(CardCode card) const;
    bool IsLegal(CardCode card) const;
    int CountInCards(const CardCode* cards, int suit, int low, int high) const;
    int CountTrumpsHeld(int low, int high) const;
    int TakerSuitTest(int suit, bool strict);
    int LowLeadValue(int suit);
    CardCode PickByMode(int mode, CardCode reference, int n, int suit);
    CardCode HighestAsEquivalent(int suit, int below);
    bool IsOnlyTrumpsAndExcuse() const;
    // The seats after this one up to the leader, which have not played.
    bool AnyToPlay(const std::function<bool(int seat)>& test);
    // Another defender, not yet played, for which the test holds.
    bool OtherDefenderToPlay(const std::function<bool(int seat)>& test);

    // Bidding.
    int HonourAdjustment(int g) const;

    // The discard (TarotAIDiscard.cpp).
    struct KeepLists;
    bool KeepCard(CardCode card, KeepLists& k);
    bool KeepPair(CardCode first, CardCode second, KeepLists& k);
    void FinishDiscards(KeepLists& k);
    int LongSuitScore(const CardCode* cards, int suit);
    int SuitKeepValue(int suit) const;
    bool KeepByTable(int table, KeepLists& k);
    bool KeepInSuitOrder(KeepLists& k);
    bool KeepRanks(int suit, int from, int to, KeepLists& k);

    // The taker (TarotAITaker.cpp).
    bool TakerExcuseDecision();
    CardCode TakerLead();
    CardCode LeadMaster();
    CardCode LeadBySequences();
    int SuitLeadValue(int suit) const;
    int MatchingSequenceRow(int suit) const;
    CardCode LeadFromSuit(int suit);
    CardCode TakerTrumpLead();
    bool BigTrumps();
    CardCode TakerShortTrumpLead();
    CardCode LeadMasterBySuit();
    int ForceValue(int target, int suit);
    CardCode TakerLongSuitLead(int longSuit);
    CardCode LongSuitPick(int suit);
    CardCode TakerFollow();
    CardCode TakerFollowMiddle();
    CardCode TakerFollowTrumpMiddle();
    CardCode TakerFollowSuitMiddle();
    CardCode TakerRuff();
    CardCode TakerFollowLast();
    CardCode DiscardLow();
    bool PetitRuffWanted();

    // The defenders (TarotAIDefence.cpp).
    CardCode DefenderLead();
    CardCode LeadForTakerVoid();
    CardCode DefenderTrumpLead();
    CardCode DefenderLeadFallback();
    int LeadSuitValueA(int suit);
    CardCode ChooseLeadSuitB(bool excludeSeenKings);
    int LeadSuitValueB(int suit);
    CardCode DefenderPetitLead();
    CardCode LeadBeforeTaker();
    CardCode DefenderLowLead();
    // The suit of the single largest value, suits whose king was seen in the chien left out.
    int BestSuitWithoutSeenKings(int (TarotAI::*value)(int suit));
    CardCode LowLead();
    CardCode UnplayedSuitLead();
    int UnplayedSuitValue(int suit);
    CardCode LeadAfterTakerExcuse();
    int ExcuseReplyValue(int suit);
    CardCode DefenderFollow();
    CardCode DefenderTrump();
    bool DefenderExcuseNow();
    CardCode ExcuseOrLowest();
    CardCode DefenderNoTrumpOnTrumps();
    CardCode DefenderVoidNoTrump();
    bool PartnerMayOvertake();
    CardCode GivePoints(bool lowOnly);
    CardCode DiscardForDefender();
    CardCode DefenderFollowSuit();
    bool OtherDefenderOutranks(int rank) const;
    // The weights of the king, queen, knight and jack this seat holds in the suit, summed.
    int HonourPoints(int suit, int king, int queen, int knight, int jack) const;
    bool IsFaceToGive(CardCode h) const;
};
