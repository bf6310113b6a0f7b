#pragma once
// Which view and cel show a card code, and the numbers of the card pictures. The first group
// asks the shell for the looks chosen; the second maps a code within one face set and is shared
// with the art generator, so the pictures and the lookups cannot disagree.
#include "card/CardCodes.h"
#include "base/Types.h"

// Face sets: a number of kFirstSingleViewFaceSet or more holds the whole deck in one view.
constexpr i32 kFirstSingleViewFaceSet = 3150000;
constexpr i32 kCardsPerFaceSet = 52;
constexpr i32 kJokersPerFaceSet = 2;

// Pile pictures by size (11 and more cards, 6 to 10, 2 to 5), and their second set.
constexpr i32 kPileViewLarge = 27629;
constexpr i32 kPileViewMedium = 27630;
constexpr i32 kPileViewSmall = 27631;
constexpr i32 kPileViewLargeAlternate = 27754;
constexpr i32 kPileViewMediumAlternate = 27755;
constexpr i32 kPileViewSmallAlternate = 27756;
// The empty gap of the Gaps solitaire; a card showing it keeps it.
constexpr i32 kGapView = 27760;

// The card back (0xFFFF or faceDown), a joker of the player's face set, or the face in the face
// set of the current room.
i32 GetCardViewNumber(CardCode card, bool faceDown);
// The cel within a single-view face set; 0 for every other view.
i32 GetCardCelNumber(CardCode card);

// Multi-view face sets: view = set + suit base (spades 0, clubs 13, diamonds 26, hearts 39) +
// 0 for an ace (rank 1 or 14), rank - 1 for 2 to king. A suit outside 1..4 is reported, base 0.
i32 GetFaceSetView(i32 faceSet, CardCode card);
// Single-view face sets: clubs, diamonds, hearts, spades, each from the two to the ace.
i32 GetSingleViewCel(CardCode card);
// The joker views of a face set: its index into the joker table times two, plus 1 for the joker
// of suit 1. A face set without jokers is reported and counts as the first.
i32 GetJokerView(i32 jokerViewBase, i32 faceSet, CardCode joker);
