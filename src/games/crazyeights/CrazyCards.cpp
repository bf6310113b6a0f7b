/*
 * Connects the cards and piles on the table to the rules and the game. The card classes choose
 * their pictures from the current state, and the hand cards answer the questions their base class
 * asks before a play: whether the table is busy, whose turn it is and whether the card is legal.
 * An accepted card and a click on the stock both end in DrawOrPlay, the stock passing EMPTY_CARD
 * to mean a draw.
 */
#include "games/crazyeights/CrazyCards.h"

#include "card/TableContext.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazyGame.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyRoom.h"
#include "games/crazyeights/CrazyState.h"
#include "games/crazyeights/CrazyTable.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "veklib/vekEvent.h"

namespace {

constexpr u8 kSpaceBar = ' ';

// Without a state, rules and discard count fall back to 0, so a card can still be given a picture.
i32 CelOf(CardCode card, bool faceDown, CrazyCardPlace place)
{
    const int rules = crazyState ? crazyState->GetRules() : 0;
    const int discards = crazyState ? crazyState->GetDiscardCount() : 0;
    return GetCrazyCardCel(card, faceDown, place, rules, discards);
}

// A human may touch the table: the game goes on, nothing moves, nothing is to be said or named
// first and no card is held.
bool IsTableOpen()
{
    if (!crazyState || !crazyRoom || !crazyGame)
        return false;
    const CrazyState& s = *crazyState;
    return !s.IsGameOver() && !crazyRoom->IsScriptBusy() && s.GetRecord().talkEvent == CRAZY_TALK_NONE &&
           s.GetChosenSuit() != ANY_SUIT;
}

} // namespace

i32 CrazyCardDisplay::GetCardViewNumber() { return CRAZY_VIEW_CARDS; }

i32 CrazyCardDisplay::GetCardCelNumber() { return CelOf(m_card, m_faceDown, CrazyCardPlace::Pile); }

CrazyClickableCardDisplay::CrazyClickableCardDisplay(i32 seat, vekPlane* plane)
    : HandCardDisplay(seat, kCrazyTable, plane)
{
}

i32 CrazyClickableCardDisplay::GetCardViewNumber() { return CRAZY_VIEW_CARDS; }

i32 CrazyClickableCardDisplay::GetCardCelNumber() { return CelOf(m_card, m_faceDown, CrazyCardPlace::Hand); }

// A card already pressed makes the table busy too, so a second one cannot be taken up meanwhile.
bool CrazyClickableCardDisplay::IsTableBusy() { return !IsTableOpen() || IsCardPressed(); }

bool CrazyClickableCardDisplay::IsSeatToMove() { return crazyState->GetCurrentSeat() == GetSeat(); }

bool CrazyClickableCardDisplay::IsLegalPlay(CardCode card, int* reason)
{
    // The sign of the penalty picks the explanation: negative for a two to be answered, positive
    // for cards to be drawn, zero for an ordinary mismatch. The reason is written even when the
    // card is legal.
    const int penalty = crazyState->GetPenalty();
    *reason = penalty < 0 ? CRAZY_TEXT_ILLEGAL_TWO : penalty > 0 ? CRAZY_TEXT_ILLEGAL_DRAWS : CRAZY_TEXT_ILLEGAL_CARD;
    return crazyState->IsLegalPlay(card);
}

void CrazyClickableCardDisplay::PlayCard(CardCode card) { crazyGame->DrawOrPlay(GetSeat(), card); }

void CrazyClickableCardDisplay::RefusePlay(int reason) { ShowMessageBox(GetText(reason), GetText(CRAZY_TEXT_TITLE), MB_OK); }

void CrazyStockDisplay::OnKeyPress(vekEvent* event)
{
    // A key another object has claimed is left alone, and claiming it below keeps one press from
    // being handled twice.
    if (event->claimed || event->keyCode != kSpaceBar || !IsVisible() || !IsClickable())
        return;
    event->claimed = true;
    OnClick();
}

bool CrazyStockDisplay::IsClickable()
{
    // The discard pile shares this class but never takes a click. IsTableOpen must come before the
    // last test, because it checks that crazyState exists.
    return m_bDrawPile && IsTableOpen() && crazyState->IsCurrentPlayerHuman();
}

void CrazyStockDisplay::OnClick() { crazyGame->DrawOrPlay(crazyState->GetCurrentSeat(), EMPTY_CARD); }
