/*
 * Plays out the moves as timed scripts under the room script: the deal, a question, a catch, a
 * book and a refill. A state names the next one with SetValue before it starts the flight, sound,
 * spoken line or wait that cues it, since a cue that came at once would otherwise run the old
 * state. goFishState changes at the step where the picture shows the change, and Refresh then
 * brings the table into line. Finish wakes the room script and removes the move script, so it
 * comes last.
 */
#include "games/gofish/GoFishScripts.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/CardRoom.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishDisplay.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekMotion.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\GoFishDisplay";
constexpr i32 kFlyingPriority = 100;
constexpr i32 kBookPriority = 200;
constexpr i32 kGivenPriority = 900;
constexpr i32 kCatchPriority = 500;
constexpr int kEndTicks = 30;
constexpr int kLuckyTicks = 120;
constexpr int kBottleTicks = 60;

// Neither this pointer nor the display behind SeatDisplay is tested, so a move script may run only
// while both exist.
GoFishState& S() { return *goFishState; }
vekScript* RoomScript() { return cardRoom ? cardRoom->GetScript() : nullptr; }
int Pause(int mode) { return TablePlayDelay(mode); }
void SetBusy(bool busy)
{
    if (goFishGame)
        goFishGame->SetBusy(busy);
}
void Refresh()
{
    if (goFishDisplay)
        goFishDisplay->Refresh();
}
GoFishPlayerDisplay* SeatDisplay(int seat) { return goFishDisplay->GetPlayer(seat); }
bool AnimationsOn() { return shell && shell->AreAnimationsOn(); }
bool SpeechOn() { return shell && shell->IsSpeechOn(true); }

// A sound the script waits for; one that cannot sound lets it go on at once.
void PlayAndWait(i32 sound, vekScript* script)
{
    if (!shell || shell->PlaySound(sound, script, 0, -1, -1) <= 0)
        script->Wait(0);
}

// The seat's character's plaque point, or its place at the table.
void PlaquePoint(int seat, i32* x, i32* y)
{
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(seat, &layout);
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    *x = character ? character->GetPlaqueX() : layout.charX;
    *y = character ? character->GetPlaqueY() : layout.charY;
}

// The point where the k-th received card joins the seat.
void ReceivedPoint(int seat, int count, int k, i32* x, i32* y)
{
    GoFishPlayerDisplay* player = SeatDisplay(seat);
    // The seat's display gives the first point for that many cards; each further card lies 20
    // pixels along the row, so card 2 is 40 from card 0.
    player->GetReceivedCardsPosition(count, x, y);
    (player->ReceivesAlongX() ? *x : *y) += 20 * k;
}

GoFishCardDisplay* MakeFlyingCard(int seat)
{
    ++GoFishMoveScript::flyingCards;
    auto* card = new GoFishCardDisplay;
    card->InitView(GOFISH_VIEW_BACK, 0, 0, kFlyingPriority, -1);
    card->SetCard(HIDDEN_CARD);
    card->ownerSeat = seat;
    // A speed of 0 makes the deal and the refill skip the flight and put the card straight in the
    // hand.
    card->moveSpeed = Pause(1);
    card->Hide();
    return card;
}

void Fly(GoFishCardDisplay* card, i32 x, i32 y, vekScript* client) { card->SetMotion(new vekMotionTo(client, x, y, false)); }

} // namespace

void GoFishMoveScript::Finish(int ticks)
{
    vekScript* room = RoomScript();
    if (!room)
        return;
    // The room gets its next state first. SetSubScript(nullptr) then removes the running script,
    // so callers must not touch a member afterwards.
    room->SetValueAndWait(1, ticks);
    room->SetSubScript(nullptr);
}

void GoFishMoveScript::End()
{
    SetBusy(false);
    Finish(kEndTicks);
}

int GoFishMoveScript::MoveSpeed() { return std::max(Pause(4), 1); }

// Callers set the next state first, because both ways out lead to a cue, from the spoken line or
// from the plain wait. Talk runs before the seat tests since it fills in the seat they read.
void GoFishMoveScript::Speak(int event, int count, int delayTicks)
{
    SpeechRequest request;
    // A seat without a figure would never cue the script.
    if (goFishAI && goFishAI->Talk(event, count, &request) && SpeechOn() && shell->GetCharacter(request.seat) &&
        request.seat < shell->GetNumSeats()) {
        shell->SpeakLine(&request, this, delayTicks, false);
        return;
    }
    Wait(delayTicks);
}

