// The computer player's melds after its draw: going out when it can, the initial meld, a large
// hand melded down by fixed rules, then every further meld plan scored (plainly at skills 1 and 2,
// by the threat of the opponents at skill 3).
#include "games/canasta/CanastaAI.h"

#include "base/RandomNumbers.h"

#include <algorithm>

// Works out the melds to lay down and the card to discard with them. LoadSeat must run first,
// because it fills the members that the searches and scores read. The searches copy the plan when
// they branch and leave their result in m_bestPlan, with m_bestScore as the score to beat, so that
// score is set anew before each search. A plan that goes out is returned at once, and a hand that
// cannot make its initial meld only discards. Otherwise SearchMelds tries the ranks downwards and
// EvaluateMelds keeps the plan that PlanScore rates highest.
CardCode CanastaAI::ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* out, int skill)
{
    CanastaMeldPlan plan;
    LoadSeat(seat, &plan, skill);
    if (m_state.Seat(seat).partnerAnswer != 0) {
        m_bestScore = 0;
        if (SearchGoingOut(plan, ACEHIGH)) {
            *out = m_bestPlan;
            // SearchGoingOut accepts only plans with at most one card left, so the first entry is
            // that last card, or EMPTY_CARD when everything was melded.
            return m_bestPlan.hand[0];
        }
    }
    if (m_state.Current().hasInitialMeld[m_own] == 0) {
        m_bestScore = 0;
        if (!SearchInitialMeld(plan, ACEHIGH, 0)) {
            *out = plan;
            return ChooseDiscard(plan);
        }
        plan = m_bestPlan;
    }
    ReduceLargeHand(plan);
    // The plan without further melds sets the score to beat, so laying down more must score
    // strictly higher.
    m_bestScore = ScorePlan(plan);
    m_bestPlan = plan;
    SearchMelds(plan, ACEHIGH);
    *out = m_bestPlan;
    return ChooseDiscard(m_bestPlan);
}

// Works through ever less selective passes until at most 25 cards remain. Only naturals move, and
// each rule leaves its slot with three cards or more, so stopping between two ranks still leaves a
// legal plan.
void CanastaAI::ReduceLargeHand(CanastaMeldPlan& plan) const
{
    constexpr int kLarge = 25;
    auto move = [&](int rank, int count) {
        for (int i = 0; i < count; ++i)
            MoveCardToMeld(plan, rank, rank);
    };
    auto done = [&] { return HandCount(plan) <= kLarge; };
    // Each pass visits the ranks from `high` down to the four and stops once the hand is small.
    auto pass = [&](int high, auto&& rule) {
        for (int k = high; k >= FOUR; --k) {
            if (done())
                return true;
            rule(k, HandRank(plan, k), plan.slots[k].total);
        }
        return done();
    };
    const auto noOpposingMeld = [&](int k) { return m_opponentSlot[k] == 0; };
    if (done())
        return;
    // Completes a canasta at exactly seven cards: with four on the table and five in hand, three
    // move and two stay.
    if (pass(ACEHIGH, [&](int k, int c, int slot) {
            if (slot < 7 && slot + c >= 7)
                move(k, 7 - slot);
        }))
        return;
    // Six or more in hand put down four. A rank that still holds five afterwards is caught by the
    // next pass.
    if (pass(ACEHIGH, [&](int k, int c, int) {
            if (c >= 6)
                move(k, 4);
        }))
        return;
    if (pass(ACEHIGH, [&](int k, int c, int) {
            if (c == 5)
                move(k, 3);
        }))
        return;
    if (HandRank(plan, ACEHIGH) >= 3)
        move(ACEHIGH, HandRank(plan, ACEHIGH));
    if (done())
        return;
    // Threes and fours of ranks the opponents have not melded go first; ranks they have melded
    // follow only if the hand is still too large.
    if (pass(KING, [&](int k, int c, int) {
            if (c == 4 && noOpposingMeld(k))
                move(k, 3);
        }))
        return;
    if (pass(KING, [&](int k, int c, int) {
            if (c == 3 && noOpposingMeld(k))
                move(k, 3);
        }))
        return;
    if (pass(KING, [&](int k, int c, int) {
            if (c == 4)
                move(k, 3);
        }))
        return;
    if (pass(KING, [&](int k, int c, int) {
            if (c == 3)
                move(k, 3);
        }))
        return;
    pass(ACEHIGH, [&](int k, int c, int slot) {
        if (c >= 1 && slot >= 3)
            move(k, c);
    });
}

