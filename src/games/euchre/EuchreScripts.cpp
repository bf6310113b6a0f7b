/*
 * Moves the cards on screen for the deal, the dealer's pick-up, a played card and the sweep of a
 * trick. The scripts read the game but do not change it; they set positions in the display and
 * wait to be cued when a card arrives. Where the play speed is zero or a needed card is missing,
 * the deal and the pick-up go on without a flight. Each HandleState also copes with the game or
 * the display being gone by ending the script.
 */
#include "games/euchre/EuchreScripts.h"

#include "card/CardDisplay.h"
#include "games/euchre/EuchreDisplay.h"
#include "games/euchre/EuchreGame.h"
#include "shell/Character.h"
#include "shell/Shell.h"

#include <cstdlib>

namespace {

constexpr const char* kSource = "card\\echrgame";

}  // namespace

void EuchreDealScript::HandleState()
{
    constexpr int kCards = 5 * EUCHRE_SEATS;
    // Each run deals one card, so the script comes through here 20 times to deal and once more to
    // finish. At the end dealtShown goes back to -1, which ends the count.
    if (!euchreGame || !euchreDisplay || m_dealt == kCards) {
        if (euchreDisplay) {
            euchreDisplay->dealtShown = -1;
            euchreDisplay->Refresh();
        }
        EndScript();
        return;
    }
    const EuchreGame& game = *euchreGame;
    // The cards go round one at a time from the dealer's left, taken from the end of the deck.
    // With dealer 3, the first card is deck[23] for seat 0 and the sixth is deck[18] for seat 1.
    const int seat = (game.dealer + 1 + m_dealt) % EUCHRE_SEATS;
    const CardCode card = game.deck[EUCHRE_DECK_SIZE - 1 - m_dealt];
    // Seat 0 gets one card in each round, so the sound is heard once for every four cards.
    if (seat == 0)
        PlayTableSound(TABLE_SOUND_DEAL);
    // The count goes up before the refresh, so the display already takes the new card into account
    // when it is asked for it below.
    euchreDisplay->dealtShown = ++m_dealt;
    euchreDisplay->Refresh();
    const i32 speed = TablePlayDelay(1);
    CardDisplay* shown = euchreDisplay->GetHandCard(seat, game.players[seat].hand.IndexOf(card));
    Character* dealer = shell ? shell->GetCharacter(game.dealer) : nullptr;
    if (speed == 0 || !shown || !dealer) {
        GoOn(1, 1);
        return;
    }
    // The card's final place is noted before the card is moved to the dealer's plaque, where its
    // flight begins.
    const i32 x = shown->GetX(), y = shown->GetY();
    shown->SetPosition(dealer->GetPlaqueX(), dealer->GetPlaqueY());
    shown->SetPriority(100);
    SetValue(1);
    MoveCard(shown, x, y, speed, this);
}

void EuchrePickUpScript::HandleState()
{
    if (euchreDisplay)
        euchreDisplay->Refresh();
    // The first run starts the flight, and the run that follows its arrival ends the script.
    if (GetState() != 0 || !euchreGame || !euchreDisplay) {
        EndScript();
        return;
    }
    const EuchreGame& game = *euchreGame;
    const EuchreHand& hand = game.players[game.dealer].hand;
    CardDisplay* card = euchreDisplay->GetHandCard(game.dealer, hand.IndexOf(game.turnedUp));
    const i32 speed = TablePlayDelay(0);
    // A human dealer sees no flight. Here, as with a missing card or no delay, the script is cued
    // at once.
    if (game.IsHuman(game.dealer) || !card || speed == 0) {
        GoOn(1, TABLE_AT_ONCE);
        return;
    }
    // The refresh has already put the card at its place in the hand, so that place is noted as the
    // goal before the card is set back to the upcard's spot.
    const i32 x = card->GetX(), y = card->GetY();
    card->SetPosition(EuchreDisplay::kUpcardX, EuchreDisplay::kUpcardY);
    card->SetPriority(100);
    SetValue(1);
    MoveCard(card, x, y, speed, this);
}

EuchrePlayCardScript::EuchrePlayCardScript(int seat, CardCode card)
    : TablePlayCardScript(seat, card, {TABLE_AT_ONCE, 100, kSource})
{
}

CardDisplay* EuchrePlayCardScript::GetHandCard(int index)
{
    return euchreDisplay ? euchreDisplay->GetHandCard(m_seat, index) : nullptr;
}

void EuchrePlayCardScript::GetTableCardPoint(i32* x, i32* y)
{
    // The played card flies to the spot the seat layout gives for this seat's card on the table.
    const TableSeatLayout layout = EuchreDisplay::GetSeatLayout(m_seat);
    *x = layout.tableCardX;
    *y = layout.tableCardY;
}

// The card joins the trick in the room script's next state; the table shows it at its spot.
void EuchrePlayCardScript::ApplyPlay()
{
    if (euchreDisplay)
        euchreDisplay->Refresh();
}

void EuchreSweepScript::HandleState()
{
    if (GetState() != 0 || !euchreGame || !euchreDisplay) {
        EndScript();
        return;
    }
    Character* figure = shell ? shell->GetCharacter(m_winner) : nullptr;
    const TableSeatLayout seat = EuchreDisplay::GetSeatLayout(m_winner);
    // The cards fly to the winner's figure, or to the place in the seat layout when there is no
    // figure.
    const i32 x = figure ? figure->GetX() : seat.characterX;
    const i32 y = figure ? figure->GetY() : seat.characterY;
    // For seats 0 and 2 the distance is measured up and down, for the other two from side to side.
    const bool upright = m_winner == 0 || m_winner == 2;
    const std::vector<EuchreTrickCard>& cards = euchreGame->trick.Cards();
    CardDisplay* farthest = nullptr;
    i32 longest = 0;
    for (size_t i = 1; i < cards.size(); ++i) {
        CardDisplay* card = euchreDisplay->GetTrickCard(cards[i].seat);
        const i32 way = upright ? std::abs(card->GetY() - y) : std::abs(card->GetX() - x);
        if (way > longest) {
            longest = way;
            farthest = card;
        }
    }
    // The delay only decides whether there is any motion; the sweep's own speed is 3.
    const i32 speed = TablePlayDelay(4) ? 3 : 0;
    SetValue(1);
    for (size_t i = cards.size(); i-- > 0;) {
        CardDisplay* card = euchreDisplay->GetTrickCard(cards[i].seat);
        card->SetPriority(10);
        // Only the card picked as farthest reports back, so the script is not cued once for every
        // card.
        MoveCard(card, x, y, speed, card == farthest ? this : nullptr);
    }
    // When no card was picked nothing would report back, so the script has to cue itself.
    if (speed == 0 || !farthest)
        GoOn(1, TABLE_AT_ONCE);
}
