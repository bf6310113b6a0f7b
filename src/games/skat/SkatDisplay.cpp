/*
 * Lays out the Skat table from the state and decides which table buttons can be pressed. Init
 * builds the seats, panels, card pool and buttons; Refresh then restarts the pool count, lays out
 * the seats and after them the skat, sets the tray, panels and buttons, and finally hides the pool
 * cards left over. Because the pool is handed out anew each time, a pointer to a pool card stands
 * for a given card only until the next layout. While the room is busy the concede and Kontra
 * buttons are greyed; StopAll cuts short whatever is moving or speaking.
 */
#include "games/skat/SkatDisplay.h"

#include "card/CardRoom.h"
#include "card/CardViews.h"
#include "card/MoveFeature.h"
#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatKeyDisplay.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatScoreDisplay.h"
#include "games/skat/SkatState.h"
#include "games/skat/SkatTray.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"

SkatDisplay* skatDisplay = nullptr;
SkatDisplayRoom* skatDisplayRoom = nullptr;

namespace {

// Bottom, left, (top: never used) and right; the hands move in as they shrink: 10 pixels a card
// at the bottom, 4 at the sides.
constexpr SkatSeatLayout kSeats[4] = {
    {{271, 368, 203, 306, 1, 300, 205, 10, 0}, 3, 65, 39, 68},
    {{22, 200, 90, 155, 0, 230, 155, 0, 4}, 3, 65, 39, 68},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
    {{520, 200, 496, 155, 0, 370, 155, 0, 4}, 78, 65, 39, 68},
};
constexpr i32 kShowAllLeftHandX = 120;
constexpr i32 kSkatX[SKAT_SKAT_SIZE] = {275, 295};
constexpr i32 kSkatY = 150;

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

bool IsAuctionStage(i32 stage)
{
    return stage == SKAT_GS_AUCTION_FM || stage == SKAT_GS_AUCTION_MR || stage == SKAT_GS_NO_BIDS_YET;
}

bool IsBusy() { return skatDisplayRoom && skatDisplayRoom->IsBusy(); }

vekButton* AddTableButton(vekPlane* plane, i32 id, i32 view, i32 priority)
{
    vekButton* button = plane->AddButton(nullptr, id, view, 0, 0, priority, "", -1, -1, -1, -1, 0);
    // Hidden from the start, since Refresh shows a button only once the state calls for it.
    if (button)
        button->Hide();
    return button;
}

}  // namespace

CardCode SkatCurrentTrickCard(int player)
{
    const int trick = skatState ? skatState->GetTrickNumber() : 0;
    return trick >= 1 && trick <= SKAT_HAND_SIZE ? skatState->GetTrickCard(player, trick) : EMPTY_CARD;
}

const TableLayout kSkatTable{kSeats, 4, SKAT_HAND_SLOTS, 20, 15, 15, 20, Rect{145, 109, 482, 350}};

SkatDisplay::~SkatDisplay()
{
    for (SkatPlayerDisplay*& seat : seatDisplays) {
        delete seat;
        seat = nullptr;
    }
    for (SkatCardDisplay*& card : cardPool) {
        delete card;
        card = nullptr;
    }
    delete tray;
    delete scoreDisplay;
    delete keyDisplay;
    delete reviewDialog;
}

void SkatDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(SKAT_TEXT_TITLE));
    showAllHands = shell && shell->GetShowAllHands();
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
        seatDisplays[p] = new SkatPlayerDisplay;
        seatDisplays[p]->Init(p);
    }
    scoreDisplay = new SkatScoreDisplay;
    scoreDisplay->Init();
    keyDisplay = new SkatKeyDisplay;
    keyDisplay->Init();
    for (SkatCardDisplay*& card : cardPool) {
        card = new SkatCardDisplay;
        card->SetCard(HIDDEN_CARD);
        card->SetPosition(0, 0);
        card->SetPriority(15);
        card->Hide();
    }
    reviewDialog = new SkatReviewTricksDialog;
    reviewDialog->Init();
    // Without a main plane the four button pointers stay null, which is why the code below tests a
    // button before using it.
    if (vekPlane* plane = MainPlane()) {
        schenkenButton = AddTableButton(plane, SKAT_BUTTON_SCHENKEN, SKAT_VIEW_SCHENKEN_BUTTON, 2);
        kontraButton = AddTableButton(plane, SKAT_BUTTON_KONTRA, SKAT_VIEW_KONTRA_BUTTON, 2);
        reviewButton = AddTableButton(plane, SKAT_BUTTON_REVIEW, SKAT_VIEW_REVIEW_BUTTON, 1);
        stopReplayButton = AddTableButton(plane, SKAT_BUTTON_STOP_REPLAY, SKAT_VIEW_STOP_REPLAY_BUTTON, 1);
    }
}

