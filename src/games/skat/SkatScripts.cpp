/*
 * Runs the deal, a played card's flight and the sweep of a trick as small state machines that
 * HandleState steps on each cue. A state stores its successor before it asks for a wait, sound,
 * remark or card motion with the script as client, so the cue that follows resumes in the right
 * place. The deal writes hands and skat into skatState itself; the other two scripts leave the
 * rules to skatGame and tell it when the animation is over. A play delay of 0 drops the flights of
 * dealt and played cards and goes straight to their results.
 */
#include "games/skat/SkatScripts.h"

#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatState.h"
#include "card/TableContext.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"

namespace {

// The last card of each packet: 3 each, the skat's 2, 4 each, 3 each.
constexpr int kPacketEnds[] = {3, 6, 9, 11, 15, 19, 23, 26, 29, 32};
// Counted from 0, cards 9 and 10 are the skat's. LandCard counts the card before it looks, so
// there the same two cards show up as 10 and 11.
constexpr int kFirstSkatCard = 9;
constexpr int kFlightPriority = 100;

void Refresh()
{
    if (skatDisplay)
        skatDisplay->Refresh(false);
}

// Null without a shell or for a player out of range, so -1 can stand for "no winner" and callers
// test only the result.
Character* CharacterOf(int player)
{
    return shell && player >= 0 && player < SKAT_NUM_PLAYERS ? shell->GetCharacter(SkatState::PlayerToSeat(player))
                                                            : nullptr;
}

SkatPlayerDisplay* SeatDisplay(int player)
{
    return skatDisplay && player >= 0 && player < SKAT_NUM_PLAYERS ? skatDisplay->seatDisplays[player] : nullptr;
}

}  // namespace

void SpeakSkatRemark(vekScript* client, int situation, int player, int delayTicks)
{
    SpeechRequest request;
    int wait = delayTicks;
    // ChooseRemark fills the request and may change the wait. When it chooses nothing, or the
    // request's seat has no character, the plain Wait below still cues the client, so a caller
    // must set its next state before calling.
    if (skatGame && skatGame->ChooseRemark(situation, player, &request, &wait) && shell &&
        request.seat >= 0 && request.seat < shell->GetNumSeats() && shell->GetCharacter(request.seat)) {
        shell->SpeakLine(&request, client, wait, false);
        return;
    }
    client->Wait(wait);
}

// ---- Deal ----

SkatDealScript::SkatDealScript() : movingCard(new SkatCardDisplay)
{
    // One hidden card display makes all the flights in turn; its face is never set, so a flight
    // doesn't show which card is dealt.
    movingCard->SetCard(HIDDEN_CARD);
    movingCard->moveSpeed = TablePlayDelay(1);
    movingCard->owner = 0;
    movingCard->SetPriority(kFlightPriority);
    movingCard->Hide();
    // Ended in the destructor, which keeps the pair matched even if the script is dropped before
    // the last card.
    if (skatRoom)
        skatRoom->BeginAnimation();
}

SkatDealScript::~SkatDealScript()
{
    delete movingCard;
    if (skatRoom)
        skatRoom->EndAnimation();
}

void SkatDealScript::HandleState()
{
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, TablePlayDelay(2));
        break;
    case 1:
        seat = skatState->GetNextPlayer(skatState->GetDealer());
        packet = 0;
        dealt = 0;
        SetValue(2);
        PlayTableSound(TABLE_SOUND_SHUFFLE, this);
        break;
    case 2:
        SendCard();
        break;
    case 3:
        LandCard();
        break;
    default:
        SKAT_DISPLAY_ASSERT(false);
        break;
    }
}

