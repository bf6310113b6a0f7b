/*
 * Moves cards on screen and changes the hand's record in step with them. Each script is a small
 * state machine: a step does its work, stores the next state and arranges one cue to run it, which
 * is a wait, the end of a sound or remark, or a card's arrival. A step that left no cue would
 * stall the hand. The record generally changes when a card arrives, followed by a refresh that
 * redraws the table from it. The deal and both chien scripts share one flying card and the choice
 * between flying and plain waiting.
 */
#include "games/tarot/TarotScripts.h"

#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotPanels.h"
#include "games/tarot/TarotState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "veklib/vekMotion.h"

namespace {

constexpr const char* kSource = "card\\tarotscripts";
constexpr i32 kFlyingPriority = 100;
constexpr i32 kDealStartTicks = 60;
constexpr i32 kDealGapTicks = 2;
constexpr i32 kChienGapTicks = 10;
constexpr i32 kAfterDiscardTicks = 120;
constexpr int kCardsPerCircuit = 13;
// The stand-in for a discard on its way back to the chien (1 of the first suit).
constexpr CardCode kPlaceholder = (1 << 8) | 1;

TarotRecord& Rec() { return tarotState->Record(); }

void Refresh()
{
    if (tarotDisplay)
        tarotDisplay->Refresh();
}

// The shell's sound with this script cued at its end, or at once when it cannot sound.
void PlayCueingSound(i32 number, vekScript* client)
{
    // With no shell, or when the sound does not start, nothing would call the script back, so a
    // wait of 0 ticks does it instead.
    if (!shell || shell->PlaySound(number, client, 0, -1, -1) <= 0)
        client->Wait(0);
}

Character* FigureOf(int seat) { return shell ? shell->GetCharacter(seat) : nullptr; }

// A seat's figure, or its place on the table without one; plaque: its name plate.
void FigurePoint(int seat, bool plaque, i32* x, i32* y)
{
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(seat, &layout);
    Character* figure = FigureOf(seat);
    *x = !figure ? layout.characterX : plaque ? figure->GetPlaqueX() : figure->GetX();
    *y = !figure ? layout.characterY : plaque ? figure->GetPlaqueY() : figure->GetY();
}

void HandPoint(int seat, i32* x, i32* y)
{
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(seat, &layout);
    *x = layout.handX;
    *y = layout.handY;
}

void ChienPoint(int n, i32* x, i32* y)
{
    *x = *y = 0;
    if (tarotDisplay)
        tarotDisplay->GetChienPanel()->GetCardPosition(n, x, y);
}

// The first card of a packet and each chien card sound as they leave the dealer.
bool IsSoundedDealCard(int deckIndex)
{
    // A circuit is 13 cards: packets at 0-2, 4-6, 7-9 and 10-12, with the chien card at 3. The
    // sounded positions are thus 0, 3, 4, 7 and 10.
    const int k = deckIndex % kCardsPerCircuit;
    return k == 3 || (k < 3 ? k == 0 : (k - 4) % 3 == 0);
}

} // namespace

// The speed is read once here, so a whole script runs either with flight or without it.
TarotFlightScript::TarotFlightScript() : m_card(new TarotCardDisplay(0)), m_speed(TablePlayDelay(1))
{
    m_card->SetCard(HIDDEN_CARD);
    m_card->SetFaceDown(true);
    m_card->SetPriority(kFlyingPriority);
    m_card->Hide();
}

TarotFlightScript::~TarotFlightScript() { delete m_card; }

void TarotFlightScript::Fly(i32 fromX, i32 fromY, i32 toX, i32 toY, i32 arrivalState)
{
    if (!Flies()) {
        SetValueAndWait(arrivalState, 0);
        return;
    }
    m_card->SetPosition(fromX, fromY);
    m_card->Show();
    // The state is stored before the move starts because the arrival runs whichever state is set.
    SetValue(arrivalState);
    MoveCard(m_card, toX, toY, m_speed, this);
}

