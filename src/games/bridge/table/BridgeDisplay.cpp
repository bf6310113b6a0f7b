/*
 * Keeps the cards and labels on the table in step with the game. The deck owns the 52 card actors
 * and is first ordered so that each compass seat has a block of 13 slots; hands and tricks then
 * hold plain pointers into it. A click on a card becomes an event for the game, and separate
 * methods move the cards. Steps that take time pass a script to a motion so that the flow goes on
 * when the card arrives. At zero speed they place the card at once and call Wait on the script
 * themselves, so both ways have to be kept in step.
 */
#include "games/bridge/table/BridgeDisplay.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/CardRoom.h"
#include "card/TableScript.h"
#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/model/BridgeDeal.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMotion.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

// Set by the constructor and cleared by the destructor, so code that asks for the display outside
// its lifetime gets null and has to check for it.
BridgeDisplay* g_pBridgeDisplay = nullptr;

// BOTTOM, LEFT, TOP, RIGHT: character, hand, direction, trick spot, the inward move of a hand
// for each card it lacks.
const TableSeatLayout kSeats[4] = {
    {245, 325, 185, 300, 1, 300, 215, 5, 0},
    {10, 155, 110, 125, 0, 230, 165, 0, 5},
    {165, 10, 250, 15, 1, 300, 120, 0, 0},
    {530, 155, 500, 125, 0, 370, 165, 0, 5},
};

// Above every part of a seat's figure, a made face's too (110 up to 230), wherever a hand is laid.
constexpr i32 kHandPriority = 240;
// West's dummy lays its column over its own figure and plate (311, the plate's lines 313 and
// 314), whose right edge it reaches. East's plate lies across its hand's column: there the plate
// stays in front, over the cards' right parts but clear of their corners, so that a long name
// on it is not hidden under the cards.
constexpr i32 kRaisedHandPriority = 315;
// The labels stand over the plates and a raised dummy's cards, so that neither hides them.
constexpr i32 kSeatLabelPriority = 330;
constexpr i32 kDummyLabelPriority = 340;
// The label's cel by compass seat: N 0, S 1, E 2, W 3.
i32 SeatLabelCel(const BridgeSeat& bs)
{
    if (bs == BridgeSeat::North)
        return 0;
    if (bs == BridgeSeat::South)
        return 1;
    return bs == BridgeSeat::East ? 2 : 3;
}

CardCode CardCodeOf(i16 shRankValue, i16 shSuitNumber)
{
    return MakeCard(BridgeRankFromViewRank(shRankValue), BridgeSuitFromViewSuit(shSuitNumber));
}

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// The seat's character, none while the seat has no player (a table without its room).
Character* SeatCharacter(i16 shSeat)
{
    return shell && shell->GetPlayer(shSeat) ? shell->GetCharacter(shSeat) : nullptr;
}

}  // namespace

// The rectangle at the end has the same bounds that IsInPlayArea spells out as numbers. A change
// to one needs the same change in the other.
const TableLayout kBridgeTable = {kSeats, 4, 13, 20, 17, 20, 0, Rect{145, 109, 482, 296}};
const BridgeLabelPoint kBridgeLabelPoints[4] = {{344, 408}, {11, 265}, {166, 120}, {531, 265}};

BridgeDisplay* GetBridgeDisplay() { return g_pBridgeDisplay; }

// ---- one card

BridgeCardActor::BridgeCardActor(vekPlane* plane) : HandCardDisplay(0, kBridgeTable, plane)
{
    moveSpeed = TablePlayDelay(4);
}

// Sets both forms of the card: the rank and suit numbers, by which ArrangeFromDeal finds it, and
// the card code used for its picture and for fanning the hand.
void BridgeCardActor::Init(i16 shRankValue, i16 shSuitNumber)
{
    m_shRankValue = shRankValue;
    m_shSuitNumber = shSuitNumber;
    SetCard(CardCodeOf(shRankValue, shSuitNumber));
    Hide();
}

