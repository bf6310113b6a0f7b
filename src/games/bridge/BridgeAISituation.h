#pragma once
// The records of one decision of the computer player: what every decision knows (auction,
// rubber, seat, vulnerability, scores) and, for a call, the hand's values, both line codes and
// the rating of every call. Made on the heap for one decision and deleted at its end.
#include "games/bridge/BridgeAIPlayer.h"

struct BridgePlayerAISituation {
    const BridgeAuction* m_pbaAuction;
    const BridgeRubber* m_pbrRubber;
    // Reads the other side's calls; the bidding rules do not use it.
    BridgePlayerAI* m_pbpaiOpponentUnderstanding;
    const BridgeSeat* m_pbsSeat;
    u8 m_bOwnSideVulnerable;
    u8 m_bOpponentsVulnerable;
    i32 m_nOwnScoreTowardGame;
    i32 m_nOpponentsScoreTowardGame;
};

struct BridgePlayerAIAuctionSituation : BridgePlayerAISituation {};

struct BridgeSAYCPlayerAIAuctionSituation : BridgePlayerAIAuctionSituation {
    const BridgeHand* m_pbhHand;
    // Also 1 while nobody has bid.
    u8 m_bOwnSideBidLast;
    u32 m_uLineCode;
    u32 m_uOpposingLineCode;
    // 1 dealer, 2 dealer's left-hand opponent, 3 dealer's partner, 4 dealer's right-hand opponent.
    i16 m_shSeatPosition;
    u8 m_bDoubled;
    u8 m_bRedoubled;
    BridgeHandDistribution m_bhdDistribution;
    i32 m_nHighCardPoints;
    // By suit code: clubs, diamonds, hearts, spades.
    i32 m_nSuitHighCardPoints[4];
    i32 m_nDistributionPoints;
    i32 m_nAces;
    i32 m_nKings;
    i32 m_nQueens;
    i32 m_nJacks;
    i32 m_nTens;
    i32 m_nNines;
    // In half tricks.
    i32 m_nQuickTricks;
    i32 m_nCallPlausibility[CALLCODE_COUNT];
    // A rule's raise that must not be trimmed to game.
    u8 m_bNoTrim;
};
