#pragma once
// The system's call for the seat whose turn it is, from a bidding player made for this one
// decision at the strength given. Kept apart from the player's own header so the table's
// computer seat can ask for it without seeing the player's classes.
#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/BridgeRubber.h"

BridgeCall ChooseBridgeAICall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              i32 nStrength);
