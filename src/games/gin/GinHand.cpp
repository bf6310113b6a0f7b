/*
 * Keeps a hand sorted by rank, then suit, and searches for the grouping into sets and runs that
 * leaves the least deadwood. Analyze marks the candidate melds on the cards (setId, runId), then
 * FindBestArrangement writes one trial after another into deadwoodFlag and trialMeldId. Evaluate
 * scores each trial and copies it to meldId when it is no worse than the best so far.
 * BuildMeldLists turns meldId into lists, which the other hand's lay-offs read, so a knocker needs
 * Analyze and BuildMeldLists before the other hand is analyzed against it. The marks live on the
 * cards, so analyzing a second hand that holds the same cards overwrites them.
 */
#include "games/gin/GinHand.h"

#include "base/Assert.h"

#include <map>

namespace {

// The highest run id BuildMeldLists collects. FindRuns itself reaches at most 24 (suit 3 gives 4,
// plus 20); MarkRunsAmongDeadwood can push an id higher by its offset and must bring it back.
constexpr i32 MAX_RUN_ID = 29;

}  // namespace

GinHand::GinHand(i32 seat) : m_seat(seat)
{
    VEK_ASSERT(seat >= -1 && seat <= 1, "card\\Ginhand");
}

// The deadwood figures and the knocker pointer are left as they were until the next Analyze.
void GinHand::ResetHand()
{
    mayTakeUpCard = true;
    refusedUpCard = nullptr;
    m_setCount = 0;
    ClearMeldLists();
    for (GinCard* card : m_cards.Cards())
        card->owner = -1;
    m_cards.Clear();
}

void GinHand::AddCard(GinCard* card)
{
    // For a scratch hand the seat is -1, so adding a card there also clears its owner.
    card->owner = m_seat;
    m_cards.Add(card);
    SortByRank();
}

void GinHand::RemoveCard(GinCard* card)
{
    card->owner = -1;
    m_cards.Remove(card);
}

// Rebuilds the list by looking up each rank and suit once, so a second copy of a card would not
// survive the sort. FindSets depends on this order, because it only compares neighbours.
void GinHand::SortByRank()
{
    GinCardList sorted;
    for (i32 rank = 1; rank <= 13; ++rank)
        for (i32 suit = 0; suit < 4; ++suit) {
            const i32 at = m_cards.FindCard(rank, suit);
            if (at >= 0)
                sorted.Add(m_cards.At(at));
        }
    m_cards = sorted;
}

i32 GinHand::IndexOf(i32 rank, i32 suit) const
{
    if (rank < 1 || rank > 13)
        return -1;
    return m_cards.FindCard(rank, suit);
}

GinCardList GinHand::SuitList(i32 suit) const
{
    GinCardList list;
    for (i32 rank = 1; rank <= 13; ++rank) {
        const i32 at = m_cards.FindCard(rank, suit);
        if (at >= 0)
            list.Add(m_cards.At(at));
    }
    return list;
}

// The knocker is stored on each call, so calling without one turns lay-offs off again.
i32 GinHand::Analyze(const GinHand* knocker)
{
    m_knocker = knocker;
    for (GinCard* card : m_cards.Cards())
        card->ClearAnalysis();
    FindSets();
    FindRuns();
    FindBestArrangement();
    m_deadwood = m_bestDeadwood;
    return m_deadwood;
}

void GinHand::FindSets()
{
    m_setCount = 0;
    const i32 n = Size();
    i32 i = 0;
    while (i + 3 <= n) {
        const i32 rank = m_cards.GetRankAt(i);
        if (m_cards.GetRankAt(i + 1) != rank || m_cards.GetRankAt(i + 2) != rank) {
            ++i;
            continue;
        }
        for (i32 k = 0; k < 3; ++k)
            m_cards.At(i + k)->setId = rank + 100;
        // The arrays hold three sets, while m_setCount goes on counting so that
        // FindBestArrangement can assert on a fourth.
        if (m_setCount < 3) {
            m_setRanks[m_setCount] = rank;
            m_setSizes[m_setCount] = 3;
        }
        i += 3;
        // The index already stands past the first three, so this looks for the fourth card of the
        // rank. It is spare because the set stands without it.
        if (i < n && m_cards.GetRankAt(i) == rank) {
            GinCard* fourth = m_cards.At(i);
            fourth->setId = rank + 100;
            fourth->spareCard = 1;
            if (m_setCount < 3)
                m_setSizes[m_setCount] = 4;
            ++i;
        }
        ++m_setCount;
    }
}

