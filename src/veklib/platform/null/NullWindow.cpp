/*
 * Records what would reach a screen, as clipped rectangles and their summed area.
 */
#include "veklib/platform/null/NullWindow.h"
#include "veklib/platform/FrameBuffer.h"

void NullWindow::PresentRect(Rect& rect)
{
    if (!m_poFrameBuffer)
        return;
    Rect source = rect;
    const Rect drawing{0, 0, GetWidth(), GetHeight()};
    const Rect buffer{0, 0, m_poFrameBuffer->GetWidth(), m_poFrameBuffer->GetHeight()};
    if (!ClipBlitRects(rect, drawing, source, buffer))
        return;
    m_presented.push_back(rect);
    // Rectangles presented twice count twice, so the sum can exceed the window's area.
    m_presentedArea += static_cast<i64>(RectWidth(rect)) * RectHeight(rect);
}
