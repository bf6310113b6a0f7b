#pragma once
// One Gin card as the rules see it: a classic rank (1..13, aces low) and suit (0 spades,
// 1 clubs, 2 diamonds, 3 hearts) with the working fields of the hand analysis.
#include "base/Types.h"

#include <string>

class GinCardList;

struct GinCard {
    i32 rank = 0;
    i32 suit = 0;
    i32 owner = -1;
    i32 keepValue = 0;    // how much the computer wants to keep it
    i32 threatValue = 0;  // how useful it may be to the opponent
    i32 meldId = 0;       // in the best arrangement; 0 deadwood, 101..113 sets, 1..29 runs
    i32 deadwoodFlag = 0; // in the arrangement being evaluated
    i32 trialMeldId = 0;
    i32 runId = 0;
    i32 setId = 0;
    const GinCardList* layOffMeld = nullptr;  // the knocker's meld it lays off on
    u8 spareCard = 0;     // may leave its meld and leave a valid meld behind

    // rank | suit << 4, as move messages and saved games name cards.
    u8 GetPackedValue() const { return static_cast<u8>(rank | suit << 4); }
    void SetPackedValue(u8 value)
    {
        rank = value & 0x0F;
        suit = value >> 4;
    }
    // Jack, queen and king count 10.
    i32 DeadwoodValue() const { return rank > 10 ? 10 : rank; }
    void ClearAnalysis();

    // The move log's line of a kind: 1 picked up, 2 discarded, 3 the analysis fields.
    std::string LogLine(i32 kind) const;
    void Log(i32 kind) const;
};