// Tries each window of three or more cards in a suit. Overlapping windows of one long run share an
// id, and separate runs in a suit get different ones.
void GinHand::FindRuns()
{
    for (i32 suit = 0; suit < 4; ++suit) {
        const GinCardList list = SuitList(suit);
        const i32 n = list.Size();
        for (i32 i = 0; i < n; ++i)
            for (i32 length = 3; length <= n - i; ++length) {
                bool isRun = true;
                // The suit list closes up gaps, so neighbours in it need not be consecutive in
                // rank.
                for (i32 k = 1; k < length && isRun; ++k)
                    isRun = list.GetRankAt(i + k) == list.GetRankAt(i) + k;
                if (!isRun)
                    continue;
                bool suitHasId = false, windowHasId = false, suitHasSecond = false;
                for (i32 k = 0; k < n; ++k) {
                    const i32 id = list.At(k)->runId;
                    suitHasId |= id != 0;
                    suitHasSecond |= id > 10;
                    windowHasId |= id != 0 && k >= i && k < i + length;
                }
                i32 base = 0;
                // A window touching a marked run keeps that run's base, otherwise the next base is
                // taken. In suit 0, 2-3-4 gets id 1, a separate 6-7-8 gets 11 and a third run
                // would get 21.
                if (suitHasId && windowHasId) {
                    const i32 startId = list.At(i)->runId;
                    base = startId < 10 ? 0 : startId <= 20 ? 10 : 20;
                } else if (suitHasId) {
                    base = suitHasSecond ? 20 : 10;
                }
                for (i32 k = 0; k < length; ++k)
                    list.At(i + k)->runId = suit + 1 + base;
                // Without its top card, a window of four or more is still a run.
                if (length >= 4)
                    list.At(i + length - 1)->spareCard = 1;
            }
    }
}

void GinHand::FindBestArrangement()
{
    for (GinCard* card : m_cards.Cards())
        card->meldId = 0;
    // Starts high so that the first Evaluate is accepted.
    m_bestDeadwood = 1000;

    // The first trial uses runs alone and ignores the sets.
    for (GinCard* card : m_cards.Cards()) {
        card->deadwoodFlag = card->runId == 0;
        card->trialMeldId = card->runId;
    }
    Evaluate();
    if (m_bestDeadwood == 0)
        return;

    switch (m_setCount) {
    case 0:
        break;
    case 1:
        // Releases each of the four cards in turn, since one of them may serve better in a run
        // while the other three remain a set.
        if (m_setSizes[0] == 4)
            for (i32 k = 1; k <= 4; ++k)
                if (TryArrangement(0, k, m_setRanks[0]))
                    return;
        // Evaluate accepts ties, so this last trial, with the set whole, wins over an equally good
        // split.
        TryArrangement(0);
        break;
    case 2: {
        // Keeps one set at a time, which frees the cards of the other rank for runs.
        for (i32 s = 0; s < 2; ++s) {
            if (m_setSizes[s] == 4)
                for (i32 k = 1; k <= 4; ++k)
                    if (TryArrangement(m_setRanks[s], k, m_setRanks[s]))
                        return;
            if (TryArrangement(m_setRanks[s]))
                return;
        }
        const i32 sizes = m_setSizes[0] + m_setSizes[1];
        if (sizes == 7) {
            const i32 fourRank = m_setSizes[0] == 4 ? m_setRanks[0] : m_setRanks[1];
            for (i32 k = 1; k <= 4; ++k)
                if (TryArrangement(0, k, fourRank))
                    return;
        } else if (sizes == 8) {
            // With two sets of four, first releases one card from each (16 pairs), then one card
            // from either set alone.
            for (i32 a = 1; a <= 4; ++a)
                for (i32 b = 1; b <= 4; ++b)
                    if (TryArrangement(0, a, m_setRanks[0], b, m_setRanks[1]))
                        return;
            for (i32 s = 0; s < 2; ++s)
                for (i32 k = 1; k <= 4; ++k)
                    if (TryArrangement(0, k, m_setRanks[s]))
                        return;
        }
        TryArrangement(0);
        break;
    }
    case 3:
        // Three sets take at least nine cards, so a hand of 11 has at most two left over, too few
        // for a run beside them.
        for (GinCard* card : m_cards.Cards()) {
            card->deadwoodFlag = card->setId == 0;
            card->trialMeldId = card->setId;
        }
        Evaluate();
        break;
    // Four sets would need 12 cards, more than a hand holds.
    default:
        VEK_ASSERT(false, "card\\Ginhand");
        break;
    }
}

