/*
 * Holds the screen layout of the four table positions and the parts of a seat's state that change
 * between hands, from clearing it for a new deal to sharing out points.
 */
#include "games/euchre/EuchrePlayer.h"

#include "base/Assert.h"

// Rows go by position, not by seat: seat 3 is found in row 2.
const EuchrePosition euchrePositions[EUCHRE_SEATS] = {
    {2, 1, 2, 3, 255, 20, true, 300, 120},
    {0, 0, 3, 2, 200, 315, true, 300, 215},
    {3, 3, 1, 0, 500, 155, false, 370, 165},
    {1, 2, 0, 1, 85, 155, false, 230, 165},
};

int EuchrePositionOfSeat(int seat)
{
    for (int position = 0; position < EUCHRE_SEATS; ++position)
        if (euchrePositions[position].seat == seat)
            return position;
    VEK_ASSERT(false, "EuchrePlayer");
    return -1;
}

void EuchrePlayer::ResetForHand(bool newGame)
{
    if (newGame)
        score = 0;
    hand.Clear();
    tricks = 0;
    lastPoints = 0;
    shownBid = EUCHRE_NO_BID_SHOWN;
    for (bool& v : voids)
        v = false;
}

void EuchrePlayer::SetVoid(int suit)
{
    if (suit >= 0 && suit < 4)
        voids[suit] = true;
}

bool EuchrePlayer::IsVoid(int suit) const
{
    // A suit outside 0 to 3 counts as void.
    return suit < 0 || suit >= 4 || voids[suit];
}

void EuchrePlayer::AddPoints(EuchrePlayer& partner, int points)
{
    lastPoints = points;
    score += points;
    partner.lastPoints = points;
    // Copied, not added to, so both partners hold the same score.
    partner.score = score;
}
