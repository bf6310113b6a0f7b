/*
 * Plays the game's animations as state machines, one step per HandleState call. A step stores the
 * next state and then arranges its wake-up: a timed wait, or the end of a flight, sound, remark or
 * sprite cycle that was given the script as its client. The game state changes in the middle of an
 * animation, once the movement that shows the change is over, and a refresh follows. The pair and
 * draw scripts keep the game marked busy and finish through EndAfterPause, which starts the flow
 * again by way of the room script.
 */
#include "games/oldmaid/OldMaidScripts.h"

#include "base/Assert.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidDisplay.h"
#include "games/oldmaid/OldMaidGame.h"
#include "games/oldmaid/OldMaidMoves.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "veklib/vekCycleTo.h"
#include "veklib/vekProp.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\oldmaidscripts";
constexpr i32 kAfterMove = 30;
constexpr i32 kDealPriority = 100;
constexpr i32 kDrawPriority = 650;
constexpr i32 kSparkleOffset = 10;
constexpr i32 kSlowestSparkle = 5;
constexpr i32 kDealtToEach = 4;

void Refresh()
{
    if (oldMaidDisplay)
        oldMaidDisplay->Refresh();
}

int CurrentPlayer() { return oldMaidState->GetCurrentPlayer(); }

}  // namespace

void OldMaidScript::Speak(const SpeechRequest& request)
{
    const i32 pause = TablePlayDelay(2);
    // If nobody can speak, the script waits the same pause by itself. Without that wait it would
    // never reach its next state.
    if (shell && request.seat >= 0 && request.seat < shell->GetNumSeats() && shell->GetCharacter(request.seat))
        shell->SpeakLine(&request, this, pause, false);
    else
        Wait(pause);
}

void OldMaidScript::Fly(CardDisplay* card, i32 x, i32 y, i32 speed)
{
    MoveCard(card, x, y, speed, this);
    // At speed 0 the script arranges its own wake-up, so callers can set the next state and call
    // Fly without treating instant moves apart.
    if (speed == 0)
        Wait(0);
}

void OldMaidScript::EndAfterPause()
{
    vekScript* room = GetRoomScript();
    if (!room)
        return;
    // State 1 makes the room script call the flow's next action after 30 ticks. It is set before
    // this script is detached, and nothing of this object is used after the detaching.
    room->SetValueAndWait(1, kAfterMove);
    room->SetSubScript(nullptr);
}

// The deal.

OldMaidDealScript::OldMaidDealScript()
{
    // The deck is shuffled here, so the order of the cards is fixed before the first step.
    m_oDeck.Create(DECK_OLDMAID);
    m_oDeck.Shuffle(true, nullptr);
    m_poCard = new OldMaidCardDisplay(0, 0, shell ? shell->pMainPlane : nullptr);
    // One face-down card makes all the flights, so the dealt cards are not given away on their
    // way.
    m_poCard->SetCard(HIDDEN_CARD);
    m_poCard->SetPriority(kDealPriority);
    m_poCard->moveSpeed = TablePlayDelay(1);
    m_poCard->Hide();
}

OldMaidDealScript::~OldMaidDealScript() { delete m_poCard; }

void OldMaidDealScript::HandleState()
{
    OldMaidState& s = *oldMaidState;
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, TablePlayDelay(2));
        break;
    case 1:
        // The first card goes to the seat after the dealer, and the dealing goes round from there.
        m_iSeat = OldMaidState::GetNextSeat(s.GetDealer());
        m_iDealt = 0;
        SetValue(2);
        PlayTableSound(OLDMAID_SOUND_DEAL_START, this);
        break;
    case 2: {
        if (m_iSeat == 0)
            PlayTableSound(OLDMAID_SOUND_DEALT_TO_SOUTH);
        // At speed 0 the flight is left out, but state 3 still deals the card, so both paths share
        // the same bookkeeping.
        if (m_poCard->moveSpeed == 0) {
            SetValueAndWait(3, 0);
            break;
        }
        Character* dealer = shell ? shell->GetCharacter(s.GetDealer()) : nullptr;
        m_poCard->SetPosition(dealer ? dealer->GetPlaqueX() : 0, dealer ? dealer->GetPlaqueY() : 0);
        m_poCard->Show();
        i32 x = 0, y = 0;
        // The division gives the round, which is the card's index in the hand: with four seats,
        // cards 0 to 3 go to index 0 and card 9 goes to index 2.
        oldMaidDisplay->GetPlayer(m_iSeat)->GetDealPosition(m_iDealt / kDealtToEach, &x, &y);
        SetValue(3);
        Fly(m_poCard, x, y, m_poCard->moveSpeed);
        break;
    }
    case 3:
        m_poCard->Hide();
        // The card joins the hand only after the flying one has landed and is hidden.
        s.DealCard(m_iSeat, m_oDeck.DealCard());
        Refresh();
        // The return to state 2 is set before the count is tested. After the last card EndDeal and
        // EndScript take over, and the seat no longer advances.
        SetValueAndWait(2, 0);
        if (++m_iDealt < OLDMAID_DECK_SIZE) {
            m_iSeat = OldMaidState::GetNextSeat(m_iSeat);
            break;
        }
        oldMaidGame->EndDeal();
        Refresh();
        EndScript();
        break;
    default:
        Assert("false", kSource, __LINE__);
    }
}

