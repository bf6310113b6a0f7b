/*
 * Makes the computer's two choices in a turn: whether to take the up card, and what to discard or
 * knock with. Both lean on the meld numbers that the hand's Analyze leaves on the cards, so the
 * hand must be analysed again after it changes. For a plain discard the loose cards pass through
 * ScoreKeep, ScoreThreat, DropThreats and ChooseDiscard in that order, with the scores stored on
 * the cards between the steps.
 */
#include "games/gin/GinComputer.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"

namespace {

i32 Indicator(bool value) { return value ? 1 : 0; }

}  // namespace

i32 GinComputer::CountInPile(i32 rank) const { return m_table.DiscardPile().CountRank(rank); }

bool GinComputer::IsInPile(i32 rank, i32 suit) const { return m_table.DiscardPile().FindCard(rank, suit) >= 0; }

// A held card can help a new run when it is loose, or when all four of its rank are held and a set
// can spare it.
bool GinComputer::Usable(i32 rank, i32 suit) const
{
    const i32 at = m_hand.IndexOf(rank, suit);
    return at >= 0 && (m_hand.At(at)->meldId == 0 || m_hand.CountRank(rank) == 4);
}

// Tells whether the up card would complete a run of three. It is slotted by rank among the held
// cards of its suit that are not in a set, and only windows containing it count. Holding the 5 and
// 6 with a 7 up gives 5, 6, 7 with the 7 at position 2, inside the window from 0. The slotting
// relies on SuitList being in rising rank order.
bool GinComputer::RunTestTakes(const GinCard* up) const
{
    GinCardList list;
    const GinCardList suit = m_hand.SuitList(up->suit);
    for (GinCard* card : suit.Cards())
        if (card->meldId <= 100)
            list.Add(card);
    i32 at = 0;
    while (at < list.Size() && list.GetRankAt(at) < up->rank)
        ++at;
    // The list holds non-const pointers, but the card is only read here.
    list.Insert(at, const_cast<GinCard*>(up));
    for (i32 start = 0; start + 3 <= list.Size(); ++start) {
        const i32 r = list.GetRankAt(start);
        if (list.GetRankAt(start + 1) == r + 1 && list.GetRankAt(start + 2) == r + 2 && start <= at && at < start + 3)
            return true;
    }
    return false;
}

bool GinComputer::WantsUpCard(i32 limit)
{
    GinCard* up = m_table.UpCard();
    // A card marked as refused is turned down once more and the mark is cleared, so a later call
    // judges it normally. The null test keeps a missing up card from matching an empty mark.
    if (up != nullptr && up == m_hand.refusedUpCard) {
        m_hand.refusedUpCard = nullptr;
        return false;
    }
    if (!VEK_ASSERT(up != nullptr, "card\\Ginhand"))
        return false;
    const i32 r = up->rank;
    i32 paired = 0;
    for (const GinCard* card : m_hand.Cards().Cards())
        paired += Indicator(card->rank == r && (card->meldId == 0 || card->meldId > 100));
    // Two cards of the rank, loose or already in a set, make a set with the up card.
    if (paired >= 2)
        return true;
    if (RunTestTakes(up))
        return true;
    if (m_table.CycleCount() <= 1) {
        m_hand.Analyze();
        i32 n = 0;
        for (const GinCard* card : m_hand.Cards().Cards())
            n += Indicator(card->rank == r && card->meldId == 0);
        // Early on, a low card is left to chance and the answer is final, so the deadwood test
        // below is not reached. An ace is refused on one of three draws and a two on one of two.
        if (r <= 3)
            return RandomBelow(4 - r) != 0;
        if (r <= 8) {
            auto loose = [this](i32 rank, i32 suit) {
                const i32 at = m_hand.IndexOf(rank, suit);
                return at >= 0 && m_hand.At(at)->meldId == 0;
            };
            // Ranks 4 to 8 are taken if they pair a loose card or touch one in the same suit, as
            // the start of a meld.
            if (n > 0 || loose(r - 1, up->suit) || loose(r + 1, up->suit))
                return true;
        }
    }
    // Estimates the deadwood after swapping the highest loose card for this one: with 25 in all, a
    // highest of 10 and a 4 up, 25 - (10 - 4) = 19, which passes a limit of 20.
    if (r < 8 && m_hand.GetDeadwood() - (m_hand.GetHighestDeadwood() - r) <= limit)
        return true;
    if (m_table.CycleCount() >= 3) {
        GinCardList loose;
        for (GinCard* card : m_hand.Cards().Cards())
            if (card->meldId == 0)
                loose.Add(card);
        if (loose.Size() == 2 && loose.CountRank(r) >= 1 && m_table.KnownCards().CountRank(r) <= 2)
            return true;
    }
    return false;
}

