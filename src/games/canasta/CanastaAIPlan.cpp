// The computer player's meld plans: the seat's view, the plan moves and counts, and the two
// searches (for the initial meld and for going out) with their wild-card placements and scores.
#include "games/canasta/CanastaAI.h"

#include "base/Assert.h"

namespace {

// Models a turn as a plan, a copy of the hand plus card counts per meld slot, so melds can be
// tried without touching the game state. Small moves take a card out of the hand and count it in a
// slot. The two recursive searches build on them, placing naturals from the ace down to the four
// and wild cards after that. Each complete plan goes to an evaluator, which checks the rules and
// keeps the best in m_bestPlan and m_bestScore. LoadSeat must run first, and the caller resets
// m_bestScore before a search.
constexpr const char* kSource = "card\\canastaai";

// Takes the first card of the rank out of a hand packed from the front.
bool TakeFromHand(CardCode* hand, int rank)
{
    int i = 0;
    // The scan ends at the first empty entry, so a gap in the hand would hide the cards behind it.
    while (i < CANASTA_CARDS && hand[i] != EMPTY_CARD && GetRank(hand[i]) != rank)
        ++i;
    if (i == CANASTA_CARDS || hand[i] == EMPTY_CARD)
        return false;
    for (; i + 1 < CANASTA_CARDS && hand[i] != EMPTY_CARD; ++i)
        hand[i] = hand[i + 1];
    // Needed when the hand filled the whole array: the shift then ends at the last entry, which
    // still holds a card.
    hand[i] = EMPTY_CARD;
    return true;
}

// Counts only; the limits on wild cards and meld size are up to the callers.
void AddToSlot(CanastaMeldSlotPlan& slot, int rank)
{
    ++slot.total;
    if (rank == TWO)
        ++slot.twos;
    else if (rank == JOKER)
        ++slot.jokers;
}

}  // namespace

// Sets the view of the table that the later calls rely on, including whether the pile is frozen at
// this moment. It must be called again for another seat or after the state changes. A null plan
// loads the members only.
void CanastaAI::LoadSeat(int seat, CanastaMeldPlan* plan, int skill)
{
    m_seat = seat;
    m_partner = GetPartnerSeat(seat);
    m_left = GetNextSeat(seat);
    m_right = GetPartnerSeat(m_left);
    m_own = GetPartnership(seat);
    // Partnerships are numbered 0 and 1, so the other side is one minus the own.
    m_opponents = 1 - m_own;
    m_skill = skill;
    m_pileFrozen = m_state.IsPileFrozen() ? 1 : 0;
    CountTable();
    if (plan != nullptr)
        *plan = MakeMeldPlan(m_state, seat);
}

// The slots come from the partnership and the hand from the seat alone, so the partner's melds
// count as open for this player too.
CanastaMeldPlan MakeMeldPlan(const CanastaState& state, int seat)
{
    CanastaMeldPlan plan{};
    for (int slot = CANASTA_BLACK_THREE_SLOT; slot <= ACEHIGH; ++slot) {
        const CardCode* meld = state.Slot(GetPartnership(seat), slot);
        CanastaMeldSlotPlan& s = plan.slots[slot];
        s.total = static_cast<i8>(CountCards(meld, CANASTA_SLOT_SIZE));
        s.twos = static_cast<i8>(CountRank(meld, CANASTA_SLOT_SIZE, TWO));
        s.jokers = static_cast<i8>(CountJokers(meld, CANASTA_SLOT_SIZE));
    }
    for (int i = 0; i < CANASTA_CARDS; ++i)
        plan.hand[i] = state.Seat(seat).hand[i];
    return plan;
}

// Returns false with the plan unchanged when the rank is not in hand. It does not check that the
// slot ends up with a legal meld. Rank and slot differ for black threes, which have a slot of
// their own.
bool CanastaAI::MoveCardToMeld(CanastaMeldPlan& plan, int rank, int slot) const
{
    if (!TakeFromHand(plan.hand, rank))
        return false;
    AddToSlot(plan.slots[slot], rank);
    return true;
}

