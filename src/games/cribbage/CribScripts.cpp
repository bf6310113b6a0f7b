/*
 * Steps each animation as a small state machine: a call of HandleState does the work of the
 * current state, and GoOn names the next state and the delay before it. With a table play delay of
 * zero the pauses become TABLE_AT_ONCE, so the scripts run through without motion. A script ends
 * itself when the game or view it needs is gone, and a normal run closes with a display refresh so
 * that the views match the table.
 */
#include "games/cribbage/CribScripts.h"

#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribResources.h"
#include "shell/Shell.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum DealState { kShuffle, kDealCard, kDone };
constexpr i32 kShufflePause = 20;
constexpr i32 kCardPause = 4;

enum FlightState { kTakeOff, kLanded };

enum PegState { kLift, kCarrying, kSetDown };
constexpr i32 kPegLiftedCel = 3;
constexpr i32 kPegStep = 6;  // pixels a tick
constexpr i32 kPegFlightPriority = 100;

bool Animated() { return TablePlayDelay(0) > 0; }

} // namespace

void CribDealScript::HandleState()
{
    if (!cribGame) {
        EndScript();
        return;
    }
    switch (GetState()) {
    case kShuffle:
        PlayTableSound(CRIB_SOUND_SHUFFLE);
        m_player = cribGame->FirstDealPlayer();
        GoOn(kDealCard, Animated() ? kShufflePause : TABLE_AT_ONCE);
        return;
    case kDealCard: {
        // DealOneCard reports whether this was the last card; the other hand, 0 or 1, is next.
        const bool last = cribGame->DealOneCard(m_player);
        m_player = 1 - m_player;
        PlayTableSound(CRIB_SOUND_DEAL);
        if (cribDisplay)
            cribDisplay->Refresh();
        GoOn(last ? kDone : kDealCard, Animated() ? kCardPause : TABLE_AT_ONCE);
        return;
    }
    default:
        cribGame->FinishDeal();
        if (cribDisplay)
            cribDisplay->Refresh();
        EndScript();
    }
}

void CribCardFlightScript::HandleState()
{
    CribCardDisplay* card = cribDisplay ? cribDisplay->GetCard(m_card) : nullptr;
    if (GetState() != kTakeOff || !card) {
        if (cribDisplay)
            cribDisplay->Refresh();
        EndScript();
        return;
    }
    // The table gives the card its new place; it flies there from where it stood.
    const i32 fromX = card->GetLeft(), fromY = card->GetTop();
    const bool wasShown = card->IsVisible();
    cribDisplay->Refresh();
    const i32 toX = card->GetLeft(), toY = card->GetTop();
    PlayTableSound(m_sound);
    const i32 speed = TablePlayDelay(0);
    // A card that was hidden has no visible start to fly from, so it lands at once, as does one
    // that stays where it is.
    if (!wasShown || speed == 0 || (fromX == toX && fromY == toY)) {
        GoOn(kLanded, TABLE_AT_ONCE);
        return;
    }
    card->SetPosition(fromX, fromY);
    card->SetPriority(card->GetDragPriority());
    // The landing state is set before the move begins, since no GoOn follows; the next call then
    // refreshes and ends the script.
    SetValue(kLanded);
    MoveCard(card, toX, toY, speed, this);
}

bool MovePegScript::Carry(vekView* peg)
{
    const i32 dx = m_toX - peg->GetLeft(), dy = m_toY - peg->GetTop();
    const i32 distance = std::max(std::abs(dx), std::abs(dy));
    // The longer axis sets the pace. With 30 across and -12 down the peg moves 6 and -2, then
    // works from the 24 and -10 that remain, so rounding does not add up. A distance of zero also
    // leaves here, before the division.
    if (distance <= kPegStep) {
        peg->SetPosition(m_toX, m_toY);
        return true;
    }
    peg->SetPosition(peg->GetLeft() + dx * kPegStep / distance, peg->GetTop() + dy * kPegStep / distance);
    return false;
}

void MovePegScript::HandleState()
{
    vekView* peg = cribDisplay ? cribDisplay->GetPeg(m_player, m_peg) : nullptr;
    if (!peg || !cribGame) {
        EndScript();
        return;
    }
    switch (GetState()) {
    case kLift: {
        // The game's peg already stands in its new hole; the view's own position is where the jump
        // starts.
        const CribHole hole = cribGame->Player(m_player).Peg(m_peg).place;
        const ShellPoint to = CribDisplay::GetPegPoint(hole);
        m_toX = to.x;
        m_toY = to.y;
        if (!Animated()) {
            GoOn(kSetDown, TABLE_AT_ONCE);
            return;
        }
        peg->SetPriority(kPegFlightPriority);
        peg->SetCel(kPegLiftedCel);
        GoOn(kCarrying, 1);
        return;
    }
    case kCarrying:
        GoOn(Carry(peg) ? kSetDown : kCarrying, 1);
        return;
    default:
        peg->SetCel(0);
        cribDisplay->Refresh();
        EndScript();
    }
}
