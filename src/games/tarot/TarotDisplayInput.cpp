// The human's buttons on the Tarot table and the messages that say why a move is refused.
#include "games/tarot/TarotDisplay.h"

#include "card/CardRoom.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotReviewDialog.h"
#include "games/tarot/TarotState.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "veklib/vekCheckBox.h"

namespace {

// The message and caption of each refusal code from 1 up.
struct Refusal {
    i32 text, caption;
};
constexpr Refusal kRefusals[] = {
    {3117003, TAROT_TEXT_NOT_ALLOWED},           {3117004, TAROT_TEXT_NOT_ALLOWED},
    {3117005, TAROT_TEXT_NOT_ALLOWED},           {TAROT_TEXT_DISCARD_SHORT, TAROT_TEXT_DISCARD_CAPTION},
    {3117008, TAROT_TEXT_DISCARD_CAPTION},       {3117009, TAROT_TEXT_DISCARD_CAPTION},
    {3117010, TAROT_TEXT_DISCARD_CAPTION},       {3117012, TAROT_TEXT_POIGNEE_CAPTION},
    {3117013, TAROT_TEXT_POIGNEE_CAPTION},       {3117014, TAROT_TEXT_POIGNEE_CAPTION},
    {3117015, TAROT_TEXT_POIGNEE_CAPTION},
};
constexpr int kRefusalCount = static_cast<int>(sizeof kRefusals / sizeof kRefusals[0]);

}  // namespace

void TarotDisplay::ShowRefusal(int code)
{
    if (code < 1 || code > kRefusalCount)
        return;
    const Refusal& refusal = kRefusals[code - 1];
    ShowMessageBox(::GetText(refusal.text), ::GetText(refusal.caption), MB_OK);
}

void TarotDisplay::OnButton(i32 id)
{
    if (!tarotState || !tarotGame)
        return;
    TarotRecord& r = tarotState->Record();
    if (id == TAROT_BUTTON_REVIEW) {
        // Looking back changes nothing: a computer's pause or a running animation goes on as it
        // was.
        m_reviewDialog->Open(true, false);
        return;
    }
    switch (id) {
    case TAROT_BUTTON_OK:
        switch (r.phase) {
        case TAROT_PHASE_CHIEN_SHOWN: r.phase = TAROT_PHASE_TAKE_CHIEN; break;
        case TAROT_PHASE_DISCARD: {
            // The slam box counts only with the discard it completes: a refused press leaves
            // nothing announced, and the box may still change before the discard is accepted.
            const bool slam = m_chienPanel && m_chienPanel->GetSlamBox() && m_chienPanel->GetSlamBox()->IsChecked();
            tarotGame->FinishChienExchange();
            if (r.phase != TAROT_PHASE_DISCARD)
                tarotState->SetSlamAnnounced(r.taker, slam);
            break;
        }
        case TAROT_PHASE_TRUMPS_SHOWN: r.phase = TAROT_PHASE_DECLARATIONS; break;
        case TAROT_PHASE_POIGNEE_SHOWN: tarotGame->FinishPoigneeView(); break;
        default: break;
        }
        break;
    case TAROT_BUTTON_PUT_BACK:
        if (r.phase == TAROT_PHASE_POIGNEE_SHOWN) {
            tarotState->ReturnPoigneeCards(r.poigneeShownSeat, false);
            r.poigneeShownLevel = 0;
            r.poigneeShownSeat = -1;
            r.phase = TAROT_PHASE_DECLARATIONS;
        }
        break;
    case TAROT_BUTTON_STOP_REPLAY:
        if (ShowMessageBox(::GetText(TAROT_TEXT_STOP_REPLAY), ::GetText(TAROT_TEXT_REPLAY_CAPTION), MB_OKCANCEL) ==
            IDOK) {
            StopAnimations();
            if (cardRoom)
                cardRoom->SetReplaying(false);
            tarotState->EndReplay();
            Refresh();
            ShowStandings();
            m_reviewDialog->Open(false, true);
        }
        break;
    default: break;
    }
    if (cardRoom)
        cardRoom->ContinueAfter(0);
}