GinDiscardChoice GinComputer::PickDiscard()
{
    m_hand.Analyze();
    DebugPrintf("   PickDiscard():  bestDeadWood = %i  highestDeadWood = %i\n", m_hand.GetDeadwood(),
                m_hand.GetHighestDeadwood());
    GinDiscardChoice choice;
    // No deadwood means gin. GinDiscard takes cards out and puts them back while it tests, so the
    // hand is analysed again before returning.
    if (m_hand.GetDeadwood() == 0) {
        choice.knock = choice.gin = true;
        GinCard* spare = m_hand.GetSpareCard();
        choice.card = GinDiscard();
        choice.spareMended = choice.card != spare;
        m_hand.Analyze();
        return choice;
    }
    if (CanKnockAfter(m_hand.GetDeadwood(), m_hand.GetHighestDeadwood())) {
        choice.knock = true;
        choice.card = m_hand.GetHighestDeadwoodCard();
        return choice;
    }
    GinCardList candidates;
    for (GinCard* card : m_hand.Cards().Cards())
        if (card->meldId == 0)
            candidates.Add(card);
    // ScoreKeep must run first because it zeroes keepValue, to which ScoreThreat then adds.
    ScoreKeep(candidates);
    ScoreThreat(candidates);
    DropThreats(candidates);
    choice.card = ChooseDiscard(candidates);
    return choice;
}

// The spare card first, then the others in hand order: the first whose going leaves gin. A
// spare can be the middle of a run the analysis chose (a fourth seven in a hearts run).
GinCard* GinComputer::GinDiscard()
{
    GinCard* spare = m_hand.GetSpareCard();
    // The order is copied up front because the loop below removes and adds cards in the hand
    // itself.
    std::vector<GinCard*> order{spare};
    for (GinCard* card : m_hand.Cards().Cards())
        if (card != spare)
            order.push_back(card);
    for (GinCard* card : order) {
        m_hand.RemoveCard(card);
        const bool gin = m_hand.Analyze() == 0;
        m_hand.AddCard(card);
        if (gin)
            return card;
    }
    return spare;
}

void GinComputer::ScoreKeep(GinCardList& candidates) const
{
    for (GinCard* c : candidates.Cards())
        c->keepValue = 0;
    const bool lowSkill = m_table.Settings().skill <= 1;
    for (GinCard* c : candidates.Cards()) {
        if (!c->deadwoodFlag)
            continue;
        const i32 r = c->rank;
        const i32 s = c->suit;
        i32& keep = c->keepValue;
        // Of the two other cards of the rank, those in the discard pile can no longer turn the
        // pair into a set.
        if (candidates.CountRank(r) == 2)
            keep += 2 - CountInPile(r);
        // Two neighbours can grow at either end: a 7 beside a usable 6 gains 1 for the 5 and 1 for
        // the 8, less any in the pile. The rank tests stop at the ace and the king.
        if (r > 2 && Usable(r - 1, s)) {
            keep += 1 - Indicator(IsInPile(r - 2, s));
            if (r < 13)
                keep += 1 - Indicator(IsInPile(r + 1, s));
        }
        if (r < 12 && Usable(r + 1, s)) {
            keep += 1 - Indicator(IsInPile(r + 2, s));
            if (r > 1)
                keep += 1 - Indicator(IsInPile(r - 1, s));
        }
        if (lowSkill)
            return;
        // With a gap of one, only the middle card completes the run, so this is worth 1 at most.
        if (r > 2 && Usable(r - 2, s))
            keep += 1 - Indicator(IsInPile(r - 1, s));
        if (r < 12 && Usable(r + 2, s))
            keep += 1 - Indicator(IsInPile(r + 1, s));
        // Low cards cost little if caught: an ace gains 3, a two 2 and a three 1.
        if (r <= 3)
            keep += 4 - r;
        const i32 t = m_table.CycleCount();
        // High loose cards lose value as the hand goes on, and the rank affected drops with time:
        // at cycle 6 a 9 or higher loses 2, at cycle 8 a 7 or higher loses 4.
        if ((t > 4 && r >= 10) || (t > 5 && r >= 9) || (t > 6 && r >= 8) || (t > 7 && r >= 7))
            keep -= t - 4;
    }
}

