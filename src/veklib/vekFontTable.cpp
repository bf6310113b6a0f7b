/*
 * Keeps the metrics of all font numbers in one table, filled on first use from a short constant
 * list, and derives a font's kind from its row. Rows are handed out as copies, so changes go
 * through SetFontTableRow, whose result lets a caller restore the old row.
 */
#include "veklib/vekFontTable.h"

#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\veklib\\vektext";

struct Row {
    i32 font;
    vekFontMetrics metrics;
};

// Every font the product names; the other rows are zero (glyph sheets).
constexpr Row kImageFonts[] = {
    {21, {2100021, 0, 0, 0, 12}},
    {23, {2100023, 0, 0, -3, 17}},  {24, {2100024, 0, 0, -4, 17}},  {25, {2100025, 0, 0, -3, 17}},
    {26, {2100026, 0, 0, 1, 12}},   {27, {2100027, 0, 0, 1, 12}},   {28, {2100028, 1, 1, 1, 14}},
    {29, {2100029, 1, 1, 1, 14}},   {31, {2100031, 0, 0, 0, 14}},   {35, {2100035, 1, 1, 1, 14}},
    {47, {2100047, 1, 1, 0, 14}},   {65, {2100065, 1, 1, 1, 14}},   {66, {2100066, 0, 0, 0, 14}},
    {67, {2100067, 1, 1, 0, 14}},   {68, {2100068, 1, 1, 0, 14}},   {69, {2100069, 0, 0, 0, 14}},
    {70, {2100070, 0, 0, -3, 17}},  {71, {2100071, 0, 0, -3, 17}},  {72, {2100072, 0, 0, 0, 20}},
    {73, {2100073, 0, 0, 0, 20}},   {74, {2100074, 0, 0, 0, 20}},   {75, {2100075, 0, 0, 0, 23}},
    {76, {2100076, 0, 0, 0, 14}},   {103, {2100103, 0, 0, 1, 12}},  {104, {2100104, 0, 0, 0, 12}},
    {106, {2100106, 0, 0, -3, 17}},
    {108, {2100108, 0, 0, 0, 14}},  {110, {2100110, 0, 0, 0, 14}},  {115, {2100115, 0, 0, 0, 20}},
};

struct Table {
    vekFontMetrics rows[kFontTableSize];
    Table()
    {
        // The index is not checked, so each listed number must stay below kFontTableSize; the
        // highest now is 115 of 138 rows.
        for (const Row& row : kImageFonts)
            rows[row.font] = row.metrics;
    }
};

Table& TheTable()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static Table table;
    return table;
}

bool InTable(i32 font) { return font >= 0 && font < kFontTableSize; }

}  // namespace

vekFontMetrics GetFontTableRow(i32 font)
{
    if (!InTable(font)) {
        Assert("false", kSource, __LINE__);
        return {};
    }
    return TheTable().rows[font];
}

vekFontKind FontKindOfRow(const vekFontMetrics& row)
{
    // Must come before the line height test: a zero row has line height 0 and would otherwise
    // count as an image.
    if (row.imageNumber == 0)
        return kFontGlyphSheet;
    return row.lineHeight >= 0 ? kFontImage : kFontFace;
}

vekFontMetrics SetFontTableRow(i32 font, const vekFontMetrics& row)
{
    // Unlike GetFontTableRow, a bad number is not reported here; nothing is stored.
    if (!InTable(font))
        return {};
    const vekFontMetrics old = TheTable().rows[font];
    TheTable().rows[font] = row;
    return old;
}
