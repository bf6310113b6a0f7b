#pragma once
#include "base/Types.h"

// One row of the scalable-face information table; the table ends with the row whose id is -1.
struct FTFontInfo {
    i32 iFTInfoID;
    i32 iPointSize;
    u8 bRed;
    u8 bGreen;
    u8 bBlue;
    u8 bAntiAlias;
    u8 bKerning;
    u8 reserved[3];
};
static_assert(sizeof(FTFontInfo) == 16);

// The row with that id; an unknown id is reported and answers the end row.
FTFontInfo GetFTFontInfo(i32 id);
