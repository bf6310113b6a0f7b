/*
 * Runs the visible deal as a three-state script. State 0 finds the dealer and the first receiver
 * and hides the deck, state 1 sends off one card, and state 2 either turns to the next player or
 * ends the deal. States 1 and 2 alternate until the display reports that all hands are full.
 */
#include "games/bridge/table/BridgeDealScript.h"

#include "games/bridge/table/BridgeDisplay.h"

namespace {

// The dealt cards pile up where the hands are laid out, over the seats' figures (at 111) and
// under the laid-out hands.
constexpr i32 kDealPriority = 120;

}  // namespace

void BridgeDealScript::ChangeState(i32 newState)
{
    TableScript::ChangeState(newState);
    BridgeGame* pGame = GetBridgeGame();
    BridgeDisplay* pDisplay = GetBridgeDisplay();
    if (!pGame || !pDisplay)
        return;
    switch (newState) {
    case 0: {
        pGame->m_bDealing = 1;
        const BridgeSeat& bsDealer = pGame->bse.GetCurrentRubber().GetCurrentDealer();
        m_shDealer = pGame->GetPlayerAtSeat(bsDealer).m_shIndex;
        m_shReceiver = pGame->GetPlayerAtSeat(bsDealer.GetNextSeat()).m_shIndex;
        for (i32 i = 0; i < 52; ++i) {
            BridgeCardActor* pCard = pDisplay->GetDeckCard(i);
            pCard->Hide();
            pCard->SetPriority(kDealPriority + i);
            pCard->m_shOwner = -1;
        }
        SetValueAndWait(1, 0);
        break;
    }
    case 1:
        // The next state is set before the card is dealt: at zero speed DealCardTo calls Wait on
        // this script at once, without any motion.
        SetValue(2);
        pDisplay->DealCardTo(m_shDealer, m_shReceiver, this);
        break;
    case 2:
        if (BridgeCardActor* pCard = pDisplay->GetDealtCard())
            pCard->SetPriority(pCard->GetPriority() + 1);
        if (pDisplay->IsDealIncomplete()) {
            m_shReceiver = pGame->GetNextPlayerIndex(m_shReceiver);
            SetValueAndWait(1, 0);
            break;
        }
        pGame->ApplyPresetsAndLogSummary();
        pGame->m_bDealing = 0;
        pGame->m_bDealLaidOut = 1;
        EndScript();
        break;
    default:
        break;
    }
}
