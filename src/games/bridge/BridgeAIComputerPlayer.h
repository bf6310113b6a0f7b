#pragma once
// The computer seat that bids by the system: its calls come from the bidding driver, its
// opening lead and cards still from the stand-in until card play is built.
#include "games/bridge/BridgeStandInPlayer.h"

class BridgeAIComputerPlayer : public BridgeStandInPlayer {
public:
    explicit BridgeAIComputerPlayer(i32 nStrength) : BridgeStandInPlayer(nStrength) {}

    BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                          BridgeComputerPlayer& model) override;
};
