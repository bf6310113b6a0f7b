/*
 * Makes the dialogs a human plays through, and closes them once they no longer apply. Open builds
 * a dialog the first time it is asked for and uses the same object from then on; Close and
 * CloseStale shut it without deleting it, which is left to the destructor. The free functions map
 * contract buttons to contracts and give the dialogs' buttons, titles and questions one common
 * look.
 */
#include "games/skat/SkatDialogs.h"

#include "games/skat/SkatBidDialog.h"
#include "games/skat/SkatContractDialog.h"
#include "games/skat/SkatDialogResources.h"
#include "games/skat/SkatHeadless.h"
#include "games/skat/SkatPickupDialog.h"
#include "games/skat/SkatScoreDialog.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "card/CardRoom.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekPlane.h"

namespace {

template <class Dialog>
Dialog* Made(Dialog*& dialog)
{
    // The pointer comes in by reference, so the new dialog is stored in the member itself and Init
    // runs just once for it.
    if (!dialog) {
        dialog = new Dialog;
        dialog->Init();
    }
    return dialog;
}

template <class Dialog>
void CloseIf(Dialog* dialog, bool stale)
{
    // A null dialog was never made and a shut one is left alone, so callers can pass the members
    // without checking them.
    if (dialog && stale && dialog->IsOpen())
        dialog->Close();
}

constexpr i32 kYesNoWidth = 70;
constexpr i32 kYesNoGap = 8;

bool IsAuction(i32 stage)
{
    return stage == SKAT_GS_AUCTION_FM || stage == SKAT_GS_AUCTION_MR || stage == SKAT_GS_NO_BIDS_YET;
}

}  // namespace

SkatDialogs* skatDialogs = nullptr;

SkatDialogs::SkatDialogs() { skatDialogs = this; }

SkatDialogs::~SkatDialogs()
{
    // Another object may have taken over the global by now; its pointer must survive this one's
    // end.
    if (skatDialogs == this)
        skatDialogs = nullptr;
    delete bid;
    delete ramschGrand;
    delete pickup;
    delete contract;
    delete score;
    delete replayScore;
}

void SkatDialogs::Open(SkatDialog which)
{
    switch (which) {
    case SkatDialog::Bid: Made(bid)->Open(); break;
    case SkatDialog::RamschGrand: Made(ramschGrand)->Open(); break;
    case SkatDialog::PickupSkat: Made(pickup)->Open(); break;
    case SkatDialog::Contract: Made(contract)->Open(); break;
    // Both members are lvalues of one type, so the conditional yields the chosen member itself and
    // Made can store the new sheet there.
    case SkatDialog::Score: Made(cardRoom && cardRoom->IsReplaying() ? replayScore : score)->Show(); break;
    default: break;
    }
}

void SkatDialogs::Close(SkatDialog which)
{
    CloseIf(bid, which == SkatDialog::Bid);
    CloseIf(ramschGrand, which == SkatDialog::RamschGrand);
    CloseIf(pickup, which == SkatDialog::PickupSkat);
    CloseIf(contract, which == SkatDialog::Contract);
    // Both sheets are tried, since the room may have started or left a replay after the sheet was
    // opened.
    CloseIf(replayScore, which == SkatDialog::Score);
    CloseIf(score, which == SkatDialog::Score);
}

void SkatDialogs::CloseStale()
{
    // Without a state human is false, which closes the four bidding and skat dialogs; the two
    // score sheets go by the stage alone, whoever's turn it is.
    const i32 stage = skatState ? skatState->GetGameStage() : -1;
    const bool human = skatState && skatState->IsCurrentPlayerHuman();
    CloseIf(bid, !human || !IsAuction(stage));
    CloseIf(ramschGrand, !human || stage != SKAT_GS_RAMSCH_GRAND_BID);
    CloseIf(pickup, !human || stage != SKAT_GS_PICKUP_SKAT);
    CloseIf(contract, !human || stage != SKAT_GS_CHOOSE_CONTRACT);
    CloseIf(replayScore, stage != SKAT_GS_SCORING && stage != SKAT_GS_GAME_OVER);
    CloseIf(score, stage != SKAT_GS_SCORING && stage != SKAT_GS_GAME_OVER);
}

const SkatContractButton kSkatContractButtons[6] = {
    {SKAT_TEXT_DIAMONDS, SKATCT_DIAMONDS}, {SKAT_TEXT_SPADES, SKATCT_SPADES}, {SKAT_TEXT_HEARTS, SKATCT_HEARTS},
    {SKAT_TEXT_CLUBS, SKATCT_CLUBS},       {SKAT_TEXT_GRAND, SKATCT_GRAND},   {SKAT_TEXT_NULL, SKATCT_NULL},
};

// Ids start at 1 and the table at 0: id 4 reads entry 3, clubs, and SkatContractButtonOf gives 4
// back for clubs.
i32 SkatButtonContract(i32 id) { return id >= 1 && id <= 6 ? kSkatContractButtons[id - 1].contract : SKATCT_NONE; }

i32 SkatContractButtonOf(i32 contract)
{
    for (i32 i = 0; i < 6; ++i)
        if (kSkatContractButtons[i].contract == contract)
            return i + 1;
    return 0;
}

vekButton* AddSkatDialogButton(vekPlane* plane, i32 id, i32 view, i32 x, i32 y, i32 text, char hotkey)
{
    return plane->AddButton(nullptr, id, view, x, y, 3, ::GetText(text), SKAT_FONT_BUTTON, SKAT_FONT_BUTTON_PRESSED,
                            SKAT_FONT_BUTTON_DISABLED, -1, hotkey);
}

void AddSkatRadioButton(vekPlane* plane, i32 id, i32 group, i32 x, i32 y, i32 text)
{
    plane->AddRadioButton(nullptr, nullptr, id, group, SKAT_VIEW_RADIO, x, y, 1, ::GetText(text), SKAT_FONT_LABEL,
                          SKAT_FONT_LABEL, SKAT_FONT_GREYED, -1, 20, 0);
}

void AddSkatDialogTitle(vekDialogBox* dialog, i32 text) { AddDialogTitle(dialog, 0, ::GetText(text)); }

void AddSkatYesNoQuestion(vekDialogBox* plane, i32 id, i32 title, i32 text)
{
    // The question's picture is wider than the shared yes button's place beside no: the text takes
    // its width and the two buttons (of the no button's width) stand centred under the rule.
    const i32 width = plane->GetWidth();
    AddSkatDialogTitle(plane, title);
    plane->AddText(nullptr, id, ::GetText(text), SKAT_FONT_LABEL, width - 10, 50, 5, 25, 4, 0x30, -1);
    plane->DrawEtchedHLine(3, 80, width - 6);
    // In a dialog 200 wide, left is (200 - 140 - 8) / 2 = 26: yes stands at 26, no at 26 + 70 + 8
    // = 104 and ends at 174, again 26 from the edge.
    const i32 left = (width - 2 * kYesNoWidth - kYesNoGap) / 2;
    AddSkatDialogButton(plane, 1, SKAT_VIEW_NO_BUTTON, left, 85, SKAT_TEXT_YES, SKAT_KEY_ENTER);
    AddSkatDialogButton(plane, 2, SKAT_VIEW_NO_BUTTON, left + kYesNoWidth + kYesNoGap, 85, SKAT_TEXT_NO, SKAT_KEY_ESCAPE);
}
