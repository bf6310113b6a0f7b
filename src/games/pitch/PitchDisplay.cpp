#include "games/pitch/PitchDisplay.h"

#include "card/TableText.h"
#include "games/pitch/PitchDialogs.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchScripts.h"
#include "games/pitch/PitchState.h"
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "base/Rect.h"
#include "veklib/ShellLink.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr const char* SRC = "card\\pitchdisplay";
constexpr i32 kPitchTitle = 3116000;
constexpr i32 kIllegalFirst = 3116001;
constexpr i32 kIllegalCaption = 77;
constexpr i32 kBidLine = 3116004;
constexpr i32 kBidderTricks = 3116005;
constexpr i32 kOtherTricks = 3116006;
constexpr i32 kTrumpViewBase = 3100000;
constexpr i32 kTrumpFrameView = 3100004;
constexpr i32 kScoreBoxView = 3100021;

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

bool IsHuman(int seat) { return shell && shell->IsPlayerHuman(seat); }

}  // namespace

PitchDisplay* pitchDisplay = nullptr;

bool IsInsidePitchPlayArea(const Rect& card)
{
    return card.left >= kPitchPlayArea.left && card.right <= kPitchPlayArea.right && card.top >= kPitchPlayArea.top &&
           card.bottom <= kPitchPlayArea.bottom;
}

// ---- The human's cards ----

bool PitchCardDisplay::IsClickable()
{
    if (!pitchState || !pitchRoom || pitchRoom->IsScriptBusy())
        return false;
    const int s = GetSeat();
    return IsHuman(s) && s == pitchState->GetCurrentPlayer() && pitchState->GetTableCard(s) == EMPTY_CARD &&
           pitchState->IsBiddingOver() && !pitchState->IsTrickFull();
}

void PitchCardDisplay::OnRightClick()
{
    int reason = 0;
    if (pitchState->IsLegalPlay(GetSeat(), GetCard(), &reason)) {
        if (pitchGame)
            pitchGame->StartPlayCard(GetSeat(), GetCard());
    } else if (pitchDisplay) {
        pitchDisplay->ShowIllegalPlayMessage(reason);
    }
}

void PitchCardDisplay::OnLeftRelease()
{
    if (IsInsidePitchPlayArea(GetRect())) {
        int reason = 0;
        if (pitchState->IsLegalPlay(GetSeat(), GetCard(), &reason)) {
            if (pitchGame)
                pitchGame->StartPlayCard(GetSeat(), GetCard());
            return;
        }
        if (pitchDisplay)
            pitchDisplay->ShowIllegalPlayMessage(reason);
    }
    SetPriority(GetDragStartPriority());
    SetPosition(GetDragStartX(), GetDragStartY());
}

// ---- Seats ----

PitchSeatLayout PitchDisplay::GetSeatLayout(int seat)
{
    const bool all = pitchDisplay ? pitchDisplay->showAllHands : GetShowAllHands();
    switch (seat) {
    case 1:
        return {10, 155, all ? 110 : 85, 147, false, 230, 165, 110, 145};
    case 2:
        return {165, 10, 260, 15, true, 300, 120, 275, 15};
    case 3:
        return {530, 155, all ? 476 : 500, 147, false, 370, 165, 486, 145};
    default:
        return {330, 305, 200, 315, true, 300, 215, 210, 295};
    }
}

void PitchDisplay::GetDealTarget(int seat, int index, i32* x, i32* y)
{
    const PitchSeatLayout layout = GetSeatLayout(seat);
    *x = layout.handX + (layout.horizontal ? 10 * index : 0);
    *y = layout.handY + (layout.horizontal ? 0 : 10 * index);
}

PitchPlayerDisplay::~PitchPlayerDisplay()
{
    for (PitchCardDisplay* card : handCards)
        delete card;
    delete tableCard;
    for (PitchTakenCardDisplay* card : takenCards)
        delete card;
}

void PitchPlayerDisplay::Init(int s)
{
    seat = s;
    vekPlane* plane = MainPlane();
    for (PitchCardDisplay*& card : handCards)
        card = new PitchCardDisplay(s, plane);
    tableCard = new PitchCardDisplay(s, plane);
    for (PitchTakenCardDisplay*& card : takenCards)
        card = new PitchTakenCardDisplay(s, plane);
}

void PitchPlayerDisplay::StopMotions()
{
    for (PitchCardDisplay* card : handCards)
        card->SetMotion(nullptr);
    tableCard->SetMotion(nullptr);
}

