/*
 * Filters mouse presses on a Skat card and turns a right click or a finished drag into a move. A
 * press passes through IsClickable and PressAllowed; the click or release handler then picks by
 * game stage between a tray move and Play. Both handlers end in ContinueGame, even when nothing
 * moved or the card was refused.
 */
#include "games/skat/SkatCardDisplay.h"

#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatTray.h"
#include "card/TableContext.h"
#include "base/MessageTexts.h"
#include "veklib/ShellLink.h"
#include "veklib/vekEvent.h"

namespace {

void ShowRefusal(i32 text) { DoMessageBox(nullptr, GetText(text), GetText(SKAT_TEXT_NOT_ALLOWED), 0); }

void ContinueGame()
{
    if (skatDisplayRoom)
        skatDisplayRoom->ContinueGame(0);
}

SkatTray* Tray() { return skatDisplay ? skatDisplay->tray : nullptr; }

// The last trick's review lies over the table in play: no card may be picked up under it.
bool IsReviewOpenInPlay()
{
    // Applies in the playing stage alone, so an open review does not block the skat exchange.
    return skatDisplay && skatDisplay->reviewDialog && skatDisplay->reviewDialog->IsOpen() && skatState &&
           skatState->GetGameStage() == SKAT_GS_PLAYING;
}

}  // namespace

SkatCardDisplay::SkatCardDisplay(i32 seat, vekPlane* plane) : CardDisplay(seat, plane) {}

bool SkatCardDisplay::IsClickable()
{
    if (!skatState || !skatDisplayRoom || skatDisplayRoom->IsBusy())
        return false;
    const i32 stage = skatState->GetGameStage();
    if (stage != SKAT_GS_EXCHANGE_SKAT && stage != SKAT_GS_PLAYING)
        return false;
    // A pending event or Ramsch effect must finish first, or a card could be moved while the table
    // is still showing it.
    if (skatState->GetLastEvent().situation != SKAT_LE_NONE || skatDisplayRoom->IsRamschEffectPending())
        return false;
    if (!skatState->IsCurrentPlayerHuman())
        return false;
    // The skat on the table belongs to nobody who may touch it; tray cards pass.
    if (owner == SKAT_OWNER_SKAT ||
        (owner >= 0 && !GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(owner))))
        return false;
    // The exchange has no trick to check, so the tests so far are enough there.
    if (stage != SKAT_GS_PLAYING)
        return true;
    // One card per trick: the current player's place must still be empty and the trick unfinished.
    return SkatCurrentTrickCard(skatState->GetCurrentPlayer()) == EMPTY_CARD && !skatState->IsTrickOver();
}

bool SkatCardDisplay::PressAllowed(bool clickable, vekEvent* event)
{
    const bool playing = skatState && skatState->GetGameStage() == SKAT_GS_PLAYING;
    // With hints on, an illegal card is refused at the press, with the reason, and the event is
    // marked as claimed. With hints off the press goes through, and Play refuses the card later.
    if (clickable && playing && owner >= 0 && !skatState->IsLegalPlay(owner, GetCard()) &&
        skatState->GetOption(SKAT_SHOW_PLAYING_HINTS)) {
        ShowIllegalCardMessage();
        if (event)
            event->claimed = true;
        return false;
    }
    // Tests the card's own owner, where IsClickable looks at the current player: whoever has
    // already played to this trick cannot pick up another card.
    if (playing && owner >= 0 && SkatCurrentTrickCard(owner) != EMPTY_CARD)
        return false;
    return clickable;
}

bool SkatCardDisplay::CanLeftMouseDown(vekEvent* event)
{
    if (IsReviewOpenInPlay())
        return false;
    return PressAllowed(CardDisplay::CanLeftMouseDown(event), event);
}

bool SkatCardDisplay::CanRightMouseDown(vekEvent* event)
{
    return PressAllowed(CardDisplay::CanRightMouseDown(event), event);
}

void SkatCardDisplay::ShowIllegalCardMessage()
{
    // Without a state trumpsLed is false, which also keeps the next line from using the null
    // pointer.
    const bool trumpsLed = skatState && skatState->GetLedSuit(false) == TRUMPS;
    ShowRefusal(trumpsLed && !skatState->IsTrump(GetCard()) ? SKAT_TEXT_FOLLOW_TRUMP : SKAT_TEXT_ILLEGAL_CARD);
}

void SkatCardDisplay::Play()
{
    // The state decides first, and the script that shows the play runs only after PlayCard
    // accepts. Both callers have already checked skatState and skatDisplayRoom.
    if (skatState->PlayCard(owner, GetCard())) {
        skatDisplayRoom->RunPlayCardScript(owner, GetCard(), this);
        return;
    }
    ShowRefusal(SKAT_TEXT_ILLEGAL_CARD);
}

void SkatCardDisplay::OnRightClick()
{
    if (!skatState || !skatDisplayRoom)
        return;
    const i32 stage = skatState->GetGameStage();
    SkatTray* tray = Tray();
    if (stage == SKAT_GS_EXCHANGE_SKAT && tray) {
        // A negative index from FindCardInHand means the card is not in the declarer's hand. The
        // right click toggles: hand card into the tray, tray card back out.
        if (owner == skatState->GetDeclarer() && skatState->FindCardInHand(owner, GetCard()) >= 0)
            tray->AddCard(this);
        else if (owner == SKAT_OWNER_TRAY)
            tray->RemoveCard(this);
        else
            SKAT_DISPLAY_ASSERT(false);
    } else if (stage == SKAT_GS_PLAYING) {
        Play();
    }
    ContinueGame();
}

bool SkatCardDisplay::IsInsideTray() const
{
    if (!Tray())
        return false;
    const Rect area = SkatTray::GetArea();
    const Rect& card = GetRect();
    // All four edges must lie within the area, and touching its border counts. A card only partly
    // over the tray is outside.
    return area.left <= card.left && card.right <= area.right && area.top <= card.top && card.bottom <= area.bottom;
}

void SkatCardDisplay::OnLeftRelease()
{
    if (!skatState || !skatDisplayRoom)
        return;
    const i32 stage = skatState->GetGameStage();
    const bool inTray = IsInsideTray();
    SkatTray* tray = Tray();
    if (stage == SKAT_GS_EXCHANGE_SKAT && tray) {
        // The drop has to change sides to count. A hand card released elsewhere, or a tray card
        // released inside the tray, moves nothing and falls through to ContinueGame.
        if (owner == skatState->GetDeclarer() && skatState->FindCardInHand(owner, GetCard()) >= 0 && inTray)
            tray->AddCard(this);
        else if (owner == SKAT_OWNER_TRAY && !inTray)
            tray->RemoveCard(this);
    } else if (stage == SKAT_GS_PLAYING && IsInsidePlayArea(kSkatTable, GetRect())) {
        Play();
    }
    ContinueGame();
}