// The flag is kept beside the picture because PlayComputerCard reads it to tell whether the card
// came from a hidden place.
void BridgeCardActor::ShowFace()
{
    SetFaceDown(false);
    Show();
    m_bFaceUp = 1;
}

void BridgeCardActor::ShowBack()
{
    SetFaceDown(true);
    Show();
    m_bFaceUp = 0;
}

bool BridgeCardActor::IsClickable() { return !IsTableBusy() && IsSeatToMove(); }

// A press on any card is the card's, so that nothing behind it takes it; only a card the human
// may play goes further.
bool BridgeCardActor::CanLeftMouseDown(vekEvent* event)
{
    if (!IsClickable() && ContainsEvent(event))
        event->claimed = true;
    return IsClickable();
}

// With no game the table counts as busy, so a card cannot be clicked before there is a game to
// receive it.
bool BridgeCardActor::IsTableBusy()
{
    const BridgeGame* pGame = GetBridgeGame();
    return !pGame || !pGame->IsHumanCardAwaited();
}

// The owner is -1 until a card is dealt, and such a card belongs to nobody's turn. Otherwise the
// owner's seat is compared with that of the player to move.
bool BridgeCardActor::IsSeatToMove()
{
    BridgeGame* pGame = GetBridgeGame();
    if (!pGame || !pGame->m_pCurrentPlayer || m_shOwner < 0 || m_shOwner > 3)
        return false;
    return pGame->GetPlayer(m_shOwner).m_shSeat == pGame->m_pCurrentPlayer->m_shSeat;
}

bool BridgeCardActor::IsLegalPlay(CardCode, int* reason)
{
    *reason = 0;
    // The code passed in is not used. The game judges the card this actor stands for, and no
    // reason other than 0 is given, so RefusePlay has one message for all cases.
    BridgeGame* pGame = GetBridgeGame();
    return pGame && pGame->IsCardLegal(GetBridgeCard());
}

// Only reports the choice to the game. The hand and the trick are not changed here.
void BridgeCardActor::PlayCard(CardCode)
{
    if (BridgeGame* pGame = GetBridgeGame())
        pGame->SubmitEvent(BridgeEventRecord::Card(GetBridgeCard()));
}

void BridgeCardActor::RefusePlay(int)
{
    ShowMessageBox(GetText(BRIDGE_TEXT_ILLEGAL_CARD), GetText(BRIDGE_TEXT_CAPTION), 0);
}

// ---- one hand

void BridgeHandList::RemoveCard(BridgeCardActor* pCard)
{
    // A card that is not in the hand is ignored, so removing one twice does no harm.
    auto it = std::find(m_cards.begin(), m_cards.end(), pCard);
    if (it != m_cards.end())
        m_cards.erase(it);
}

// Moves the cards to their places without turning or showing any. The second argument has no
// effect while the first is false.
void BridgeHandList::PlaceCards() { Lay(false, false); }

// The setting that shows all hands overrides the caller, and the flag stores the result after that
// override.
void BridgeHandList::ShowCards(bool bFaceUp)
{
    if (GetShowAllHands())
        bFaceUp = true;
    m_bFaceUp = bFaceUp ? 1 : 0;
    Lay(true, bFaceUp);
}

