// The computer player's discard: every card in hand rated (higher is better to let go), by what
// the partnerships hold on the table and by what the left-hand opponent is known to want.
#include "games/canasta/CanastaAI.h"

#include "base/RandomNumbers.h"

#include <algorithm>
#include "card/TableContext.h"

// Rates each card of a planned hand and discards one of the best, drawn at random among equals.
// CountTable first tallies what the other seats have taken, passed, discarded and melded; the
// ratings read those tallies, so it must run again whenever the seat or the table changes. Rate
// then sends wild cards, threes and naturals to separate rules, and a natural's rating turns on
// whether the pile is frozen, how large it is and who holds the rank.
void CanastaAI::CountTable()
{
    m_pile = m_state.GetDiscardCount();
    const CanastaSeatRecord& left = m_state.Seat(m_left);
    const CanastaSeatRecord& partner = m_state.Seat(m_partner);
    // One object serves four seats, so the previous seat's tallies must be cleared before the
    // counting below adds to them.
    for (int rank = 0; rank <= JOKER; ++rank)
        m_leftTaken[rank] = m_leftPassed[rank] = m_leftDiscarded[rank] = m_partnerMelded[rank] = 0;
    // A list ends at its first empty card or after CANASTA_CARDS entries. A rank above JOKER is
    // skipped because it would index past the arrays.
    auto count = [](const CardCode* list, int* byRank) {
        for (int i = 0; i < CANASTA_CARDS && list[i] != EMPTY_CARD; ++i)
            if (GetRank(list[i]) <= JOKER)
                ++byRank[GetRank(list[i])];
    };
    count(left.takenFromPile, m_leftTaken);
    count(left.passedCards, m_leftPassed);
    count(left.discardedHistory, m_leftDiscarded);
    count(partner.meldedHistory, m_partnerMelded);
    for (int slot = 0; slot < CANASTA_SLOTS; ++slot) {
        const CardCode* meld = m_state.Slot(m_opponents, slot);
        m_opponentSlot[slot] = CountCards(meld, CANASTA_SLOT_SIZE);
        // From FOUR up a slot's index is also its rank, so counting that rank leaves out the wild
        // cards.
        m_opponentNaturals[slot] = slot >= FOUR ? CountRank(meld, CANASTA_SLOT_SIZE, slot) : 0;
    }
}

int CanastaAI::CountSafeDiscards(const CanastaMeldPlan& plan) const
{
    int safe = 0;
    // Counts cards, not ranks, and uses the ordinary rating even at expert skill.
    for (int i = 0; i < CANASTA_CARDS && plan.hand[i] != EMPTY_CARD; ++i)
        safe += RateDiscard(plan.hand[i], plan) > 0;
    return safe;
}

CardCode CanastaAI::ChooseDiscard(const CanastaMeldPlan& plan)
{
    const int h = HandCount(plan);
    if (h == 0)
        return EMPTY_CARD;
    // At skill 1 one discard in three is a blind pick, but not when the partner is human.
    if (m_skill == 1 && !GetTableContext().IsPlayerHuman(m_partner) && RandomBelow(3) == 0)
        return plan.hand[RandomBelow(h)];
    int rating[CANASTA_CARDS];
    int best = -100000;
    for (int i = 0; i < h; ++i) {
        rating[i] = m_skill == 3 ? RateDiscardExpert(plan.hand[i], plan) : RateDiscard(plan.hand[i], plan);
        best = std::max(best, rating[i]);
    }
    int tied = 0;
    for (int i = 0; i < h; ++i)
        tied += rating[i] == best;
    // n is how many tied cards to pass over: with ratings 3, 7, 7 and n = 1, the first 7 lowers n
    // to 0 and the second is returned. Cards below the best leave n alone.
    int n = RandomBelow(tied);
    for (int i = 0; i < h; ++i)
        if (rating[i] == best && n-- == 0)
            return plan.hand[i];
    return plan.hand[0];
}

int CanastaAI::RateDiscard(CardCode card, const CanastaMeldPlan& plan) const { return Rate(card, plan, false); }

int CanastaAI::RateDiscardExpert(CardCode card, const CanastaMeldPlan& plan) const { return Rate(card, plan, true); }

int CanastaAI::Rate(CardCode card, const CanastaMeldPlan& plan, bool expert) const
{
    const int r = GetRank(card);
    if (r == TWO || r == JOKER)
        return RateWild(r, plan);
    if (r == THREE)
        return RateThree(plan);
    // Breaking up two or more of a rank costs 2 points, so a 3 becomes 1.
    return RateNatural(r, plan, expert) - (HandRank(plan, r) >= 2 ? 2 : 0);
}

int CanastaAI::RateWild(int rank, const CanastaMeldPlan& plan) const
{
    const int joker = rank == JOKER ? 1 : 0;
    if (m_pileFrozen != 0)
        return (m_state.Current().hasInitialMeld[m_own] == 0 ? -11 : -3) - joker;
    int own = 0, theirs = 0;
    for (int k = FOUR; k <= ACEHIGH; ++k) {
        own += plan.slots[k].total > 0;
        theirs += m_opponentSlot[k] > 0;
    }
    // Melds are counted here, not cards. Against three opposing melds, five of our own pass (500
    // >= 495) and four do not (400).
    if (theirs >= 3 && (own >= 2 || theirs >= 5) && 100 * own >= 165 * theirs)
        return -3 - joker;
    return -5 - joker;
}

