#pragma once
// One card of a Pinochle game: rank and suit, its holder, its part in this hand's melds (group
// and one used flag per class), the human's meld selection, and where the table shows it.
// Every card belongs to the deck for the whole game; hands and tricks only point to it.
#include "base/Types.h"
#include "games/pinochle/PinochleCards.h"
#include "veklib/vekObject.h"

class PinochlePlayer;

class PinochleCard : public vekObject {
public:
    void Init(int newRank, int newSuit);
    void ShowFace();
    void ShowBack();
    void Hide() { shown = false; }
    i16 GetStrength() const { return PinStrength(rank); }
    // Mark and selection together.
    void SetMarked(bool on);
    void ToggleMark();

    bool IsUsed(int meldClass) const;
    void SetUsed(int meldClass);
    void ClearMeld();
    // Bits 0-2 the used flags, 3-7 the meld group (saved games).
    u8 GetMeldByte() const;
    void SetMeldByte(u8 byte);
    u8 GetCardByte() const { return PinCardByte(rank, suit); }
    bool Is(int r, int s) const { return rank == r && suit == s; }

    PinochlePlayer* owner = nullptr;
    i16 rank = -1;
    i16 suit = -1;
    bool dragging = false;
    bool faceUp = false;
    i16 meldGroup = 0;  // 0 none
    bool usedInSequence = false;
    bool usedInAround = false;
    bool usedInSpecial = false;
    bool selected = false;
    bool keepForMeld = false;
    bool markShown = false;

    // The table's picture of it: placement point, drawing priority, shown or hidden.
    i32 x = 0;
    i32 y = 0;
    i32 priority = 1;
    bool shown = false;
};
