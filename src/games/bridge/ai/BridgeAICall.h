#pragma once
// The system's bidding as plain calls for the table's computer seat and the simulator: the call
// for the seat whose turn it is, one call's rating, and a whole decision laid open. A bidding
// player is made for each at the strength given. Kept apart from the player's own header so
// their callers need not see the player's classes.
#include "games/bridge/model/BridgeAuction.h"
#include "games/bridge/model/BridgeHand.h"
#include "games/bridge/model/BridgeRubber.h"

#include <string>

BridgeCall ChooseBridgeAICall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              i32 nStrength);

// The rating (-1 illegal .. 3 chosen) of the call of that code: Pass 0, 1C .. 7N 1 .. 35,
// Double 36, Redouble 37.
i32 RateBridgeAICall(int nCallCode, const BridgeHand& bhHand, const BridgeAuction& baAuction,
                     const BridgeRubber& brRubber, i32 nStrength);

// A call code written "P", "1C" .. "7N", "X", "XX", and the call of a code (Pass for none).
std::string BridgeAICallCodeText(int nCallCode);
BridgeCall BridgeAICallOfCode(int nCallCode);

// What one decision saw and rated.
struct BridgeAIDecision {
    u32 uLineCode;
    u32 uOpposingLineCode;
    i16 shSeatPosition;
    u8 bOwnSideBidLast;
    u8 bDoubled;
    u8 bRedoubled;
    u8 bOwnSideVulnerable;
    u8 bOpponentsVulnerable;
    i32 nOwnScoreTowardGame;
    // By suit code: clubs, diamonds, hearts, spades.
    i32 nSuitLengths[4];
    i32 nSuitHighCardPoints[4];
    i32 nHighCardPoints;
    i32 nDistributionPoints;
    i32 nQuickTricks;
    i32 nCallPlausibility[38];
    BridgeCall bcCall;
};
BridgeAIDecision DecideBridgeAICall(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                    const BridgeRubber& brRubber, i32 nStrength);

// A line written out ("1C1D", "PaDb1H", "OPEN"); "overflowed" for a line of more than eight
// digits, and the value in hexadecimal for one that is no line.
std::string BridgeLineName(u32 uLineCode);
