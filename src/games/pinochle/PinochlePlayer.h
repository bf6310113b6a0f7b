#pragma once
// One seat of the Pinochle table while the room lives: its hand, its card in the trick, its
// auction state, its meld list of up to twelve entries with the meld points, its scores, its
// spot on the table and what it has shown it cannot hold.
#include "games/pinochle/PinochleHand.h"

class PinochleGame;

// One entry of a meld list, as moves and saved games carry it.
struct PinMeldEntry {
    i8 zero = 0;
    i8 count = 0;
    i8 suit = 0;
    i8 meldType = mtNone;
};
static_assert(sizeof(PinMeldEntry) == 4);

// Where a table position puts the figure, the hand and the played card.
struct PinSeatLayout {
    i32 characterX, characterY;
    i32 handX, handY;
    i32 direction;  // 0 downward, 1 rightward
    i32 tableX, tableY;
};

class PinochlePlayer : public vekObject {
public:
    explicit PinochlePlayer(PinochleGame& game);
    ~PinochlePlayer() override = default;
    PinochlePlayer(const PinochlePlayer&) = delete;
    PinochlePlayer& operator=(const PinochlePlayer&) = delete;

    PinochleGame& Game() const { return m_game; }

    // Seating.
    void SetSeatAndPosition(int newSeat, int newPosition);
    void Seat(bool keepHand);
    // The figure back at the seat's point and shown as the variant wants, the hand's origin set
    // and (unless keepHand) the hand laid out; a seat without a figure only hides it.
    void PlaceAtSeat(bool keepHand);
    // In two-hand the figures of seats 2 and 3 stay hidden.
    void ShowCharacter();
    void HideCharacter();
    // False for a position outside 0-3 (nothing is changed).
    bool GetSeatLayout(PinSeatLayout* layout);
    void ShowBidOnPlaque();
    bool IsHuman() const;
    // A human's meld comes from the cards he selects, unless the whole hand is being searched.
    bool MeldsBySelection() const { return IsHuman() && !searchingWholeHand; }
    const char* GetName() const;
    void SetPlaqueText(const char* text) const;

    // Cards.
    void DealCardTo(PinochlePlayer* recipient);
    void PlayCard(PinochleCard* card);
    void ClearCardPlayed() { cardPlayed = nullptr; }

    // Counters of the trick on the table.
    void AddTrickCounters();
    void AddTrickCountersAsPartner();
    void AddTwoHandTrickCounters();

    // Relative seats; none for a bad position.
    PinochlePlayer* GetPartner() const;
    PinochlePlayer* GetLeftOpponent() const;
    PinochlePlayer* GetRightOpponent() const;

    // Meld list.
    int FindMeld(int kind, int suit, int* index) const;
    void AddMeld(int kind, int suit, bool combine);
    void AddRunOnRoyalMarriage(int suit);
    void ClearMeldList();
    int GetLastMeldKind() const;
    int GetMeldPicture(int index) const;
    int GetMeldValue(int kind, int count) const;
    // A kind appended to a full list would be lost: the finder treats it as not meldable.
    bool HasRoomFor(int kind, int suit, bool combine) const;

    // The meld tests of the finder: the hand part, and for a human the selection part first.
    bool CanMeldRun() const;
    bool CanMeldRoyalMarriage() const;
    bool CanMeldAces() const;
    bool CanMeldKings() const;
    bool CanMeldQueens() const;
    bool CanMeldJacks() const;
    bool CanMeldPinochle() const;
    bool CanMeldDix() const;
    bool CanMeldMarriage(int suit) const;
    // The selection holds an ace, ten, king, queen and jack of trump.
    bool RunSelected() const;

    // Meld selection.
    void SelectAll(bool on);
    void UnselectAll();
    int CountSelected() const;
    int CountSelectedInSuit(int suit) const;
    int CountSelectedOfRank(int rank) const;

    void ResetForHand();
    void ResetGameScore() { gameScore = 0; }

    i8 iMeldsInList = 0;
    PinMeldEntry meldList[MELD_TILES] = {};
    i16 seat = -1;
    i16 position = -1;
    PinochleHand hand;
    PinochleCard* cardPlayed = nullptr;
    bool dixDeclared = false;
    bool didMeld = false;
    bool passed = false;
    bool hasBid = false;
    i16 bid = 90;
    bool dixTurnTaken = false;
    i16 meldPoints = 0;
    i16 tableX = -1;
    i16 tableY = -1;
    i16 handScore = 0;
    i16 counters = 0;
    bool saidTrumpFirst = false;
    bool saidBidOutcome = false;
    bool saidGreatMeld = false;
    i16 gameScore = 0;
    i16 reserved = 0;
    i16 trumpChoice = 0;
    u8 sameCardAsPartner[5] = {};
    u8 voidIn[5] = {};
    bool searchingWholeHand = false;
    i16 maxStrength[5] = {6, 6, 6, 6, 6};

private:
    // The cards each kind of meld needs and the class it uses; the around kinds by rank.
    bool SelectionIsRuns() const;
    bool AroundFree(int rank) const;
    bool SelectionIsAround(int rank) const;
    bool SelectionIsPairs(int suit) const;
    bool AroundTwoHandFresh(int rank) const;
    void RememberPlay(const PinochleCard* card);
    void AddCounters(bool asPartner);
    PinochlePlayer* PlayerAt(int tablePosition) const;

    PinochleGame& m_game;
};