// A setFilter of 0 keeps all sets, otherwise only the set of that rank. The remaining cards, with
// the released ones, are then searched for runs. True means no deadwood is left and the search can
// stop.
bool GinHand::TryArrangement(i32 setFilter, i32 freeIndex, i32 freeRank, i32 freeIndex2, i32 freeRank2)
{
    for (GinCard* card : m_cards.Cards()) {
        card->deadwoodFlag = 1;
        card->trialMeldId = 0;
        card->layOffMeld = nullptr;
        if (card->setId != 0 && (setFilter == 0 || card->setId == setFilter + 100)) {
            card->deadwoodFlag = 0;
            card->trialMeldId = card->setId;
        }
    }
    FreeSetCard(freeIndex, freeRank);
    FreeSetCard(freeIndex2, freeRank2);
    MarkRunsAmongDeadwood();
    Evaluate();
    return m_bestDeadwood == 0;
}

// The index counts from 1 through the set's cards in hand order, and -1 releases nothing.
void GinHand::FreeSetCard(i32 index, i32 rank)
{
    if (index == -1)
        return;
    i32 seen = 0;
    for (GinCard* card : m_cards.Cards())
        if (card->setId == rank + 100 && ++seen == index) {
            card->deadwoodFlag = 1;
            card->trialMeldId = 0;
            return;
        }
}

void GinHand::MarkRunsAmongDeadwood()
{
    // The offset and the flag carry over from one suit to the next. An id past the run range
    // takes the lowest one free in it, the same for every window of that run.
    i32 offset = 0;
    bool foundRun = false;
    std::map<i32, i32> movedIds;
    auto idInUse = [this, &movedIds](i32 id) {
        for (const auto& moved : movedIds)
            if (moved.second == id)
                return true;
        for (const GinCard* card : m_cards.Cards())
            if (card->trialMeldId == id)
                return true;
        return false;
    };
    for (i32 suit = 0; suit < 4; ++suit) {
        const GinCardList list = SuitList(suit);
        for (i32 start = 0; start + 3 <= list.Size(); ++start) {
            GinCard* run[3] = {list.At(start), list.At(start + 1), list.At(start + 2)};
            const bool allDeadwood = run[0]->deadwoodFlag != 0 && run[1]->deadwoodFlag != 0 && run[2]->deadwoodFlag != 0;
            const bool consecutive = run[1]->rank == run[0]->rank + 1 && run[2]->rank == run[0]->rank + 2;
            if (allDeadwood && consecutive) {
                for (GinCard* card : run) {
                    i32 id = card->runId + offset;
                    if (id > MAX_RUN_ID) {
                        auto moved = movedIds.find(id);
                        if (moved == movedIds.end()) {
                            i32 free = 1;
                            while (idInUse(free))
                                ++free;
                            moved = movedIds.emplace(id, free).first;
                        }
                        id = moved->second;
                    }
                    // The value -1 means used in a run but still nonzero, so the next overlapping
                    // window can use the card too. In 4-5-6-7 this lets 5-6-7 follow 4-5-6 and
                    // take in the 7.
                    card->deadwoodFlag = -1;
                    card->trialMeldId = id;
                }
                foundRun = true;
            } else if (foundRun) {
                // Separates the pieces of a run that a set card splits. If 2 to 8 of suit 0 all
                // have runId 1 and the 5 stays in a set, 2-3-4 keeps id 1, window 3-4-5 fails and
                // raises the offset, and 6-7-8 gets 11. With one shared id, BuildMeldLists would
                // put both pieces in one list.
                offset += 10;
                foundRun = false;
            }
        }
    }
    for (GinCard* card : m_cards.Cards())
        if (card->deadwoodFlag == -1)
            card->deadwoodFlag = 0;
}