// The deal.

GoFishDealScript::GoFishDealScript() : m_card(MakeFlyingCard(0))
{
    m_deck.Create(DECK_52_ACEHIGH);
    m_deck.Shuffle(true, nullptr);
}

GoFishDealScript::~GoFishDealScript() { delete m_card; }

void GoFishDealScript::HandleState()
{
    GoFishState& s = S();
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, Pause(2));
        break;
    case 1:
        m_seat = GoFishState::GetNextSeat(s.GetDealer());
        m_dealt = 0;
        SetValue(2);
        PlayAndWait(GOFISH_SOUND_SHUFFLE, this);
        break;
    case 2:
        if (m_seat == 0)
            PlayTableSound(GOFISH_SOUND_DEAL);
        if (m_card->moveSpeed == 0) {
            ChangeState(3);
            break;
        }
        {
            i32 x, y;
            PlaquePoint(s.GetDealer(), &x, &y);
            m_card->SetPosition(x, y);
            // The card's slot in the hand: with four seats, cards 0 to 3 go to slot 0 and card 5
            // goes to slot 1.
            m_card->handIndex = m_dealt / GOFISH_NUM_PLAYERS;
            m_card->ownerSeat = m_seat;
            m_card->SetCard(HIDDEN_CARD);
            m_card->Show();
            SetValue(3);
            SeatDisplay(m_seat)->GetDealSlotPosition(m_dealt / GOFISH_NUM_PLAYERS, &x, &y);
            Fly(m_card, x, y, this);
        }
        break;
    case 3:
        m_card->Hide();
        // DealCard is not told the seat. The state finds the receiver itself and m_seat steers
        // only the picture, so the two must go round the table alike.
        s.DealCard(m_deck);
        Refresh();
        if (++m_dealt < GOFISH_DEAL_SIZE) {
            m_seat = GoFishState::GetNextSeat(m_seat);
            ChangeState(2);
            break;
        }
        // The preset deal is applied on top of a finished deal, hence the second Refresh. This
        // script does not touch the busy flag, so it closes with Finish and not End.
        s.FinishDeal(m_deck);
        if (goFishGame)
            goFishGame->ApplyPresetDeal();
        Refresh();
        Finish(0);
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

// The refill.

GoFishRefillEmptyHandScript::GoFishRefillEmptyHandScript()
    : m_seat(S().GetCurrentPlayer()), m_card(MakeFlyingCard(m_seat))
{
}

GoFishRefillEmptyHandScript::~GoFishRefillEmptyHandScript() { delete m_card; }