// A pair laid down.

OldMaidRemoveSinglePairScript::OldMaidRemoveSinglePairScript(int first, int second)
    : m_iFirst(first), m_iSecond(second), m_poFirst(oldMaidDisplay->GetCard(CurrentPlayer(), first)),
      m_poSecond(oldMaidDisplay->GetCard(CurrentPlayer(), second))
{
    // A computer player's pair is turned face up for all to see.
    m_poFirst->SetCard(oldMaidState->GetCard(CurrentPlayer(), first));
    m_poSecond->SetCard(oldMaidState->GetCard(CurrentPlayer(), second));
    oldMaidGame->Trace("Removing pair of cards whose ranks are %i.\n", GetRank(m_poFirst->GetCard()));
}

void OldMaidRemoveSinglePairScript::HandleState()
{
    const i32 speed = TablePlayDelay(4);
    switch (GetState()) {
    case 0:
        // The game stays busy until state 5 has removed the pair.
        oldMaidGame->SetBusy(true);
        m_poFirst->Show();
        m_poSecond->Show();
        PlayTableSound(OLDMAID_SOUND_PAIR_SHOWN);
        SetValueAndWait(1, TablePlayDelay(2));
        break;
    case 1: {
        m_poFirst->SetHighlight(false);
        m_poSecond->SetHighlight(false);
        const OldMaidPairPoints points = GetOldMaidPairPoints(OldMaidState::GetPositionOfSeat(CurrentPlayer()));
        SetValue(2);
        // Both cards fly at the same speed, but only the first one's flight wakes the script. Two
        // clients would step it twice.
        MoveCard(m_poSecond, points.bx, points.by, speed, nullptr);
        Fly(m_poFirst, points.ax, points.ay, speed);
        break;
    }
    case 2:
        SetValue(3);
        PlayTableSound(OLDMAID_SOUND_PAIR_ARRIVED, this);
        break;
    case 3: {
        SetValue(4);
        SpeechRequest request;
        if (ChooseOldMaidPairRemark(&request))
            Speak(request);
        else
            Wait(0);
        break;
    }
    case 4: {
        SetValue(5);
        // With animations off the cards vanish at once, and state 5 still removes them from the
        // hand.
        if (!shell || !shell->AreAnimationsOn()) {
            m_poFirst->Hide();
            m_poSecond->Hide();
            Wait(0);
            break;
        }
        vekProp* sparkles[2] = {oldMaidDisplay->GetFade(0), oldMaidDisplay->GetFade(1)};
        OldMaidCardDisplay* cards[2] = {m_poFirst, m_poSecond};
        for (int i = 0; i < 2; ++i) {
            sparkles[i]->SetPosition(cards[i]->GetX() - kSparkleOffset, cards[i]->GetY() - kSparkleOffset);
            sparkles[i]->SetCel(0);
            // The value never drops below 5: a speed of 2 gives 5, while 8 stays 8.
            sparkles[i]->cycleSpeed = std::max(speed, kSlowestSparkle);
            // Only the first sparkle wakes the script. The cards' fades run beside it and are not
            // waited for.
            sparkles[i]->SetCycle(new vekCycleForwardToEnd(i == 0 ? this : nullptr));
            sparkles[i]->Show();
            cards[i]->StartFade();
        }
        PlayTableSound(OLDMAID_SOUND_PAIR_FADES);
        break;
    }
    case 5:
        oldMaidDisplay->GetFade(0)->Hide();
        oldMaidDisplay->GetFade(1)->Hide();
        // The two slots were taken when the script was made, so the hand must not change before
        // this point. Both cards go in one call, because removing one alone could shift the
        // other's slot.
        oldMaidState->RemoveCards(CurrentPlayer(), m_iFirst, m_iSecond);
        Refresh();
        oldMaidGame->SetBusy(false);
        EndAfterPause();
        break;
    default:
        Assert("false", kSource, __LINE__);
    }
}