void SkatDealScript::SendCard()
{
    // Each card of packet 0 gets the deal sound; in later packets only the first card does, when
    // dealt still equals the end of the packet before.
    const int packetStart = packet == 0 ? 0 : kPacketEnds[packet - 1];
    if (packet == 0 || dealt == packetStart)
        PlayTableSound(TABLE_SOUND_DEAL);
    // Without a flight time the card lands at once: state 3 follows with no motion and the moving
    // card stays hidden.
    if (movingCard->moveSpeed == 0) {
        SetValueAndWait(3, 0);
        return;
    }
    if (Character* dealer = CharacterOf(skatState->GetDealer()))
        movingCard->SetPosition(dealer->GetPlaqueX(), dealer->GetPlaqueY());
    i32 x = 0, y = 0;
    if (dealt == kFirstSkatCard || dealt == kFirstSkatCard + 1) {
        movingCard->owner = SKAT_OWNER_TRAY;
        movingCard->index = dealt - kFirstSkatCard;
        SkatDisplay::GetSkatCardPosition(movingCard->index, &x, &y);
    } else {
        movingCard->owner = seat;
        // The card joins the hand only in LandCard, so the present hand size is the index of the
        // place it will take.
        movingCard->index = skatState->GetPlayerHandSize(seat);
        if (SkatPlayerDisplay* target = SeatDisplay(seat))
            target->GetHandCardPosition(movingCard->index, &x, &y);
    }
    movingCard->Show();
    // Set before the motion starts, because the motion's end cues this script and must find state
    // 3.
    SetValue(3);
    MoveCard(movingCard, x, y, movingCard->moveSpeed, this);
}

void SkatDealScript::LandCard()
{
    movingCard->Hide();
    ++dealt;
    SkatStateRecord& r = skatState->GetRecord();
    // The hand cards take the deck in order. With dealt at 10 or 11 a skat card has landed, which
    // belongs to no hand and was already taken from the deck at 9.
    if (dealt != kFirstSkatCard + 1 && dealt != kFirstSkatCard + 2 && deckIndex < SKAT_DECK_SIZE)
        AddCardToArray(r.players[seat].hand, SKAT_HAND_SIZE, r.deck[deckIndex++]);
    Refresh();
    SetValueAndWait(2, 0);
    if (dealt == SKAT_DECK_SIZE) {
        // The flow's end of the deal (the debug preset, the dealt hands, the auction opened),
        // then this script is dropped.
        if (skatGame)
            skatGame->EndDeal();
        EndScript();
        return;
    }
    // The two skat cards are deck[9] and deck[10], so the next hand card is deck[11]. The first
    // enters the state after this landing's Refresh, so the Refresh at the next landing, when its
    // flight ends, is the first one here to draw it.
    if (dealt == kFirstSkatCard) {
        skatCards[0] = r.deck[deckIndex];
        skatCards[1] = r.deck[deckIndex + 1];
        deckIndex += 2;
        skatState->SetSkat(skatCards[0], EMPTY_CARD);
        ++packet;
    } else if (dealt == kFirstSkatCard + 1) {
        skatState->SetSkat(skatCards[0], skatCards[1]);
    } else if (dealt == kFirstSkatCard + 2 || dealt == kPacketEnds[packet]) {
        // The seat moves on at 3 and 6, stays at 9 while the skat is dealt, and moves on at 11, so
        // the packets of four begin with the first player again. Packet is then 4, whose end is
        // 15.
        ++packet;
        seat = skatState->GetNextPlayer(seat);
    }
}

// ---- Play a card ----

SkatPlayCardScript::SkatPlayCardScript(int player, CardCode played, SkatCardDisplay* display, bool kontra)
    : saysKontra(kontra), seat(player), card(played), cardDisplay(display)
{
}

