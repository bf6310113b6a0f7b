/*
 * Holds up to two cards on their way from a hand to the skat. The card codes are what counts; the
 * card displays are just pictures that Show lays out and Hide takes away. AddCard and RemoveCard
 * move a code between a player's hand and the tray, then let the room go on with the game.
 * OnButton makes two cards the skat, empties the tray and closes it.
 */
#include "games/skat/SkatTray.h"

#include "card/TableScript.h"
#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/ShellLink.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

namespace {

constexpr i32 kTrayX = 197;
constexpr i32 kTrayY = 112;
constexpr i32 kTrayWidth = 245;
constexpr i32 kTrayHeight = 160;
constexpr i32 kEnterKey = 13;

void ShowTrayMessage(i32 text) { DoMessageBox(nullptr, GetText(text), GetText(SKAT_TEXT_TRAY_CAPTION), 0); }

void ContinueGame()
{
    if (skatDisplayRoom)
        skatDisplayRoom->ContinueGame(0);
}

}  // namespace

void SkatTray::Init()
{
    SetView(SKAT_VIEW_TRAY);
    vekView::Init();
    SetPosition(kTrayX, kTrayY);
    SetPriority(1);
    vekPlane* plane = shell ? shell->pMainPlane : nullptr;
    if (!plane)
        return;
    okButton = plane->AddButton(nullptr, SKAT_BUTTON_TRAY_OK, SKAT_VIEW_OK_BUTTON, kTrayX + 90, kTrayY + 130, 2,
                                GetText(SKAT_TEXT_OK), 72, 75, 74, -1, 0);
    if (okButton)
        okButton->SetHotkey(kEnterKey);
    title = plane->AddText(nullptr, -1, GetText(SKAT_TEXT_TITLE), 72, 231, 24, kTrayX + 12, kTrayY + 3, GetPriority() + 1,
                           kAlignLeft | kAlignVCenter, -1);
}

void SkatTray::Show()
{
    vekView::Show();
    ShowParts(true);
    for (int i = 0; i < 2; ++i) {
        // The old pointer goes first, so an empty place leaves nothing behind for Hide to act on.
        cardDisplays[i] = nullptr;
        if (cards[i] == EMPTY_CARD || !skatDisplay)
            continue;
        i32 x, y;
        GetCardPosition(i, &x, &y);
        // With the tray at priority 1 the two cards lie at 3 and 5, above the caption at 2.
        cardDisplays[i] = skatDisplay->LayPoolCard(cards[i], SKAT_OWNER_TRAY, i, x, y, GetPriority() + 2 + 2 * i);
    }
}

void SkatTray::Hide()
{
    vekView::Hide();
    ShowParts(false);
    for (SkatCardDisplay* card : cardDisplays)
        if (card)
            card->Hide();
}

void SkatTray::ShowParts(bool shown)
{
    if (okButton)
        okButton->SetVisible(shown);
    if (title)
        title->SetVisible(shown);
}

void SkatTray::Clear()
{
    cards[0] = cards[1] = EMPTY_CARD;
}

int SkatTray::GetNumberCardsInTray() const { return (cards[0] != EMPTY_CARD) + (cards[1] != EMPTY_CARD); }

void SkatTray::GetCardPosition(int index, i32* x, i32* y) { SkatDisplay::GetSkatCardPosition(index, x, y); }

Rect SkatTray::GetArea() { return {kTrayX, kTrayY, kTrayX + kTrayWidth, kTrayY + kTrayHeight}; }

void SkatTray::OnButton(i32 id)
{
    // The assert also yields its condition, so a wrong id ends the call here.
    if (!SKAT_DISPLAY_ASSERT(id == SKAT_BUTTON_TRAY_OK) || !skatState)
        return;
    const int n = GetNumberCardsInTray();
    // With fewer than two cards the stage and the skat stay untouched and the tray keeps its
    // codes.
    if (n < 2) {
        ShowTrayMessage(SKAT_TEXT_TRAY_TOO_FEW);
    } else {
        if (skatState->GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
            if (skatDisplayRoom)
                skatDisplayRoom->OnSkatPushed();
        } else {
            skatState->SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
        }
        // The skat must be set before Clear, which overwrites both codes with EMPTY_CARD.
        skatState->SetSkat(cards[0], cards[1]);
        Clear();
    }
    // Hide walks cardDisplays, so the pointers may be dropped only after it.
    Hide();
    cardDisplays[0] = cardDisplays[1] = nullptr;
    ContinueGame();
}

void SkatTray::AddCard(SkatCardDisplay* card)
{
    if (!card || !skatState)
        return;
    if (GetNumberCardsInTray() >= 2) {
        ShowTrayMessage(SKAT_TEXT_TRAY_FULL);
        return;
    }
    // In a Ramsch no jack may be laid away; the card stays in the hand.
    if (skatState->GetRamschStage() != RAMSCH_GS_NONE && GetRank(card->GetCard()) == JACK) {
        ShowTrayMessage(SKAT_TEXT_TRAY_NO_JACK);
        return;
    }
    PlayTableSound(TABLE_SOUND_DEAL);
    // A card whose owner is not a player number has no hand to leave, and the range test also
    // keeps the index within players.
    if (card->owner >= 0 && card->owner < SKAT_NUM_PLAYERS)
        RemoveCardFromArray(skatState->GetRecord().players[card->owner].hand, SKAT_HAND_SLOTS, card->GetCard());
    AddCardToArray(cards, 2, card->GetCard());
    ContinueGame();
}

void SkatTray::RemoveCard(SkatCardDisplay* card)
{
    if (!card || !skatState || !SKAT_DISPLAY_ASSERT(GetNumberCardsInTray() > 0))
        return;
    PlayTableSound(TABLE_SOUND_DEAL);
    RemoveCardFromArray(cards, 2, card->GetCard());
    const int declarer = skatState->GetDeclarer();
    if (declarer >= 0 && declarer < SKAT_NUM_PLAYERS)
        AddCardToArray(skatState->GetRecord().players[declarer].hand, SKAT_HAND_SLOTS, card->GetCard());
    ContinueGame();
}
