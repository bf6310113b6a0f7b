/*
 * Tracks two spans together: total and ranks run through the whole hand, while count and inCount
 * cover the current count and return to zero in NewCount. Real play and trial scoring both add
 * cards through AddRank, so a trial works on the same sums.
 */
#include "games/cribbage/CribTrick.h"

#include "base/Assert.h"
#include "games/cribbage/CribHand.h"

namespace {
constexpr const char* kSource = "card\\cribtrck";
}

void CribTrick::Reset()
{
    m_now = Counts{};
}

void CribTrick::NewCount()
{
    m_now.count = 0;
    m_now.inCount = 0;
}

bool CribTrick::CanPlay(const CribCard& card) const
{
    return !card.played && m_now.count + card.GetCountValue() <= 31;
}

bool CribTrick::PlayCard(CribCard& card, bool dealFinished)
{
    // A count of 25 takes a six for 31, but a ten would make 35.
    if (m_now.count + card.GetCountValue() > 31) {
        if (dealFinished)
            return false;
        NewCount();
    }
    // Checked before the card is marked, so a full record leaves it unplayed.
    if (!VEK_ASSERT(m_now.total < kMaxCards, kSource))
        return false;
    card.faceUp = true;
    card.played = true;
    AddRank(card.rank);
    return true;
}

void CribTrick::AddRank(i32 rank)
{
    if (!VEK_ASSERT(m_now.total < kMaxCards, kSource))
        return;
    m_now.ranks[static_cast<size_t>(m_now.total)] = rank;
    ++m_now.total;
    m_now.count += CribCard::CountValueOfRank(rank);
    ++m_now.inCount;
}

i32 TrialScore(CribTrick& trick, CribHand& hand, const CribCard& c1, const CribCard* c2, const CribCard* c3)
{
    // There is one backup, so trials cannot be nested.
    trick.SaveState();
    trick.AddRank(c1.rank);
    for (const CribCard* card : {c2, c3})
        if (card)
            trick.AddRank(card->rank);
    const i32 points = hand.ScorePegging(trick, nullptr);
    trick.RestoreState();
    return points;
}