// A card drawn from the neighbour.

OldMaidPickCardScript::OldMaidPickCardScript(int display, int slot)
    : m_iSlot(slot), m_iNeighbour(OldMaidState::GetPreviousSeat(CurrentPlayer())),
      m_poCard(oldMaidDisplay->GetCard(m_iNeighbour, display))
{
    // The initializer of m_poCard uses m_iNeighbour, so the neighbour must stay declared before
    // the card in the class.
    Refresh();
    const CardCode card = oldMaidState->GetCard(m_iNeighbour, slot);
    // A card drawn by or from the human is seen; between two computer players it stays hidden.
    if (oldMaidState->IsCurrentPlayerHuman() || oldMaidState->IsPlayerHuman(m_iNeighbour))
        m_poCard->SetCard(card);
    oldMaidGame->Trace("Picking card.  Rank = %i, Suit = %d.\n", GetRank(card), GetSuit(card));
}

void OldMaidPickCardScript::HandleState()
{
    OldMaidState& s = *oldMaidState;
    switch (GetState()) {
    case 0: {
        SetValue(1);
        oldMaidGame->SetBusy(true);
        SpeechRequest request;
        if (ChooseOldMaidDrawRemark(&request))
            Speak(request);
        else
            Wait(0);
        break;
    }
    case 1: {
        SetValue(2);
        m_poCard->Show();
        m_poCard->SetHighlight(false);
        PlayTableSound(OLDMAID_SOUND_DRAW);
        m_poCard->SetPriority(kDrawPriority);
        // Where the card will lie at the end of the current player's hand.
        const int n = s.GetCardCount(CurrentPlayer());
        i32 x = 0, y = 0;
        // The drawn card is not yet counted in the hand: a player with 5 cards has it fly to index
        // 5 in a layout for 6.
        GetOldMaidCardPlace(OldMaidState::GetPositionOfSeat(CurrentPlayer()), n, n + 1,
                            oldMaidDisplay->GetShowAllHands(), &x, &y);
        Fly(m_poCard, x, y, TablePlayDelay(4));
        break;
    }
    case 2: {
        // The card changes hands here, after the flight. The slot refers to the neighbour's hand
        // as it was when the script was made.
        const CardCode card = s.DrawFromNeighbour(m_iSlot);
        Refresh();
        SetValue(3);
        // For a human drawer the script waits for the card's sound; for a computer player it goes
        // on without one.
        if (s.IsCurrentPlayerHuman())
            oldMaidDisplay->PlayCardSound(card, this);
        else
            Wait(0);
        break;
    }
    case 3:
        oldMaidGame->SetBusy(false);
        EndAfterPause();
        break;
    default:
        Assert("false", kSource, __LINE__);
    }
}

// The end of the game.

void OldMaidHandDoneScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        Refresh();
        SetValue(1);
        SpeechRequest request;
        if (oldMaidAI->ChooseRemark(OLDMAID_REMARK_TROLL, &request, oldMaidState->GetTrollHolder()))
            Speak(request);
        else
            Wait(0);
        break;
    }
    case 1:
        SetValueAndWait(2, TablePlayDelay(2));
        break;
    case 2: {
        SetValue(3);
        // A negative seat means that nobody holds the troll; the script then goes on without the
        // change.
        const int loser = oldMaidState->GetTrollHolder();
        if (loser >= 0)
            oldMaidDisplay->GetPlayer(loser)->ChangeToTroll(this);
        else
            Wait(0);
        break;
    }
    case 3:
        // This ends with EndScript and not EndAfterPause, so the room script is not put into state
        // 1 from here.
        EndScript();
        break;
    default:
        Assert("false", kSource, __LINE__);
    }
}

// The change into the troll.

OldMaidChangeToTrollScript::OldMaidChangeToTrollScript(int seat) : m_iSeat(seat) {}

OldMaidChangeToTrollScript::~OldMaidChangeToTrollScript()
{
    // Both views are null until state 0 creates them, and deleting null does nothing, so a script
    // that never started can be destroyed too.
    delete m_poChange;
    delete m_poTroll;
}