// Copies the hand into a fixed array of codes, lets FanTableHand work out the places, and applies
// them to the actors. Turning and showing the cards is a separate choice, so a hand can be closed
// up after a play without changing its faces.
void BridgeHandList::Lay(bool bShow, bool bFaceUp)
{
    CardCode codes[13];
    // The arrays hold 13 entries, so a longer list is cut off and a shorter one is filled up with
    // empty slots.
    const size_t n = std::min<size_t>(m_cards.size(), 13);
    for (size_t i = 0; i < 13; ++i)
        codes[i] = i < n ? m_cards[i]->GetCard() : EMPTY_CARD;
    const bool bReverse = ReadBridgeSettings().m_bReverseHandOrder != 0;
    FannedCard fanned[13];
    const i32 count = FanTableHand(kBridgeTable, GetTableSeat(kBridgeTable, m_shPosition), codes, !bReverse,
                                   GetShowAllHands(), fanned);
    for (i32 i = 0; i < count; ++i) {
        // The fanned order can differ from the order of the list, so slot leads back to the card
        // each place belongs to. Using i directly would move the wrong cards.
        BridgeCardActor* pCard = m_cards[static_cast<size_t>(fanned[i].slot)];
        pCard->SetPosition(fanned[i].x, fanned[i].y);
        // Above the seats' figures, which stand in front of the hands (South's over its cards),
        // and below the plaques (but for a raised dummy's) and a card on its way.
        pCard->SetPriority((m_bRaised ? kRaisedHandPriority : kHandPriority) + fanned[i].priority);
        if (bShow) {
            if (bFaceUp)
                pCard->ShowFace();
            else
                pCard->ShowBack();
        }
    }
}

// ---- the table

BridgeDisplay::BridgeDisplay(BridgeGame& game) : m_game(game)
{
    // The pointer and the game's view are set before the cards are made, so both already lead here
    // while the rest is built.
    g_pBridgeDisplay = this;
    m_game.SetView(this);
    // Spades from the Ace down, then Hearts, Diamonds, Clubs, each put in front: index 0 ends as
    // the Two of Clubs.
    static const i16 kSuitOrder[4] = {4, 3, 1, 2};
    for (i16 suit : kSuitOrder)
        for (i16 rank = 1; rank <= 13; ++rank) {
            auto* pCard = new BridgeCardActor(MainPlane());
            pCard->Init(rank, suit);
            m_deck.insert(m_deck.begin(), pCard);
        }
    for (i16 sh = 0; sh < 4; ++sh) {
        // A player without a position yet, marked by a negative number, gets the one equal to its
        // index, so the label table is always read with a usable entry.
        m_hands[sh].m_shPosition = m_game.GetPlayer(sh).m_shPosition >= 0 ? m_game.GetPlayer(sh).m_shPosition : sh;
        const BridgeLabelPoint& point = kBridgeLabelPoints[m_hands[sh].m_shPosition];
        m_pDummyLabels[sh] = new vekView;
        m_pDummyLabels[sh]->SetView(BRIDGE_VIEW_DUMMY_LABEL);
        m_pDummyLabels[sh]->SetPosition(point.x, point.y);
        m_pDummyLabels[sh]->Init();
        m_pDummyLabels[sh]->SetPriority(kDummyLabelPriority);
        m_pDummyLabels[sh]->Hide();
        m_pSeatLabels[sh] = new vekView;
        m_pSeatLabels[sh]->SetView(BRIDGE_VIEW_SEAT_LABEL);
        m_pSeatLabels[sh]->SetPosition(point.x, point.y);
        m_pSeatLabels[sh]->Init();
        m_pSeatLabels[sh]->SetPriority(kSeatLabelPriority);
        m_pSeatLabels[sh]->Hide();
    }
    PlaceSeatLabels();
}

// The game lets go of the view before anything is deleted. Only the deck deletes cards, since
// hands and tricks point at the same actors. The global pointer is cleared only if it still names
// this display, so a newer one keeps its place.
BridgeDisplay::~BridgeDisplay()
{
    m_game.SetView(nullptr);
    for (BridgeCardActor* pCard : m_deck)
        delete pCard;
    for (i16 sh = 0; sh < 4; ++sh) {
        delete m_pDummyLabels[sh];
        delete m_pSeatLabels[sh];
    }
    if (g_pBridgeDisplay == this)
        g_pBridgeDisplay = nullptr;
}

