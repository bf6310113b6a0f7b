/*
 * Holds one player's score and pegs and answers questions about the hand during the pegging. The
 * two scoring pegs leapfrog: m_curPeg names the one to move next, and MovePeg sends it to the hole
 * of the current score, then hands the turn to the other. The score must therefore be raised
 * before MovePeg is called. A peg's value is its hole minus one, and its place and priority also
 * depend on the track side.
 */
#include "games/cribbage/CribPlayer.h"

#include "base/Assert.h"

#include <algorithm>

namespace {
constexpr const char* kSource = "card\\cribplyr";
constexpr i32 kPeg1StartY = 347;
}  // namespace

i32 CribSkunkLevel(i32 loserScore)
{
    // A loser at 60 gives 2, at 61 to 90 gives 1, and from 91 gives 0.
    return loserScore < 61 ? 2 : loserScore < 91 ? 1 : 0;
}

void CribPlayer::Init(i32 playerIndex, i32 trackSideOfPlayer0)
{
    m_seat = playerIndex == 1 ? 2 : 0;
    m_playerIndex = playerIndex;
    m_curPeg = 0;
    m_hand.Setup(playerIndex);
    m_hand.SetOwner(playerIndex);
    m_hand.Reset();
    UpdateTrackSide(trackSideOfPlayer0);
}

void CribPlayer::UpdateTrackSide(i32 trackSideOfPlayer0)
{
    m_trackSide = m_playerIndex == 0 ? trackSideOfPlayer0 : 1 - trackSideOfPlayer0;
}

void CribPlayer::ResetForNewGame(bool matchOn, i32 trackSideOfPlayer0)
{
    // Must come before ResetPegs, which reads gamesWon to place the third peg.
    if (!matchOn)
        gamesWon = 0;
    m_curPeg = 0;
    m_score = 0;
    saidGo = false;
    cribDone = false;
    ResetPegs(matchOn, trackSideOfPlayer0);
}

void CribPlayer::ResetPegs(bool matchOn, i32 trackSideOfPlayer0)
{
    UpdateTrackSide(trackSideOfPlayer0);
    for (i32 i = 0; i < kNumPegs; ++i) {
        CribPeg& peg = PegAt(i);
        // During a match with a win on record, the games-won peg keeps its value and, below, its
        // priority.
        if (!(i == kGamesWonPeg && matchOn && gamesWon != 0))
            peg.value = 0;
        PlacePeg(i);
        // Pegs 0, 1 and 2 get priorities 2, 3, 4 on track side 0 and 4, 5, 6 on side 1.
        if (i != kGamesWonPeg || gamesWon == 0)
            peg.priority = i + (m_trackSide == 0 ? 2 : 4);
    }
}

void CribPlayer::PlacePeg(i32 index)
{
    CribPeg& peg = PegAt(index);
    // More than seven wins stay in the seventh match hole.
    if (index == kGamesWonPeg)
        peg.place = gamesWon != 0 ? GetCribMatchHole(m_trackSide, std::min(gamesWon, 7))
                                  : GetCribStartHole(m_trackSide, kGamesWonPeg);
    else if (peg.value != 0 || (index == kPeg0 && m_score >= 1))
        peg.place = GetCribHole(m_trackSide, peg.value + 1);
    else
        peg.place = GetCribStartHole(m_trackSide, index);
}

// PlacePeg reads the score and gamesWon, so both must be restored before this call. The last entry
// of each array is not read.
void CribPlayer::RestorePegs(i32 curPeg, i32 trackSideOfPlayer0, const std::array<u8, 4>& values,
                             const std::array<u8, 4>& priorities)
{
    UpdateTrackSide(trackSideOfPlayer0);
    m_curPeg = curPeg;
    for (i32 i = 0; i < kNumPegs; ++i) {
        CribPeg& peg = PegAt(i);
        peg.value = values[static_cast<size_t>(i)];
        peg.priority = priorities[static_cast<size_t>(i)];
        PlacePeg(i);
    }
}

