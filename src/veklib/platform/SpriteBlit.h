#pragma once
#include "base/Types.h"

// Row blitters: draw count cel pixels of one row's runs, after passing over skip pixels, straight
// into the frame-buffer row at dest. The row must be one that ParseTexData accepted and
// skip + count must not exceed its width. palette holds the sprite's 256 pixel values.
using RowBlitter = void (*)(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale);

// Level 255 and scale 1: stores palette and direct colours as they are.
void BlitCelPlain(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale);
// Any level, each cel pixel scale times across.
void BlitCelWithLevel(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale);
// As BlitCelWithLevel, with every mixing kind in its own signal colour.
void BlitCelColoredAlpha(u8* dest, const u8* runs, i32 skip, i32 count, const u32* palette, i32 level, i32 scale);

// Makes the table a x level / 255 of the level current for the last two blitters. The last two
// levels are kept; a third replaces the older of them.
void SelectLevelTable(i32 level);
// How many times a table has been computed (the cache's effect is visible in tests).
i32 LevelTableBuildCount();