// Needs two naturals and fewer than three wild cards in the slot. The wild card has already left
// the hand when that check fails, so a plan must be dropped after false.
bool CanastaAI::MoveWildToMeld(CanastaMeldPlan& plan, int wildRank, int slot) const
{
    if (!TakeFromHand(plan.hand, wildRank))
        return false;
    const CanastaMeldSlotPlan& s = plan.slots[slot];
    if (s.total < 2 || GetPlanNaturals(plan, slot) < 2 || SlotWilds(plan, slot) >= 3)
        return false;
    AddToSlot(plan.slots[slot], wildRank);
    return true;
}

int CanastaAI::GetPlanNaturals(const CanastaMeldPlan& plan, int slot)
{
    const CanastaMeldSlotPlan& s = plan.slots[slot];
    return s.total - s.twos - s.jokers;
}

int CanastaAI::SlotWilds(const CanastaMeldPlan& plan, int slot) { return plan.slots[slot].twos + plan.slots[slot].jokers; }

int CanastaAI::CountNaturalCanastas(const CanastaMeldPlan& plan)
{
    int count = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        count += plan.slots[slot].total >= 7 && SlotWilds(plan, slot) == 0;
    return count;
}

int CanastaAI::CountMixedCanastas(const CanastaMeldPlan& plan)
{
    int count = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        count += plan.slots[slot].total >= 7 && SlotWilds(plan, slot) > 0;
    return count;
}

bool CanastaAI::PlanHasCanasta(const CanastaMeldPlan& plan)
{
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        if (plan.slots[slot].total >= 7)
            return true;
    return false;
}

// Adds up whole slots, not just newly laid cards. Three kings with two aces and a joker give 30 +
// 40 + 50 = 120.
int CanastaAI::GetPlanMeldPoints(const CanastaMeldPlan& plan)
{
    int points = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot) {
        const CanastaMeldSlotPlan& s = plan.slots[slot];
        const int value = slot <= 7 ? 5 : slot <= KING ? 10 : 20;
        points += 20 * s.twos + 50 * s.jokers + value * GetPlanNaturals(plan, slot);
    }
    return points + 5 * plan.slots[CANASTA_BLACK_THREE_SLOT].total;
}

int CanastaAI::HandCount(const CanastaMeldPlan& plan) { return CountCards(plan.hand, CANASTA_CARDS); }

int CanastaAI::HandRank(const CanastaMeldPlan& plan, int rank) { return CountRank(plan.hand, CANASTA_CARDS, rank); }

// Expects that one natural of the rank has just been moved, and returns the legal ways to go on. A
// slot of three or more stands as it is. A smaller one is filled up with two more naturals, or
// with one natural and a wild card, a joker before a two. No variant means the card cannot start a
// meld.
int CanastaAI::MakeVariants(const CanastaMeldPlan& moved, int rank, CanastaMeldPlan variants[3]) const
{
    const int inSlot = moved.slots[rank].total;
    int n = 0;
    if (inSlot >= 3)
        variants[n++] = moved;
    if (inSlot < 3 && HandRank(moved, rank) >= 2) {
        CanastaMeldPlan& v = variants[n++] = moved;
        MoveCardToMeld(v, rank, rank);
        MoveCardToMeld(v, rank, rank);
    }
    if (inSlot < 3 && HandRank(moved, rank) >= 1 && HasWildCard(moved.hand, CANASTA_CARDS)) {
        CanastaMeldPlan& v = variants[n++] = moved;
        MoveCardToMeld(v, rank, rank);
        MoveWildToMeld(v, HasJoker(v.hand, CANASTA_CARDS) ? JOKER : TWO, rank);
    }
    return n;
}

