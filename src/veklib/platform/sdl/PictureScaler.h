#pragma once
#include "base/Rect.h"
#include "base/Types.h"

#include <vector>

// Nearest-pixel scaling of the drawing into the picture area of the window: every output pixel
// shows the drawing pixel under its centre, so a whole factor repeats each pixel that many times
// and any other factor spreads the rows and columns evenly.
class PictureScaler {
public:
    void SetSizes(i32 sourceWidth, i32 sourceHeight, i32 pictureWidth, i32 pictureHeight);

    // The picture's pixels that show the source rectangle, relative to the picture's corner.
    Rect Covering(const Rect& source) const;
    // Fills the picture's pixels that show the source rectangle. Rows are found through
    // sourceRow(y), as 32-bit pixels; output points at the picture's corner, pitch in bytes.
    template <class SourceRow> void Scale(const Rect& source, SourceRow sourceRow, u8* output, i32 pitch) const;

private:
    // For each output column (row): its source column (row).
    std::vector<i32> m_sourceColumn, m_sourceRow;
    // For each source column (row) and one past the last: the first output column (row) that
    // shows it or a later one.
    std::vector<i32> m_firstColumn, m_firstRow;
};

template <class SourceRow>
void PictureScaler::Scale(const Rect& source, SourceRow sourceRow, u8* output, i32 pitch) const
{
    const Rect out = Covering(source);
    i32 previous = -1;
    for (i32 y = out.top; y < out.bottom; ++y) {
        u32* row = reinterpret_cast<u32*>(output + static_cast<std::ptrdiff_t>(y) * pitch);
        const i32 from = m_sourceRow[static_cast<size_t>(y)];
        if (from == previous) {
            const u32* above = reinterpret_cast<const u32*>(output + static_cast<std::ptrdiff_t>(y - 1) * pitch);
            for (i32 x = out.left; x < out.right; ++x)
                row[x] = above[x];
            continue;
        }
        previous = from;
        const u32* in = sourceRow(from);
        for (i32 x = out.left; x < out.right; ++x)
            row[x] = in[m_sourceColumn[static_cast<size_t>(x)]];
    }
}
