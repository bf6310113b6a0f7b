/*
 * Runs the table's animations as small state machines and applies the moves they show. Each script
 * sets its next state before it starts a sound, a card movement or a cycle with itself as client,
 * so the right state is in place when control returns. The deal fills the hands card by card, and
 * a play changes the state only once the card has flown. The suit and special-card scripts end by
 * setting a state on the script above them and detaching themselves.
 */
#include "games/crazyeights/CrazyScripts.h"

#include "card/TableContext.h"
#include "games/crazyeights/CrazyCards.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyState.h"
#include "games/crazyeights/CrazyTable.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekActor.h"
#include "veklib/vekCycleTo.h"

namespace {

constexpr const char* kSource = "card\\crazyscripts";
constexpr i32 kStartTicks = 60;
constexpr i32 kFlyingPriority = 1050;
constexpr i32 kSuitPauseTicks = 30;
constexpr i32 kSpecialTicks = 60;
constexpr i32 kMarkerCycleSpeed = 5;
// Above this play speed the dealt cards fly.
constexpr i32 kFlyingDealSpeed = 4;

void Refresh(bool hideHumanHands)
{
    if (crazyDisplay)
        crazyDisplay->Refresh(hideHumanHands);
}

// Zero means that cards are not animated: a play then goes straight to its move.
i32 PlaySpeed() { return TablePlayDelay(4); }

} // namespace

// The deal.

CrazyDealScript::CrazyDealScript()
{
    // The order of the whole deal is fixed here. State 3 takes the cards off one by one, and
    // FinishDeal gets what is left.
    CrazyState::ShuffleDeck(m_oDeck);
    m_poCard = new CrazyCardDisplay(0);
    m_poCard->SetCard(HIDDEN_CARD);
    m_poCard->SetFaceDown(true);
    m_poCard->SetPriority(kFlyingPriority);
    // Read once, so the whole deal either flies or does not: a speed of 5 gives 1, a speed of 4
    // gives 0. State 2 uses it both as that switch and as the speed of the flight.
    m_poCard->moveSpeed = PlaySpeed() > kFlyingDealSpeed ? 1 : 0;
    m_poCard->Hide();
}

CrazyDealScript::~CrazyDealScript() { delete m_poCard; }

// State 0 waits, state 1 picks the seat after the dealer and shuffles, state 2 flies a face-down
// card and state 3 puts the real card into the hand. States 2 and 3 repeat until the dealer has
// received the last card.
void CrazyDealScript::HandleState()
{
    CrazyState& s = *crazyState;
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, kStartTicks);
        break;
    case 1:
        m_iSeat = s.GetNextSeat(s.GetDealer());
        m_iRound = 1;
        SetValue(2);
        PlayTableSound(TABLE_SOUND_SHUFFLE, this);
        break;
    case 2: {
        // Seat 0 is passed once in each round, so the sound is heard once a round and not for
        // every card.
        if (m_iSeat == 0)
            PlayTableSound(TABLE_SOUND_DEAL);
        if (m_poCard->moveSpeed == 0) {
            GoOn(3, 0);
            break;
        }
        Character* dealer = shell ? shell->GetCharacter(s.GetDealer()) : nullptr;
        const TableSeatLayout& layout = GetCrazySeatLayout(s.GetDealer());
        m_poCard->SetPosition(dealer ? dealer->GetPlaqueX() : layout.characterX,
                              dealer ? dealer->GetPlaqueY() : layout.characterY);
        m_poCard->Show();
        i32 x = 0, y = 0;
        // The target is the last place of a hand of m_iRound cards: in round 3, index 2 of 3.
        GetCrazyCardPosition(m_iSeat, m_iRound - 1, m_iRound, &x, &y);
        SetValue(3);
        MoveCard(m_poCard, x, y, m_poCard->moveSpeed, this);
        break;
    }
    case 3:
        m_poCard->Hide();
        AddCardToArray(s.Record().seats[m_iSeat].hand, CRAZY_PILE_SIZE, m_oDeck.DealCard());
        Refresh(true);
        GoOn(2, 0);
        // Dealing starts after the dealer, so the dealer's card closes a round, and the &&
        // advances the round only there. With a deal size of 7, the dealer's seventh card makes
        // m_iRound 8 and ends the deal.
        if (m_iSeat == s.GetDealer() && ++m_iRound > s.GetDealSize()) {
            s.FinishDeal(m_oDeck);
            Refresh(true);
            EndScript();
            return;
        }
        m_iSeat = s.GetNextSeat(m_iSeat);
        break;
    default:
        VEK_ASSERT(false, kSource);
    }
}

