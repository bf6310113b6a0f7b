/*
 * Plays the moves of the Canasta table as small state machines that change the shared canastaState
 * in step with what the screen shows. A script starts in state 0, sends a card picture on its way
 * through FlyTo or MoveCard, and applies the move in a later state, when the picture has arrived.
 * With a play delay of 0 the same states run without the flight, so the result for the game does
 * not depend on animation. Positions and hand indices are read from canastaState, which makes the
 * order of reading, removing and refreshing matter. EndScript closes a script once its last change
 * is made.
 */
#include "games/canasta/CanastaScripts.h"

#include "base/Assert.h"
#include "card/LogicalDeck.h"
#include "games/canasta/CanastaCardDisplay.h"
#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaHeadless.h"
#include "games/canasta/CanastaPresetDeal.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoom.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "veklib/vekMotion.h"
#include "veklib/vekShell.h"

namespace {

constexpr const char* kSource = "card\\canastadisplay";
constexpr i32 kMovingPriority = 500;
// Eleven rounds to four seats use 44 cards, and the 64 for the stock bring the total to 108.
constexpr i32 kDealPasses = 11;
constexpr i32 kStockCards = 64;

// The move speed of a card's flight; 0 when moves are not animated.
i32 MoveSpeed() { return TablePlayDelay(4); }

// Without a shell no seat counts as human.
bool IsHuman(int seat) { return shell && shell->IsPlayerHuman(seat); }

// Where a seat's spot is when the pile goes into its hand.
void PileSpot(int seat, i32* x, i32* y)
{
    static constexpr i32 spots[CANASTA_SEATS][2] = {{327, 311}, {56, 182}, {300, 5}, {535, 182}};
    // A seat out of range is asserted and then treated as seat 0, so the table is never read
    // beyond its end.
    if (seat < 0 || seat >= CANASTA_SEATS) {
        Assert("false", kSource, __LINE__);
        seat = 0;
    }
    *x = spots[seat][0];
    *y = spots[seat][1];
}

// Only a natural of rank 4 to ace can be the top card taken with the pile.
int TakenRank(CardCode top)
{
    // The assertion only reports a wild card or a three; the rank is returned all the same.
    const int rank = GetRank(top);
    if (rank == TWO || rank == THREE || rank == JOKER)
        Assert("false", kSource, __LINE__);
    return rank;
}

}  // namespace

// Shared steps.

void CanastaScript::FlyTo(CanastaCardDisplay* card, i32 x, i32 y, i32 state)
{
    const i32 speed = MoveSpeed();
    // A null card takes the same way as a speed of 0, so callers may pass the null that SeatCard
    // or a skipped lookup gives them.
    if (speed == 0 || !card) {
        GoOn(state, 0);
        return;
    }
    // The state is set before the motion starts, so that the arrival finds the script already in
    // the state that applies the move.
    SetValue(state);
    MoveCard(card, x, y, speed, this);
}

CanastaCardDisplay* CanastaScript::SeatCard(int seat, CardCode card)
{
    if (!canastaDisplay || !canastaState)
        return nullptr;
    CanastaPlayerDisplay* player = canastaDisplay->GetPlayer(seat);
    // A computer's cards need no matching index: its first display is given the card's face and
    // stands in for whichever card is played.
    if (!IsHuman(seat)) {
        CanastaCardDisplay* display = player->GetCard(0);
        display->SetCard(card);
        display->Show();
        return display;
    }
    // The card must still be in the hand, so this lookup has to come before the state change that
    // plays it. With two equal cards the first one is used.
    const CardCode* hand = canastaState->Seat(seat).hand;
    int index = 0;
    for (; index < CANASTA_CARDS && hand[index] != card; ++index) {
    }
    // A card that is not found is asserted, and the first display is used so that the index stays
    // in range.
    if (index == CANASTA_CARDS) {
        Assert("false", kSource, __LINE__);
        index = 0;
    }
    // The human's displays are filled in hand order.
    return player->GetCard(index);
}

