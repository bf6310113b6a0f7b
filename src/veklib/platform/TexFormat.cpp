/*
 * Checks TEX data and indexes it in place, then reads single pixels from the result. One Cursor
 * passes from the header through loops, cels and rows, and the first error text returned stops the
 * whole parse. The pixel readers do no checks on the runs themselves: they depend on CheckRow
 * having accepted each row.
 */
#include "veklib/platform/TexFormat.h"

bool IsDirectColorKind(u8 kind) { return kind == kRunDirect || kind == kRunDirectAlpha || kind == kRunDirectRepeat; }

namespace {

// Reading position in the data, with at never beyond size. U16 does not test the bounds, so Has
// must be asked first; Has compares with the bytes left, which avoids overflow in at + n.
struct Cursor {
    const u8* data;
    size_t size;
    size_t at;

    size_t Left() const { return size - at; }
    bool Has(size_t n) const { return n <= Left(); }
    u16 U16()
    {
        const u16 v = ReadU16(data + at);
        at += 2;
        return v;
    }
};

// Walks the runs as a reader will, so that a later walk over the same width stays inside the row.
// Bytes after the covered width are accepted and ignored.
const char* CheckRow(const u8* runs, size_t length, i32 width)
{
    size_t at = 0;
    for (i32 covered = 0; covered < width;) {
        if (length - at < kTexRunHeaderSize)
            return "a row ends before its width is covered";
        const u8 kind = runs[at];
        const u16 count = ReadU16(runs + at + 1);
        at += kTexRunHeaderSize;
        // A count of 0 ends the row before its kind is looked at, so that kind may have any value.
        if (count == 0)
            return nullptr;
        // In a row 10 wide, after a run of 6, a run of 5 is refused because only 4 pixels remain.
        if (count > width - covered)
            return "a run is longer than its row";
        const i32 payload = TexRunPayloadSize(kind, count);
        if (payload < 0)
            return "a run of unknown kind";
        if (static_cast<size_t>(payload) > length - at)
            return "a run's pixels lie past its row";
        at += static_cast<size_t>(payload);
        covered += count;
    }
    return nullptr;
}

const char* ParseTexCel(Cursor& in, TexCel& cel)
{
    if (!in.Has(kTexCelHeaderSize))
        return "a cel lies past the end of the data";
    cel.width = static_cast<i16>(in.U16());
    cel.height = static_cast<i16>(in.U16());
    cel.reserved1 = static_cast<i16>(in.U16());
    cel.reserved2 = static_cast<i16>(in.U16());
    cel.xOffset = static_cast<i16>(in.U16());
    cel.yOffset = static_cast<i16>(in.U16());
    // The fields are read as signed, so a stored 0x8000 or more shows up as negative.
    if (cel.width < 0 || cel.height < 0)
        return "a cel has a negative size";
    // Each row takes at least its two length bytes.
    if (!in.Has(static_cast<size_t>(cel.height) * 2))
        return "a cel's rows lie past the end of the data";
    cel.rows.resize(static_cast<size_t>(cel.height));
    for (i16 y = 0; y < cel.height; ++y) {
        if (!in.Has(2))
            return "a cel's rows lie past the end of the data";
        const u16 length = in.U16();
        if (!in.Has(length))
            return "a row lies past the end of the data";
        if (const char* error = CheckRow(in.data + in.at, length, cel.width))
            return error;
        cel.rows[static_cast<size_t>(y)] = in.data + in.at;
        // Steps by the stored length, not by the bytes the runs used, so the next row is found
        // even after spare bytes.
        in.at += length;
    }
    return nullptr;
}

const char* ParseTexLoop(Cursor& in, TexLoop& loop)
{
    if (!in.Has(2))
        return "a loop lies past the end of the data";
    const u16 count = in.U16();
    if (count > 0x7FFF)
        return "a loop has too many cels";
    // Testing the smallest possible size before resizing stops a false count from causing a large
    // allocation: 30000 cels need at least 360000 bytes left.
    if (!in.Has(static_cast<size_t>(count) * kTexCelHeaderSize))
        return "a loop's cels lie past the end of the data";
    loop.celCount = static_cast<i16>(count);
    loop.cels.resize(count);
    for (TexCel& cel : loop.cels)
        if (const char* error = ParseTexCel(in, cel))
            return error;
    return nullptr;
}

} // namespace

const char* ParseTexData(const u8* data, size_t size, std::vector<TexLoop>& loops)
{
    loops.clear();
    if (!data || size < kTexHeaderSize)
        return "the data is shorter than its header";
    // The size test above covers the loop count, which occupies the last two bytes of the header.
    Cursor in{data, size, kTexLoopCountOffset};
    const u16 count = in.U16();
    if (count > 0x7FFF)
        return "too many loops";
    if (!in.Has(static_cast<size_t>(count) * 2))
        return "the loops lie past the end of the data";
    loops.resize(count);
    for (TexLoop& loop : loops) {
        if (const char* error = ParseTexLoop(in, loop)) {
            // Loops parsed before the error are dropped too, so the caller never sees a partial
            // result.
            loops.clear();
            return error;
        }
    }
    return nullptr;
}

void GetTexCelPixel(const TexCel& cel, i32 x, i32 y, u8& index, u8& alpha, u8& kind)
{
    index = 0;
    alpha = 0;
    kind = kRunTransparent;
    if (x < 0 || y < 0 || x >= cel.width || y >= cel.height)
        return;
    const u8* run = cel.rows[static_cast<size_t>(y)];
    u16 count = ReadU16(run + 1);
    // x becomes the offset within the current run: with runs of 6 and 4, pixel 7 is offset 1 of
    // the second. Since x is below the width, the walk stops in a run or at a count of 0 before
    // the row ends.
    while (count != 0 && x >= count) {
        x -= count;
        run += kTexRunHeaderSize + TexRunPayloadSize(run[0], count);
        count = ReadU16(run + 1);
    }
    if (count == 0)
        return;
    kind = run[0];
    const u8* payload = run + kTexRunHeaderSize;
    switch (kind) {
    case kRunOpaque:
    case kRunOverlay:
    case kRunScreen:
    case kRunAdd:
    case kRunMultiply:
    case kRunMultiplyAdd:
        index = payload[x];
        break;
    case kRunAlpha:
        // Coded alpha stores index and alpha in pairs, so offset 3 reads bytes 6 and 7.
        index = payload[x * 2];
        alpha = payload[x * 2 + 1];
        break;
    case kRunRepeat:
        index = payload[0];
        break;
    default:
        break;
    }
}

bool TexCelHitTest(const TexCel& cel, i32 x, i32 y, i32 threshold)
{
    u8 index, alpha, kind;
    GetTexCelPixel(cel, x, y, index, alpha, kind);
    // Only coded alpha is compared with the threshold, so at threshold 0 even its pixels of alpha
    // 0 hit.
    return kind == kRunOpaque || kind == kRunRepeat || (kind == kRunAlpha && alpha >= threshold);
}