void SkatPlayCardScript::HandleState()
{
    switch (GetState()) {
    case 0:
        SetValue(1);
        if (saysKontra)
            SpeakSkatRemark(this, 8, seat, 0);
        else
            Wait(0);
        break;
    case 1: {
        if (saysKontra) {
            if (SkatPlayerDisplay* declarer = SeatDisplay(skatState->GetDeclarer()))
                declarer->UpdateTags();
            PlayTableSound(SKAT_SOUND_DOUBLED);
            saysKontra = false;
        }
        PlayTableSound(TABLE_SOUND_PLAY);
        const i32 v = TablePlayDelay(4);
        SkatPlayerDisplay* display = SeatDisplay(seat);
        // Any card of a computer's hand will do for the flight, since SetCard below gives it the
        // played face.
        if (!cardDisplay && display)
            cardDisplay = display->handCards[0];
        if (v == 0 || !cardDisplay) {
            SetValueAndWait(2, 0);
            break;
        }
        cardDisplay->SetCard(card);
        cardDisplay->SetFaceDown(false);
        cardDisplay->Show();
        SetValue(2);
        cardDisplay->SetPriority(kFlightPriority);
        SkatSeatLayout layout{};
        SkatDisplay::GetSeatLayout(seat, &layout);
        // Half the delay, with 1 added so that a delay of 1 doesn't round down to no time at all:
        // 1 gives 1, 8 gives 5.
        MoveCard(cardDisplay, layout.tableCardX, layout.tableCardY, v / 2 + 1, this);
        break;
    }
    default:
        if (skatGame)
            skatGame->OnCardPlayed();
        EndScript();
        break;
    }
}

// ---- Take the trick ----

void SkatTakeTrickScript::HandleState()
{
    // Worked out afresh on every cue: before SweepTrick these values don't yet describe the trick
    // being swept, from state 2 on they do.
    const int trick = skatState->GetTrickNumber();
    const int winner = trick == 1 ? -1 : skatState->GetTrickWinner(trick - 1);
    switch (GetState()) {
    case 0:
        SKAT_DISPLAY_ASSERT(skatState->IsTrickOver());
        if (skatRoom)
            skatRoom->BeginAnimation();
        SetValueAndWait(1, TablePlayDelay(3));
        break;
    case 1:
        SetValue(2);
        if (skatGame)
            skatGame->SweepTrick();
        // Asked again after SweepTrick, because `winner` above was computed before it. The remark
        // is left out once the hand or game is over.
        if (!skatState->IsGameOver() && !skatState->IsHandOver())
            SpeakSkatRemark(this, 9, skatState->GetTrickWinner(skatState->GetTrickNumber() - 1), 0);
        else
            Wait(0);
        break;
    case 2: {
        SetValue(3);
        PlayTableSound(TABLE_SOUND_SWEEP);
        const i32 v = TablePlayDelay(4);
        Character* target = CharacterOf(winner);
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            SkatPlayerDisplay* display = SeatDisplay(p);
            trickCards[p] = display ? display->trickCard : nullptr;
            if (trickCards[p] && target)
                MoveCard(trickCards[p], target->GetX(), target->GetY(), v + 1, this);
        }
        if (v == 0)
            Wait(0);
        break;
    }
    case 3:
        // The flights cue the script one by one. While any card still has a motion the script
        // stays in state 3 and waits for a later cue, so no card is hidden halfway.
        for (SkatCardDisplay* card : trickCards)
            if (card && card->GetMotion()) {
                SetValue(3);
                return;
            }
        for (SkatCardDisplay* card : trickCards)
            if (card)
                card->Hide();
        SetValueAndWait(4, 0);
        break;
    default:
        if (skatRoom)
            skatRoom->EndAnimation();
        for (SkatCardDisplay* card : trickCards)
            if (card) {
                card->Hide();
                card->SetMotion(nullptr);
            }
        // The hand's last trick: scoring next, and unless Null or Schwarz announced, the skat is
        // shown and carried to its owner first.
        if (skatGame && skatGame->EndSweep() && skatRoom) {
            // EndSweep is called before skatRoom is tested, so the flow takes its step even when
            // there is no room to show the skat.
            Refresh();
            const CardCode* skat = skatState->GetSkat();
            // The exchange takes this script's place: nothing of it is touched after.
            skatRoom->RunExchangeSkatScript(skat[0], skat[1]);
            return;
        }
        EndScript();
        break;
    }
}
