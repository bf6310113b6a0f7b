#pragma once
// One seat at the Euchre table (0 South, 1 West, 2 North, 3 East; play goes to seat + 1): its
// hand, its tricks this hand, the suits it is known to lack and its partnership's score.
#include "games/euchre/EuchreHand.h"

constexpr int EUCHRE_SEATS = 4;

inline int EuchreNextSeat(int seat)
{
    return (seat + 1) % EUCHRE_SEATS;
}
inline int EuchrePartnerSeat(int seat)
{
    return (seat + 2) % EUCHRE_SEATS;
}
// Team 0 is South and North, team 1 West and East.
inline int EuchreTeamOf(int seat)
{
    return seat % 2;
}

// The table positions: 0 top (North), 1 bottom (South), 2 right (East), 3 left (West).
struct EuchrePosition {
    int seat;
    int partnerPosition;
    int nextPosition;
    int previousPosition;
    int handX, handY;
    bool rightward;  // else downward
    int trickX, trickY;
};
extern const EuchrePosition euchrePositions[EUCHRE_SEATS];
int EuchrePositionOfSeat(int seat);

struct EuchrePlayer {
    void ResetForHand(bool newGame);
    void SetVoid(int suit);
    bool IsVoid(int suit) const;
    // The partnership's points go to both partners.
    void AddPoints(EuchrePlayer& partner, int points);
    int GetScore(int target) const { return score < target ? score : target; }

    int seat = -1;
    EuchreHand hand;
    int tricks = 0;
    int lastPoints = 0;
    int score = 0;
    bool voids[4] = {};
    // The bid on the player's plate this hand: EUCHRE_NO_BID_SHOWN, -1 pass, 0..3 a suit, 4 order up.
    int shownBid = -2;
};
constexpr int EUCHRE_NO_BID_SHOWN = -2;
