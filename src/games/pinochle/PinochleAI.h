#pragma once
// The computer player: its meld finder, bidding and card play. The finder, used by everybody (the
// human's meld buttons too), declares the first kind of meld in a fixed order that the player can
// still make, as many copies as it holds (one kind a turn in two-hand), marks the cards and
// returns the points. The card play picks a rule set by variant, skill and place in the trick; it
// reads what has been shown and played, keeps no memory between decisions and allocates nothing.
#include "base/Types.h"

class PinochleGame;
class PinochleCard;
class PinochleHand;
class PinochlePlayer;

// What the evaluation found for each trump, by suit 1 to 4.
struct PinTrumpValues {
    int value[5] = {};
    int meld[5] = {};
};

class PinochleAI {
public:
    explicit PinochleAI(PinochleGame& game) : m_game(game) {}

    i16 FindNextMeld(PinochlePlayer* player);
    // The whole meld of a four-seat hand; sets the player's meld points.
    i16 ComputeMeld(PinochlePlayer* player);
    // The hand's value for its best trump, which it leaves in the player's trump choice; the value
    // and meld of every trump go to perTrump when one is given.
    i16 EvaluateBid(PinochlePlayer* player, PinTrumpValues* perTrump = nullptr);
    // The next bid, 0 to pass.
    i16 ChooseBid(PinochlePlayer* player);
    // The hand's value with trump t: its meld with that trump, aces, tens and long trumps (in
    // double pack 0 without a marriage in t). Leaves trump at t.
    int ValueForTrump(PinochlePlayer* player, int t);
    // The bid for a hand valued v (the variant's allowance added): 0 to pass.
    i16 BidForValue(PinochlePlayer* player, int v);

    // The card the player puts on the trick; none only for an empty hand.
    PinochleCard* ChooseCard(PinochlePlayer* player);

    // Two-hand meld keeping: the cards of melds at hand (the value of the first kind found) and of
    // melds still possible get keepForMeld.
    i16 MarkCardsToKeep(PinochlePlayer* player);
    void MarkPossibleMelds(PinochlePlayer* player);
    bool PinochlePossible(const PinochlePlayer* player) const;
    bool RunPossible(const PinochlePlayer* player) const;
    bool AroundPossible(int rank, const PinochlePlayer* player) const;
    bool MarriagePossible(int suit, const PinochlePlayer* player) const;
    // Against the opponent's actual hand.
    bool WinsAgainst(const PinochleCard* card, int opponent) const;
    bool HoldsSuit(int suit, int player) const;
    bool CardBeats(const PinochleCard* a, const PinochleCard* b) const;
    PinochleCard* ChooseTwoCardLead(PinochlePlayer* player) const;
    // The j-th suit (1 to 4) of the r-th of the 24 orders.
    static i16 RandomSuitOrder(int r, int j);

    // The trick and the pickers over the decided-for hand; suit 0 is any suit.
    void AnalyseTrick(PinochlePlayer* player);
    i16 CountCardsInTrick() const;
    enum { PICK_HIGHEST = 0, PICK_LOWEST = 1 };
    PinochleCard* PickHighOrLow(int suit, int mode) const;
    PinochleCard* LowestNonTrump() const;
    PinochleCard* LowestAbove(int suit, int strength) const;
    PinochleCard* LowestCounterAbove(int suit, int strength) const;
    PinochleCard* HighestNonCounter(int suit) const;
    PinochleCard* LowestUnmarked(int suit) const;
    PinochleCard* LowestUnmarkedNonTrump() const;
    PinochleCard* LowestUnmarkedAbove(int suit, int strength) const;
    PinochleCard* LowestUnmarkedInLongestSuit() const;

    // Knowledge over every hand (the asker's own included); another hand's cards count only
    // where shown in meld.
    i16 CountSuitOutstanding(int suit) const;
    i16 CountOutstanding(int strength, int suit) const;
    PinochleCard* TopOutstanding(int suit) const;
    i16 CountShownInSuit(const PinochlePlayer* player, int suit) const;
    i16 CountShown(int strength, int suit, int player) const;
    i16 CountHeld(int strength, int suit, const PinochlePlayer* player) const;
    i16 CountUnknownCards(const PinochlePlayer* player) const;
    bool IsBelievedVoid(int player, const PinochlePlayer* me, int suit) const;
    i16 HighestPossible(int player, const PinochlePlayer* me, int suit) const;

