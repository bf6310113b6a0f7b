#pragma once
// The computer player's meld finder and bidding. The finder, used by everybody (the human's meld
// buttons too), declares the first kind of meld in a fixed order that the player can still
// make, as many copies as it holds (one kind a turn in two-hand), marks the cards and returns
// the points. It keeps no memory between decisions.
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

    // The hand the finder last worked on (the card-play aids read it).
    PinochleHand* hand = nullptr;

private:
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