void BridgeDisplay::LayOutSeats()
{
    for (i16 sh = 0; sh < 4; ++sh) {
        Character* pCharacter = SeatCharacter(m_game.GetPlayer(sh).m_shSeat);
        if (!pCharacter)
            continue;
        // The mask keeps the index within the four entries; even a position of -1 becomes 3.
        const TableSeatLayout& seat = kSeats[m_game.GetPlayer(sh).m_shPosition & 3];
        pCharacter->SetPosition(seat.characterX, seat.characterY);
        pCharacter->Show(false, 0);
    }
    // The letters are placed from the plaques, so they come after the characters have been moved
    // and shown.
    PlaceSeatLabels();
}

// Works from the game's present seating, so it can be called again whenever seats or plaques
// change. A letter hidden for want of a plaque comes back on a later call.
void BridgeDisplay::PlaceSeatLabels()
{
    for (i16 sh = 0; sh < 4; ++sh) {
        const BridgeSeat& bs = m_game.GetSeatOfPlayer(sh);
        vekView* pLabel = m_pSeatLabels[sh];
        pLabel->SetCel(SeatLabelCel(bs));
        Character* pCharacter = SeatCharacter(m_game.GetPlayer(sh).m_shSeat);
        Plaque* pPlaque = pCharacter ? pCharacter->GetPlaque() : nullptr;
        // The letter stands on the plate; with no plate shown it would stand nowhere.
        if (!pPlaque || !pPlaque->IsVisible() || pPlaque->GetWidth() == 0) {
            pLabel->Hide();
            continue;
        }
        // East's letter stands at its plate's left, the others' at the right (clear of the dealer
        // marker at the figure's foot); North's at the left as well, as its plate stands under
        // North's cards, whose foot the letter would cover at the right.
        const bool bLeft = bs == BridgeSeat::East || bs == BridgeSeat::North;
        // On the right the letter ends flush with the plate: a plate at 100 that is 80 wide and a
        // letter 12 wide give x = 168. On the left it keeps two pixels in from the edge.
        const i32 x = bLeft ? pPlaque->GetX() + 2 : pPlaque->GetX() + pPlaque->GetWidth() - pLabel->GetWidth();
        // The letter overlaps the plate's top row by one pixel. With the plate at y = 200 and a
        // letter 14 high, it covers rows 187 to 200.
        pLabel->SetPosition(x, pPlaque->GetY() + 1 - pLabel->GetHeight());
        pLabel->Show();
    }
}

void BridgeDisplay::ArrangeForDeal(u32 uDealNumber)
{
    // The seed has to be set before the shuffle, or the deal number would have no say in the
    // cards.
    SeedDeal(uDealNumber);
    BridgeDeal bd;
    bd.Shuffle();
    ArrangeFromDeal(bd);
}

// Sorts the deck in place into blocks of 13: North from 0, East from 13, South from 26 and West
// from 39. GetSegment relies on this order. Cards are only swapped, so no actor is lost or
// doubled.
void BridgeDisplay::ArrangeFromDeal(const BridgeDeal& bd)
{
    static const BridgeSeat* const kOrder[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South,
                                                &BridgeSeat::West};
    for (size_t s = 0; s < 4; ++s) {
        const BridgeHand bh = bd.GetSortedHand(*kOrder[s]);
        for (size_t i = 0; i < 13; ++i) {
            // Cards in a hand are counted from 1, slots from 0.
            const BridgeCard bc = bh.GetUnplayedCard(static_cast<i16>(i + 1));
            const i16 shRank = bc.GetRank().GetValue();
            const i16 shSuit = bc.GetSuit().ToShort();
            // The search starts at the slot being filled, because the slots before it are already
            // settled. For South's third card that is 13 * 2 + 2 = 28.
            for (size_t j = 13 * s + i; j < m_deck.size(); ++j)
                if (m_deck[j]->m_shRankValue == shRank && m_deck[j]->m_shSuitNumber == shSuit) {
                    std::swap(m_deck[j], m_deck[13 * s + i]);
                    break;
                }
        }
    }
}