    // The hand being decided for (the finder and the meld keeping set it too).
    PinochleHand* hand = nullptr;
    i16 skill = 0;
    i16 leadSuit = 0;
    i16 leadSuitCount = 0;
    i16 trumpCount = 0;
    i16 suitCount[5] = {};

private:
    // The rule sets, by place in the trick.
    PinochleCard* LeadAce(PinochlePlayer* player);
    PinochleCard* FollowBeatOrLow(PinochlePlayer* player);
    PinochleCard* FollowUnlessTrumped(PinochlePlayer* player);
    PinochleCard* FollowHighLowTrump(PinochlePlayer* player);
    PinochleCard* FollowHighHighTrump(PinochlePlayer* player);
    PinochleCard* PartnershipLead(PinochlePlayer* player);
    PinochleCard* PartnershipLeadCounters(PinochlePlayer* player);
    PinochleCard* PartnershipLeadLate(PinochlePlayer* player);
    PinochleCard* PartnershipSecond(PinochlePlayer* player);
    PinochleCard* PartnershipThird(PinochlePlayer* player);
    PinochleCard* PartnershipThirdBasic(PinochlePlayer* player);
    PinochleCard* PartnershipLast(PinochlePlayer* player);
    PinochleCard* IndividualLead(PinochlePlayer* player);
    PinochleCard* IndividualSecond(PinochlePlayer* player);
    PinochleCard* IndividualThird(PinochlePlayer* player);
    PinochleCard* TwoHandStockLeadBasic(PinochlePlayer* player);
    PinochleCard* TwoHandStockFollowBasic(PinochlePlayer* player);
    PinochleCard* TwoHandStockLead(PinochlePlayer* player);
    PinochleCard* TwoHandStockFollow(PinochlePlayer* player);
    PinochleCard* TwoHandLateLead(PinochlePlayer* player);
    PinochleCard* TwoHandLateFollow(PinochlePlayer* player);
    PinochleCard* RunRuleSet(PinochlePlayer* player, int place);
    PinochleCard* RunTwoHandRuleSet(PinochlePlayer* player, int place);

    // The partnership suit tests for the deciding player.
    bool OpponentsOutOfSuit(const PinochlePlayer* me, int suit) const;
    bool OpponentsHoldSuit(const PinochlePlayer* me, int suit) const;
    bool OpponentsWillFollow(const PinochlePlayer* me, int suit) const;
    bool LeftOpponentWontTrump(const PinochlePlayer* me, int suit) const;
    // Two-hand, reading the opponent's hand.
    bool OpponentStrongerIn(const PinochlePlayer* me, int suit) const;
    PinochleCard* LowestInBeatenSuit(const PinochlePlayer* me) const;
    bool Obtainable(const PinochlePlayer* player, int rank, int suit, int meldClass) const;
    // Four-hand: o cannot trump the suit or is expected to follow it.
    bool SafeFor(const PinochlePlayer* me, int other, int suit) const;

    // Small readings the rules share.
    PinochleCard* High(int suit) const { return PickHighOrLow(suit, PICK_HIGHEST); }
    PinochleCard* Low(int suit) const { return PickHighOrLow(suit, PICK_LOWEST); }
    bool IsTop(const PinochleCard* card, int suit) const;
    bool Void(const PinochlePlayer* me, const PinochlePlayer* other, int suit) const;
    i16 MaxOf(const PinochlePlayer* me, const PinochlePlayer* other, int suit) const;
    i16 Shown(const PinochlePlayer* player, int suit) const { return CountShownInSuit(player, suit); }
    i16 Mine(int suit) const;
    i16 Trump() const;
    i16 BestLeadSuitStrength() const;
    const PinochleCard* Led() const;
    // The rule that decided, told to the game's watcher; the card passes through.
    PinochleCard* Decided(const char* ruleSet, const char* rule, PinochleCard* card) const;
    void ClearKeepMarks() const;
    void Keep(PinochleCard* card) const;
    void KeepFree(int rank, int suit, int meldClass) const;


    // One card of a meld: a human's selected copy is unselected, then the copy not yet used in
    // the class (or the card given) takes the hand's current group and the class's used flag.
    void MarkCard(PinochlePlayer* player, int rank, int suit, int meldClass);
    void MarkCard(PinochlePlayer* player, PinochleCard* card, int rank, int suit, int meldClass);
    void MarkRun(PinochlePlayer* player);
    void MarkPair(PinochlePlayer* player, int suit);
    void MarkPinochle(PinochlePlayer* player);
    void MarkRunOnRoyalMarriage(PinochlePlayer* player);
    void MarkAround(PinochlePlayer* player, int rank);
    bool CanMeldRunOnRoyalMarriage(PinochlePlayer* player) const;
    int MeldRuns(PinochlePlayer* player);
    int MeldRunsOnRoyalMarriage(PinochlePlayer* player);
    int MeldRoyalMarriages(PinochlePlayer* player);
    int MeldArounds(PinochlePlayer* player, int kind, int rank);
    int MeldPinochles(PinochlePlayer* player);
    int MeldDixes(PinochlePlayer* player);
    int MeldMarriages(PinochlePlayer* player);
    void NewGroup(PinochlePlayer* player) const;

    PinochleGame& m_game;
};
