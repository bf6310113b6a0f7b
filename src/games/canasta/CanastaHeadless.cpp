/*
 * Plays each Canasta script straight onto the shared CanastaState, so that the game runs without a
 * screen. DealHands fills the record, the Run functions then change it, and each of those ends
 * with Resume(0) after its last change. Cards laid from a hand go through Meld, which tells the
 * listener first; the pile's top card is laid separately and is announced by WillTakePile alone.
 */
#include "games/canasta/CanastaHeadless.h"

#include "games/canasta/CanastaPresetDeal.h"
#include "base/Assert.h"
#include "card/LogicalDeck.h"

namespace {

constexpr const char* kSource = "card\\canastadisplay";

}  // namespace

int CanastaCardSlot(CardCode card)
{
    if (IsWildCard(card)) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    // Both colours of three have the same rank, so they must be sorted out before the rank serves
    // as the slot.
    if (IsBlackThree(card))
        return CANASTA_BLACK_THREE_SLOT;
    if (IsRedThree(card))
        return CANASTA_RED_THREE_SLOT;
    return GetRank(card);
}

void CanastaHeadlessHost::DealHands()
{
    CanastaRecord& r = m_state.Current();
    LogicalDeck deck;
    deck.Create(DECK_CANASTA);
    deck.Shuffle(true, nullptr);
    CardCode order[CANASTA_CARDS] = {};
    for (int pass = 0; pass < 11; ++pass)
        for (int i = 1; i <= CANASTA_SEATS; ++i) {
            const CardCode card = deck.DealCard();
            // Entries 0 to 43 record the hands in dealing order: pass 2 with i 3 is entry 2 * 4 +
            // 3 - 1 = 10. The stock fills 44 to 107.
            order[pass * CANASTA_SEATS + i - 1] = card;
            AddCardToArray(r.seats[(r.dealer + i) % CANASTA_SEATS].hand, CANASTA_CARDS, card);
        }
    for (int i = 0; i < 64; ++i) {
        r.stock[i] = deck.DealCard();
        order[44 + i] = r.stock[i];
    }
    // The listener's order was recorded above, so it does not show what the preset changes.
    // Sorting follows, to cover the hands as the preset leaves them.
    ApplyCanastaPresetDeal(r);
    for (CanastaSeatRecord& seat : r.seats)
        SortHand(seat.hand, CANASTA_CARDS);
    Dealt(order);
}

void CanastaHeadlessHost::Meld(int seat, CardCode card, int slot)
{
    WillMeld(seat, card, slot);
    m_state.PlayCardToMeld(seat, card, slot);
}

void CanastaHeadlessHost::ApplyPlay(int seat, CardCode card) { Meld(seat, card, CanastaCardSlot(card)); }

void CanastaHeadlessHost::RunTurnUpScript(CardCode card)
{
    m_state.RemoveStockTop();
    m_state.TurnUpCard(card);
    TurnedUp(card);
    Resume(0);
}

void CanastaHeadlessHost::RunDrawCardScript(int seat, CardCode card)
{
    // Read before the draw, which may change the seat's flags.
    const bool replacement = m_state.Seat(seat).mustReplaceRedThree != 0;
    m_state.RemoveStockTop();
    m_state.DrawFromStock(seat, card);
    SortHand(m_state.Seat(seat).hand, CANASTA_CARDS);
    Drew(seat, card, replacement);
    Resume(0);
}

void CanastaHeadlessHost::PlayCards(int seat, const CardCode cards[CANASTA_CARDS], const int slots[CANASTA_CARDS])
{
    for (int i = 0; i < CANASTA_CARDS && cards[i] != EMPTY_CARD; ++i)
        Meld(seat, cards[i], slots[i]);
}

namespace {

// Only a natural of rank 4 to ace can be the top card a seat takes the pile with.
int TakenTopRank(CardCode top)
{
    const int rank = GetRank(top);
    if (rank == TWO || rank == THREE || rank == JOKER)
        Assert("false", kSource, __LINE__);
    return rank;
}

}  // namespace

void CanastaHeadlessHost::RunTakePileScript(int seat, CardCode top)
{
    const int rank = TakenTopRank(top);
    WillTakePile(seat, top);
    m_state.RemoveDiscardTop();
    m_state.PlayPileTopToMeld(seat, top, rank);
    Resume(0);
}

void CanastaHeadlessHost::RunTakePileWithPlanScript(int seat, CardCode top, const CanastaMeldPlan& plan)
{
    const int rank = TakenTopRank(top);
    CanastaMeldPlan rest = plan;
    // The plan's total includes the top card, which comes from the pile: a total of 3 leaves 2 to
    // lay from the hand.
    if (rank < CANASTA_SLOTS)
        --rest.slots[rank].total;
    CardCode cards[CANASTA_CARDS];
    int slots[CANASTA_CARDS];
    m_state.BuildPlaySequence(seat, rest, cards, slots);
    WillTakePile(seat, top);
    m_state.RemoveDiscardTop();
    m_state.PlayPileTopToMeld(seat, top, rank);
    PlayCards(seat, cards, slots);
    Resume(0);
}

void CanastaHeadlessHost::RunPickUpPileScript(int seat)
{
    // Counted first, as the pick-up takes the cards off the pile.
    const int count = m_state.GetDiscardCount();
    m_state.PickUpPile(seat);
    SortHand(m_state.Seat(seat).hand, CANASTA_CARDS);
    PickedUp(seat, count);
    Resume(0);
}

void CanastaHeadlessHost::RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard)
{
    CardCode cards[CANASTA_CARDS];
    int slots[CANASTA_CARDS];
    m_state.BuildPlaySequence(seat, plan, cards, slots);
    PlayCards(seat, cards, slots);
    // A seat that melded its last card has nothing to discard.
    if (discard != EMPTY_CARD) {
        WillDiscard(seat, discard);
        m_state.Discard(seat, discard);
    }
    Resume(0);
}