// Explores two branches per rank: lay down cards of it and stay on the rank, or leave the rest in
// hand and go one rank lower. Staying on the rank is what yields melds of three, four, five and
// more cards.
void CanastaAI::SearchMelds(const CanastaMeldPlan& plan, int rank)
{
    if (rank < TWO)
        return;
    ++m_nodes;
    CanastaMeldPlan copy = plan;
    // The steps for three and two stand for placing jokers and twos. They come last so that the
    // natural melds they can join already exist.
    if (rank <= THREE) {
        if (AddWildToIncompleteMeld(copy, rank == THREE ? JOKER : TWO)) {
            EvaluateMelds(copy);
            SearchMelds(copy, rank);
        }
    } else if (MoveCardToMeld(copy, rank, rank)) {
        CanastaMeldPlan variants[3];
        for (int i = 0, n = MakeVariants(copy, rank, variants); i < n; ++i) {
            EvaluateMelds(variants[i]);
            SearchMelds(variants[i], rank);
        }
    }
    // Continues from the untouched plan, because the copy may have lost a card even when no meld
    // could use it.
    SearchMelds(plan, rank - 1);
}

void CanastaAI::EvaluateMelds(const CanastaMeldPlan& plan)
{
    // A plan needs one card to discard and one to keep; going out is left to SearchGoingOut.
    if (HandCount(plan) < 2)
        return;
    const int score = m_skill == 3 ? ScorePlanExpert(plan) : ScorePlan(plan);
    if (score > m_bestScore) {
        m_bestScore = score;
        m_bestPlan = plan;
    }
}

int CanastaAI::OpponentLargestMeld() const
{
    int largest = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot)
        largest = std::max(largest, m_opponentSlot[slot]);
    return largest;
}

// Returns -1, 0 or 1, rising with the danger from the opponents. Only the expert terms of
// PlanScore use the result.
int CanastaAI::GetThreatLevel() const
{
    const int draws = m_state.Current().drawCount;
    if (!OpponentsHaveInitialMeld())
        return draws > 35 ? 0 : -1;
    const int x = OpponentLargestMeld();
    if (x >= 6)
        return 1;
    if (x <= 4)
        return draws > 30 ? 0 : -1;
    // Only a largest meld of exactly five gets here, so a short opposing hand or the draw count
    // decides.
    if (HandSize(m_left) < 6 || HandSize(m_right) < 6)
        return 1;
    return draws > 30 ? 1 : 0;
}

int CanastaAI::ScorePlan(const CanastaMeldPlan& plan) { return PlanScore(plan, false); }

int CanastaAI::ScorePlanExpert(const CanastaMeldPlan& plan) { return PlanScore(plan, true); }

int CanastaAI::PlanScore(const CanastaMeldPlan& plan, bool expert)
{
    const int threat = GetThreatLevel();
    const int largest = LargestOpenSlot(plan);
    int score = 0;
    for (int k = ACEHIGH; k >= FOUR; --k)
        score += KeptRankScore(plan, k, expert, threat, largest);
    score += CanastaScore(plan, expert, threat);
    score += WildScore(plan, expert, threat);
    if (expert)
        for (int k = ACEHIGH; k >= FOUR; --k)
            if (plan.slots[k].total >= 3 && (plan.slots[k].twos == 1 || plan.slots[k].jokers == 1))
                score -= 91;
    return score + SafeDiscardScore(plan);
}