void GoFishRefillEmptyHandScript::HandleState()
{
    GoFishState& s = S();
    switch (GetState()) {
    case 0:
        SetBusy(true);
        SetValueAndWait(1, Pause(2));
        break;
    case 1:
        // Asked before each card: a stock that gives out after two cards ends the refill there.
        if (!s.StockHasCards()) {
            ChangeState(3);
            break;
        }
        PlayTableSound(GOFISH_SOUND_DEAL);
        if (m_card->moveSpeed == 0) {
            ChangeState(2);
            break;
        }
        {
            i32 x, y;
            PlaquePoint(m_seat, &x, &y);
            m_card->SetPosition(x, y);
            m_card->Show();
            SetValue(2);
            SeatDisplay(m_seat)->GetDealSlotPosition(m_drawn, &x, &y);
            Fly(m_card, x, y, this);
        }
        break;
    case 2:
        m_card->Hide();
        s.RefillCard();
        Refresh();
        ChangeState(++m_drawn < GOFISH_HAND_SIZE ? 1 : 3);
        break;
    case 3:
        Refresh();
        s.FinishRefill();
        SetBusy(false);
        Finish(0);  // ends every script under the room script, this one too
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

// A book.

GoFishRemoveFourOfAKindScript::GoFishRemoveFourOfAKindScript(const int indices[4])
{
    const GoFishState& s = S();
    const int seat = s.GetCurrentPlayer();
    // A computer's hand is face down: any four of its cards serve.
    const bool human = s.IsSeatHuman(seat);
    for (int k = 0; k < 4; ++k) {
        m_indices[k] = indices[k];
        m_cards[k] = SeatDisplay(seat)->GetCard(human ? indices[k] : k);
        // The face comes from the true index even where the picture does not: a computer's book at
        // 2, 5, 6 and 8 is shown on pictures 0 to 3.
        m_cards[k]->SetCard(s.GetHandCard(seat, indices[k]));
        m_cards[k]->SetPriority(kBookPriority);
    }
    m_rank = GetRank(s.GetHandCard(seat, indices[0]));
}

void GoFishRemoveFourOfAKindScript::HandleState()
{
    GoFishState& s = S();
    const int d = MoveSpeed();
    switch (GetState()) {
    case 0:
        SetBusy(true);
        for (GoFishCardDisplay* card : m_cards)
            card->Show();
        PlayTableSound(GOFISH_SOUND_BOOK);
        SetValueAndWait(1, Pause(2));
        break;
    case 1:
        SetValue(2);
        for (int k = 0; k < 4; ++k) {
            m_cards[k]->moveSpeed = d;
            // The cards land in a row at x 210, 270, 330 and 390. Only the first cues the script;
            // state 2 then looks again every 10 ticks until none of the four is moving.
            Fly(m_cards[k], 210 + 60 * k, 160, k == 0 ? this : nullptr);
        }
        break;
    case 2:
        if (std::any_of(std::begin(m_cards), std::end(m_cards), [](GoFishCardDisplay* c) { return c->GetMotion(); })) {
            SetValueAndWait(2, 10);
            break;
        }
        SetValue(3);
        PlayAndWait(GOFISH_SOUND_GATHERED, this);
        break;
    case 3:
        SetValue(4);
        if (!AnimationsOn()) {
            for (GoFishCardDisplay* card : m_cards)
                card->Hide();
            Wait(0);
            break;
        }
        for (int k = 0; k < 4; ++k) {
            vekProp* sparkle = goFishDisplay->GetBookEffect(k);
            sparkle->SetPosition(m_cards[k]->GetX() - 10, m_cards[k]->GetY() - 10);
            sparkle->SetCel(0);
            sparkle->cycleSpeed = std::max(d, 5);
            sparkle->SetCycle(new vekCycleForwardTo(sparkle->GetLastCel(), this));
            sparkle->Show();
            m_cards[k]->StartFadeOut(nullptr);
        }
        PlayTableSound(GOFISH_SOUND_SPARKLE);
        break;
    case 4: {
        SetValue(5);
        for (int k = 0; k < 4; ++k)
            goFishDisplay->GetBookEffect(k)->Hide();
        // The book is laid down only now that its pictures have been gathered. True starts a
        // refill; a hand left empty without one goes on to state 5 with no remark.
        const bool refill = s.LayDownBook(m_indices[0], m_indices[1], m_indices[2], m_indices[3]);
        Refresh();
        if (refill)
            SetSubScript(new GoFishRefillEmptyHandScript);  // its end ends this script too
        else if (s.GetPlayerHandSize(s.GetCurrentPlayer()) == 0)
            Wait(0);
        else
            Speak(GOFISH_TALK_BOOK, 0, Pause(3));
        break;
    }
    case 5:
        End();
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

// A question.

GoFishAskForCardsScript::GoFishAskForCardsScript() : m_asked(S().GetChosenPlayer()), m_rank(S().GetChosenRank()) {}

void GoFishAskForCardsScript::HandleState()
{
    GoFishState& s = S();
    const int me = s.GetCurrentPlayer();
    const int d = MoveSpeed();
    switch (GetState()) {
    case 0:
        SetBusy(true);
        Refresh();
        SetValue(1);
        // An empty hand has nothing to ask with, so a refill takes this script's place under the
        // room script, and no member may be touched after that.
        if (s.GetPlayerHandSize(me) == 0) {
            if (vekScript* room = RoomScript())
                room->SetSubScript(new GoFishRefillEmptyHandScript);  // this script is gone
            break;
        }
        goFishDisplay->SayOnTable(
            FormatTableText(GetText(GOFISH_TEXT_ASKED), {GetTableContext().GetPlayerName(me),
                                                         GetTableContext().GetPlayerName(m_asked),
                                                         GetText(GOFISH_TEXT_RANK_NAME + m_rank)}));
        // A human asker skips the spoken question and goes straight to the answer; a computer
        // addresses the seat here and names the rank in state 1.
        if (s.IsSeatHuman(me)) {
            ChangeState(2);
            break;
        }
        if (!SpeechOn())
            SeatDisplay(me)->GetBalloon()->ShowAskText();
        Speak(GOFISH_TALK_ADDRESS, 0, 0);
        break;
    case 1:
        SetValue(2);
        Speak(GOFISH_TALK_NAME_RANK, 0, Pause(3));
        break;
    case 2: {
        goFishDisplay->HideAllBalloons();
        CardCode given[3];
        m_count = s.AskForCards(given);
        if (m_count == 0) {
            // A human without the rank must give the answer by pressing the bottle: state 8 ends
            // the script and clears the busy flag, so the flashing bottle can take the press. A
            // computer answers by itself in state 5.
            if (s.IsSeatHuman(m_asked)) {
                SeatDisplay(m_asked)->GetBottle()->SetFlashing(true);
                ChangeState(8);
            } else {
                ChangeState(5);
            }
            break;
        }
        Refresh();
        i32 x, y;
        SeatDisplay(m_asked)->GetReceivedCardsPosition(m_count, &x, &y);
        for (int k = 0; k < m_count; ++k) {
            m_cards[k] = goFishDisplay->TakeFreeCard();
            if (!m_cards[k])
                break;
            m_cards[k]->SetCard(given[k]);
            m_cards[k]->ownerSeat = -1;
            m_cards[k]->handIndex = -1;
            m_cards[k]->SetPosition(x, y);
            m_cards[k]->SetPriority(kGivenPriority + k);
            m_cards[k]->moveSpeed = d;
            m_cards[k]->Show();
            // Seats 0 and 2 spread the cards along x, seats 1 and 3 along y: three cards from seat
            // 1 lie at y, y + 20 and y + 40.
            if (m_asked != 1 && m_asked != 3)
                x += 20;
            if (m_asked != 0 && m_asked != 2)
                y += 20;
        }
        SetValue(3);
        m_moved = 0;
        VEK_ASSERT(m_count >= 0 && m_count < 4, kSource);
        Speak(GOFISH_TALK_HAND_OVER, m_count, Pause(3));
        break;
    }
    case 3:
        goFishDisplay->HideAllBalloons();
        // Each arrival comes back to this state. With two cards the first pass starts card 0, the
        // second sounds its arrival and starts card 1, and the third sounds again and moves on to
        // state 4.
        if (m_moved >= 1)
            PlayTableSound(GOFISH_SOUND_ARRIVE);
        if (m_moved == m_count || !m_cards[m_moved]) {
            SetValueAndWait(4, Pause(2));
            break;
        }
        SetValue(3);
        {
            i32 x, y;
            ReceivedPoint(me, m_count, m_moved, &x, &y);
            Fly(m_cards[m_moved], x, y, this);
        }
        ++m_moved;
        break;
    case 4: {
        CardCode given[3] = {};
        // The faces are read back from the moving cards, because the array filled in state 2 was
        // local to it. A place without a card counts as EMPTY_CARD.
        for (int k = 0; k < m_count; ++k)
            given[k] = m_cards[k] ? m_cards[k]->GetCard() : EMPTY_CARD;
        s.TakeCards(given);
        Refresh();
        End();
        break;
    }
    case 5: {
        SetValue(6);
        s.SayGoFish();
        Refresh();
        goFishDisplay->SayOnTable(
            FormatTableText(GetText(GOFISH_TEXT_SAYS_GO_FISH), {GetTableContext().GetPlayerName(m_asked)}));
        int talkDelay = 0;
        if (!s.IsSeatHuman(m_asked) && !SpeechOn() && !s.StockHasCards()) {
            GoFishPlayerChatBalloon* balloon = SeatDisplay(m_asked)->GetBalloon();
            balloon->SetText(GetText(GOFISH_TEXT_SORRY));
            balloon->Show();
            talkDelay = Pause(3);
        }
        // State 6 waits for both the bottle and the remark, in whichever order they end. Without
        // animations only the remark cues it; with an empty stock the bottle stays still and the
        // remark leads straight to state 8.
        m_cuesAwaited = 2;
        GoFishBottle* bottle = SeatDisplay(m_asked)->GetBottle();
        if (!s.StockHasCards()) {
            SetValue(8);
        } else if (AnimationsOn()) {
            bottle->cycleSpeed = d;
            bottle->SetCycle(new vekCycleReverseTo(0, this));
            PlayTableSound(GOFISH_SOUND_BOTTLE);
        } else {
            bottle->SetCel(0);
            m_cuesAwaited = 1;
        }
        Speak(GOFISH_TALK_GO_FISH, 0, talkDelay);
        break;
    }
    case 6:
        // The first of two cues brings the count from 2 to 1 and stays in this state; the second
        // brings it to 0. The bottle then holds its cel for 60 ticks before state 7 plays it
        // forward again.
        if (--m_cuesAwaited > 0) {
            SetValue(6);
            break;
        }
        SetValueAndWait(AnimationsOn() ? 7 : 8, kBottleTicks);
        break;
    case 7: {
        SetValue(8);
        PlayTableSound(GOFISH_SOUND_BOTTLE_REST);
        GoFishBottle* bottle = SeatDisplay(m_asked)->GetBottle();
        bottle->SetCycle(new vekCycleForwardTo(bottle->GetLastCel(), this));
        break;
    }
    case 8:
        End();
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

// A fish.

void GoFishFishForCardsScript::ChangeState(i32 state)
{
    GoFishState& s = S();
    const int d = MoveSpeed();
    switch (state) {
    case 0:
        goFishDisplay->HideAllBalloons();
        m_card = goFishDisplay->TakeFreeCard();
        if (!m_card) {
            SetBusy(false);
            Finish(0);
            break;
        }
        m_card->SetPosition(m_fish->GetX(), m_fish->GetY());
        m_card->SetPriority(kCatchPriority);
        fadeLevel = 0;
        m_card->SetLevel(0);
        m_drawn = s.DrawFromStock();
        // Only the human's own catch is shown; a computer's stays face down unless state 3 finds
        // it lucky.
        m_card->SetCard(s.IsCurrentPlayerHuman() ? m_drawn : HIDDEN_CARD);
        m_card->ownerSeat = -1;
        m_card->handIndex = -1;
        // While inactive, the fish's own script only repeats its state and does not move the fish
        // during the fade. Off screen, it cannot be caught again.
        m_fish->SetActive(false);
        m_fish->SetOnScreen(false);
        PlayTableSound(GOFISH_SOUND_CATCH);
        ChangeState(1);
        break;
    case 1:
        // The card fades in as the fish fades out, 20 levels a step: 20, 40 and so on to 240, then
        // 255 at the thirteenth. The cap is what lets the test for exactly 255 come true.
        fadeLevel = std::min(fadeLevel + 20, 255);
        m_card->SetLevel(static_cast<u8>(fadeLevel));
        m_fish->SetLevel(static_cast<u8>(255 - fadeLevel));
        m_card->Show();
        m_fish->Show();
        SetValueAndWait(fadeLevel == 255 ? 2 : 1, d);
        break;
    case 2: {
        m_fish->SetLevel(255);
        m_fish->Hide();
        SetValue(3);
        m_card->moveSpeed = d;
        i32 x, y;
        ReceivedPoint(s.GetCurrentPlayer(), 1, 1, &x, &y);
        Fly(m_card, x, y, this);
        break;
    }
    case 3:
        SetValue(4);
        PlayTableSound(GOFISH_SOUND_ARRIVE);
        // A lucky catch is turned face up whoever fished, and without speech it stays so for 120
        // ticks; any other catch goes into the hand at once.
        if (s.JudgeCatch(m_drawn)) {
            m_card->SetCard(m_drawn);
            m_card->Show();
            Speak(GOFISH_TALK_LUCKY, 0, kLuckyTicks);
        } else {
            Wait(0);
        }
        break;
    case 4:
        s.KeepCatch(m_drawn);
        Refresh();
        // State 1 tries for a new fish 15 ticks later. The fish must be active by then, or its
        // script would put the state off by another 30. End comes last because it removes this
        // script.
        m_fish->GetFishScript()->SetValueAndWait(1, 15);
        m_fish->SetActive(true);
        End();
        break;
    default:
        break;
    }
}