void GinHand::Evaluate()
{
    for (GinCard* card : m_cards.Cards())
        card->layOffMeld = nullptr;
    const bool layOffs = m_knocker != nullptr && m_knocker != this && m_knocker->m_deadwood != 0;
    i32 total = 0;
    i32 unlaid = 0;
    for (GinCard* card : m_cards.Cards()) {
        if (card->deadwoodFlag == 0)
            continue;
        total += card->DeadwoodValue();
        bool laidOff = false;
        // All three melds are tried without stopping, and CanLayOff writes to the card, so the
        // last meld that accepts it is the one recorded.
        if (layOffs)
            for (i32 m = 0; m < 3; ++m)
                laidOff |= CanLayOff(card, m_knocker->m_meldLists[m]);
        if (!laidOff)
            unlaid += card->DeadwoodValue();
    }
    // An equal result passes, so a later trial replaces an earlier one with the same deadwood.
    if (unlaid > m_bestDeadwood)
        return;
    m_bestDeadwood = unlaid;
    m_deadwoodBeforeLayOff = total;
    m_highestDeadwood = 0;
    m_highestDeadwoodCard = nullptr;
    for (GinCard* card : m_cards.Cards()) {
        // A laid-off card has taken the knocker's meld id as its trialMeldId, so here it stops
        // counting as deadwood.
        card->deadwoodFlag = card->trialMeldId == 0;
        card->meldId = card->trialMeldId;
        // Among cards of equal value the first in hand order is kept.
        if (card->meldId == 0 && card->DeadwoodValue() > m_highestDeadwood) {
            m_highestDeadwood = card->DeadwoodValue();
            m_highestDeadwoodCard = card;
        }
    }
}

bool GinHand::HoldsAsDeadwood(i32 rank, i32 suit) const
{
    const i32 at = IndexOf(rank, suit);
    return at >= 0 && m_cards.At(at)->deadwoodFlag != 0;
}

// Besides answering, records the meld on the card. layOffMeld points into the knocker's own lists,
// so it is good only while that hand lives and its lists are not rebuilt.
bool GinHand::CanLayOff(GinCard* card, const GinCardList& meld) const
{
    if (meld.Empty())
        return false;
    const GinCard* first = meld.First();
    const GinCard* last = meld.Last();
    bool accepted = false;
    if (first->meldId >= 101) {
        accepted = card->rank == first->rank;
    } else if (first->meldId != 0 && card->suit == first->suit) {
        // A card two ranks away counts when this hand also holds the linking card as deadwood: on
        // a run 5-6-7, the 9 goes if the 8 is there. Evaluate changes no deadwoodFlag until all
        // cards are checked, so their order does not matter.
        accepted = card->rank == first->rank - 1 || card->rank == last->rank + 1 ||
                   (card->rank == first->rank - 2 && HoldsAsDeadwood(first->rank - 1, card->suit)) ||
                   (card->rank == last->rank + 2 && HoldsAsDeadwood(last->rank + 1, card->suit));
    }
    if (accepted) {
        card->layOffMeld = &meld;
        card->trialMeldId = first->meldId;
    }
    return accepted;
}

void GinHand::ClearMeldLists()
{
    for (GinCardList& list : m_meldLists)
        list.Clear();
}

// Sets come first by rank, then runs by id, with no empty list between them. Cards are added in
// hand order, so a run's first card is its lowest and its last the highest, as CanLayOff expects.
void GinHand::BuildMeldLists()
{
    ClearMeldLists();
    i32 next = 0;
    auto take = [this, &next](i32 id) {
        bool any = false;
        for (GinCard* card : m_cards.Cards())
            if (card->meldId == id) {
                if (!any && !VEK_ASSERT(next < MELD_LISTS, "card\\Ginhand"))
                    return;
                any = true;
                m_meldLists[next].Add(card);
            }
        next += any;
    };
    for (i32 id = 100; id <= 114; ++id)
        take(id);
    for (i32 id = 1; id <= MAX_RUN_ID; ++id)
        take(id);
}

GinCard* GinHand::GetSpareCard() const
{
    // Searching from the end finds the highest-ranked spare. The marks come from FindSets and
    // FindRuns, whatever arrangement was chosen in the end.
    for (i32 i = Size() - 1; i >= 0; --i)
        if (m_cards.At(i)->spareCard)
            return m_cards.At(i);
    return m_cards.At(0);
}