BridgeCardActor* BridgeDisplay::FindCardActor(BridgeCard bc) const
{
    for (BridgeCardActor* pCard : m_deck)
        if (pCard->GetBridgeCard() == bc)
            return pCard;
    // The result is never null: a card that is not found raises the assertion and falls back to
    // the first actor.
    BRIDGE_GAME_ASSERT(0);
    return m_deck[0];
}

i32 BridgeDisplay::GetSegment(i16 shPlayer) const
{
    static const i32 kBase[4] = {26, 39, 0, 13};   // BOTTOM, LEFT, TOP, RIGHT
    static const i32 kShift[4] = {26, 13, 0, 39};  // by North's position
    const i16 shPosition = m_game.GetPlayer(shPlayer).m_shPosition;
    const i16 shNorth = m_game.GetPositionOfSeat(BridgeSeat::North);
    // Turns a screen position into the start of a compass seat's block. With North at the top the
    // shift is 0 and the bottom player gets 26, South's block. With North at the bottom the shift
    // is 26: the bottom player gets (26 + 26) % 52 = 0 and the left one (39 + 26) % 52 = 13,
    // East's block.
    return (kBase[shPosition & 3] + kShift[shNorth & 3]) % 52;
}

// Deals all the cards at once, without motion. It starts with the dealer and not at the dealer's
// left, which changes no hand, since each player draws from a block of their own.
void BridgeDisplay::LayOutDeal(bool bAllFaceUp)
{
    i16 shPlayer = m_game.GetPlayerAtSeat(m_game.bse.GetCurrentAuction().GetDealer()).m_shIndex;
    const i16 shDealer = shPlayer;
    // The count of 52 bounds the loop even if the hands never come out full.
    for (int guard = 0; guard < 52 && IsDealIncomplete(); ++guard) {
        BridgeHandList& hand = m_hands[shPlayer];
        if (bAllFaceUp)
            hand.m_bFaceUp = 1;
        // The number of cards already held picks the next one: a hand of 5 whose block starts at
        // 26 takes slot 31.
        BridgeCardActor* pCard = m_deck[static_cast<size_t>(GetSegment(shPlayer)) + hand.m_cards.size()];
        pCard->m_shOwner = shPlayer;
        const bool bFaceUp = bAllFaceUp || BridgeGame::IsHumanPlayer(&m_game.GetPlayer(shPlayer)) || GetShowAllHands();
        if (bFaceUp)
            pCard->ShowFace();
        else
            pCard->ShowBack();
        hand.AddCard(pCard);
        shPlayer = m_game.GetNextPlayerIndex(shPlayer);
    }
    ShowDealerMarker(shDealer);
    RefreshHands();
}

void BridgeDisplay::RefreshHandFaces()
{
    const i16 shWhoPlays = ReadBridgeSettings().m_shWhoPlays;
    for (i16 sh = 0; sh < 4; ++sh) {
        const BridgePlayer& player = m_game.GetPlayer(sh);
        const BridgePlayer& partner = m_game.GetPlayer(static_cast<i16>((sh + 2) % 4));
        // A hand is open if it belongs to a human or the dummy, or if all hands are shown. A value
        // of 2 for who plays opens all four. With 0, the hand opposite a human dummy is open too,
        // so that the human can see both hands of the side.
        const bool bFaceUp = BridgeGame::IsHumanPlayer(&player) || GetShowAllHands() || shWhoPlays == 2 ||
                             (shWhoPlays == 0 && BridgeGame::IsHumanPlayer(&partner) && partner.m_bIsDummy) ||
                             player.m_bIsDummy;
        m_hands[sh].ShowCards(bFaceUp);
    }
}

void BridgeDisplay::RefreshHands()
{
    for (BridgeHandList& hand : m_hands)
        hand.RefreshCards();
}

