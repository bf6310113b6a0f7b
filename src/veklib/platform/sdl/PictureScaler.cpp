#include "veklib/platform/sdl/PictureScaler.h"

#include <algorithm>

namespace {

// The source index under the centre of each output pixel, and for each source index the first
// output pixel at or past it.
void MapAxis(i32 sourceSize, i32 outputSize, std::vector<i32>* sourceOf, std::vector<i32>* firstOf)
{
    sourceSize = std::max(sourceSize, 1);
    outputSize = std::max(outputSize, 0);
    sourceOf->resize(static_cast<size_t>(outputSize));
    firstOf->assign(static_cast<size_t>(sourceSize) + 1, outputSize);
    i32 next = 0;  // the first source index not yet given its first output pixel
    for (i32 out = 0; out < outputSize; ++out) {
        const i64 at = (2 * static_cast<i64>(out) + 1) * sourceSize / (2 * static_cast<i64>(outputSize));
        const i32 source = static_cast<i32>(std::min<i64>(at, sourceSize - 1));
        (*sourceOf)[static_cast<size_t>(out)] = source;
        for (; next <= source; ++next)
            (*firstOf)[static_cast<size_t>(next)] = out;
    }
}

}  // namespace

void PictureScaler::SetSizes(i32 sourceWidth, i32 sourceHeight, i32 pictureWidth, i32 pictureHeight)
{
    MapAxis(sourceWidth, pictureWidth, &m_sourceColumn, &m_firstColumn);
    MapAxis(sourceHeight, pictureHeight, &m_sourceRow, &m_firstRow);
}

Rect PictureScaler::Covering(const Rect& source) const
{
    const i32 columns = static_cast<i32>(m_firstColumn.size()) - 1, rows = static_cast<i32>(m_firstRow.size()) - 1;
    auto at = [](const std::vector<i32>& first, i32 index, i32 count) {
        return first[static_cast<size_t>(std::clamp(index, 0, count))];
    };
    return {at(m_firstColumn, source.left, columns), at(m_firstRow, source.top, rows),
            at(m_firstColumn, source.right, columns), at(m_firstRow, source.bottom, rows)};
}
