#pragma once
// Shared pieces of the classic card objects: classic suits (0 spades, 1 clubs, 2 diamonds,
// 3 hearts) against card-code suits, and the rectangle test their games use for drops.
#include "base/Types.h"

// A suit outside the table is reported and answers 4.
int SuitFromOldSuit(int oldSuit);
int OldSuitFromSuit(int suit);

// Edges included: rectangles that share only a corner overlap.
bool RectsOverlap(i32 left1, i32 top1, i32 right1, i32 bottom1, i32 left2, i32 top2, i32 right2, i32 bottom2);