void BridgeDisplay::ClearHands()
{
    for (BridgeHandList& hand : m_hands) {
        hand.m_bFaceUp = 0;
        for (BridgeCardActor* pCard : hand.m_cards) {
            // The motion is dropped first, so a card still on its way does not travel on after its
            // hand is gone.
            pCard->SetMotion(nullptr);
            pCard->Hide();
        }
        hand.m_cards.clear();
    }
}

void BridgeDisplay::ResetForDeal()
{
    for (i16 sh = 0; sh < 4; ++sh) {
        // Emptied before the dummy label is taken down, because that step may lay the hand out
        // again. Unlike ClearHands, this neither hides the cards nor stops them.
        m_hands[sh].m_cards.clear();
        m_pTrickCards[sh] = nullptr;
        ShowDummyLabel(sh, false);
    }
}

bool BridgeDisplay::IsDealIncomplete() const
{
    for (const BridgeHandList& hand : m_hands)
        if (hand.m_cards.size() < 13)
            return true;
    return false;
}

// Sends the next card of the receiver's block to its place in the hand. The hand must hold fewer
// than 13 cards, or the slot would fall into the next block.
void BridgeDisplay::DealCardTo(i16 shDealer, i16 shReceiver, vekScript* pScript)
{
    BridgeHandList& hand = m_hands[shReceiver];
    BridgeCardActor* pCard = m_deck[static_cast<size_t>(GetSegment(shReceiver)) + hand.m_cards.size()];
    pCard->m_shOwner = shReceiver;
    Character* pDealer = SeatCharacter(m_game.GetPlayer(shDealer).m_shSeat);
    if (pDealer) {
        pCard->SetPosition(pDealer->GetPlaqueX(), pDealer->GetPlaqueY());
    } else {
        const TableSeatLayout& from = kSeats[m_game.GetPlayer(shDealer).m_shPosition & 3];
        pCard->SetPosition(from.characterX, from.characterY);
    }
    if (GetShowAllHands())
        pCard->ShowFace();
    else
        pCard->ShowBack();
    // Where the card lands: the hand's next point, as the whole hand will lie with it.
    const size_t n = hand.m_cards.size();
    const TableSeatLayout& seat = GetTableSeat(kBridgeTable, hand.m_shPosition);
    // The size was read before the card is added, so the first card lands on the hand's own point
    // and the fourth lies three steps along. Vertical hands use a different step when all hands
    // are shown.
    const i32 step = seat.horizontal ? kBridgeTable.horizontalStep
                                     : (GetShowAllHands() ? kBridgeTable.verticalStepAllShown : kBridgeTable.verticalStep);
    const i32 x = seat.handX + (seat.horizontal ? step * static_cast<i32>(n) : 0);
    const i32 y = seat.handY + (seat.horizontal ? 0 : step * static_cast<i32>(n));
    hand.AddCard(pCard);
    m_pDealtCard = pCard;
    const i32 speed = TablePlayDelay(1);
    PlayTableSound(TABLE_SOUND_DEAL);
    // Without a delay there is no motion to call on the script, so the card jumps to its place and
    // Wait takes over that part.
    if (speed == 0) {
        pCard->SetPosition(x, y);
        if (pScript)
            pScript->Wait(0);
        return;
    }
    pCard->moveSpeed = speed;
    pCard->SetMotion(new vekMotionTo(pScript, x, y, false));
}

void BridgeDisplay::ShowDummyLabel(i16 shPlayer, bool bShow)
{
    // More than a label: RefreshHandFaces reads this flag to open the dummy's hand, so hiding the
    // label also ends the player's time as dummy.
    m_game.GetPlayer(shPlayer).m_bIsDummy = bShow ? 1 : 0;
    BridgeHandList& hand = m_hands[shPlayer];
    const bool bRaised = bShow && hand.m_shPosition == LEFT;
    // Only the left-hand dummy is raised over its figure. The hand is laid again just when that
    // state changes, since the priorities are given out in Lay.
    if ((hand.m_bRaised != 0) != bRaised) {
        hand.m_bRaised = bRaised ? 1 : 0;
        hand.PlaceCards();
    }
    if (bShow)
        m_pDummyLabels[shPlayer]->Show();
    else
        m_pDummyLabels[shPlayer]->Hide();
}