void PitchPlayerDisplay::RefreshCharacter()
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    if (!character || !pitchState)
        return;
    const PitchSeatLayout layout = PitchDisplay::GetSeatLayout(seat);
    character->SetPriority(100);
    character->SetPosition(layout.characterX, layout.characterY);
    character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    vekText* line = plaque ? plaque->GetSecondLine() : nullptr;
    if (!line)
        return;
    const PitchState& s = *pitchState;
    const int bid = s.GetBid(seat);
    std::string text;
    if (bid != PITCH_NO_BID && (!s.IsBiddingOver() || s.GetBidWinner() == seat))
        text = FormatTableText(GetText(kBidLine), {std::to_string(bid)});
    if (s.IsBiddingOver() && s.GetHighBid() == PITCH_SMUDGE && s.GetTrumpSuit() != 0) {
        const std::string tricks = std::to_string(s.GetTricksWon(seat));
        text += FormatTableText(GetText(s.GetBidWinner() == seat ? kBidderTricks : kOtherTricks), {tricks});
    }
    line->SetText(text.c_str());
}

void PitchPlayerDisplay::Refresh()
{
    RefreshCharacter();
    const PitchState& s = *pitchState;
    const PitchStateRecord& r = s.Record();
    const PitchSeatRecord& me = r.seats[seat];
    const bool showAll = pitchDisplay && pitchDisplay->showAllHands;
    const PitchSeatLayout layout = PitchDisplay::GetSeatLayout(seat);

    for (PitchCardDisplay* card : handCards)
        card->Hide();
    tableCard->Hide();
    if (me.tableCard != EMPTY_CARD) {
        tableCard->SetCard(me.tableCard);
        tableCard->SetFaceDown(false);
        tableCard->SetPriority(20 + seat);
        tableCard->SetPosition(layout.tableCardX, layout.tableCardY);
        tableCard->Show();
    }

    const int missing = PITCH_HAND_SIZE - s.CountCardsInHand(seat);
    i32 x = layout.handX, y = layout.handY;
    if (seat == 1 || seat == 3)
        y += 5 * missing;
    else if (seat == 0)
        x += 9 * missing;
    const bool fromFirst = s.GetHandOrder() != 0;
    const bool faceDown = !IsHuman(seat) && !showAll;
    int next = 0;
    for (int step = 0; step < PITCH_HAND_SIZE; ++step) {
        const int slot = fromFirst ? step : PITCH_HAND_SIZE - 1 - step;
        if (me.hand[slot] == EMPTY_CARD)
            continue;
        PitchCardDisplay* card = handCards[next++];
        card->SetCard(faceDown ? HIDDEN_CARD : me.hand[slot]);
        card->SetFaceDown(faceDown);
        card->SetPosition(x, y);
        card->SetPriority(fromFirst ? slot + 1 : PITCH_HAND_SIZE - slot);
        card->Show();
        if (layout.horizontal)
            x += 20;
        else
            y += showAll ? 20 : 15;
    }

    for (PitchTakenCardDisplay* card : takenCards)
        card->Hide();
    if (!s.IsHandOver())
        return;
    CardCode* taken = pitchState->Record().seats[seat].taken;
    SortCardsBySuitOrder(taken, PITCH_TAKEN_SIZE, s.GetTrumpSuit());
    const int count = s.CountCardsTaken(seat);
    int k = 0;
    for (int step = 0; step < PITCH_TAKEN_SIZE; ++step) {
        const int slot = fromFirst ? step : PITCH_TAKEN_SIZE - 1 - step;
        if (taken[slot] == EMPTY_CARD)
            continue;
        i32 tx = layout.takenX, ty = layout.takenY;
        if (seat == 0 || seat == 2) {
            tx += 15 * (k % 8);
            ty += 20 * (k / 8);
        } else if (seat == 1 || count >= 13) {
            tx += 15 * (k / 12);
            ty += 20 * (k % 12);
        } else {
            tx += 15;
            ty += 20 * (k % 12);
        }
        PitchTakenCardDisplay* card = takenCards[k];
        card->SetCard(taken[slot]);
        card->SetFaceDown(false);
        card->SetPosition(tx, ty);
        card->SetPriority(k + 20);
        card->Show();
        ++k;
    }
}

// ---- Score box ----