// A card drawn or played.

void CrazyPlayCardScript::HandleState()
{
    // State 0 starts the flight, 10 applies the move, 15 redraws, 30 plays a special card's sound,
    // 40 tries a reshuffle and 50 ends the script.
    switch (GetState()) {
    case 0: {
        const i32 speed = PlaySpeed();
        if (m_uCard == EMPTY_CARD) {
            PlayTableSound(TABLE_SOUND_DEAL);
            // The refill has to come before StartDraw, which shows the stock with one card taken
            // off.
            if (crazyState->GetStockCount() == 0)
                crazyState->ReshuffleDiscards();
        }
        if (speed == 0 || !crazyDisplay) {
            GoOn(10, 0);
            break;
        }
        SetValue(10);
        if (m_uCard == EMPTY_CARD)
            StartDraw(speed);
        else
            StartPlay(speed);
        break;
    }
    case 10:
        ApplyMove();
        GoOn(15, 0);
        break;
    case 15:
        // The human hands are hidden only when the move passed the turn; a seat that goes on
        // playing keeps its view.
        Refresh(m_bTurnChanged);
        GoOn(20, 0);
        break;
    case 20:
        GoOn(30, 0);
        break;
    case 30:
        if (!crazyState->GetRecord().special) {
            GoOn(40, 0);
            break;
        }
        SetValue(40);
        SetSubScript(new CrazyVeryCrazyCardScript);
        break;
    case 40:
        Reshuffle();
        break;
    case 50:
        EndScript();
        break;
    default:
        VEK_ASSERT(false, kSource);
    }
}

void CrazyPlayCardScript::StartDraw(i32 speed)
{
    CrazyStockDisplay* stock = crazyDisplay->GetStock();
    const int count = crazyState->GetStockCount();
    // The state still counts the flying card until ApplyMove, so the display alone shows one
    // fewer: a stock of 20 is drawn as 19.
    stock->SetStock(count - 1, HIDDEN_CARD);
    // The seat's last card display is borrowed for the flight. Its target is the place after the
    // present hand: with 5 cards held, index 5 of 6.
    m_poMoving = crazyDisplay->GetPlayer(m_iSeat)->GetCard(CRAZY_PILE_SIZE - 1);
    m_poMoving->SetCard(HIDDEN_CARD);
    m_poMoving->SetFaceDown(true);
    m_poMoving->SetPriority(kFlyingPriority);
    m_poMoving->SetPosition(stock->GetTopCardX(), stock->GetTopCardY());
    m_poMoving->Show();
    const int n = crazyState->CountCards(m_iSeat);
    i32 x = 0, y = 0;
    GetCrazyCardPosition(m_iSeat, n, n + 1, &x, &y);
    MoveCard(m_poMoving, x, y, speed, this);
}

void CrazyPlayCardScript::StartPlay(i32 speed)
{
    // The flight starts from the display slot that matches the card's index in the hand, so this
    // must run before PlayCard changes the hand.
    const int index = FindCardIndex(crazyState->GetHand(m_iSeat), CRAZY_PILE_SIZE, GetRank(m_uCard), GetSuit(m_uCard));
    if (index < 0)
        Assert("false", kSource, __LINE__);
    m_poMoving = crazyDisplay->GetPlayer(m_iSeat)->GetCard(index < 0 ? 0 : index);
    m_poMoving->SetCard(m_uCard);
    m_poMoving->SetFaceDown(false);
    m_poMoving->Show();
    m_poMoving->SetPriority(kFlyingPriority);
    CrazyStockDisplay* discard = crazyDisplay->GetDiscard();
    MoveCard(m_poMoving, discard->GetTopCardX(), discard->GetTopCardY(), speed, this);
}