// Returns whether any acceptable initial meld exists and leaves the cheapest one found in
// m_bestPlan. A requiredRank other than 0 demands a meld of the pile's top card.
bool CanastaAI::SearchInitialMeld(const CanastaMeldPlan& plan, int rank, int requiredRank)
{
    if (rank < TWO)
        return false;
    ++m_nodes;
    bool found = false;
    CanastaMeldPlan copy = plan;
    if (rank <= THREE) {
        if (AddWildForInitialMeld(copy, rank == THREE ? JOKER : TWO))
            found = EvaluateInitialMeld(copy, requiredRank) || SearchInitialMeld(copy, rank, requiredRank);
    } else if (MoveCardToMeld(copy, rank, rank)) {
        CanastaMeldPlan variants[3];
        for (int i = 0, n = MakeVariants(copy, rank, variants); i < n; ++i)
            if (EvaluateInitialMeld(variants[i], requiredRank) || SearchInitialMeld(variants[i], rank, requiredRank))
                found = true;
    }
    if (SearchInitialMeld(plan, rank - 1, requiredRank))
        found = true;
    return found;
}

// Takes the formed meld with the most naturals, then the one with more cards, then the higher
// rank. Three kings are thus preferred to two aces with a wild card. On false the wild card may
// already be gone from the plan.
bool CanastaAI::AddWildForInitialMeld(CanastaMeldPlan& plan, int wildRank) const
{
    if (!TakeFromHand(plan.hand, wildRank))
        return false;
    int best = 0;
    for (int slot = ACEHIGH; slot >= FOUR; --slot) {
        if (plan.slots[slot].total < 3 || SlotWilds(plan, slot) >= 3)
            continue;
        if (best == 0 || GetPlanNaturals(plan, slot) > GetPlanNaturals(plan, best) ||
            (GetPlanNaturals(plan, slot) == GetPlanNaturals(plan, best) && plan.slots[slot].total > plan.slots[best].total))
            best = slot;
    }
    if (best == 0)
        return false;
    AddToSlot(plan.slots[best], wildRank);
    return true;
}

bool CanastaAI::EvaluateInitialMeld(const CanastaMeldPlan& plan, int requiredRank)
{
    if (GetPlanMeldPoints(plan) < m_state.GetInitialMeldMinimum(m_own))
        return false;
    const int left = HandCount(plan);
    // When the pile is taken, its other cards join the hand. PileCount still includes the top
    // card, which is already in the plan, so one card left and a pile of two make exactly the two
    // cards needed.
    if (left < 2 && (requiredRank == 0 || left + PileCount() < 3))
        return false;
    // The top card must be melded with two naturals from the hand, hence three naturals in its
    // slot.
    if (requiredRank != 0 && GetPlanNaturals(plan, requiredRank) < 3)
        return false;
    int cards = 0, wilds = 0, melds = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot) {
        cards += plan.slots[slot].total;
        wilds += SlotWilds(plan, slot);
        melds += plan.slots[slot].total > 0;
    }
    // Favours spending little: six cards with one wild in two melds score 1000 - 26 = 974, seven
    // naturals in two melds 973.
    const int score = 1000 - (3 * cards + 2 * wilds + 3 * melds);
    if (score > m_bestScore) {
        m_bestScore = score;
        m_bestPlan = plan;
    }
    return true;
}

// Unlike the initial meld search, this one keeps extending accepted plans, because more points and
// canastas score higher. The result tells whether going out is possible at all.
bool CanastaAI::SearchGoingOut(const CanastaMeldPlan& plan, int rank)
{
    if (rank < 1)
        return false;
    ++m_nodes;
    CanastaMeldPlan copy = plan;
    if (rank >= THREE) {
        // Ranks above the current one are no longer touched. Two cards left there can never be
        // melded, and only one may remain, so the branch is cut.
        int settled = 0;
        for (int above = rank + 1; above <= ACEHIGH; ++above)
            settled += HandRank(copy, above);
        if (settled >= 2)
            return false;
    }
    // The step after the twos handles black threes, when the rest of the plan is fixed. If they
    // cannot be melded, the plan is still judged as it stands.
    if (rank == 1) {
        MeldBlackThrees(copy);
        return EvaluateGoingOut(copy);
    }
    bool found = false;
    if (rank <= THREE) {
        if (AddWildForGoingOut(copy, rank == THREE ? JOKER : TWO)) {
            found = EvaluateGoingOut(copy);
            if (SearchGoingOut(copy, rank))
                found = true;
        }
    } else if (MoveCardToMeld(copy, rank, rank)) {
        CanastaMeldPlan variants[3];
        for (int i = 0, n = MakeVariants(copy, rank, variants); i < n; ++i) {
            if (EvaluateGoingOut(variants[i]))
                found = true;
            if (SearchGoingOut(variants[i], rank))
                found = true;
        }
    }
    if (SearchGoingOut(plan, rank - 1))
        found = true;
    return found;
}