void PitchScoreDisplay::Init()
{
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    background = plane->AddView(nullptr, -1, kScoreBoxView, 3, 3, 1, 0, 255, false);
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        names[i] = plane->AddText(nullptr, -1, "", 4, 88, 15, 13, 16 * i + 9, 10, kAlignLeft | kAlignVCenter, 12);
        scores[i] = plane->AddText(nullptr, -1, "", 4, 35, 15, 120, 16 * i + 9, 10, kAlignLeft | kAlignVCenter, 12);
    }
}

void PitchScoreDisplay::Refresh()
{
    if (!background || !pitchState)
        return;
    background->Show();
    for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
        names[i]->SetTextFitted(shell ? shell->GetPlayerName(i) : "");
        scores[i]->SetNumber(pitchState->GetScore(i));
        names[i]->Show();
        scores[i]->Show();
    }
}

// ---- The table ----

PitchDisplay::~PitchDisplay()
{
    for (PitchPlayerDisplay* display : players)
        delete display;
    delete scoreDisplay;
    delete bidDialog;
    delete standingsDialog;
}

void PitchDisplay::Init()
{
    if (shell)
        shell->SetWindowTitle(GetText(kPitchTitle));
    showAllHands = GetShowAllHands();
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
        players[s] = new PitchPlayerDisplay;
        players[s]->Init(s);
    }
    if (vekPlane* plane = MainPlane()) {
        trumpView = plane->AddView(nullptr, -1, kTrumpViewBase, 579, 4, 1, 0, 255, false);
        trumpView->Hide();
        trumpFrameView = plane->AddView(nullptr, -1, kTrumpFrameView, 0, 0, 1, 0, 255, false);
        trumpFrameView->Hide();
    }
    scoreDisplay = new PitchScoreDisplay;
    scoreDisplay->Init();
    bidDialog = new PitchBidDialog;
    bidDialog->Build();
    bidDialog->Hide();
    standingsDialog = new PitchStandingsDialog;
    standingsDialog->Build();
    standingsDialog->Hide();
}

void PitchDisplay::Refresh()
{
    if (!pitchState)
        return;
    for (PitchPlayerDisplay* display : players)
        display->Refresh();
    if (pitchRoom) {
        if (pitchState->GetDealer() == -1)
            pitchRoom->HideSeatMarker();
        else
            pitchRoom->ShowSeatMarker(pitchState->GetDealer());
    }
    scoreDisplay->Refresh();
    const int trump = pitchState->GetTrumpSuit();
    if (!trumpView || !trumpFrameView)
        return;
    if (trump < CLUBS || trump > SPADES) {
        trumpView->Hide();
        trumpFrameView->Hide();
        return;
    }
    trumpView->SetView(kTrumpViewBase + trump - 1);
    trumpView->Show();
    trumpFrameView->Show();
}

void PitchDisplay::RefreshCharacters()
{
    for (PitchPlayerDisplay* display : players)
        display->RefreshCharacter();
}

void PitchDisplay::Reset()
{
    if (vekScript* script = pitchRoom ? pitchRoom->GetScript() : nullptr) {
        if (pitchRoom->IsScriptBusy())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    if (shell)
        shell->StopAllSpeech();
    for (PitchPlayerDisplay* display : players)
        display->StopMotions();
    // A game shown afresh leaves no standings of the old one waiting for OK.
    standingsDialog->Hide();
}

void PitchDisplay::ShowBidDialog() { bidDialog->Show(); }

void PitchDisplay::HideBidDialog() { bidDialog->Hide(); }

void PitchDisplay::ShowStandings() { standingsDialog->Show(); }

void PitchDisplay::OnBidChosen(i32 id)
{
    // Only the open bid dialog's buttons make bids; other buttons of the table pass by.
    if (id < PITCH_BUTTON_SMUDGE || id > 4 || !bidDialog->IsOpen() || !pitchState || !pitchGame)
        return;
    if (shell)
        shell->PlaySound(PITCH_SOUND_BID, nullptr, 0, -1, -1);
    const int seat = pitchState->GetCurrentPlayer();
    const int bid = id == PITCH_BUTTON_SMUDGE ? PITCH_SMUDGE : id;
    pitchGame->ApplyBid(seat, bid);
    bidDialog->Hide();
    pitchGame->NextAction();
    Refresh();
}

void PitchDisplay::ShowIllegalPlayMessage(int reason)
{
    if (reason < 1 || reason > 3)
        return;
    DoMessageBox(nullptr, GetText(kIllegalFirst + reason - 1), GetText(kIllegalCaption), MB_OK);
}
