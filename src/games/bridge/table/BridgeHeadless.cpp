/*
 * Deals by marking the table laid out, applying the presets and sending the flow straight to
 * dispatch, so a deal needs no animation.
 */
#include "games/bridge/table/BridgeHeadless.h"

BridgeHeadless::BridgeHeadless() : flow(*this)
{
    SetFlow(&flow);
    game.Init();
}

void BridgeHeadless::DealCards(u32)
{
    game.m_bDealing = 0;
    game.m_bDealLaidOut = 1;
    game.ApplyPresetsAndLogSummary();
    flow.Continue(BRIDGE_FLOW_DISPATCH, 0);
}

bool BridgeHeadless::CloseBidBox(bool bRight)
{
    if (bidBox != (bRight ? 1 : 0))
        return false;
    bidBox = -1;
    return true;
}
