/*
 * Turns clicks and drops on a card into moves of the French Tarot game and picks the picture the
 * card shows. IsClickable decides from the record whether a card may be touched at all.
 * OnRightClick then carries out the move that fits the phase, and OnLeftRelease first works out
 * from the drop position whether a move was meant. In the discard and poignee phases a meant drop
 * is passed on to OnRightClick, so both gestures share one path. Either way the room is asked to
 * continue afterwards, whether or not anything moved.
 */
#include "games/tarot/TarotCardDisplay.h"

#include "card/CardRoom.h"
#include "card/TableContext.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/Rect.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\tarotcarddisplay";
constexpr Rect kPlayArea{135, 109, 500, 310};

bool IsHuman(int seat) { return seat >= 0 && GetTableContext().IsPlayerHuman(seat); }

void ContinueFlow()
{
    if (cardRoom)
        cardRoom->ContinueAfter(0);
}

// CanPlayCard fills in the reason when it says no, and that code selects the message. A refused
// card is never handed to the game.
void PlayOrRefuse(int seat, CardCode card)
{
    int reason = 0;
    if (tarotState->CanPlayCard(seat, card, &reason))
        tarotGame->StartPlayCard(seat, card);
    else if (tarotDisplay)
        tarotDisplay->ShowRefusal(reason);
}

// The panel picture a drop is measured against; null (reported) when it is not shown.
const vekView* ShownPanel(bool chien)
{
    const vekView* panel = nullptr;
    if (tarotDisplay)
        panel = chien ? tarotDisplay->GetChienPanel()->GetPanel() : tarotDisplay->GetPoigneePanel()->GetPanel();
    if (!panel || !panel->IsVisible()) {
        Assert("false", kSource, __LINE__);
        return nullptr;
    }
    return panel;
}

}  // namespace

// Ranks count from 1, so rank 1 lands on the first cel of its suit and the 5 of hearts on
// TAROT_CEL_HEARTS + 4. The excuse has a single cel and ignores its rank.
i32 TarotCardDisplay::GetTarotCel(CardCode card)
{
    const int rank = GetRank(card);
    switch (GetSuit(card)) {
    case SPADES: return TAROT_CEL_SPADES + rank - 1;
    case HEARTS: return TAROT_CEL_HEARTS + rank - 1;
    case DIAMONDS: return TAROT_CEL_DIAMONDS + rank - 1;
    case CLUBS: return TAROT_CEL_CLUBS + rank - 1;
    case TAROT_TRUMPS: return TAROT_CEL_TRUMPS + rank - 1;
    case EXCUSE: return TAROT_CEL_EXCUSE;
    default: Assert("false", kSource, __LINE__); return TAROT_CEL_TRUMPS + rank - 1;
    }
}

bool TarotCardDisplay::IsInsidePlayArea(const Rect& card)
{
    // The edges count as inside: a card whose left is 135 passes, one whose right is 501 does not.
    return card.left >= kPlayArea.left && card.right <= kPlayArea.right && card.top >= kPlayArea.top &&
           card.bottom <= kPlayArea.bottom;
}

i32 TarotCardDisplay::GetCardViewNumber()
{
    return m_card == HIDDEN_CARD ? TarotSettings::GetTarotCardBackView() : TAROT_VIEW_CARDS;
}

i32 TarotCardDisplay::GetCardCelNumber() { return m_card == HIDDEN_CARD ? 0 : GetTarotCel(m_card); }

bool TarotCardDisplay::IsClickable()
{
    if (!tarotState || !tarotGame || !cardRoom || cardRoom->IsScriptBusy())
        return false;
    // Panel cards carry seat -1 and pass this test; they are judged by the phase below.
    if (m_seat >= 0 && !IsHuman(m_seat))
        return false;
    const TarotRecord& r = tarotState->GetRecord();
    if (r.phase == TAROT_PHASE_DISCARD && IsHuman(r.taker)) {
        if (m_seat == r.taker)
            return true;
        // A chien card has no owning seat to compare, so it is recognised by its rank and suit in
        // the record.
        if (HasCard(r.chien, TAROT_CHIEN_SIZE, GetRank(m_card), GetSuit(m_card)))
            return true;
    }
    if (r.phase == TAROT_PHASE_POIGNEE_SHOWN && IsHuman(r.poigneeShownSeat))
        return true;
    return r.phase == TAROT_PHASE_PLAY && m_seat == tarotState->GetNextPlayer();
}

void TarotCardDisplay::OnRightClick()
{
    if (!tarotState || !tarotGame)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    switch (r.phase) {
    // The same call serves both directions, since OnLeftRelease comes here for a card going into
    // the chien as well as for one coming out.
    case TAROT_PHASE_DISCARD: tarotGame->TransferChienCard(m_card, true); break;
    case TAROT_PHASE_POIGNEE_SHOWN: tarotGame->TransferPoigneeCard(m_card); break;
    case TAROT_PHASE_PLAY: PlayOrRefuse(m_seat, m_card); break;
    default: break;
    }
    ContinueFlow();
}

void TarotCardDisplay::OnLeftRelease()
{
    if (!tarotState || !tarotGame)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    switch (r.phase) {
    case TAROT_PHASE_DISCARD:
    case TAROT_PHASE_POIGNEE_SHOWN: {
        const bool chien = r.phase == TAROT_PHASE_DISCARD;
        const vekView* panel = ShownPanel(chien);
        if (!panel)
            break;
        // Where the card belongs now is read from the record, not from the screen, because the
        // drag has already moved the picture.
        const bool inside = chien ? ContainsCard(r.chien, TAROT_CHIEN_SIZE, m_card)
                                  : r.poigneeShownSeat >= 0 && ContainsCard(r.players[r.poigneeShownSeat].poigneeCards,
                                                                            TAROT_POIGNEE_CARDS, m_card);
        // The card's top edge decides. With a panel top of 50, a card released at 150 still counts
        // as upper and one at 151 does not.
        const bool upper = GetRect().top <= panel->GetRect().top + kDropLine;
        // A move is due only when record and position disagree; otherwise the card was dropped
        // back on its own side. The return matters because OnRightClick has already continued the
        // flow.
        if (inside != upper) {
            OnRightClick();
            return;
        }
        break;
    }
    case TAROT_PHASE_PLAY:
        // A drop outside the play area is no attempt to play, so no refusal is shown for it.
        if (IsInsidePlayArea(GetRect()))
            PlayOrRefuse(m_seat, m_card);
        break;
    default: break;
    }
    ContinueFlow();
}
