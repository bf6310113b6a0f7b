/*
 * Answers each decision of a turn either through the computer player or, for the seat numbered
 * m_randomSeat, by chance. The random seat's pile takes and melds are tried on a copy of the
 * state, and only the resulting plan and discard go back to the caller. Random numbers come from
 * m_random alone, and since later choices depend on how many were drawn before, adding or moving a
 * draw changes the rest of a seeded run.
 */
#include "CanastaSimSeats.h"

#include <memory>
#include <vector>

CanastaSimSeats::CanastaSimSeats(CanastaState& state, CanastaAI& ai, CanastaSimTable& table, int randomSeat, i32 seed)
    : m_state(state), m_ai(ai), m_table(table), m_randomSeat(randomSeat), m_random(seed)
{
}

bool CanastaSimSeats::WantsDiscardPile(int seat, CanastaMeldPlan* plan, int skill)
{
    return seat == m_randomSeat ? RandomPile(seat, plan, false) : m_ai.WantsDiscardPile(seat, plan, skill);
}

bool CanastaSimSeats::WantsDiscardPileAtEmptyStock(int seat, CanastaMeldPlan* plan, int skill)
{
    return seat == m_randomSeat ? RandomPile(seat, plan, true) : m_ai.WantsDiscardPileAtEmptyStock(seat, plan, skill);
}

bool CanastaSimSeats::WantsToAskPartner(int seat, int skill)
{
    // The random seat never asks, and the computer player is not consulted for it.
    return seat != m_randomSeat && m_ai.WantsToAskPartner(seat, skill);
}

bool CanastaSimSeats::AnswerPartner(int seat, int skill)
{
    return seat == m_randomSeat ? Below(2) == 0 : m_ai.AnswerPartner(seat, skill);
}

CardCode CanastaSimSeats::ChooseMeldsAndDiscard(int seat, CanastaMeldPlan* plan, int skill)
{
    if (seat != m_randomSeat)
        return m_ai.ChooseMeldsAndDiscard(seat, plan, skill);
    // The melds are played on the copy, and the plan is then read off the copy's final position. A
    // take-back inside the call resets this same copy, so the plan always matches the returned
    // discard.
    auto trial = std::make_unique<CanastaState>(m_state);
    const CardCode discard = RandomMeldsAndDiscard(*trial, seat);
    *plan = MakeMeldPlan(*trial, seat);
    return discard;
}

// Writes *plan only when it returns true. The coin is tossed last, so a pile that cannot be taken
// uses up no random number.
bool CanastaSimSeats::RandomPile(int seat, CanastaMeldPlan* plan, bool always)
{
    const CardCode top = m_state.GetDiscardTop();
    int code = 0;
    if (top == EMPTY_CARD || !m_state.CanTakePile(seat, top, code))
        return false;
    CanastaMeldPlan fewest;
    if (!FewestToPickUp(seat, top, &fewest))
        return false;
    // At an empty stock `always` is true and the short circuit skips the draw altogether.
    if (!always && Below(2) != 0)
        return false;
    *plan = fewest;
    return true;
}

// After the initial meld the top card needs at most a natural pair (or a natural and a wild card)
// of its rank; before it, the fewest cards that reach the minimum are the computer player's
// initial-meld search's find. A trial of the take says whether the pile may then be picked up.
bool CanastaSimSeats::FewestToPickUp(int seat, CardCode top, CanastaMeldPlan* out)
{
    const int r = GetRank(top);
    CanastaMeldPlan plan;
    m_ai.LoadSeat(seat, &plan, 1);
    if (m_state.Current().hasInitialMeld[GetPartnership(seat)] == 0) {
        // The top card joins the hand for the search, so that it counts towards the minimum like a
        // held card.
        AddCardToArray(plan.hand, CANASTA_CARDS, top);
        m_ai.SetBestScore(0);
        if (!m_ai.SearchInitialMeld(plan, ACEHIGH, r))
            return false;
        plan = m_ai.GetBestPlan();
    } else {
        // Counts the top card into the slot, as the search above does, so both branches reach the
        // trial with it included.
        ++plan.slots[r].total;
        const int n = CountRank(plan.hand, CANASTA_CARDS, r);
        // With three cards already in the slot the top card makes four, and an unfrozen pile then
        // needs nothing from the hand. A frozen pile needs the pair whatever the slot holds.
        if (m_state.IsPileFrozen() || plan.slots[r].total < 4) {
            if (n >= 2) {
                m_ai.MoveCardToMeld(plan, r, r);
                m_ai.MoveCardToMeld(plan, r, r);
            } else if (!m_ai.MoveCardToMeld(plan, r, r) ||
                       !m_ai.MoveWildToMeld(plan, HasJoker(plan.hand, CANASTA_CARDS) ? JOKER : TWO, r)) {
                return false;
            }
        }
    }
    auto trial = std::make_unique<CanastaState>(m_state);
    CanastaMeldPlan rest = plan;
    // The top card comes off the count again, because the play sequence must list hand cards only;
    // the top card is played from the pile below.
    --rest.slots[r].total;
    CardCode cards[CANASTA_CARDS];
    int slots[CANASTA_CARDS];
    trial->BuildPlaySequence(seat, rest, cards, slots);
    m_trialMisses += trial->GetPlaySequenceMisses();
    trial->RemoveDiscardTop();
    trial->PlayPileTopToMeld(seat, top, r);
    for (int i = 0; i < CANASTA_CARDS && cards[i] != EMPTY_CARD; ++i)
        trial->PlayCardToMeld(seat, cards[i], slots[i]);
    if (!trial->MayPickUpPile(seat))
        return false;
    *out = plan;
    return true;
}

