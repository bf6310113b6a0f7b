/*
 * Lets the declarer pick a contract and an announcement, then declare or concede. The chosen
 * contract is not kept in the dialog: it lives in skatState as the sort order, which the play
 * button reads back, while the announcement waits in a member. Choosing a contract resets the
 * announcement and decides which ones are on offer.
 */
#include "games/skat/SkatContractDialog.h"

#include "games/skat/SkatDialogResources.h"
#include "base/Assert.h"
#include "games/skat/SkatDialogs.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"
#include "veklib/vekRadioButton.h"

namespace {

struct Choice {
    i32 text, value;
};
// Indexed by button id minus kNoAnnouncement, so the order must follow ids 7 to 10: id 9 finds
// entry 2, Schwarz.
constexpr Choice kAnnouncements[4] = {{SKAT_TEXT_NO_ANNOUNCEMENT, 0},
                                      {SKAT_TEXT_SCHNEIDER, SKATA_SCHNEIDER},
                                      {SKAT_TEXT_SCHWARZ, SKATA_SCHWARZ},
                                      {SKAT_TEXT_OPEN, SKATA_OPEN}};
constexpr i32 kGrandButton = 5;

bool InRamschGrand() { return skatState && skatState->GetRamschStage() == RAMSCH_GS_GRAND; }

}  // namespace

void SkatContractDialog::Init()
{
    SetBackgroundView(SKAT_VIEW_CONTRACT_DIALOG, 0);
    Center(10, -62);
    AddSkatDialogTitle(this, SKAT_TEXT_CONTRACT_TITLE);
    AddEtchedGroupBox(nullptr, -1, ::GetText(SKAT_TEXT_CONTRACT_BOX), SKAT_FONT_BUTTON, 175, 125, 5, 40, 2);
    AddEtchedGroupBox(nullptr, -1, ::GetText(SKAT_TEXT_ANNOUNCE_BOX), SKAT_FONT_BUTTON, 170, 125, 185, 40, 2);
    for (i32 i = 0; i < 6; ++i)
        AddSkatRadioButton(this, i + 1, kContractGroup, 12 + 90 * (i % 2), 68 + 25 * (i / 2), kSkatContractButtons[i].text);
    // The last pass, j = 3, gives id 10, which is kOpen, at y 132.
    for (i32 j = 0; j < 4; ++j)
        AddSkatRadioButton(this, kNoAnnouncement + j, kAnnounceGroup, 195, 57 + 25 * j, kAnnouncements[j].text);
    contracts = GetRadioButtonGroup(kContractGroup);
    announcementButtons = GetRadioButtonGroup(kAnnounceGroup);
    DrawEtchedHLine(3, 169, 353);
    playButton = AddSkatDialogButton(this, kPlayButton, SKAT_VIEW_DEFAULT_BUTTON, 95, 177, SKAT_TEXT_OK,
                                     SKAT_KEY_ENTER);
    concedeButton = AddSkatDialogButton(this, kConcedeButton, SKAT_VIEW_BUTTON, 185, 177, SKAT_TEXT_CONCEDE_BUTTON, 0);
}

void SkatContractDialog::Open()
{
    vekPlane::Open();
    // The dialog is reused, so everything is enabled and cleared before the cases below restrict
    // it again.
    contracts->EnableAll();
    contracts->UncheckAll();
    announcementButtons->EnableAll();
    announcementButtons->UncheckAll();
    playButton->Enable();
    concedeButton->Enable();
    announcements = 0;
    if (!skatState)
        return;
    if (InRamschGrand()) {
        contracts->DisableAll();
        contracts->EnableID(kGrandButton);
        contracts->CheckID(kGrandButton);
        announcementButtons->CheckID(kNoAnnouncement);
        announcementButtons->DisableAll();
        // Set directly because OnButtonClicked ignores contract clicks during a Ramsch grand, yet
        // the play button still takes the contract from the sort order.
        skatState->SetSortOrder(SKATCT_GRAND);
    } else if (skatState->GetSortOrder() == SKATCT_NONE) {
        // No contract is chosen yet, so there is nothing to declare. ChooseContract enables the
        // play button later.
        announcementButtons->DisableAll();
        playButton->Disable();
    } else {
        const i32 button = SkatContractButtonOf(skatState->GetSortOrder());
        contracts->CheckID(button);
        // Replays the clicks a player would make, so the announcements on offer come from the same
        // rules as a real choice.
        OnButtonClicked(button);
        OnButtonClicked(kNoAnnouncement);
    }
    if (!skatState->CanWarnMatadors())
        concedeButton->Disable();
}

void SkatContractDialog::ChooseContract(i32 contract)
{
    skatState->SetSortOrder(contract);
    // An announcement made for the previous contract may not exist for this one, so each choice
    // starts again from none.
    announcements = 0;
    announcementButtons->UncheckAll();
    playButton->Enable();
    // Null leaves two buttons, none and open. They are enabled one by one after the whole group is
    // disabled.
    if (contract == SKATCT_NULL) {
        announcementButtons->DisableAll();
        announcementButtons->EnableID(kNoAnnouncement);
        announcementButtons->EnableID(kOpen);
        announcementButtons->CheckID(kNoAnnouncement);
    } else if (skatState->IsHandGame() || skatState->GetOption(SKAT_ANNOUNCE_WITHOUT_HAND)) {
        announcementButtons->EnableAll();
        announcementButtons->CheckID(kNoAnnouncement);
    } else {
        // Neither a hand game nor the option: the announcement stays 0 and cannot be changed.
        announcementButtons->DisableAll();
    }
    if (skatDisplay)
        skatDisplay->Refresh(false);
}

void SkatContractDialog::OnButtonClicked(i32 id)
{
    if (!skatState || !skatGame)
        return;
    if (id >= 1 && id <= 6) {
        if (!InRamschGrand())
            ChooseContract(SkatButtonContract(id));
    } else if (id >= kNoAnnouncement && id <= kOpen) {
        // Open has a value of its own under Null: id 10 gives SKATA_NULL_OPEN there and SKATA_OPEN
        // with any other contract.
        const bool nullOpen = id == kOpen && skatState->GetSortOrder() == SKATCT_NULL;
        announcements = nullOpen ? SKATA_NULL_OPEN : kAnnouncements[id - kNoAnnouncement].value;
    } else if (id == kPlayButton) {
        // Open disables the play button while the sort order is SKATCT_NONE, so a click should
        // find a contract set.
        SKAT_DISPLAY_ASSERT(skatState->GetSortOrder() != SKATCT_NONE);
        Close();
        skatGame->HumanDeclare(skatState->GetSortOrder(), announcements);
    } else if (id == kConcedeButton) {
        // The dialog stays open when HumanConcedeContract returns false, and the declarer can
        // still choose and play.
        if (skatGame->HumanConcedeContract())
            Close();
    } else {
        SKAT_DISPLAY_ASSERT(false);
    }
}