void CribPlayer::MovePeg()
{
    // Priorities are worked out first, while both pegs still hold their values from before the
    // jump.
    UpdatePegPriorities();
    PegAt(m_curPeg).place = GetPegTarget(false);
    m_curPeg = 1 - m_curPeg;
}

CribHole CribPlayer::GetPegTarget(bool gamesWonPeg)
{
    VEK_ASSERT(m_score > 0, kSource);
    if (gamesWonPeg) {
        const i32 won = std::clamp(gamesWon, 1, 7);
        PegAt(kGamesWonPeg).value = won - 1;
        return GetCribMatchHole(m_trackSide, won);
    }
    // A score of 12 stores value 11 and returns hole 12.
    const i32 hole = std::clamp(m_score, 1, CRIB_WINNING_SCORE);
    PegAt(m_curPeg).value = hole - 1;
    return GetCribHole(m_trackSide, hole);
}

void CribPlayer::UpdatePegPriorities()
{
    const i32 cIndex = m_curPeg;
    const i32 oIndex = 1 - m_curPeg;
    CribPeg& c = PegAt(cIndex);
    CribPeg& o = PegAt(oIndex);
    // Two equal values are allowed only at 0, where both pegs may still be in their start holes.
    if (c.value != 0)
        VEK_ASSERT(c.value != o.value, kSource);
    if (m_trackSide == 0) {
        // Values 36 and 35 are holes 37 and 36, on either side of a track boundary; 81 and 80
        // straddle the other one.
        if (c.value == 36 && o.value == 35) {
            c.priority = 5;
            o.priority = 6;
            return;
        }
        if (c.value == 81 && o.value == 80) {
            c.priority = 4;
            o.priority = 3;
            return;
        }
    }
    const bool a = IsPegOnLeftTrack(cIndex);
    const bool b = IsPegOnLeftTrack(oIndex);
    const bool m = IsPegOnMiddleStretch(cIndex);
    // A peg still in its start row keeps the priority it was given at reset.
    const bool oAtStart = o.place.y == kPeg1StartY;
    if (!a && !b) {
        c.priority = m ? 4 : 3;
        if (!oAtStart)
            o.priority = m ? 3 : 4;
    } else if (b && !a) {
        c.priority = 3;
    } else if (a && !b) {
        c.priority = 6;
    } else {
        c.priority = m ? 6 : 5;
        if (!oAtStart)
            o.priority = m ? 5 : 6;
    }
}

bool CribPlayer::IsPegOnMiddleStretch(i32 peg) const
{
    const i32 hole = Peg(peg).value + 1;
    return hole >= 43 && hole <= 83;
}

bool CribPlayer::IsPegOnLeftTrack(i32 peg) const
{
    const i32 hole = Peg(peg).value + 1;
    // The sides mirror each other: hole 40 is left on side 0 but not on side 1.
    if (m_trackSide == 1)
        return hole < 37 || hole > 81;
    return hole >= 37 && hole <= 81;
}

bool CribPlayer::HasPlayableCard(i32 count) const
{
    for (i32 i = 0; i < m_hand.Size(); ++i) {
        const CribCard* card = m_hand.At(i);
        // At a count of 25, a card worth 6 still fits and one worth 7 does not.
        if (!card->played && count + card->GetCountValue() <= 31)
            return true;
    }
    return false;
}

bool CribPlayer::CountUnplayedCards()
{
    // GetUnplayedCount returns this stored figure, which goes stale until the next call here.
    m_unplayedCount = 0;
    for (i32 i = 0; i < m_hand.Size(); ++i)
        if (!m_hand.At(i)->played)
            ++m_unplayedCount;
    return m_unplayedCount > 0;
}

i32 CribPlayer::GetCribPassCard(i32 which) const
{
    return which == 1 ? std::max(cribPassCard1, cribPassCard2) : std::min(cribPassCard1, cribPassCard2);
}