SkatCardDisplay* SkatDisplay::LayPoolCard(CardCode code, int owner, int index, i32 x, i32 y, i32 priority,
                                          bool faceDown)
{
    // The count goes up with each card, so the pool is handed out in order; once all 32 are in use
    // the check fails and the caller gets null.
    if (!SKAT_DISPLAY_ASSERT(cardDisplaysUsed >= 0 && cardDisplaysUsed < SKAT_POOL_SIZE))
        return nullptr;
    SkatCardDisplay* card = cardPool[cardDisplaysUsed++];
    card->SetCard(code);
    card->owner = owner;
    card->index = index;
    // A pool card may come from an earlier use with another level, place or face, so all of these
    // are set again before it is shown.
    card->SetLevel(255);
    MoveFeature(card, x, y);
    if (card->GetPriority() != priority)
        card->SetPriority(priority);
    card->SetFaceDown(faceDown);
    card->Show();
    return card;
}

void SkatDisplay::HideUnusedPoolCards()
{
    // With 22 cards laid out the count is 22, and cards 22 to 31 are hidden.
    for (int i = cardDisplaysUsed; i < SKAT_POOL_SIZE; ++i)
        cardPool[i]->Hide();
}

void SkatDisplay::LayOutSeats(bool charactersOnly, bool revealHands)
{
    // Starting again at 0 frees the whole pool, so cards laid out before this call are no longer
    // reserved.
    cardDisplaysUsed = 0;
    for (SkatPlayerDisplay* seat : seatDisplays)
        seat->Refresh(charactersOnly, revealHands);
}

void SkatDisplay::RefreshSeats(bool charactersOnly, bool revealHands)
{
    LayOutSeats(charactersOnly, revealHands);
    // After a charactersOnly pass the count may stand at 0 with cards still on the table, and the
    // sweep would hide them.
    if (!charactersOnly)
        HideUnusedPoolCards();
}

void SkatDisplay::Refresh(bool revealHands)
{
    if (!skatState)
        return;
    const i32 stage = skatState->GetGameStage();
    LayOutSeats(false, revealHands);
    // The seats have just been given pool cards, so the old skat pointers might now name cards of
    // a hand. During play and after it they stay null, as LayOutSkat is not called.
    skatDisplays[0] = skatDisplays[1] = nullptr;
    if (stage < SKAT_GS_PLAYING)
        LayOutSkat();

    if (skatDisplayRoom) {
        CardRoom& room = skatDisplayRoom->GetCardRoom();
        if (IsAuctionStage(stage))
            room.HideSeatMarker();
        else
            room.ShowSeatMarker(SkatState::PlayerToSeat(skatState->GetDealer()));
    }

    // Null until the first refresh that finds a state, unlike the parts made in Init.
    if (!tray) {
        tray = new SkatTray;
        tray->Init();
    }
    const CardCode* skat = skatState->GetSkat();
    const CardCode* original = skatState->GetOriginalSkat();
    if (skatState->GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
        // A Schieberamsch pass keeps its tray cards while another player passes.
        if (skat[0] == EMPTY_CARD && skat[1] == EMPTY_CARD && skatState->IsCurrentPlayerHuman())
            tray->Show();
        else
            tray->Hide();
    } else if (stage == SKAT_GS_EXCHANGE_SKAT && original[0] != EMPTY_CARD && original[1] != EMPTY_CARD &&
               skatState->IsCurrentPlayerHuman()) {
        // Shown only to a human who has a skat to exchange: both original cards must be there.
        tray->Show();
    } else {
        // Here the tray is emptied as well as hidden, so nothing of this exchange is left for the
        // next one.
        tray->Clear();
        tray->Hide();
    }

    scoreDisplay->Refresh();
    if (skatState->GetOption(SKAT_SHOW_KEY_DISPLAY)) {
        keyDisplay->Show();
    } else {
        keyDisplay->Hide();
        if (skatState->GetContract() == SKATCT_RAMSCH)
            keyDisplay->ShowContractPanel();
    }

    if (schenkenButton) {
        if (skatState->GetOption(SKAT_ALLOW_SCHENKEN) && stage == SKAT_GS_PLAYING &&
            skatState->GetContract() != SKATCT_RAMSCH) {
            // The button stays in view throughout play, Ramsch excepted, even when conceding is
            // not possible at the moment; then, or while the room is busy, it is only greyed.
            schenkenButton->Show();
            schenkenButton->SetEnabled(skatState->CanSchenkenNow() && !IsBusy());
        } else {
            schenkenButton->Hide();
        }
    }
    if (skatState->CanKontraNow(false))
        ShowKontraButton();
    else
        HideKontraButton();

    // One answer drives both the button and the menu item, so the two cannot disagree.
    const bool review = skatState->CanReviewLastTrick();
    if (reviewButton)
        reviewButton->SetVisible(review);
    if (skatDisplayRoom)
        skatDisplayRoom->GetCardRoom().EnableMenuItem(SKAT_COMMAND_REVIEW, review);
    if (stopReplayButton)
        stopReplayButton->SetVisible(skatDisplayRoom && skatDisplayRoom->GetCardRoom().IsReplaying());
    // The count is final only here, after seats and skat; whatever remains from the previous
    // layout goes.
    HideUnusedPoolCards();
}