// A three blocks the pile for a turn; with a canasta made and few naturals near a meld, it is
// the card to keep for going out.
int CanastaAI::RateThree(const CanastaMeldPlan& plan) const
{
    const int p = PileCount();
    int rating = p <= 1 ? -2 : p <= 4 ? -1 : p >= 11 ? 1 : 0;
    const int threes = HandRank(plan, THREE);
    if ((threes <= 2 || threes == 4) && PlanHasCanasta(plan)) {
        int loose = 0;
        for (int i = 0; i < CANASTA_CARDS && plan.hand[i] != EMPTY_CARD; ++i) {
            const int k = GetRank(plan.hand[i]);
            // Counts each natural whose rank has fewer than four cards in hand and slot together:
            // a pair with no meld adds 2, a pair beside a meld of two adds nothing.
            if (k >= FOUR && k <= ACEHIGH && HandRank(plan, k) + plan.slots[k].total < 4)
                ++loose;
        }
        if (loose <= 2)
            rating = 5;
    }
    return rating;
}

int CanastaAI::RateNatural(int r, const CanastaMeldPlan& plan, bool expert) const
{
    const bool owned = plan.slots[r].total > 0 || (expert && HandRank(plan, r) >= 3);
    const int opponents = m_opponentSlot[r];
    if (m_pileFrozen != 0) {
        // A frozen pile can be taken only with a natural pair from the hand, so an opposing meld
        // of the rank does not count against the card as it does further down.
        if (opponents > 0)
            return owned ? 8 : m_opponentNaturals[r] < 4 ? 5 : 6;
        return owned ? 4 : LeftOpponentRule(r, expert);
    }
    const int p = PileCount();
    const CardCode under = p == 1 ? m_state.Current().discardPile[0] : EMPTY_CARD;
    // With at most one card in the pile there is little to lose, so feeding an opposing meld can
    // even rate highest. A lone three underneath leads to the ordinary rules instead.
    if (p == 0 || (p == 1 && GetRank(under) != THREE)) {
        if (opponents >= 7)
            return 11;
        if (opponents == 3)
            return 10;
        if (opponents == 4)
            return 9;
        if ((opponents == 5 || opponents == 6) && OpponentsHaveCanasta() && PlanHasCanasta(plan))
            return 5;
        return m_leftTaken[r] > 0 ? -4 : 0;
    }
    // An opposing meld of the rank could take the unfrozen pile with this card, which outweighs
    // owning the rank, so this test comes first.
    if (opponents > 0)
        return -10;
    if (owned)
        return RateOwned(r, plan, expert);
    return LeftOpponentRule(r, expert);
}

int CanastaAI::RateOwned(int r, const CanastaMeldPlan& plan, bool expert) const
{
    const int slot = plan.slots[r].total;
    if (slot >= 7)
        return 7;
    const int p = PileCount();
    if (!expert) {
        const int largest = LargestOpenSlot(plan);
        const int largestCards = plan.slots[largest].total;
        // With a largest open meld of six kings, a king rates 2 and a card of a smaller meld 3.
        return (r == largest || slot == largestCards) && largestCards >= 5 ? 2 : 3;
    }
    const int c = HandRank(plan, r);
    int t = 0;
    for (int k = ACEHIGH; k >= FOUR; --k) {
        const int near = GetPlanNaturals(plan, k) + c;
        // c is the hand count of the rated rank, added to every slot's naturals. The strict
        // comparison, going down from the ace, leaves ties with the higher rank.
        if (near >= 3 && near <= 7 && (t == 0 || GetPlanNaturals(plan, k) > GetPlanNaturals(plan, t)))
            t = k;
    }
    const bool nearCanasta = t != 0 && (r == t || GetPlanNaturals(plan, r) == GetPlanNaturals(plan, t)) &&
                             GetPlanNaturals(plan, t) + c >= 5;
    static constexpr int kNear[5] = {-4, -3, 0, 2, 5};
    static constexpr int kFar[5] = {-2, -1, 1, 3, 4};
    // With eight cards in the pile the step is 3, giving 2 near a canasta and 3 otherwise.
    const int step = p <= 2 ? 0 : p <= 4 ? 1 : p <= 6 ? 2 : p <= 9 ? 3 : 4;
    return nearCanasta ? kNear[step] : kFar[step];
}

// What the left-hand opponent, who plays next, is known to want of the rank.
int CanastaAI::LeftOpponentRule(int rank, bool expert) const
{
    const bool frozen = m_pileFrozen != 0;
    // The strongest evidence comes first: a rank once taken with a pile stays bad to discard even
    // if the opponent later passed it or threw it away.
    if (m_leftTaken[rank] > 0)
        return frozen ? -5 : -4;
    if (m_leftPassed[rank] > 0)
        return expert && !frozen ? 2 : 1;
    if (m_leftDiscarded[rank] >= 2)
        return 2;
    if (m_leftDiscarded[rank] == 1)
        return 1;
    const int p = PileCount();
    // Nothing is known of the rank, so the risk grows with the pile: -1 up to six cards, -5 from
    // seven, -7 from nine, -8 from fourteen.
    return p >= 14 ? -8 : p >= 9 ? -7 : p >= 7 ? -5 : -1;
}