bool CanastaAI::MeldBlackThrees(CanastaMeldPlan& plan) const
{
    const int threes = HandRank(plan, THREE);
    // Black threes go down only as part of going out: at least three of them, a canasta in the
    // plan and no more than one other card in hand.
    if (HandCount(plan) - threes > 1 || !PlanHasCanasta(plan) || threes < 3)
        return false;
    for (int k = 0; k < threes; ++k)
        MoveCardToMeld(plan, THREE, CANASTA_BLACK_THREE_SLOT);
    return true;
}

bool CanastaAI::AddWildForGoingOut(CanastaMeldPlan& plan, int wildRank) const { return AddWildToSlot(plan, wildRank, true); }

bool CanastaAI::AddWildToIncompleteMeld(CanastaMeldPlan& plan, int wildRank) const { return AddWildToSlot(plan, wildRank, false); }

// The incomplete meld with the most naturals takes the wild card (then the most cards, then the
// higher rank); for going out a canasta takes it when no incomplete meld can.
bool CanastaAI::AddWildToSlot(CanastaMeldPlan& plan, int wildRank, bool toCanasta) const
{
    // The card is taken before a slot is found, so after false the plan may be one card short and
    // must be dropped.
    if (!TakeFromHand(plan.hand, wildRank))
        return false;
    int chosen = 0;
    // Trying the natural counts from six downwards makes them the first criterion; the inner loop
    // only breaks ties among equals.
    for (int n = 6; n >= 2 && chosen == 0; --n)
        for (int slot = ACEHIGH; slot >= FOUR; --slot) {
            const int total = plan.slots[slot].total;
            if (total < 3 || total > 6 || SlotWilds(plan, slot) >= 3 || GetPlanNaturals(plan, slot) != n)
                continue;
            if (chosen == 0 || total > plan.slots[chosen].total)
                chosen = slot;
        }
    // Lets a spare wild card leave the hand when no incomplete meld can use it. The lowest rank
    // with fewer than three wild cards takes it.
    for (int slot = FOUR; toCanasta && chosen == 0 && slot <= ACEHIGH; ++slot)
        if (plan.slots[slot].total >= 7 && SlotWilds(plan, slot) < 3)
            chosen = slot;
    if (chosen == 0)
        return false;
    AddToSlot(plan.slots[chosen], wildRank);
    return true;
}

bool CanastaAI::EvaluateGoingOut(const CanastaMeldPlan& plan)
{
    if (HandCount(plan) >= 2 || !PlanHasCanasta(plan))
        return false;
    const int points = GetPlanMeldPoints(plan);
    // The minimum applies only while the partnership has no initial meld, so going out in one turn
    // has to reach it as well.
    if (m_state.Current().hasInitialMeld[m_own] == 0 && points < m_state.GetInitialMeldMinimum(m_own))
        return false;
    // A mixed canasta of five kings and two twos scores 90 + 300 = 390.
    const int score = points + 500 * CountNaturalCanastas(plan) + 300 * CountMixedCanastas(plan);
    if (score > m_bestScore) {
        m_bestScore = score;
        m_bestPlan = plan;
    }
    return true;
}

// Reports a plan move that should have succeeded, with the caller's line, and counts it. It
// returns false so that the caller can pass the refusal straight on.
bool CanastaAI::PlanMoveFailed(int line)
{
    Assert("false", kSource, line);
    ++m_fallbacks[CANASTA_FALLBACK_PLAN_MOVE];
    return false;
}
