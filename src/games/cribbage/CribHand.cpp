/*
 * Holds pointers to cards in rank order and passes them to the scoring functions for the show and
 * for pegging. Dealt cards go in sorted, while the starter is appended, so at the show it stands
 * last. Each scoring call also leaves its result in the hand for later reading.
 */
#include "games/cribbage/CribHand.h"

#include "base/Assert.h"
#include "games/cribbage/CribTrick.h"

#include <algorithm>
#include <array>

namespace {
constexpr const char* kSource = "card\\cribhand";
}

void CribHand::Setup(i32 handNumber)
{
    m_handNumber = handNumber;
}

void CribHand::Reset()
{
    m_cards.clear();
    if (!IsCrib())
        m_goLimit = 1;
}

CribCard* CribHand::At(i32 index) const
{
    // An index out of range gives null, so callers can probe past the end.
    return index >= 0 && index < Size() ? m_cards[static_cast<size_t>(index)] : nullptr;
}

i32 CribHand::IndexOf(const CribCard* card) const
{
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    return it == m_cards.end() ? -1 : static_cast<i32>(it - m_cards.begin());
}

void CribHand::AddCard(CribCard* card)
{
    InsertSorted(card);
    card->owner = m_owner;
    if (IsCrib()) {
        card->inCrib = true;
        card->faceUp = false;
    }
}

void CribHand::RemoveCard(const CribCard* card)
{
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    if (it != m_cards.end())
        m_cards.erase(it);
}

void CribHand::InsertSorted(CribCard* card)
{
    // Of two cards of one rank the later stands first.
    auto at = std::find_if(m_cards.begin(), m_cards.end(), [card](const CribCard* held) { return held->rank >= card->rank; });
    m_cards.insert(at, card);
}

i32 CribHand::ScoreShow(CribShowBreakdown* breakdown)
{
    // Callers append the starter first. With any other number of cards the result is 0 and m_score
    // keeps its old value.
    if (!VEK_ASSERT(Size() == 5, kSource))
        return 0;
    m_score = ScoreCribShow(m_cards.data(), IsCrib(), breakdown);
    return m_score;
}

i32 CribHand::ScorePegging(const CribTrick& trick, CribPegBreakdown* breakdown)
{
    std::array<i32, CribTrick::kMaxCards> ranks{};
    for (i32 i = 0; i < trick.GetTotal(); ++i)
        ranks[static_cast<size_t>(i)] = trick.RankAt(i);
    // Scored into a local breakdown so that the last-card point is kept even when the caller
    // passes null.
    CribPegBreakdown parts;
    m_score = ScoreCribPegging(ranks.data(), trick.GetTotal(), trick.GetInCount(), trick.GetCount(), &parts);
    m_lastCardPoint = parts.lastCard;
    if (breakdown)
        *breakdown = parts;
    return m_score;
}
