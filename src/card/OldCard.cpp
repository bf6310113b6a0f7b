/*
 * Translates suits between the classic numbering and the card codes, each switch undoing the
 * other, and tests two rectangles for overlap.
 */
#include "card/OldCard.h"

#include "card/CardCodes.h"
#include "base/Assert.h"

namespace {
constexpr const char* kSource = "card\\card\\oldcard";
}

int SuitFromOldSuit(int oldSuit)
{
    switch (oldSuit) {
    case 0: return SPADES;
    case 1: return CLUBS;
    case 2: return DIAMONDS;
    case 3: return HEARTS;
    default:
        Assert("false", kSource, __LINE__);
        return 4;
    }
}

int OldSuitFromSuit(int suit)
{
    switch (suit) {
    case CLUBS: return 1;
    case DIAMONDS: return 2;
    case HEARTS: return 3;
    case SPADES: return 0;
    default:
        Assert("false", kSource, __LINE__);
        return 4;
    }
}

// Both axes must meet: spans 0 to 10 and 10 to 20 do, 0 to 10 and 11 to 20 do not.
bool RectsOverlap(i32 left1, i32 top1, i32 right1, i32 bottom1, i32 left2, i32 top2, i32 right2, i32 bottom2)
{
    return left1 <= right2 && left2 <= right1 && top1 <= bottom2 && top2 <= bottom1;
}