void GinComputer::ScoreThreat(GinCardList& candidates) const
{
    const GinCardList& known = m_table.KnownCards();
    auto isKnown = [&known](i32 rank, i32 suit) { return known.FindCard(rank, suit) >= 0; };
    auto seen = [this](i32 rank, i32 suit) { return InHand(rank, suit) || IsInPile(rank, suit); };
    for (GinCard* c : candidates.Cards()) {
        const i32 r = c->rank;
        const i32 s = c->suit;
        i32 t = 0;
        const bool openAbove = r != 13 && !seen(r + 1, s);
        const bool openBelow = r != 1 && !seen(r - 1, s);
        t += Indicator(openAbove) + Indicator(openBelow);
        // The card being scored is itself in the hand, so 3 is the most that can be unseen.
        const i32 unseen = 4 - m_hand.CountRank(r) - CountInPile(r);
        t += unseen == 3 ? 2 : unseen == 2 ? 1 : 0;
        if (r <= 3)
            t += 4 - r;
        else if (r >= 8)
            t -= 1;
        const i32 k = known.CountRank(r);
        // One known card of the rank raises the threat, by less when hand and pile together hold
        // exactly two. Two or more set it to 16 outright, though the run tests below can still add
        // to that.
        if (k == 1 && known.Size() < 10)
            t += CountInPile(r) + m_hand.CountRank(r) == 2 ? 2 : 4;
        else if (k >= 2)
            t = 16;
        // Known cards that would form three in a row with this one set 16, such as the 5 and 6 for
        // a 7. A single known neighbour only adds: for an 8 with the 7 known and the 6 and 9
        // unseen, 2 and 2.
        if (m_table.SkillLevel() == 3) {
            if (isKnown(r - 1, s)) {
                if (isKnown(r - 2, s) || isKnown(r + 1, s)) {
                    t = 16;
                } else {
                    t += (seen(r - 2, s) ? 0 : 2) + (openAbove ? 2 : 0);
                }
            }
            if (isKnown(r + 1, s)) {
                if (isKnown(r + 2, s) || isKnown(r - 1, s)) {
                    t = 16;
                } else {
                    t += (seen(r + 2, s) ? 0 : 2) + (openBelow ? 2 : 0);
                }
            }
            if (t != 16) {
                if (isKnown(r - 2, s))
                    t += 1 + (openBelow ? 1 : 0);
                if (isKnown(r + 2, s))
                    t += 1 + (openAbove ? 1 : 0);
            }
        }
        // Whole division drops the remainder, so a threat below 5 leaves keepValue alone and 16
        // adds 3.
        c->keepValue += t / 5;
        c->threatValue = t;
    }
}

void GinComputer::DropThreats(GinCardList& candidates)
{
    bool anyLow = false;
    for (const GinCard* c : candidates.Cards())
        anyLow |= c->threatValue < 20;
    // When each candidate scores 20 or more the list is left whole, so a filled list never reaches
    // ChooseDiscard empty.
    if (!anyLow)
        return;
    GinCardList kept;
    for (GinCard* c : candidates.Cards())
        if (c->threatValue < 20)
            kept.Add(c);
    candidates = kept;
}

// Picks the lowest keepValue. Above skill 1 a tie goes to the lower threat, and at skill level 3 a
// further tie goes to the higher rank, which sheds more deadwood. A full tie keeps the earlier
// card, and an empty list gives null.
GinCard* GinComputer::ChooseDiscard(const GinCardList& candidates) const
{
    GinCard* choice = candidates.First();
    const bool skillAboveOne = m_table.Settings().skill > 1;
    const bool topSkill = m_table.SkillLevel() == 3;
    for (i32 i = 1; i < candidates.Size(); ++i) {
        GinCard* x = candidates.At(i);
        if (x->keepValue < choice->keepValue) {
            choice = x;
        } else if (x->keepValue == choice->keepValue && skillAboveOne) {
            if (x->threatValue < choice->threatValue ||
                (x->threatValue == choice->threatValue && topSkill && x->rank > choice->rank))
                choice = x;
        }
    }
    return choice;
}
