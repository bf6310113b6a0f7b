#pragma once
// The computer player while no reasoning of its own is there: it passes every call and plays the
// first card of the seat's hand, in display order, that the rules allow. It draws no random
// number, so a deal it plays moves the deal generator by the shuffle alone.
#include "games/bridge/BridgeComputerPlayer.h"

class BridgeStandInPlayer : public BridgeComputerPlayer {
public:
    explicit BridgeStandInPlayer(i32 nStrength) : BridgeComputerPlayer(nStrength) {}

    BridgeCall ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                          BridgeComputerPlayer& model) override;
    BridgeCard ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                                 BridgeComputerPlayer& model) override;
    BridgeCard ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              BridgeComputerPlayer& model) override;
};
