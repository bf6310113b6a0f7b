#pragma once
// The record through which the table receives each decision (a deal number, a call, a card), and
// the numberings it carries: the call index (0 Pass, 1 Double, 2 Redouble, 3 + 5 (level - 1) +
// (denomination - 1) for a bid) and a card as rank value (Ace 1 .. Two 13) and suit number
// (Diamonds 1, Clubs 2, Hearts 3, Spades 4).
#include "games/bridge/model/BridgeCall.h"
#include "games/bridge/model/BridgeCard.h"

#include <cstddef>

struct BridgeEventRecord {
    static constexpr i8 NONE = 0;
    static constexpr i8 SEED = 1;
    static constexpr i8 DEAL = 2;
    static constexpr i8 CALL = 3;
    static constexpr i8 CARD = 4;

    i8 m_cKind = NONE;
    u32 m_uDealNumber = 0;
    i8 m_cCallIndex = 0;
    i8 m_cCardRank = 0;
    i8 m_cCardSuit = 0;
    i8 m_cComputerSeed = 0;

    static BridgeEventRecord Deal(u32 uDealNumber);
    static BridgeEventRecord Call(BridgeCall bc);
    static BridgeEventRecord Card(BridgeCard bc);
};

constexpr i8 BRIDGE_LAST_CALL_INDEX = 37;

i8 BridgeCallIndex(BridgeCall bc);
// False for an index outside 0 .. 37, leaving the call alone.
bool BridgeCallFromIndex(i32 nIndex, BridgeCall& bcOut);

// The card of a rank value and suit number; outside them it reports and takes the Two, Clubs.
BridgeCard BridgeCardFromView(i32 nRankValue, i32 nSuitNumber);

// The card-code numbering of the shell (ranks 2 .. 14, Clubs 1 .. Spades 4) and back.
i16 BridgeRankFromViewRank(i16 shRankValue);
i16 BridgeViewRankFromRank(i16 shRank);
i16 BridgeSuitFromViewSuit(i16 shSuitNumber);
i16 BridgeViewSuitFromSuit(i16 shSuit);

// "A" 14, "K", "Q", "J", else the number, then the suit letter (none for another suit).
void BridgeCardEventText(i16 shRank, i16 shSuit, char* pText, size_t size);