void CrazyPlayCardScript::ApplyMove()
{
    CrazyState& s = *crazyState;
    // Taken before the move, since drawing or playing may change the current seat.
    const int before = s.GetCurrentSeat();
    if (m_uCard == EMPTY_CARD) {
        s.DrawCard();
    } else {
        s.PlayCard(m_uCard);
        PlayTableSound(CRAZY_SOUND_PLAY);
    }
    m_bTurnChanged = s.GetCurrentSeat() != before;
}

void CrazyPlayCardScript::Reshuffle()
{
    // When nothing was reshuffled the script goes on to its end without a redraw or a sound.
    if (!crazyState->ReshuffleDiscards()) {
        GoOn(50, 0);
        return;
    }
    if (crazyDisplay) {
        crazyDisplay->ShowPiles();
        const int suit = crazyState->GetChosenSuit();
        // The marker is placed again only for a real suit, and keeps its current cel so that its
        // animation does not start over.
        if (suit >= CLUBS && suit <= SPADES)
            crazyDisplay->PlaceSuitMarker(suit, crazyDisplay->GetSuitMarker()->GetCel());
    }
    SetValue(50);
    PlayTableSound(TABLE_SOUND_SHUFFLE, this);
}

// The named suit's marker.

void CrazyChooseSuitScript::HandleState()
{
    // The second entry hands control back: the room script gets state 1 after a pause, which calls
    // the next action. Detaching comes last, and nothing of this script is used after it.
    if (GetState() != 0) {
        vekScript* room = GetRoomScript();
        if (!room)
            return;
        room->SetValueAndWait(1, kSuitPauseTicks);
        room->SetSubScript(nullptr);
        return;
    }
    SetValue(1);
    PlayTableSound(CRAZY_SOUND_SUIT_NAMED);
    // With no marker to cycle, a wait of 0 brings the script to its second state.
    if (!crazyDisplay) {
        Wait(0);
        return;
    }
    crazyDisplay->PlaceSuitMarker(m_iSuit, 0);
    vekActor* marker = crazyDisplay->GetSuitMarker();
    marker->cycleSpeed = kMarkerCycleSpeed;
    marker->SetCycle(new vekCycleForwardToEnd(this));
}

// A special card's sound.

void CrazyVeryCrazyCardScript::HandleState()
{
    const CrazyState& s = *crazyState;
    // Once the hand is over the sound and its pause are skipped, and control goes straight back to
    // the play.
    if (GetState() == 0 && !s.IsHandOver()) {
        const int penalty = s.GetPenalty();
        const CardCode upcard = s.GetUpcard();
        i32 sound = 0;
        // The penalty is looked at before the upcard: below zero means a draw two, from
        // CRAZY_QUEEN_BASE up a queen. Only a penalty between those leaves the choice to the
        // upcard's rank.
        if (penalty < 0)
            sound = CRAZY_SOUND_DRAW_TWO;
        else if (penalty >= CRAZY_QUEEN_BASE)
            sound = CRAZY_SOUND_QUEEN;
        else if (CrazyState::HasSpecialRank(upcard, CRAZY_RANK_SKIP))
            sound = CRAZY_SOUND_JACK;
        else if (CrazyState::HasSpecialRank(upcard, CRAZY_RANK_REVERSE))
            sound = CRAZY_SOUND_KING;
        else
            Assert("false", kSource, __LINE__);
        if (sound)
            PlayTableSound(sound);
        SetValueAndWait(1, kSpecialTicks);
        return;
    }
    // The play goes on with its next state.
    vekScript* play = dynamic_cast<vekScript*>(GetClient());
    if (!play)
        return;
    // State 40 is the play's reshuffle step, so the script resumes after the special card and not
    // at it.
    play->SetValueAndWait(40, 0);
    play->SetSubScript(nullptr);
}
