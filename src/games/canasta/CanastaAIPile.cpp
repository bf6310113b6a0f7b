// The computer player's decisions around the turn: whether to take the discard pile (with cards
// left in the stock or at an empty stock), whether to ask the partner for leave to go out, and
// the partner's answer.
#include "games/canasta/CanastaAI.h"

#include "games/canasta/CanastaSettings.h"

bool CanastaAI::WantsDiscardPile(int seat, CanastaMeldPlan* out, int skill) { return WantsPile(seat, out, skill, false); }

bool CanastaAI::WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* out, int skill)
{
    return WantsPile(seat, out, skill, true);
}

bool CanastaAI::WantsPile(int seat, CanastaMeldPlan* out, int skill, bool emptyStock)
{
    CanastaMeldPlan plan;
    LoadSeat(seat, &plan, skill);
    const CardCode top = m_state.GetDiscardTop();
    // An empty pile offers nothing to take.
    if (top == EMPTY_CARD)
        return false;
    const int r = GetRank(top);
    if (r == TWO || r == THREE || r == JOKER)
        return false;
    const int p = PileCount();
    const int h = HandCount(plan);
    const int n = HandRank(plan, r);
    const int w = CountWildCards(plan.hand, CANASTA_CARDS);
    const int m = plan.slots[r].total;
    const bool frozen = m_pileFrozen != 0;

    if (m_state.Current().hasInitialMeld[m_own] == 0) {
        if (n < 2)
            return false;
        AddCardToArray(plan.hand, CANASTA_CARDS, top);
        m_bestScore = 0;
        if (!SearchInitialMeld(plan, ACEHIGH, r))
            return false;
        *out = m_bestPlan;
        return true;
    }
    if (frozen && n < 2)
        return false;
    if (!frozen && m < 3 && (n == 0 || (n == 1 && w == 0)))
        return false;
    if (h + p <= 4 && h >= 2 && !PlanHasCanasta(plan) && (frozen || m == 0) && (n >= 2 || (n == 1 && w >= 1)) &&
        n + 1 + m + w < 7)
        return false;
    if (h == 1 && p == 1 && m >= 3 && !PlanHasCanasta(plan) && n + 1 + m < 7)
        return false;
    if (skill >= 2 && (emptyStock ? EmptyStockRefuses(m, w, p, plan) : SmallPileRefuses(r, n, m, h, p, plan)))
        return false;
    ++plan.slots[r].total;
    return TakeWithPlan(plan, r, n, out);
}

// Skills 2 and 3 leave a pile of one or two cards that would not bring a meld near a canasta, and
// a small pile that one natural could only start a meld with.
bool CanastaAI::SmallPileRefuses(int rank, int n, int m, int h, int p, const CanastaMeldPlan& plan) const
{
    const CardCode under = p >= 2 ? m_state.Current().discardPile[p - 2] : EMPTY_CARD;
    const bool underWild = under != EMPTY_CARD && IsWildCard(under);
    if ((p == 1 && (n <= 1 || h < 8)) || (p == 2 && !underWild && (n <= 1 || h < 7))) {
        if (m + n < 4)
            return true;
        if (m + n == 4)
            for (int k = FOUR; k <= ACEHIGH; ++k) {
                const int near = plan.slots[k].total + HandRank(plan, k);
                if (k != rank && (near == 5 || near == 6))
                    return true;
            }
        if (m >= 7)
            return true;
    }
    return (p == 3 || p == 4) && m < 3 && n == 1;
}

// At an empty stock a small pile is left to end the hand when the own side holds no more cards
// than the opponents (by ten against twelve) and few wild cards.
bool CanastaAI::EmptyStockRefuses(int m, int w, int p, const CanastaMeldPlan& plan) const
{
    const int own = HandSize(m_seat) + HandSize(m_partner);
    const int theirs = HandSize(m_left) + HandSize(m_right);
    return m < 3 && p <= 4 && 10 * own <= 12 * theirs && w < 2 && !HasJoker(plan.hand, CANASTA_CARDS);
}

// The top card is already counted in its slot; the naturals (and a wild card) that take it.
bool CanastaAI::TakeWithPlan(CanastaMeldPlan& plan, int rank, int n, CanastaMeldPlan* out)
{
    if (m_pileFrozen != 0) {
        if (!MoveCardToMeld(plan, rank, rank) || !MoveCardToMeld(plan, rank, rank))
            return PlanMoveFailed(__LINE__);
    } else if (plan.slots[rank].total < 3) {
        if (n >= 2) {
            if (!MoveCardToMeld(plan, rank, rank) || !MoveCardToMeld(plan, rank, rank))
                return PlanMoveFailed(__LINE__);
        } else {
            const int wild = HasJoker(plan.hand, CANASTA_CARDS) ? JOKER : TWO;
            if (!MoveCardToMeld(plan, rank, rank) || !MoveWildToMeld(plan, wild, rank))
                return PlanMoveFailed(__LINE__);
        }
    }
    *out = plan;
    return true;
}

bool CanastaAI::WantsToAskPartner(int seat, int skill)
{
    CanastaMeldPlan plan;
    LoadSeat(seat, &plan, skill);
    const int partner = HandSize(m_partner);
    const int opponents = HandSize(m_left) + HandSize(m_right);
    m_bestScore = 0;
    if (!SearchGoingOut(plan, ACEHIGH) || HandCount(plan) < 2)
        return false;
    if (skill == 1)
        return true;
    if (!m_state.HasCanasta(m_opponents) && partner >= 3)
        return true;
    if (partner >= 8)
        return true;
    return 100 * partner >= 155 * opponents;
}

bool CanastaAI::AnswerPartner(int seat, int skill)
{
    CanastaMeldPlan plan;
    LoadSeat(seat, &plan, skill);
    if (CountWildCards(plan.hand, CANASTA_CARDS) >= 2)
        return false;
    const int asker = HandSize(m_partner);
    int reasons = 0;
    for (int k = FOUR; k <= ACEHIGH; ++k) {
        const int slot = plan.slots[k].total;
        const int with = slot + HandRank(plan, k);
        if ((slot < 6 && with >= 6 && asker >= 4) || (slot == 6 && with >= 7))
            ++reasons;
    }
    return reasons == 0;
}

bool CanastaAI::CanHumanGoOut()
{
    CanastaMeldPlan plan;
    LoadSeat(0, &plan, GetCanastaSkillSetting());
    m_bestScore = 0;
    return SearchGoingOut(plan, ACEHIGH);
}