// States 0 and 1 wait and shuffle, 2 sends a card off and 3 puts it in the record, repeating for
// the whole deck, and 4 finishes the hands.
void TarotDealScript::HandleState()
{
    TarotRecord& r = Rec();
    switch (GetState()) {
    case 0: SetValueAndWait(1, kDealStartTicks); break;
    case 1:
        m_deckIndex = 0;
        SetValue(2);
        PlayCueingSound(TABLE_SOUND_SHUFFLE, this);
        break;
    case 2: {
        if (IsSoundedDealCard(m_deckIndex))
            PlayTableSound(TABLE_SOUND_DEAL);
        const int target = GetTarotDealTarget(r.dealer, m_deckIndex);
        i32 fromX = 0, fromY = 0, toX = 0, toY = 0;
        if (Flies()) {
            FigurePoint(r.dealer, true, &fromX, &fromY);
            // A target equal to the number of players means the chien rather than a seat.
            if (target == TAROT_NUM_PLAYERS)
                ChienPoint(CountTarotCardsInSuit(r.chien, TAROT_CHIEN_SIZE, 0), &toX, &toY);
            else if (tarotDisplay)
                tarotDisplay->GetSeat(target)->GetDealPosition(m_deckIndex / kCardsPerCircuit, &toX, &toY);
        }
        Fly(fromX, fromY, toX, toY, 3);
        break;
    }
    case 3: {
        m_card->Hide();
        const int target = GetTarotDealTarget(r.dealer, m_deckIndex);
        const CardCode card = r.deck[m_deckIndex];
        if (target == TAROT_NUM_PLAYERS)
            AddCardToArray(r.chien, TAROT_CHIEN_SIZE, card);
        else
            AddCardToArray(r.players[target].hand, TAROT_MAX_HAND, card);
        // Without flight the table is redrawn only at the sounded cards, so the rest of a packet
        // shows at the next redraw; state 4 redraws once more for the last ones.
        if (Flies() || IsSoundedDealCard(m_deckIndex))
            Refresh();
        ++m_deckIndex;
        SetValueAndWait(m_deckIndex < TAROT_DECK_SIZE ? 2 : 4, m_deckIndex < TAROT_DECK_SIZE ? kDealGapTicks : 0);
        break;
    }
    case 4:
        // The preset is read before the sort, so any change it makes to the hands is sorted and
        // shown with them.
        if (tarotGame)
            tarotGame->ReadPresetDeal();
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
            tarotState->SortHand(seat);
        Refresh();
        EndScript();
        break;
    default: VEK_ASSERT(false, kSource);
    }
}

// States 1 and 2 repeat for each chien slot, one sending the card off and the other moving it into
// the taker's hand; state 3 sorts the hand and opens the discard.
void TarotInputChienScript::HandleState()
{
    TarotRecord& r = Rec();
    switch (GetState()) {
    case 0:
        m_index = 0;
        SetValueAndWait(1, 0);
        break;
    case 1: {
        PlayTableSound(TABLE_SOUND_DEAL);
        i32 fromX = 0, fromY = 0, toX = 0, toY = 0;
        if (tarotDisplay) {
            TarotCardDisplay* shown = tarotDisplay->GetChienPanel()->GetCard(m_index);
            // The card in the panel is hidden as the flying one leaves from its place, so it is
            // not seen twice.
            shown->Hide();
            fromX = shown->GetX();
            fromY = shown->GetY();
        }
        HandPoint(r.taker, &toX, &toY);
        Fly(fromX, fromY, toX, toY, 2);
        break;
    }
    case 2:
        m_card->Hide();
        if (r.chien[m_index] != EMPTY_CARD)
            AddCardToArray(r.players[r.taker].hand, TAROT_MAX_HAND, r.chien[m_index]);
        // The slot is emptied before the refresh so that the card shows in the hand alone. An
        // empty slot adds nothing to the hand but still takes its turn.
        r.chien[m_index] = EMPTY_CARD;
        Refresh();
        ++m_index;
        if (m_index < TAROT_CHIEN_SIZE)
            SetValueAndWait(1, kChienGapTicks);
        else
            SetValueAndWait(3, 0);
        break;
    case 3:
        tarotState->SortHand(r.taker);
        r.phase = TAROT_PHASE_DISCARD;
        EndScript();
        break;
    default: VEK_ASSERT(false, kSource);
    }
}

// Must be made after the discards have been put in the chien, and the taker's hand needs room for
// as many placeholders. From here until each card lands, m_discards is where the script keeps it;
// the record shows only an empty slot and a placeholder.
TarotOutputChienScript::TarotOutputChienScript() : m_taker(Rec().taker)
{
    TarotRecord& r = Rec();
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i) {
        AddCardToArray(r.players[m_taker].hand, TAROT_MAX_HAND, kPlaceholder);
        m_discards[i] = r.chien[i];
        r.chien[i] = EMPTY_CARD;
    }
}

