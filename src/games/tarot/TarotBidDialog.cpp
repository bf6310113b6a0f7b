/*
 * Asks the seat whose turn it is in the auction for a contract and an optional slam, and passes
 * the answer to the game. Init builds the controls, and Open resets them for each bid and closes
 * off the contracts already reached. The bidder is not stored: Open and OnButtonClicked both take
 * it from the state, and close the dialog if there is none. Radio button ids are the bid values
 * themselves, so the checked id is recorded directly.
 */
#include "games/tarot/TarotBidDialog.h"

#include "card/CardRoom.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"

namespace {

constexpr const char* kSource = "card\\tarotbiddialog";

// Under the title band, the contracts in two rows beside pass, then the slam box beside OK under
// a rule: inside the picture's gold rule.
struct Place {
    i32 id, x, y;
};
constexpr Place kContractPlaces[] = {{TAROT_PASS, 14, 38},        {TAROT_PRISE, 96, 38},
                                     {TAROT_GARDE, 222, 38},      {TAROT_GARDE_SANS, 96, 58},
                                     {TAROT_GARDE_CONTRE, 222, 58}};

}  // namespace

void TarotBidDialog::Init()
{
    SetBackgroundView(TAROT_VIEW_BID_DIALOG, 0);
    Center(12, -12);
    m_title = AddDialogTitle(this, -1, ::GetText(TAROT_TEXT_BID_TITLE));
    // The id also selects the label, so the bid name texts must follow the order of the bid
    // values, starting at pass.
    for (const Place& place : kContractPlaces)
        AddTarotRadioButton(this, place.id, kContracts, place.x, place.y, 1, TAROT_TEXT_BID_NAME_PASS + place.id);
    m_contracts = GetRadioButtonGroup(kContracts);
    AddDialogDivider(this, 80);
    m_slamBox = AddTarotCheckBox(this, TAROT_BOX_SLAM, 14, 92, 1, TAROT_TEXT_ANNOUNCE_SLAM);
    m_okButton = AddTarotButton(this, TAROT_BUTTON_OK, TAROT_VIEW_DEFAULT_BUTTON, 248, 86, 1, TAROT_TEXT_OK,
                                TAROT_KEY_ENTER);
}

void TarotBidDialog::Open()
{
    vekPlane::Open();
    const int bidder = tarotState ? tarotState->GetNextBidder() : -1;
    if (bidder == -1 || !m_contracts) {
        Assert("false", kSource, __LINE__);
        Close();
        return;
    }
    m_contracts->EnableAll();
    int high = tarotState->GetHighestBid(nullptr);
    if (high >= TAROT_GARDE_CONTRE) {
        Assert("false", kSource, __LINE__);
        high = TAROT_GARDE_CONTRE;
    }
    // A new bid must beat the highest one. After a garde, prise and garde are disabled, leaving
    // garde sans, garde contre and pass, which the loop never touches.
    for (int bid = TAROT_PRISE; bid <= high; ++bid)
        m_contracts->DisableID(bid);
    m_contracts->CheckID(TAROT_PASS);
    m_slamBox->Uncheck();
    RefreshChien();
}

void TarotBidDialog::RefreshChien()
{
    if (tarotDisplay && tarotDisplay->GetChienPanel())
        tarotDisplay->GetChienPanel()->Refresh();
}

void TarotBidDialog::OnCheckBoxChanged(i32 id)
{
    // Init adds the radio buttons before the slam box, so a change reported in between would find
    // no box.
    if (!m_slamBox)
        return;
    if (id == TAROT_PASS || id == TAROT_PRISE || id == TAROT_GARDE) {
        // Disabling alone would not do: OnButtonClicked reads the tick without looking at the
        // contract, so a slam ticked under garde sans would survive a switch to garde.
        m_slamBox->Uncheck();
        m_slamBox->Disable();
    } else if (id == TAROT_GARDE_SANS || id == TAROT_GARDE_CONTRE) {
        m_slamBox->Enable();
    }
}

void TarotBidDialog::OnButtonClicked(i32 id)
{
    const int bidder = tarotState ? tarotState->GetNextBidder() : -1;
    if (bidder == -1 || !tarotGame) {
        Assert("false", kSource, __LINE__);
        Close();
        return;
    }
    if (id != TAROT_BUTTON_OK)
        return;
    int bid = m_contracts->GetCheckedID();
    if (bid < TAROT_PASS || bid > TAROT_GARDE_CONTRE) {
        Assert("false", kSource, __LINE__);
        bid = TAROT_PASS;
    }
    tarotGame->RecordBid(bidder, bid);
    // The slam goes to the seat read before RecordBid, as asking the state again could name the
    // next bidder.
    tarotState->SetSlamAnnounced(bidder, m_slamBox->IsChecked());
    if (cardRoom)
        cardRoom->ContinueAfter(0);
    Close();
    RefreshChien();
}