void CanastaScript::LightMeld(int seat, int slot, bool on)
{
    if (!canastaDisplay || slot < CANASTA_BLACK_THREE_SLOT || slot >= CANASTA_SLOTS)
        return;
    CanastaMeldDisplay* meld = canastaDisplay->GetMeld(GetPartnership(seat), slot);
    meld->SetState(on ? 3 : 0);
    // The button takes no input while it is lit, so each call with true needs a later one with
    // false, or the meld stays closed to the player.
    meld->SetAcceptsInput(!on);
}

void CanastaScript::MeldTarget(int seat, int slot, i32* x, i32* y)
{
    CanastaDisplay::GetMeldCardPosition(GetPartnership(seat), slot, x, y);
}

void CanastaScript::PileTop(i32* x, i32* y)
{
    // The offset comes from the state as it is now. Callers that want the spot of a card about to
    // leave the pile must ask before removing it.
    int dx = 0, dy = 0;
    canastaState->GetDiscardTopOffset(dx, dy);
    *x = CANASTA_PILE_X + dx;
    *y = CANASTA_PILE_Y + dy;
}

void CanastaScript::StockTop(i32* x, i32* y)
{
    int dx = 0, dy = 0;
    canastaState->GetStockTopOffset(dx, dy);
    *x = CANASTA_STOCK_X + dx;
    *y = CANASTA_STOCK_Y + dy;
}

void CanastaScript::Refresh()
{
    if (canastaDisplay)
        canastaDisplay->Refresh();
}

void CanastaScript::FlyPileTopToMeld(CanastaCardDisplay* card, int seat, CardCode top, int slot, i32 state)
{
    PlayTableSound(CANASTA_SOUND_PLAY);
    i32 x, y, tx, ty;
    // The start position is read while the card is still on the pile.
    PileTop(&x, &y);
    card->SetCard(top);
    card->SetFaceDown(false);
    card->SetPosition(x, y);
    card->SetPriority(kMovingPriority);
    // The card leaves the pile before the refresh, and the picture appears after it, so the card
    // is not seen in both places. It belongs to no meld until the caller's next state runs
    // PlayPileTopToMeld.
    canastaState->RemoveDiscardTop();
    LightMeld(seat, slot, true);
    Refresh();
    card->Show();
    MeldTarget(seat, slot, &tx, &ty);
    FlyTo(card, tx, ty, state);
}

std::unique_ptr<CanastaCardDisplay> CanastaScript::MakeMovingCard(int seat)
{
    auto card = std::make_unique<CanastaCardDisplay>(seat, VEKshell ? VEKshell->pMainPlane : nullptr);
    // Hidden until a state has given it a face and a position.
    card->Hide();
    return card;
}

// The deal.

CanastaDealScript::CanastaDealScript() : m_card(MakeMovingCard(0))
{
    // The whole order of cards is fixed here, before the first one flies. The states then only
    // step through m_deck with m_dealt, and the flying picture shows a card back.
    LogicalDeck deck;
    deck.Create(DECK_CANASTA);
    deck.Shuffle(true, nullptr);
    for (CardCode& card : m_deck)
        card = deck.DealCard();
    m_card->SetCard(HIDDEN_CARD);
    m_card->moveSpeed = TablePlayDelay(1);
}

CanastaDealScript::~CanastaDealScript() = default;