void TarotOutputChienScript::HandleState()
{
    TarotRecord& r = Rec();
    switch (GetState()) {
    case 0:
        m_index = 0;
        SetValueAndWait(1, 0);
        Refresh();
        break;
    case 1: {
        PlayTableSound(TABLE_SOUND_DEAL);
        // The first card shown is hidden as the flying one leaves; the refresh on arrival redraws
        // the shorter hand.
        if (tarotDisplay)
            tarotDisplay->GetSeat(m_taker)->GetHandCard(0)->Hide();
        // A refresh may have sorted the placeholders among the real cards; one of the same code
        // leaves the same cards whichever goes.
        RemoveCardFromArray(r.players[m_taker].hand, TAROT_MAX_HAND, kPlaceholder);
        i32 fromX = 0, fromY = 0, toX = 0, toY = 0;
        HandPoint(m_taker, &fromX, &fromY);
        ChienPoint(m_index, &toX, &toY);
        Fly(fromX, fromY, toX, toY, 2);
        break;
    }
    case 2:
        m_card->Hide();
        r.chien[m_index] = m_discards[m_index];
        Refresh();
        ++m_index;
        // The last card is followed by a longer pause, 120 ticks instead of 10, before the
        // exchange is finished.
        if (m_index < TAROT_CHIEN_SIZE)
            SetValueAndWait(1, kChienGapTicks);
        else
            SetValueAndWait(3, kAfterDiscardTicks);
        break;
    case 3:
        // The exchange is finished only now, when all the discards are back in the chien.
        if (tarotGame)
            tarotGame->FinishChienExchange();
        EndScript();
        break;
    default: VEK_ASSERT(false, kSource);
    }
}

TarotPlayCardScript::TarotPlayCardScript(int seat, CardCode card)
    : TablePlayCardScript(seat, card, {0, kFlyingPriority, kSource})
{
}

void TarotPlayCardScript::PlayCardSound()
{
    const i32 sound = m_card == TAROT_EXCUSE_CARD ? TAROT_SOUND_EXCUSE
                      : m_card == TAROT_PETIT     ? TAROT_SOUND_PETIT
                      : m_card == TAROT_21        ? TAROT_SOUND_21
                                                  : TABLE_SOUND_PLAY;
    PlayTableSound(sound);
}

CardDisplay* TarotPlayCardScript::GetHandCard(int index)
{
    if (!tarotDisplay || index < 0 || index >= TAROT_MAX_HAND)
        return nullptr;
    return tarotDisplay->GetSeat(m_seat)->GetHandCard(index);
}

void TarotPlayCardScript::GetTableCardPoint(i32* x, i32* y)
{
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(m_seat, &layout);
    *x = layout.trickX;
    *y = layout.trickY;
}

void TarotPlayCardScript::ApplyPlay()
{
    tarotState->PlayCard(m_seat, m_card);
    Refresh();
}

// True means the shell has the line and its end will run this script again. On false no cue was
// set, and the caller must arrange its own.
bool TarotSweepCardsScript::SpeakRemark()
{
    SpeechRequest request;
    if (!tarotGame || !tarotGame->TakeTrickRemark(&request))
        return false;
    const i32 delay = TablePlayDelay(2);
    if (!shell || request.seat < 0 || request.seat >= shell->GetNumSeats() || !FigureOf(request.seat))
        return false;
    shell->SpeakLine(&request, this, delay, false);
    return true;
}

void TarotSweepCardsScript::SweepCards()
{
    TarotRecord& r = Rec();
    PlayTableSound(TABLE_SOUND_SWEEP);
    // Stored before the cards move, since the arrival of the cueing card runs it.
    SetValue(2);
    const i32 speed = TablePlayDelay(4);
    // Four cards move but only the one opposite the winner carries the script, so state 2 runs
    // once. With winner 1 that is seat 3.
    const int across = (m_winner + 2) % TAROT_NUM_PLAYERS;
    bool cued = false;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS && tarotDisplay; ++seat) {
        TarotCardDisplay* card = tarotDisplay->GetSeat(seat)->GetTrickCard();
        // A kept Excuse goes back to the seat whose pile holds it.
        const int owner = r.excuseKept && card->GetCard() == TAROT_EXCUSE_CARD
                              ? tarotState->GetCardWinner(TAROT_EXCUSE_CARD)
                              : m_winner;
        i32 x = 0, y = 0;
        // If no seat is found for the kept Excuse, it goes to the winner with the others.
        FigurePoint(owner >= 0 ? owner : m_winner, false, &x, &y);
        MoveCard(card, x, y, speed, seat == across ? this : nullptr);
        cued |= seat == across && speed != 0;
    }
    // Without a display, or at speed 0, no arrival is counted on and a wait of 0 ticks leads to
    // state 2.
    if (!cued)
        Wait(0);
}

void TarotSweepCardsScript::HandleState()
{
    TarotRecord& r = Rec();
    switch (GetState()) {
    case 0:
        // State 1 is set before speaking so that the end of the remark starts the sweep; with no
        // remark a timed wait does the same.
        SetValue(1);
        if (SpeakRemark())
            break;
        SetValueAndWait(1, TablePlayDelay(2));
        break;
    case 1: SweepCards(); break;
    case 2:
        // The trick leaves the record only after the cards have been swept, so the refresh that
        // follows finds an empty table.
        tarotState->ClearCardsPlayed();
        r.trickNumber += 1;
        r.trickCollected = 0;
        Refresh();
        EndScript();
        break;
    default: VEK_ASSERT(false, kSource);
    }
}
