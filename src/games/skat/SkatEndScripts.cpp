#include "games/skat/SkatEndScripts.h"

#include "games/skat/SkatRoom.h"
#include "games/skat/SkatScripts.h"
#include "games/skat/SkatState.h"
#include "card/TableContext.h"

namespace {

constexpr int kGameOverRemark = 11;

}  // namespace

void SkatFinishEarlyScript::HandleState()
{
    switch (GetState()) {
    case 0:
        if (skatRoom)
            skatRoom->BeginAnimation();
        SetValueAndWait(3, kPauseTicks);
        break;
    default:
        if (!skatRoom) {
            EndScript();
            return;
        }
        // The pause's busy flag is the exchange's to clear once it has carried the skat; its
        // stand-in takes effect at once, so the pause lets go first.
        skatRoom->EndAnimation();
        // The exchange takes this script's place: nothing of it is touched after.
        skatRoom->RunExchangeSkatScript(skatCards[0], skatCards[1]);
        break;
    }
}

void SkatEndGameScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        const int winner = skatState->GetGameWinner();
        const bool human = winner >= 0 && GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(winner));
        SetValue(human ? 1 : 2);
        SpeakSkatRemark(this, kGameOverRemark, skatState->GetCurrentPlayer(), 2 * TablePlayDelay(0) + 5);
        break;
    }
    case 1:
        SetValue(2);
        if (skatRoom && !skatRoom->IsReplaying())
            skatRoom->PlayWinAnimation(this, 0);
        else
            Wait(0);
        break;
    default:
        EndScript();
        break;
    }
}
