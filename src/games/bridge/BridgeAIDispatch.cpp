// The routing to the rules of every line but the opening, until those rules are built: the
// first call over an opening, the call after partner's pass and the notrump-and-higher tree
// pass, and the other three trees decline, so each such decision ends in Pass.
#include "games/bridge/BridgeAIRules.h"
#include "games/bridge/BridgeAISAYC.h"

void BridgeSAYCPlayerAI::DispatchLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
}

void BridgeSAYCPlayerAI::DispatchLine_Pa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
}

bool BridgeSAYCPlayerAI::DispatchContestedAuction(BridgeSAYCPlayerAIAuctionSituation&) { return false; }

bool BridgeSAYCPlayerAI::DispatchMajorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation&) { return false; }

bool BridgeSAYCPlayerAI::DispatchMinorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation&) { return false; }

void BridgeSAYCPlayerAI::DispatchNotrumpAndHigherOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
}
