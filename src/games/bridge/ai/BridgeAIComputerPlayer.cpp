/*
 * Answers the table's requests for a call, a lead or a card by passing them to the bidding and
 * card-play code at the seat's strength. No state is carried from one decision to the next, and
 * the model player handed in is not used.
 */
#include "games/bridge/ai/BridgeAIComputerPlayer.h"

#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/bidding/BridgeAISAYC.h"

BridgeCall BridgeAIComputerPlayer::ChooseCall(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                              const BridgeRubber& brRubber, BridgeComputerPlayer&)
{
    return ChooseBridgeAICall(bhHand, baAuction, brRubber, static_cast<i32>(GetStrength()));
}

BridgeCard BridgeAIComputerPlayer::ChooseOpeningLead(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                                     const BridgeRubber& brRubber, BridgeComputerPlayer&)
{
    // The player answers for the declaring side's calls too.
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(GetStrength())};
    return player.ChooseOpeningLead(bhHand, baAuction, brRubber, player);
}

BridgeCard BridgeAIComputerPlayer::ChooseCardPlay(const BridgePlay& bpPlay, const BridgeAuction& baAuction,
                                                  const BridgeRubber& brRubber, BridgeComputerPlayer&)
{
    BridgeSAYCPlayerAI player{BridgePlayerAIStrength(GetStrength())};
    // The same player also stands for the understanding of the opponents, so their calls are read
    // by this system too.
    return player.ChooseCardPlay(bpPlay, baAuction, brRubber, player);
}
