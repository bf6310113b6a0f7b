/*
 * Collects one human seat's poignee and misère and writes them to the game state. Init builds the
 * controls once, Open resets them for the seat whose turn it is to declare, and the OK button
 * stores the answer and lets the room continue. A ticked poignee is not settled here: it moves the
 * game to the phase in which its cards are shown and may still be changed or put back.
 */
#include "games/tarot/TarotDeclareDialog.h"

#include "card/CardRoom.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "veklib/vekButton.h"

namespace {

constexpr const char* kSource = "card\\tarotdeclaredialog";
constexpr int kLevels = 3;
constexpr i32 kBoxX = 16;

}  // namespace

void TarotPoigneeCheckBox::Toggle()
{
    if (IsChecked()) {
        Uncheck();
        return;
    }
    Check();
    vekPlane* plane = GetPlane();
    // Ids 1 to 3 are the poignee levels. The misère box has id 0 and so keeps its tick.
    for (int level = 1; level <= kLevels; ++level)
        if (level != GetId())
            if (vekCheckBox* other = plane ? plane->GetCheckBox(level) : nullptr)
                other->Uncheck();
}

void TarotDeclarationsDialog::Init()
{
    SetBackgroundView(TAROT_VIEW_DECLARE_DIALOG, 0);
    Center(17, -39);
    AddDialogTitle(this, -1, ::GetText(TAROT_TEXT_DECLARE_TITLE));
    for (int level = 1; level <= kLevels; ++level) {
        m_poigneeBoxes[level - 1] = new TarotPoigneeCheckBox;
        // The level serves as id, row and text offset together: levels 1, 2 and 3 sit at y 36, 56
        // and 76.
        AddCheckBox(m_poigneeBoxes[level - 1], level, TAROT_VIEW_CHECK_BOX, kBoxX, 36 + 20 * (level - 1), 1,
                    ::GetText(TAROT_TEXT_POIGNEE_BOX + level - 1), TAROT_FONT_LABEL, TAROT_FONT_PRESSED,
                    TAROT_FONT_DISABLED, -1, 20, 0);
    }
    m_misereBox = AddTarotCheckBox(this, kMisere, kBoxX, 98, 1, TAROT_TEXT_MISERE_BOX);
    AddDialogDivider(this, 120);
    m_okButton = AddTarotButton(this, TAROT_BUTTON_OK, TAROT_VIEW_DEFAULT_BUTTON, (GetWidth() - 84) / 2, 124, 1,
                                TAROT_TEXT_OK, 0);
}

void TarotDeclarationsDialog::Open()
{
    vekPlane::Open();
    const int seat = tarotState ? tarotState->GetNextDeclarer() : -1;
    if (seat == -1 || !m_misereBox) {
        Assert("false", kSource, __LINE__);
        Close();
        return;
    }
    // The dialog is reused, so ticks from its last use must be cleared.
    for (TarotPoigneeCheckBox* box : m_poigneeBoxes)
        box->Uncheck();
    m_misereBox->Uncheck();
    const u16* hand = tarotState->GetRecord().players[seat].hand;
    // The excuse counts as a trump towards the size of a poignee.
    const int trumps = CountTarotCardsInSuit(hand, TAROT_MAX_HAND, TAROT_TRUMPS) +
                       CountTarotCardsInSuit(hand, TAROT_MAX_HAND, EXCUSE);
    for (int level = 1; level <= kLevels; ++level)
        m_poigneeBoxes[level - 1]->SetEnabled(trumps >= TarotState::GetPoigneeSize(level));
    m_misereBox->SetVisible(TarotSettings::GetAllowMisere());
    m_misereBox->SetEnabled(tarotState->CanDeclareMisere(seat));
}

void TarotDeclarationsDialog::OnButtonClicked(i32 id)
{
    const int seat = tarotState ? tarotState->GetNextDeclarer() : -1;
    if (seat == -1) {
        Assert("false", kSource, __LINE__);
        Close();
        return;
    }
    if (id == TAROT_BUTTON_OK) {
        int level = 0;
        for (int l = 1; l <= kLevels; ++l)
            if (m_poigneeBoxes[l - 1]->IsChecked())
                level = l;
        Close();
        // Only "no poignee" is recorded at once. For a ticked level the seat and level go into the
        // poigneeShown fields, and the put-back button can still clear them and return to the
        // declarations.
        if (level == 0)
            tarotState->SetPoigneeLevel(seat, 0);
        tarotState->SetMisere(seat, m_misereBox->IsChecked());
        TarotRecord& r = tarotState->Record();
        if (level > 0) {
            r.phase = TAROT_PHASE_POIGNEE_SHOWN;
            r.poigneeShownSeat = seat;
            r.poigneeShownLevel = level;
            // The phase, seat and level are set before the cards are chosen, so the poignee panel
            // has its cards by the time the flow continues.
            tarotState->ChoosePoigneeCards(seat, level);
        } else {
            r.phase = TAROT_PHASE_DECLARATIONS;
        }
    }
    if (cardRoom)
        cardRoom->ContinueAfter(0);
}
