#pragma once
// Where the Canasta table puts things: the four seats, the hands laid out by their size (the
// human's in rank columns), the meld buttons of both racks with their pictures, the piles, and
// the area a card is dropped on to be discarded. The display, the scripts and the input share it.
#include "card/TableLayout.h"
#include "games/canasta/CanastaRecord.h"

constexpr i32 CANASTA_CARD_WIDTH = 54;
constexpr i32 CANASTA_CARD_HEIGHT = 77;
constexpr i32 CANASTA_STOCK_X = 247;
constexpr i32 CANASTA_STOCK_Y = 164;
constexpr i32 CANASTA_PILE_X = 327;
constexpr i32 CANASTA_PILE_Y = 164;

extern const TableLayout CANASTA_TABLE;

// A seat's hand: where it starts, its steps and the length its cards are centred in.
struct CanastaHandLayout {
    i32 characterX, characterY;
    i32 firstX, firstY;
    i32 horizontal;
    i32 dx, dy;
    i32 span;
};
CanastaHandLayout GetCanastaHandLayout(int seat, int cardsInHand, bool openHands);

// One card of a laid-out hand: its index in the hand, place and drawing priority.
struct CanastaCardPlace {
    int index;
    i32 x, y;
    i32 priority;
};
// Lays out a sorted hand of n cards; seat 0 in columns, jokers first, then one a rank.
// Answers the cards placed.
int LayOutCanastaHand(int seat, const CardCode* hand, int n, bool openHands, bool facesShown,
                      CanastaCardPlace* out);

// A meld button's place and its picture while the slot is empty.
struct CanastaMeldPosition {
    i32 x, y;
    i32 emptyView;
};
CanastaMeldPosition GetCanastaMeldPosition(int partnership, int slot);
// The button's picture for a slot holding n cards, a mixed meld one higher.
i32 GetCanastaMeldButtonView(int slot, int n, bool hasWildCard);
constexpr i32 CanastaMeldControlId(int partnership, int slot) { return slot + 15 * partnership; }

// The meld slots a dragged card may go to, in the order they are tried: a natural its rank's,
// a wild card every rank from the lowest, a black three slot 2 while threes may be melded, a red
// three none. Answers the count.
int GetCanastaDropSlots(CardCode card, bool mayMeldBlackThrees, int slots[CANASTA_SLOTS]);
