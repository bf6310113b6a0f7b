#pragma once
// The cards a Pinochle player holds, kept from the weakest diamond to the strongest spade (equal
// cards in order of arrival), laid out at the player's seat in one or two rows or with the
// melded cards set apart, and the searches the meld rules and the computer player make.
// Searches walk from index 0; a rank or suit of 0 matches any.
#include "card/Hand.h"
#include "games/pinochle/PinochleCard.h"

class PinochleHand : public Hand {
public:
    PinochleHand() = default;
    ~PinochleHand() override;
    PinochleHand(const PinochleHand&) = delete;
    PinochleHand& operator=(const PinochleHand&) = delete;

    PinochleCard* CardAt(i32 index) const { return static_cast<PinochleCard*>(At(index)); }
    void AddSorted(PinochleCard* card);
    // Takes every card out (none is deleted).
    void RemoveAll();

    void Layout(bool showFaces);
    void LayoutWithMelds(bool showFaces);
    void LayoutMeldsOnly();
    // The first row's place for a side seat's melds: below its plate, the left seat's at the
    // table's left edge and the right seat's ending at its right edge.
    void PlaceSideMeldRows();
    // The card leaves for its owner's place on the table.
    void PlayCard(PinochleCard* card);
    void RemoveCard(PinochleCard* card);

    PinochleCard* FindCard(int rank, int suit) const;
    // A king and a queen of the suit (of any suit 1 to 4).
    bool HoldsMarriage(int suit) const { return FindCard(KING, suit) && FindCard(QUEEN, suit); }
    bool HoldsAnyMarriage() const;
    PinochleCard* FindSelected(int rank, int suit) const;
    // The first copy not yet used in the class (1-3); another class finds nothing.
    PinochleCard* HasCard(int rank, int suit, int meldClass) const;
    PinochleCard* FindUsed(int rank, int suit, int meldClass) const;
    PinochleCard* FindUsedUnmarked(int rank, int suit, int meldClass) const;
    bool HasMeldGroup(int group) const;
    // A copy has not been shown in a meld.
    bool HasUnmelded(int rank, int suit) const;
    // A copy of the card is shown in a meld.
    bool IsOnDisplay(const PinochleCard* card) const;
    PinochleCard* FindStronger(int strength, int suit) const;
    i16 CountSuit(int suit) const;
    i16 CountSuitInRange(int suit, int lowRank, int highRank) const;
    // Of equal cards the one with the higher index.
    PinochleCard* GetHighest(int suit) const;
    PinochleCard* GetLowest(int suit) const;
    // The count the centring uses: in double pack the cards + 10, at most 20.
    i16 GetDisplayCount() const;
    void StartSecondRow(bool noCentring);

    PinochlePlayer* owner = nullptr;  // none for the played pile
    i8 meldGroupCount = 0;
    i32 meldRowX = 0;
    i32 meldRowY = 0;

private:
    // The list index of the k-th card placed, by the hand-order option.
    i32 WalkIndex(i32 k) const;
    i32 CardPriority(i32 index) const;
    void ShowCardFace(PinochleCard* card, bool showFaces) const;
    // The first line of every layout: the origin, centred when faces are shown.
    void StartAtOrigin(bool centre);
    void StepMeldRow();
};
