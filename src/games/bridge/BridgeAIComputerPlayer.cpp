/*
 * Passes its own strength to ChooseBridgeAICall for each call and leaves the model player it is
 * given unused.
 */
#include "games/bridge/BridgeAIComputerPlayer.h"

#include "games/bridge/BridgeAICall.h"

BridgeCall BridgeAIComputerPlayer::ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                              const BridgeRubber& brRubber, BridgeComputerPlayer&)
{
    return ChooseBridgeAICall(bhHand, baAuction, brRubber, static_cast<i32>(GetStrength()));
}