// Walks a copy of the hand, since melding changes the trial's own. Each entry melds at most one
// card of its rank, so a card of that rank is still held when its entry comes up.
CardCode CanastaSimSeats::RandomMeldsAndDiscard(CanastaState& trial, int seat)
{
    CardCode hand[CANASTA_CARDS];
    for (int i = 0; i < CANASTA_CARDS; ++i)
        hand[i] = trial.Seat(seat).hand[i];
    for (int i = 0; i < CANASTA_CARDS && hand[i] != EMPTY_CARD && trial.CountHand(seat) > 0; ++i) {
        // The play sequence melds the first card of a rank in hand: so does the trial.
        const CardCode* held = trial.Seat(seat).hand;
        const CardCode card = held[FindCardIndex(held, CANASTA_CARDS, GetRank(hand[i]), 0)];
        int code = 0;
        int slot = 0;
        if (IsWildCard(card)) {
            std::vector<int> allowed;
            for (int s = FOUR; s <= ACEHIGH; ++s)
                if (trial.CanPlayToMeld(seat, card, s, code))
                    allowed.push_back(s);
            // A wild card with no open slot is passed over without a draw; otherwise half of them
            // stay in hand and the rest pick evenly among the open slots.
            if (allowed.empty() || Below(2) != 0)
                continue;
            slot = allowed[static_cast<size_t>(Below(static_cast<int>(allowed.size())))];
        } else {
            slot = IsBlackThree(card) ? CANASTA_BLACK_THREE_SLOT : GetRank(card);
            if (IsBlackThree(card) && !trial.CanMeldBlackThrees(seat))
                continue;
            if (!trial.CanPlayToMeld(seat, card, slot, code) || Below(2) != 0)
                continue;
        }
        trial.PlayCardToMeld(seat, card, slot);
    }
    if (trial.CountHand(seat) == 0)
        return EMPTY_CARD;
    CardCode discard = RandomDiscard(trial, seat);
    // The melds left no card that may be discarded, so the whole trial goes back to the real state
    // and the discard is chosen from the unmelded hand.
    if (discard == EMPTY_CARD) {
        m_table.TookBack(seat);
        ++m_table.counts.takebacks;
        trial = m_state;
        discard = RandomDiscard(trial, seat);
    }
    // If even that hand has no permitted discard, its first card is returned.
    return discard == EMPTY_CARD ? trial.Seat(seat).hand[0] : discard;
}

// Each held card is one entry, so two equal cards among five permitted ones are drawn two times in
// five.
CardCode CanastaSimSeats::RandomDiscard(const CanastaState& trial, int seat)
{
    std::vector<CardCode> allowed;
    for (int i = 0; i < CANASTA_CARDS && trial.Seat(seat).hand[i] != EMPTY_CARD; ++i) {
        int code = 0;
        if (trial.CanDiscard(seat, trial.Seat(seat).hand[i], code))
            allowed.push_back(trial.Seat(seat).hand[i]);
    }
    return allowed.empty() ? EMPTY_CARD : allowed[static_cast<size_t>(Below(static_cast<int>(allowed.size())))];
}