void CanastaDealScript::HandleState()
{
    CanastaRecord& r = canastaState->Current();
    // State 1 picks the seat after the dealer, state 2 sends a card and state 3 puts it in the
    // hand. States 2 and 3 alternate until the dealer has received the last card of the final
    // round.
    switch (GetState()) {
    case 0:
        GoOn(1, 60);
        break;
    case 1:
        m_seat = GetNextSeat(r.dealer);
        m_pass = 1;
        SetValue(2);
        PlayTableSound(CANASTA_SOUND_DEAL, this);
        break;
    case 2: {
        // One sound per round, when seat 0 is served, not one per card.
        if (m_seat == 0)
            PlayTableSound(CANASTA_SOUND_CARD);
        const i32 speed = TablePlayDelay(1);
        if (speed == 0) {
            GoOn(3, 0);
            break;
        }
        Character* dealer = shell ? shell->GetCharacter(r.dealer) : nullptr;
        // The card starts at the dealer's plaque, or at the stock when there is no character to
        // ask.
        m_card->SetPosition(dealer ? dealer->GetPlaqueX() : CANASTA_STOCK_X,
                            dealer ? dealer->GetPlaqueY() : CANASTA_STOCK_Y);
        m_card->SetPriority(kMovingPriority);
        m_card->Show();
        const CanastaHandLayout layout = CanastaDisplay::GetHandLayout(m_seat, canastaState->CountHand(m_seat));
        SetValue(3);
        MoveCard(m_card.get(), layout.firstX, layout.firstY, speed, this);
        break;
    }
    case 3: {
        m_card->Hide();
        // m_dealt moves on with each card, so it is also the index at which the stock begins after
        // the hands.
        AddCardToArray(r.seats[m_seat].hand, CANASTA_CARDS, m_deck[m_dealt++]);
        if (IsHuman(m_seat))
            SortHand(r.seats[m_seat].hand, CANASTA_CARDS);
        // Without a delay the table is redrawn once per round instead of after each card.
        if (m_seat == 0 || TablePlayDelay(1) != 0)
            Refresh();
        // The dealer is served last in a round, and the short circuit raises m_pass only then. It
        // starts at 1 and becomes 12 after the eleventh round, which ends the deal with m_dealt at
        // 44.
        if (m_seat == r.dealer && ++m_pass > kDealPasses) {
            for (int i = 0; i < kStockCards; ++i)
                r.stock[i] = m_deck[m_dealt++];
            ApplyCanastaPresetDeal(r);
            // All hands are sorted after the preset deal has had its chance to change the record;
            // until now only human hands were kept in order.
            for (CanastaSeatRecord& seat : r.seats)
                SortHand(seat.hand, CANASTA_CARDS);
            EndScript();
            break;
        }
        m_seat = GetNextSeat(m_seat);
        GoOn(2, 2);
        break;
    }
    default:
        break;
    }
}

// The up card.

CanastaDealDiscardScript::CanastaDealDiscardScript(CardCode card) : m_cardCode(card), m_card(MakeMovingCard(1)) {}

CanastaDealDiscardScript::~CanastaDealDiscardScript() = default;

void CanastaDealDiscardScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        i32 x, y, tx, ty;
        // The stock position is read before RemoveStockTop, so the flight starts where the card
        // lay.
        StockTop(&x, &y);
        canastaState->RemoveStockTop();
        PlayTableSound(CANASTA_SOUND_PLAY);
        PileTop(&tx, &ty);
        if (MoveSpeed() != 0) {
            m_card->SetCard(m_cardCode);
            m_card->SetFaceDown(false);
            m_card->SetPosition(x, y);
            m_card->SetPriority(kMovingPriority);
            Refresh();
            m_card->Show();
        }
        FlyTo(m_card.get(), tx, ty, 1);
        break;
    }
    case 1:
        m_card->Hide();
        // The up card joins the pile only now; during the flight it is in neither the stock nor
        // the pile.
        canastaState->TurnUpCard(m_cardCode);
        EndScript();
        break;
    default:
        break;
    }
}

// A draw.

CanastaDrawCardScript::CanastaDrawCardScript(int seat, CardCode card)
    : m_seat(seat), m_cardCode(card), m_card(MakeMovingCard(0))
{
}

CanastaDrawCardScript::~CanastaDrawCardScript() = default;

void CanastaDrawCardScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        // The card count and the number of ranks describe the hand without the drawn card, which
        // is added in state 1.
        const CardCode* hand = canastaState->Seat(m_seat).hand;
        const int n = canastaState->CountHand(m_seat);
        const int d = CountDistinctRanks(hand, CANASTA_CARDS);
        i32 x, y;
        StockTop(&x, &y);
        canastaState->RemoveStockTop();
        PlayTableSound(CANASTA_SOUND_PLAY);
        // The face shows for a human seat or when hands are open; otherwise the back flies.
        const bool faceUp = IsHuman(m_seat) || (canastaDisplay && canastaDisplay->OpenHands());
        m_card->SetCard(m_cardCode);
        m_card->SetFaceDown(!faceUp);
        m_card->SetPriority(kMovingPriority);
        m_card->SetPosition(x, y);
        Refresh();
        m_card->Show();
        const CanastaHandLayout l = CanastaDisplay::GetHandLayout(m_seat, n);
        i32 tx = l.firstX, ty = l.firstY;
        if (m_seat == 0) {
            // The column of the drawn card's rank, counted from the right.
            const int rank = GetRank(m_cardCode) == JOKER ? 1 : GetRank(m_cardCode);
            // Seat 0 has one column per rank, centred in the span, with high ranks to the right.
            // With 5 ranks in hand and 2 of them above the drawn card, its column is 5 - 2 - 1 =
            // 2, counted from 0 at the left. A joker counts as rank 1 and so goes below the
            // others.
            int above = 0;
            for (int other = rank + 1; other <= ACEHIGH; ++other)
                above += HasRank(hand, CANASTA_CARDS, other) ? 1 : 0;
            tx = l.firstX + (l.span - ((d - 1) * l.dx + CANASTA_CARD_WIDTH)) / 2 + (d - above - 1) * l.dx;
        } else if (!l.horizontal) {
            // The strip of n cards is centred and the new card goes one step past its last card:
            // 11 cards take positions 0 to 10, so the target is 11 steps from the start.
            ty = l.firstY + (l.span - ((n - 1) * l.dy + CANASTA_CARD_HEIGHT)) / 2 + n * l.dy;
        } else {
            tx = l.firstX + (l.span - ((n - 1) * l.dx + CANASTA_CARD_WIDTH)) / 2 + n * l.dx;
        }
        FlyTo(m_card.get(), tx, ty, 1);
        break;
    }
    case 1:
        m_card->Hide();
        // The drawn card is added to the hand first and then sorted into place, since the displays
        // follow the hand order.
        canastaState->DrawFromStock(m_seat, m_cardCode);
        SortHand(canastaState->Seat(m_seat).hand, CANASTA_CARDS);
        EndScript();
        break;
    default:
        break;
    }
}

// A card to its meld.

CanastaPlayCardScript::CanastaPlayCardScript(int seat, CardCode card, int slot)
    : m_seat(seat), m_slot(slot == -1 ? CanastaCardSlot(card) : slot), m_cardCode(card)
{
}

void CanastaPlayCardScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        PlayTableSound(CANASTA_SOUND_PLAY);
        LightMeld(m_seat, m_slot, true);
        // The picture is looked up while the card is still in the hand. Without animation it stays
        // null, and FlyTo goes straight on to state 1.
        CanastaCardDisplay* card = MoveSpeed() != 0 ? SeatCard(m_seat, m_cardCode) : nullptr;
        i32 x, y;
        MeldTarget(m_seat, m_slot, &x, &y);
        if (card)
            card->SetPriority(kMovingPriority);
        FlyTo(card, x, y, 1);
        break;
    }
    case 1:
        // Only on arrival does the card leave the hand for the meld; the button is then released.
        canastaState->PlayCardToMeld(m_seat, m_cardCode, m_slot);
        LightMeld(m_seat, m_slot, false);
        EndScript();
        break;
    default:
        break;
    }
}

