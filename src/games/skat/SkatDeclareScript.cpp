/*
 * Speaks up to two remarks, one per state, then passes control to the game; each state names its
 * successor before it starts the speech or wait that leads there.
 */
#include "games/skat/SkatDeclareScript.h"

#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatScripts.h"
#include "games/skat/SkatState.h"

void SkatDeclareContractScript::HandleState()
{
    SKAT_DISPLAY_ASSERT(!skatState->IsCurrentPlayerHuman());
    const int declarer = skatState->GetCurrentPlayer();
    const i32 pause = 2 * TablePlayDelay(0);
    switch (GetState()) {
    case 0:
        // Without announcements state 1 is skipped: 0 goes straight to 2, which ends the script.
        SetValue(skatState->GetAnnouncements() != 0 ? 1 : 2);
        if (skatState->GetRamschStage() == RAMSCH_GS_GRAND)
            Wait(0);
        else
            SpeakSkatRemark(this, 6, declarer, pause);
        break;
    case 1:
        SetValue(2);
        SpeakSkatRemark(this, 7, declarer, pause);
        break;
    default:
        if (skatGame)
            skatGame->OnContractDeclared();
        EndScript();
        break;
    }
}
