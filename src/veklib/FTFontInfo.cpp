#include "veklib/FTFontInfo.h"
#include "base/Assert.h"

namespace {
// The product names no faces of its own: only the end row.
constexpr FTFontInfo ftFontInfoTable[] = {
    {-1, 0, 0, 0, 0, 0, 0, {0, 0, 0}},
};
}

FTFontInfo GetFTFontInfo(i32 id)
{
    const FTFontInfo* row = ftFontInfoTable;
    for (; row->iFTInfoID != -1; ++row)
        if (row->iFTInfoID == id)
            return *row;
    Assert("false", "card\\veklib\\veklib", __LINE__);
    return *row;
}