// The cards of rank k kept in hand: a lone card beside an open meld, a pair, three or four, more.
// The plain score's random steps come at skill 1 (and one at skill 2); each draws when reached.
int CanastaAI::KeptRankScore(const CanastaMeldPlan& plan, int k, bool expert, int threat, int largest)
{
    const int c = HandRank(plan, k);
    const int slot = plan.slots[k].total;
    const bool open = slot >= 3 && slot <= 6;
    const bool skill1 = !expert && m_skill == 1;
    const int p = PileCount();
    const bool frozen = m_pileFrozen != 0;
    switch (c) {
    case 1: {
        if (!open)
            return 0;
        // An open slot k qualifies for LargestOpenSlot itself, so largest is not 0 here.
        const int largestCards = plan.slots[largest].total;
        if (k == largest || slot == largestCards)
            return -150;
        // With open melds of five and four, keeping a lone card for the four costs 10, while
        // keeping one for the five costs 150 above.
        if (slot == 4 && largestCards < 6)
            return -10;
        if (slot == 5)
            return -120;
        if (m_partnerMelded[k] >= 2)
            return -10;
        if (skill1 && RandomBelow(10) <= 3)
            return -10;
        return 0;
    }
    case 2:
        // A frozen pile can only be taken with two naturals from the hand, which makes a kept pair
        // worth more.
        if (frozen && (!skill1 || RandomBelow(10) == 0))
            return p >= 10 ? 200 : 100;
        if (p >= 10 && (!skill1 || RandomBelow(10) <= 2))
            return 100;
        if (m_partnerMelded[k] >= 2)
            return -100;
        if (skill1 && slot >= 3 && RandomBelow(10) <= 2)
            return -10;
        return 50;
    case 3:
    case 4: {
        if (open)
            return -100;
        if (m_opponentNaturals[k] >= 3) {
            if (frozen)
                return 0;
            if (threat == 1)
                return -50;
            if (skill1)
                return -10;
            if (!expert && m_skill == 2)
                return RandomBelow(10) <= 3 ? -10 : 10;
            return 10;
        }
        if (frozen) {
            if (expert)
                return 75;
            return skill1 && RandomBelow(10) <= 2 ? -10 : 50;
        }
        const int h = HandCount(plan);
        // Without a canasta, three kept cards score 10 + 10 = 20 in a hand of seven, but 10 - 200
        // = -190 in a hand of twelve.
        int score = CountNaturalCanastas(plan) + CountMixedCanastas(plan) == 0 ? 10 : 0;
        if (h <= 7)
            score += 10;
        else if (h <= 9)
            score -= 100;
        else
            score -= 200;
        return score;
    }
    case 5:
    case 6: return -300;
    case 7:
    case 8: return -1000;
    default: return 0;
    }
}

int CanastaAI::CanastaScore(const CanastaMeldPlan& plan, bool expert, int threat) const
{
    const int nc = CountNaturalCanastas(plan);
    const int mc = CountMixedCanastas(plan);
    if (!expert)
        return 500 * nc + 300 * mc;
    // The first canasta is worth more than later ones. At threat -1 a single mixed canasta scores
    // 300, but two score only 2 * 40 = 80.
    const bool one = nc + mc == 1;
    switch (threat) {
    case 1: return one ? 700 * nc + 500 * mc : 500 * nc + 300 * mc;
    case 0: return 500 * nc + 200 * mc;
    default: return one ? 700 * nc + 300 * mc : 500 * nc + 40 * mc;
    }
}

int CanastaAI::WildScore(const CanastaMeldPlan& plan, bool expert, int threat) const
{
    const int w2 = HandRank(plan, TWO);
    const int wj = HandRank(plan, JOKER);
    if (expert) {
        // From five wild cards on, holding them costs points, which pushes them into melds. Below
        // that a two scores above a joker, so the joker is the cheaper one to spend.
        if (w2 + wj >= 5)
            return -300 * w2 - 310 * wj;
        if (threat == -1)
            return 320 * w2 + 301 * wj;
        if (threat == 0)
            return 210 * w2 + 201 * wj;
        return 35 * w2 + 30 * wj;
    }
    // This test comes before the limit of five: five twos score 1600 until the opponents have
    // melded, and -150 after.
    if (!OpponentsHaveInitialMeld())
        return 320 * w2 + 301 * wj;
    if (w2 + wj >= 5)
        return -30 * w2 - 35 * wj;
    if (OpponentsHaveCanasta() || OpponentLargestMeld() >= 6)
        return 35 * w2 + 30 * wj;
    return 160 * w2 + 151 * wj;
}

// Without safe discards the pile is a gift to the left-hand opponent; a three in hand softens it.
int CanastaAI::SafeDiscardScore(const CanastaMeldPlan& plan) const
{
    const int safe = CountSafeDiscards(plan);
    const bool three = HandRank(plan, THREE) > 0;
    const int p = PileCount();
    int score = 0;
    // With a pile of twelve and one safe discard the result is -120 + 10 = -110, or -60 + 10 = -50
    // with a three in hand.
    if (safe == 0)
        score = -(three ? 10 : 20) * p;
    else if (safe == 1)
        score = -(three ? 5 : 10) * p;
    else if (safe == 2)
        score = -(three ? 2 : 4) * p;
    return score + 10 * safe;
}

int CanastaAI::LargestOpenSlot(const CanastaMeldPlan& plan)
{
    int largest = 0;
    for (int slot = ACEHIGH; slot >= FOUR; --slot) {
        const int total = plan.slots[slot].total;
        // Ranks run downwards and only a larger total replaces the choice, so the higher rank wins
        // a tie. The result is 0 when no slot holds three to six cards.
        if (total >= 3 && total <= 6 && (largest == 0 || total > plan.slots[largest].total))
            largest = slot;
    }
    return largest;
}