// The human lays the pile's top card.

CanastaPlayDiscardCardScript::CanastaPlayDiscardCardScript(int seat, CardCode card)
    : m_seat(seat), m_rank(TakenRank(card)), m_cardCode(card), m_card(MakeMovingCard(0))
{
}

CanastaPlayDiscardCardScript::~CanastaPlayDiscardCardScript() = default;

void CanastaPlayDiscardCardScript::HandleState()
{
    const int rank = m_rank;
    switch (GetState()) {
    case 0:
        // The rank serves as the slot number, since a natural card goes to the meld of its own
        // rank.
        FlyPileTopToMeld(m_card.get(), m_seat, m_cardCode, rank, 1);
        break;
    case 1:
        m_card->Hide();
        canastaState->PlayPileTopToMeld(m_seat, m_cardCode, rank);
        LightMeld(m_seat, rank, false);
        EndScript();
        break;
    default:
        break;
    }
}

// The rest of the pile into the hand.

void CanastaDrawDiscardPileScript::HandleState()
{
    CanastaDiscardStockDisplay* pile = canastaDisplay ? canastaDisplay->GetPile() : nullptr;
    switch (GetState()) {
    case 0: {
        const int count = canastaState->GetDiscardCount();
        if (count > 0)
            PlayTableSound(CANASTA_SOUND_PLAY);
        // With nothing to fly, state 1 still runs, so the pile is picked up in the state in any
        // case.
        if (!pile || MoveSpeed() == 0 || count == 0) {
            GoOn(1, 0);
            break;
        }
        pile->SetPriority(kMovingPriority);
        pile->SetStock(count, canastaState->GetDiscardTop());
        CardDisplay* top = pile->GetTopCard();
        top->SetPriority(kMovingPriority + 1);
        // The top card is a display of its own. Keeping its distance from the pile holds the two
        // together: a top card 10 right of the pile ends 10 right of the target.
        const i32 topDx = top->GetX() - pile->GetX(), topDy = top->GetY() - pile->GetY();
        i32 x, y;
        PileSpot(m_seat, &x, &y);
        SetValue(1);
        pile->moveSpeed = MoveSpeed();
        // Only the pile's motion reports to the script. The top card's motion gets nullptr, so a
        // single arrival moves the script on.
        pile->SetMotion(new vekMotionTo(this, x, y, false));
        top->moveSpeed = MoveSpeed();
        top->SetMotion(new vekMotionTo(nullptr, x + topDx, y + topDy, false));
        break;
    }
    case 1:
        if (pile)
            pile->Hide();
        canastaState->PickUpPile(m_seat);
        SortHand(canastaState->Seat(m_seat).hand, CANASTA_CARDS);
        EndScript();
        break;
    default:
        break;
    }
}

// A computer's melds and discard.

CanastaPlaySequenceScript::CanastaPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard)
    : m_seat(seat), m_discard(discard), m_plan(plan)
{
}

CanastaPlaySequenceScript::~CanastaPlaySequenceScript() = default;

void CanastaPlaySequenceScript::PlayNext(i32 afterMelds)
{
    // The list ends at the first EMPTY_CARD or at the end of the array, and the caller's closing
    // state follows.
    if (m_index >= CANASTA_CARDS || m_cards[m_index] == EMPTY_CARD) {
        GoOn(afterMelds, 0);
        return;
    }
    PlayTableSound(CANASTA_SOUND_PLAY);
    LightMeld(m_seat, m_slots[m_index], true);
    m_shown = MoveSpeed() != 0 ? SeatCard(m_seat, m_cards[m_index]) : nullptr;
    if (m_shown)
        m_shown->SetPriority(kMovingPriority);
    i32 x, y;
    // The flight ends in state 101, where the subclass or this class calls MeldArrived with its
    // own state for the next card.
    MeldTarget(m_seat, m_slots[m_index], &x, &y);
    FlyTo(m_shown, x, y, 101);
}

