#pragma once
// What the four-seat trick tables (Hearts, Spades, Pitch) share: where a seat's figure, fanned
// hand and table card go, how a hand is fanned out, the play area a dragged card is dropped on,
// putting a dropped card back where its drag began, and the play delay and sounds of the table.
#include "card/CardCodes.h"
#include "base/Rect.h"
#include "base/Types.h"

class CardDisplay;
class vekScript;

constexpr i32 TRICK_TABLE_SEATS = 4;
constexpr i32 TRICK_HAND_SIZE = 13;

// One seat of the table; horizontal is 1 when the hand runs left to right, 0 top to bottom.
struct TrickSeatLayout {
    i32 characterX, characterY;
    i32 handX, handY;
    i32 horizontal;
    i32 tableCardX, tableCardY;
};

// The seats 0 South, 1 West, 2 North, 3 East of the trick tables; another seat answers South's.
TrickSeatLayout GetTrickSeatLayout(i32 seat);

// The rectangle a released card must lie in, whole, to count as dropped on the table.
constexpr Rect kTrickPlayArea{145, 109, 482, 296};
bool IsInsideTrickPlayArea(const Rect& card);

// One card of a fanned hand.
struct FannedCard {
    CardCode card;
    i32 slot;  // index in the hand array
    i32 x, y;
    i32 priority;
};

// Fans out a hand of up to 13 cards packed from the front: the start point moves in as the hand
// shrinks (West and East by 5 pixels a missing card downward, South by 9 to the right, North
// not at all); fromFirst lays slot 0 first, otherwise the last card first; each card goes 20
// pixels right on a horizontal seat, else verticalStep down; later-laid cards lie on top.
// Answers how many cards went into out.
i32 FanTrickHand(const CardCode hand[TRICK_HAND_SIZE], i32 seat, const TrickSeatLayout& layout, bool fromFirst,
                 i32 verticalStep, FannedCard out[TRICK_HAND_SIZE]);

// A card that was dragged and not played goes back to its place and priority.
void ReturnDraggedCard(CardDisplay& card);

// The player's pause for a kind of move (the shell's play delay; 0 without a shell).
i32 TablePlayDelay(i32 mode);
// A sound of the table; the client is cued when it ends, or at once when there is no shell.
void PlayTableSound(i32 number, vekScript* client = nullptr);