void SkatDisplay::LayOutSkat()
{
    const bool dealing = skatState->GetGameStage() == SKAT_GS_DEAL_CARDS;
    // A copy, so the swap below changes the order on the table and not in the state.
    CardCode skat[SKAT_SKAT_SIZE] = {skatState->GetSkat()[0], skatState->GetSkat()[1]};
    // Both cards must be there to be compared; during the deal they keep the state's order.
    if (!dealing && skat[0] != EMPTY_CARD && skat[1] != EMPTY_CARD &&
        SkatState::Beats(skat[0], skat[1], skatState->GetSortOrder(), 0, false))
        std::swap(skat[0], skat[1]);
    const bool fromFirst = skatState->GetOption(SKAT_CARD_ORDER_CHOICE) || dealing;
    for (int k = 0; k < SKAT_SKAT_SIZE; ++k) {
        // This decides which card takes the first free pool display: with fromFirst false, k = 0
        // lays index 1 and k = 1 lays index 0. Place and priority follow index, so they are the
        // same either way.
        const int index = fromFirst ? k : SKAT_SKAT_SIZE - 1 - k;
        // An empty place takes no pool card and leaves its skatDisplays entry as it was, which is
        // null after Refresh.
        if (skat[index] == EMPTY_CARD)
            continue;
        i32 x, y;
        GetSkatCardPosition(index, &x, &y);
        skatDisplays[index] = LayPoolCard(skat[index], SKAT_OWNER_SKAT, index, x, y, 10 + index, !showAllHands);
    }
}

void SkatDisplay::ShowKontraButton()
{
    if (!kontraButton)
        return;
    // One button serves both calls: it reads Re when the declarer is to act and Kontra otherwise.
    const bool declarer = skatState && skatState->GetCurrentPlayer() == skatState->GetDeclarer();
    kontraButton->SetView(declarer ? SKAT_VIEW_RE_BUTTON : SKAT_VIEW_KONTRA_BUTTON);
    kontraButton->Show();
    kontraButton->SetEnabled(!IsBusy());
}

void SkatDisplay::HideKontraButton()
{
    if (kontraButton)
        kontraButton->Hide();
}

void SkatDisplay::OnAnimationBegins()
{
    if (schenkenButton) {
        if (skatState && skatState->GetOption(SKAT_ALLOW_SCHENKEN) && skatState->GetGameStage() == SKAT_GS_PLAYING)
            schenkenButton->Disable();
        else
            schenkenButton->Hide();
    }
    HideKontraButton();
}

void SkatDisplay::StopAll()
{
    // Dropping the sub-script is not enough, as the room script may be in a wait of its own.
    if (vekScript* script = skatDisplayRoom ? skatDisplayRoom->GetCardRoom().GetScript() : nullptr) {
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    for (SkatCardDisplay* card : cardPool) {
        // A card stopped in mid-flight or half faded must not stay so: motion and cycle go and the
        // level returns to 255. Its place is left to the next Refresh.
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        card->SetLevel(255);
    }
    if (shell)
        shell->StopAllSpeech();
    if (skatDisplayRoom) {
        skatDisplayRoom->EndAnimation();
        skatDisplayRoom->ClearEndOfHandFlags();
    }
}

void SkatDisplay::GetSkatCardPosition(int index, i32* x, i32* y)
{
    // The check yields the tested condition, so a bad index is reported and then treated as 0.
    if (!SKAT_DISPLAY_ASSERT(index >= 0 && index < SKAT_SKAT_SIZE))
        index = 0;
    *x = kSkatX[index];
    *y = kSkatY;
}

void SkatDisplay::GetSeatLayout(int player, SkatSeatLayout* out)
{
    // A player out of range is given position 2, the unused top, so one check rejects both; out is
    // then left unwritten.
    const int position = player >= 0 && player < SKAT_NUM_PLAYERS ? SkatState::PlayerToSeat(player) : 2;
    if (!SKAT_DISPLAY_ASSERT(position != 2))
        return;
    *out = kSeats[position];
    // Being static, this reaches the setting through the global, and without a table it gives the
    // plain layout.
    if (position == 1 && skatDisplay && skatDisplay->showAllHands)
        out->handX = kShowAllLeftHandX;
}
