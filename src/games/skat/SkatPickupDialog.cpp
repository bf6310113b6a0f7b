/*
 * Asks the human whether to take the skat and hands the answer to the flow: button 1 takes it,
 * button 2 declines.
 */
#include "games/skat/SkatPickupDialog.h"

#include "games/skat/SkatDialogResources.h"
#include "base/Assert.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatDisplay.h"

void SkatPickupSkatDialog::Init()
{
    SetBackgroundView(SKAT_VIEW_SMALL_DIALOG, 0);
    Center(0, 0);
    AddSkatYesNoQuestion(this, 7, SKAT_TEXT_PICKUP_TITLE, SKAT_TEXT_PICKUP_QUESTION);
}

void SkatPickupSkatDialog::OnButtonClicked(i32 id)
{
    if (id != 1 && id != 2) {
        SKAT_DISPLAY_ASSERT(false);
        return;
    }
    // Closed before the flow goes on, and also when there is no game.
    Close();
    if (skatGame)
        skatGame->HumanPickUpSkat(id == 1);
}