void BridgeDisplay::ForgetTrickCards()
{
    for (BridgeCardActor*& pCard : m_pTrickCards)
        pCard = nullptr;
}

i16 BridgeDisplay::GetTrickWinnerPlayer()
{
    const BridgePlay& bp = m_game.bse.GetCurrentPlay();
    // While play goes on the round has already moved to the next trick, so the finished one is a
    // step back: in round 5 it is trick 4. After the last trick there is no next round, and 13 is
    // used directly.
    const i16 shTrick = bp.IsFinished() ? 13 : static_cast<i16>(bp.GetCurrentRound() - 1);
    return m_game.GetPlayerAtSeat(bp.GetTrickWinner(shTrick)).m_shIndex;
}

void BridgeDisplay::SweepTrick()
{
    const i16 shWinner = GetTrickWinnerPlayer();
    // The flow's next step is set before any card moves, because both ways of ending below may go
    // on with it.
    if (m_pFlowScript)
        m_pFlowScript->SetValue(BRIDGE_FLOW_HIDE_TRICK);
    Character* pCharacter = SeatCharacter(m_game.GetPlayer(shWinner).m_shSeat);
    const i32 x = pCharacter ? pCharacter->GetX() : kSeats[m_game.GetPlayer(shWinner).m_shPosition & 3].characterX;
    const i32 y = pCharacter ? pCharacter->GetY() : kSeats[m_game.GetPlayer(shWinner).m_shPosition & 3].characterY;
    // The division drops the remainder, so a delay of 1 also becomes 0 and takes the path without
    // motion.
    const i32 speed = TablePlayDelay(0) / 2;
    const i16 shPartner = m_game.GetPlayerIndexAtPosition(
        static_cast<i16>((m_game.GetPlayer(shWinner).m_shPosition + 2) % 4));
    // Four cards move, but only one motion carries the flow script. Giving it to all would set the
    // flow going four times for one trick.
    for (i16 sh = 0; sh < 4; ++sh) {
        BridgeCardActor* pCard = m_pTrickCards[sh];
        if (!BRIDGE_GAME_ASSERT(pCard))
            continue;
        if (speed == 0) {
            pCard->SetPosition(x, y);
            continue;
        }
        pCard->moveSpeed = speed;
        // The partner's card travels last of all in order, so its arrival goes on with the flow.
        pCard->SetMotion(new vekMotionTo(sh == shPartner ? m_pFlowScript : nullptr, x, y, false));
    }
    if (speed == 0 && m_pFlowScript)
        m_pFlowScript->Wait(0);
}

void BridgeDisplay::HideTrick()
{
    for (BridgeCardActor* pCard : m_pTrickCards)
        if (BRIDGE_GAME_ASSERT(pCard))
            pCard->Hide();
    // Hands control back to the dispatch step once the cards are hidden.
    if (m_pFlowScript)
        m_pFlowScript->SetValueAndWait(BRIDGE_FLOW_DISPATCH, 0);
}

bool BridgeDisplay::IsInPlayArea(const BridgeCardActor& card)
{
    const i32 x = card.GetX();
    const i32 y = card.GetY();
    // The whole card has to lie inside, edges included. A card 60 pixels wide fits with its left
    // edge from 145 to 422.
    return x >= 145 && x + card.GetWidth() <= 482 && y >= 109 && y + card.GetHeight() <= 296;
}