void CanastaPlaySequenceScript::MeldArrived(i32 next)
{
    // The refresh follows the state change so that a human's displays match the shortened hand
    // before SeatCard looks up the next index. m_index moves on last, since the lines before it
    // still need the card that landed.
    canastaState->PlayCardToMeld(m_seat, m_cards[m_index], m_slots[m_index]);
    LightMeld(m_seat, m_slots[m_index], false);
    Refresh();
    ++m_index;
    GoOn(next, TABLE_AT_ONCE);
}

void CanastaPlaySequenceScript::HandleState()
{
    // State 1 and state 101 alternate, one card per turn, until the list is used up. State 100
    // then sends the discard, and state 110 puts it on the pile.
    switch (GetState()) {
    case 0:
        m_index = 0;
        // The list of cards and slots is built once, from the hand as it is before the first meld.
        canastaState->BuildPlaySequence(m_seat, m_plan, m_cards, m_slots);
        GoOn(1, TABLE_AT_ONCE);
        break;
    case 1:
        PlayNext(100);
        break;
    case 100: {
        // A seat that melded its last card has nothing to discard.
        if (m_discard == EMPTY_CARD) {
            EndScript();
            break;
        }
        PlayTableSound(CANASTA_SOUND_PLAY);
        m_shown = MoveSpeed() != 0 ? SeatCard(m_seat, m_discard) : nullptr;
        if (m_shown)
            m_shown->SetPriority(kMovingPriority);
        i32 x, y;
        // The target is the pile's top before this discard has been added.
        PileTop(&x, &y);
        FlyTo(m_shown, x, y, 110);
        break;
    }
    case 101:
        MeldArrived(1);
        break;
    case 110:
        // The picture belongs to the player's display and outlives the script, so its raised
        // priority is lowered again.
        if (m_shown)
            m_shown->SetPriority(9);
        canastaState->Discard(m_seat, m_discard);
        EndScript();
        break;
    default:
        break;
    }
}

// A computer takes the pile by its plan: the top card, then the plan's cards.

CanastaPlayDiscardCardAndLegalizeScript::CanastaPlayDiscardCardAndLegalizeScript(int seat, CardCode card,
                                                                                 const CanastaMeldPlan& plan)
    : CanastaPlaySequenceScript(seat, plan, EMPTY_CARD), m_top(card), m_rank(TakenRank(card)),
      m_card(MakeMovingCard(0))
{
}

CanastaPlayDiscardCardAndLegalizeScript::~CanastaPlayDiscardCardAndLegalizeScript() = default;

void CanastaPlayDiscardCardAndLegalizeScript::HandleState()
{
    const int rank = m_rank;
    switch (GetState()) {
    case 0:
        m_index = 0;
        // The plan's total includes the pile's top card, which is laid separately. A total of 3
        // therefore leaves 2 for the sequence. The range check keeps the rank inside the slots
        // array.
        if (rank > 0 && rank < CANASTA_SLOTS)
            --m_plan.slots[rank].total;
        canastaState->BuildPlaySequence(m_seat, m_plan, m_cards, m_slots);
        GoOn(1, TABLE_AT_ONCE);
        break;
    case 1:
        FlyPileTopToMeld(m_card.get(), m_seat, m_top, rank, 2);
        break;
    case 2:
        // The top card is laid before the plan's other cards, which start in state 3.
        canastaState->PlayPileTopToMeld(m_seat, m_top, rank);
        m_card->Hide();
        LightMeld(m_seat, rank, false);
        Refresh();
        GoOn(3, TABLE_AT_ONCE);
        break;
    case 3:
        // The closing state is 200 rather than 100, because this script lays melds only and has no
        // discard.
        PlayNext(200);
        break;
    case 101:
        MeldArrived(3);
        break;
    case 200:
        EndScript();
        break;
    default:
        break;
    }
}
