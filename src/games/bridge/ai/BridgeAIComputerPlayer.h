#pragma once
// The computer seat: its calls come from the bidding driver, its opening lead and cards from the
// system's leads and card play, each asked of a player made for that one decision.
#include "games/bridge/ai/BridgeComputerPlayer.h"

class BridgeAIComputerPlayer : public BridgeComputerPlayer {
public:
    explicit BridgeAIComputerPlayer(i32 nStrength) : BridgeComputerPlayer(nStrength) {}

    BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                          BridgeComputerPlayer& model) override;
    BridgeCard ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                                 BridgeComputerPlayer& model) override;
    BridgeCard ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              BridgeComputerPlayer& model) override;
};