// Puts the card in place without motion, sound or any cue to the flow. Any motion is dropped
// first, or it could carry the card away again. The hand's own list is not touched.
void BridgeDisplay::PutCardOnTrick(i16 shPlayer, BridgeCard bc)
{
    BridgeCardActor* pCard = FindCardActor(bc);
    const TableSeatLayout& seat = kSeats[m_game.GetPlayer(shPlayer).m_shPosition & 3];
    pCard->SetMotion(nullptr);
    pCard->SetPosition(seat.tableCardX, seat.tableCardY);
    pCard->ShowFace();
    m_pTrickCards[shPlayer] = pCard;
}

// Takes the card out of the hand, closes the gap and sends the card to the trick spot. The card is
// recorded as part of the trick at once, before it arrives, so that SweepTrick and HideTrick can
// find it.
void BridgeDisplay::PlayComputerCard(i16 shPlayer, BridgeCard bc)
{
    PlayTableSound(TABLE_SOUND_PLAY);
    BridgeCardActor* pCard = FindCardActor(bc);
    m_pTrickCards[shPlayer] = pCard;
    BridgeHandList& hand = m_hands[shPlayer];
    // A card leaves a face-down hand from any place in it.
    if (!pCard->m_bFaceUp && !hand.m_cards.empty()) {
        // The random pick affects only where the card seems to come from, not which card is
        // played. The starting point thus gives no hint of its place in the sorted hand.
        const BridgeCardActor* pFrom = hand.m_cards[static_cast<size_t>(RandomBelow(static_cast<i32>(hand.m_cards.size())))];
        pCard->SetPosition(pFrom->GetX(), pFrom->GetY());
    }
    // Removed before the hand is laid again; otherwise PlaceCards would put the card back among
    // the others.
    hand.RemoveCard(pCard);
    hand.PlaceCards();
    pCard->ShowFace();
    const TableSeatLayout& seat = kSeats[m_game.GetPlayer(shPlayer).m_shPosition & 3];
    const i32 speed = TablePlayDelay(4);
    if (speed == 0) {
        pCard->SetPosition(seat.tableCardX, seat.tableCardY);
        if (m_pFlowScript)
            m_pFlowScript->Wait(0);
        return;
    }
    pCard->moveSpeed = speed;
    // Well above the hands and the labels, which end at 340, so the travelling card passes in
    // front of them.
    pCard->SetPriority(500);
    pCard->SetMotion(new vekMotionTo(m_pFlowScript, seat.tableCardX, seat.tableCardY, false));
}

void BridgeDisplay::ShowPresetHands()
{
    // The deck is put in order first, since the blocks read below have to match the current deal.
    // The hands are then refilled completely and laid face down, unless all hands are to be shown.
    ArrangeFromDeal(m_game.bse.GetCurrentDeal());
    for (BridgeHandList& hand : m_hands)
        hand.m_cards.clear();
    for (i16 sh = 0; sh < 4; ++sh) {
        const i32 segment = GetSegment(sh);
        for (i32 i = 0; i < 13; ++i) {
            BridgeCardActor* pCard = m_deck[static_cast<size_t>(segment + i)];
            pCard->m_shOwner = sh;
            m_hands[sh].AddCard(pCard);
        }
        m_hands[sh].ShowCards(false);
    }
}

void BridgeDisplay::ShowDealerMarker(i16 shPlayer)
{
    // In a room of another kind, or with no room, the cast gives null and no marker is shown.
    if (auto* pRoom = dynamic_cast<CardRoom*>(room))
        pRoom->ShowSeatMarker(m_game.GetPlayer(shPlayer).m_shSeat);
}

void BridgeDisplay::PlayWinAnimation(i16 shPlayer)
{
    // The celebration cues the flow, which keeps its next step, when it ends.
    auto* pRoom = dynamic_cast<CardRoom*>(room);
    if (pRoom && m_pFlowScript) {
        pRoom->PlayWinAnimation(m_pFlowScript, m_game.GetPlayer(shPlayer).m_shSeat);
        return;
    }
    // With no card room there is no celebration to wait for, so the flow is told to go on
    // directly.
    if (m_pFlowScript)
        m_pFlowScript->Wait(0);
}
