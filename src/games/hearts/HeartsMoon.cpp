// Moon tracking: each computer seat's belief about who is trying to take all 26 points.
#include "card/CardCodes.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsState.h"
#include "base/DebugOutput.h"
#include "base/Util.h"

#include <initializer_list>

namespace {

const char* SeatName(int seat, char* buffer)
{
    GetSeatName(buffer, seat);
    return buffer;
}

} // namespace

// A target of -1 means the seat suspects nobody and is not trying itself.
void HeartsAI::ResetForHand()
{
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        heartsState->SetMoonTarget(p, -1);
}

// The tracking reads the member tables that Analyse fills for o, so that has to run first.
void HeartsAI::TrackMoon(int o, int p, int skill)
{
    if (skill <= 1)
        return;
    Analyse(o);
    TrackMoonAnalysed(o, p, skill);
}

// Expects the analysis to be o's.
void HeartsAI::TrackMoonAnalysed(int o, int p, int skill)
{
    if (skill <= 1)
        return;
    // Two buffers, because one message can name two seats and a shared one would show the same
    // name twice.
    char name1[16], name2[16];
    const int target = heartsState->GetMoonTarget(o);
    if (o == p) {
        // A seat judges its own chances here. Only skill 3 starts an attempt, and it is dropped as
        // soon as CanShootMoon fails.
        if (CanShootMoon(o) && skill == 3) {
            heartsState->SetMoonTarget(o, o);
            DebugPrintf("HEARTS: %s is going to try to shoot the moon\n", SeatName(o, name1));
        } else if (target == o) {
            heartsState->SetMoonTarget(o, -1);
            DebugPrintf("HEARTS: %s is NO LONGER going to try to shoot the moon\n",
                        SeatName(o, name1));
        }
        return;
    }
    // A seat making its own attempt does not watch the others.
    if (target == o)
        return;

    // Also true while no points have fallen, so the lead tests below work from the first trick on.
    if (m_pointsTaken[p] == m_pointsPlayed) {
        if (m_playedCount[HEARTS] + (QueenPlayed() ? 1 : 0) >= 6)
            heartsState->SetMoonTarget(o, p);
        if (m_cardsOnTable == 1 && m_hasPlayed[p]) {
            u16 c = heartsState->GetPlayerCardPlayed(p);
            int suit = GetSuit(c);
            int rank = GetRank(c);
            if (suit == HEARTS) {
                // Counts the lower hearts still unseen, o's own included. With none gone, a lead
                // of the 8 leaves six below it and raises suspicion, while the 7 leaves five and
                // does not.
                int below = 0;
                for (int r = 2; r < rank; ++r)
                    below += !OnTable(HEARTS, r) && !Played(HEARTS, r);
                if (below > 5)
                    heartsState->SetMoonTarget(o, p);
            }
            if (suit == SPADES && rank >= QUEEN && !QueenPlayed())
                heartsState->SetMoonTarget(o, p);
            // A lead that no other seat can follow also counts as a sign.
            bool nobodyFollows = true;
            for (int q = 0; q < HEARTS_NUM_PLAYERS; ++q)
                if (q != p &&
                    !(m_void[q][suit] || m_playedCount[suit] == 13 || SuitExhausted(suit)))
                    nobodyFollows = false;
            if (nobodyFollows)
                heartsState->SetMoonTarget(o, p);
        }
        int now = heartsState->GetMoonTarget(o);
        if (now != -1)
            DebugPrintf("HEARTS: %s thinks %s will try to shoot the moon\n", SeatName(o, name1),
                        SeatName(now, name2));
    } else if (target == p) {
        heartsState->SetMoonTarget(o, -1);
        DebugPrintf("HEARTS: %s NO LONGER thinks %s will try to shoot the moon\n",
                    SeatName(o, name1), SeatName(p, name2));
    }
}

// Expects the analysis to be o's.
bool HeartsAI::CanShootMoon(int o) const
{
    // Once another seat has taken a point, the moon is out of reach.
    if (m_pointsTaken[o] < m_pointsPlayed)
        return false;
    int high = OutstandingAbove(HEARTS, RankOf(Lowest(HEARTS)));
    bool strongHearts = high == 0;
    if (!strongHearts) {
        int k = 0;
        // Counts the unbroken run from the ace down that is held or already played. With five
        // higher hearts outstanding, 5 / 2 gives 2, so the run must be at least three long.
        for (int r = ACEHIGH; r >= 2 && (Mine(HEARTS, r) || Played(HEARTS, r)); --r)
            ++k;
        strongHearts = k > high / 2;
    }
    int h = m_safety[HEARTS];
    if (h < 0 || h > 8)
        h = 0;
    bool othersSafe = true;
    // Safer hearts excuse weaker side suits: h = 0 allows a safety down to -2, h = 3 down to -8.
    for (int s : {CLUBS, DIAMONDS, SPADES})
        if (m_safety[s] < -2 * h - 2)
            othersSafe = false;
    return (m_safety[HEARTS] >= 0 && strongHearts && othersSafe) || m_pointsTaken[o] >= 20;
}
