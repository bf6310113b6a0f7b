/*
 * Supplies the Spades parts of three table animations built on shared base classes: the deal, the
 * play of a card and the sweep of a trick. The deal and the play also change the game, since
 * AddDealtCard and ApplyPlay write to the shared state; the sweep's methods only answer cards,
 * seats and positions. Display calls are skipped when there is no display, but the deal and the
 * play need the state to exist.
 */
#include "games/spades/SpadesScripts.h"

#include "card/TrickTable.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\spadesscripts";
constexpr i32 kDealGapTicks = 2;

void Refresh()
{
    if (spadesDisplay)
        spadesDisplay->Refresh();
}

// The character's position, or the seat's place for it on the table.
void FigurePosition(Character* character, i32 seat, bool plaque, i32* x, i32* y)
{
    // Without a character the layout's place stands in; with one, the flag picks its plaque or the
    // figure itself.
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(seat);
    *x = !character ? layout.characterX : plaque ? character->GetPlaqueX() : character->GetX();
    *y = !character ? layout.characterY : plaque ? character->GetPlaqueY() : character->GetY();
}

} // namespace

SpadesDealScript::SpadesDealScript() : TableDealScript({1, SPADES_HAND_SIZE, kDealGapTicks, TABLE_AT_ONCE}) {}

void SpadesDealScript::PlayShuffleSound()
{
    if (shell->PlaySound(TABLE_SOUND_SHUFFLE, this, 0, -1, -1) <= 0)
        Wait(0);
}

int SpadesDealScript::GetDealer() { return spadesState->Record().dealer; }

int SpadesDealScript::GetNextSeat(int seat) { return SpadesState::GetNextPlayer(seat); }

bool SpadesDealScript::IsSoundedCard(int seat, int) { return seat == 0; }

void SpadesDealScript::GetDealStart(int dealer, i32* x, i32* y)
{
    FigurePosition(shell->GetCharacter(dealer), dealer, true, x, y);
}

void SpadesDealScript::GetDealTarget(int seat, int index, i32* x, i32* y)
{
    GetTableDealPoint(kTrickTable, SpadesDisplay::GetSeatLayout(seat), index, x, y);
}

void SpadesDealScript::AddDealtCard(int seat, CardCode card)
{
    AddCardToArray(spadesState->Record().players[seat].hand, SPADES_HAND_SIZE, card);
}

void SpadesDealScript::ShowDealtCard(int seat, i32 speed)
{
    // At speed 0 the other seats' cards arrive without a redraw, which EndDeal makes up for.
    // Hiding follows the refresh, so the indicator ends hidden whatever the refresh did to it.
    if ((seat == 0 || speed != 0) && spadesDisplay) {
        spadesDisplay->Refresh();
        if (spadesDisplay->GetSpadeIndicator())
            spadesDisplay->GetSpadeIndicator()->Hide();
    }
}

void SpadesDealScript::EndDeal()
{
    // Sorting changes the records themselves, so the redraw has to follow it to show the new
    // order.
    for (SpadesPlayerRecord& p : spadesState->Record().players)
        SortCards(p.hand, SPADES_HAND_SIZE);
    Refresh();
}

SpadesPlayCardScript::SpadesPlayCardScript(i32 seat, CardCode card)
    : TablePlayCardScript(seat, card, {TABLE_AT_ONCE, TRICK_FLIGHT_PRIORITY, kSource})
{
}

void SpadesPlayCardScript::PlayCardSound()
{
    // Only a spade played while spades are unbroken gets the special sound; later spades sound
    // like other cards.
    const bool firstSpade = GetSuit(m_card) == SPADES && !spadesState->AreSpadesBroken(true);
    PlayTableSound(firstSpade ? SPADES_SOUND_FIRST_SPADE : SPADES_SOUND_CARD);
}

CardDisplay* SpadesPlayCardScript::GetHandCard(int index)
{
    return spadesDisplay && index < SPADES_HAND_SIZE ? spadesDisplay->GetPlayer(m_seat)->GetHandCard(index) : nullptr;
}

void SpadesPlayCardScript::GetTableCardPoint(i32* x, i32* y)
{
    // The table point is looked up by the seat as displayed, so m_seat is mapped first;
    // GetHandCard uses m_seat as it is.
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(spadesState->GetDisplaySeat(m_seat));
    *x = layout.tableCardX;
    *y = layout.tableCardY;
}

void SpadesPlayCardScript::ApplyPlay()
{
    spadesState->PlayCard(m_seat, m_card);
    Refresh();
}

SpadesSweepCardsScript::SpadesSweepCardsScript(i32 winner) : TableSweepScript(winner, {SPADES_NUM_PLAYERS, 0}) {}

CardDisplay* SpadesSweepCardsScript::GetTableCard(int seat)
{
    return spadesDisplay ? spadesDisplay->GetPlayer(seat)->GetTableCard() : nullptr;
}

int SpadesSweepCardsScript::GetAcrossSeat() { return SpadesState::GetPartnerSeat(m_winner); }

// Aims at the winner's figure, whereas the deal starts from the dealer's plaque.
void SpadesSweepCardsScript::GetSweepTarget(i32* x, i32* y)
{
    FigurePosition(shell->GetCharacter(m_winner), m_winner, false, x, y);
}