void OldMaidChangeToTrollScript::HandleState()
{
    constexpr i32 kFrontPriority = 1002;
    constexpr i32 kChangeTicks = 9;
    constexpr i16 kLastChangeCel = 5;
    constexpr i16 kFirstTrollCel = 6;
    constexpr i16 kMiddleTrollCel = 7;
    constexpr i16 kLastTrollCel = 8;
    Character* character = shell ? shell->GetCharacter(m_iSeat) : nullptr;
    switch (GetState()) {
    case 0: {
        // The view depends on the half of the screen where the character sits. Without a character
        // the left view is used at 0, 0.
        const i32 view = character && character->IsOnRightHalf() ? OLDMAID_VIEW_TROLL_RIGHT : OLDMAID_VIEW_TROLL_LEFT;
        const i32 x = character ? character->GetX() : 0;
        const i32 y = character ? character->GetY() : 0;
        vekPlane* plane = shell ? shell->pMainPlane : nullptr;
        m_poTroll = new vekView;
        m_poTroll->AssignPlane(plane);
        // The troll lies 50 above the character's own priority, so 100 becomes 150, while the
        // change plays at 1002 to cover the swap.
        m_poTroll->InitView(view, x, y, (character ? character->GetPriority() : 0) + 50, -1);
        m_poTroll->SetCel(kFirstTrollCel);
        m_poTroll->Hide();
        m_poChange = new vekView;
        m_poChange->AssignPlane(plane);
        m_poChange->InitView(view, x, y, kFrontPriority, -1);
        m_poChange->SetCel(0);
        m_poChange->Show();
        PlayTableSound(OLDMAID_SOUND_TROLL_BEGINS);
        SetValueAndWait(1, kChangeTicks);
        break;
    }
    case 1:
        m_poChange->SetCel(++m_iChangeCel);
        // On cel 1 the change is already showing, so the character can give way to the troll
        // behind it. Cels 1 to 4 stay in this state and cel 5 leads to state 2.
        if (m_iChangeCel == 1) {
            if (character) {
                character->Hide(true);
                if (character->GetPlaque())
                    character->GetPlaque()->Update(0);
            }
            m_poTroll->Show();
        }
        SetValueAndWait(m_iChangeCel < kLastChangeCel ? 1 : 2, kChangeTicks);
        break;
    case 2:
        m_poChange->Hide();
        // Back to 0 so that state 4 can play the change from its first cel.
        m_iChangeCel = 0;
        // The troll starts at cel 6. This state shows 7 for 6 ticks and 8 for 15, then state 3
        // takes over.
        m_poTroll->SetCel(++m_iTrollCel);
        SetValueAndWait(m_iTrollCel == kLastTrollCel ? 3 : 2, m_iTrollCel == kLastTrollCel ? 15 : 6);
        break;
    case 3:
        // The way back shows 7 for 6 ticks, then 6 for 120 before the change begins again.
        m_poTroll->SetCel(--m_iTrollCel);
        SetValueAndWait(m_iTrollCel < kMiddleTrollCel ? 4 : 3, m_iTrollCel < kMiddleTrollCel ? 120 : 6);
        break;
    case 4:
        m_poChange->SetCel(m_iChangeCel);
        m_poChange->Show();
        // The cel is shown before it is counted, unlike in state 1, so the run covers cels 0 to 5.
        // The character returns while cel 0 is up, and a count of 6 leads to state 5.
        if (++m_iChangeCel == 1) {
            m_poTroll->Hide();
            if (character)
                character->Show(false, 0);
            PlayTableSound(OLDMAID_SOUND_TROLL_ENDS);
        }
        SetValueAndWait(m_iChangeCel <= kLastChangeCel ? 4 : 5, kChangeTicks);
        break;
    case 5:
        m_poChange->Hide();
        // The client is a script when the hand-done script asked for the change. Its wait is set
        // before this script is detached from it, and it then resumes at the state it had already
        // stored.
        if (vekScript* caller = dynamic_cast<vekScript*>(GetClient())) {
            caller->Wait(0);
            caller->SetSubScript(nullptr);
        }
        break;
    default:
        Assert("false", kSource, __LINE__);
    }
}

// The fade of a removed card.

void OldMaidFadeCycle::Init(vekProp* prop, bool hideWhenDone)
{
    vekCycle::Init(prop, hideWhenDone);
    // A cycle that is started again begins at full level with its count at zero.
    m_iSteps = 0;
    prop->SetLevel(255);
}

void OldMaidFadeCycle::DoCycle()
{
    constexpr i32 kStep = 10;
    ++m_iSteps;
    // Step 1 sets level 245 and step 25 sets level 5. Step 26 would need 260, more than a level
    // can hold, so the card is hidden and the cycle reports its end.
    if (m_iSteps * kStep < 256) {
        m_poClient->SetLevel(static_cast<u8>(255 - m_iSteps * kStep));
        return;
    }
    m_poClient->Hide();
    CycleDone();
}
