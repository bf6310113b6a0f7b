#include "games/bridge/BridgeAICall.h"

#include "games/bridge/BridgeAISAYC.h"

BridgeCall ChooseBridgeAICall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              i32 nStrength)
{
    // The player reads the other side's calls through itself.
    BridgeSAYCPlayerAI bsaycpai{BridgePlayerAIStrength(nStrength)};
    return bsaycpai.ChooseCall(bhHand, baAuction, brRubber, bsaycpai);
}
