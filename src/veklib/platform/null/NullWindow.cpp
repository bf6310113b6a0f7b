#include "veklib/platform/null/NullWindow.h"
#include "veklib/platform/FrameBuffer.h"

void NullWindow::PresentRect(BlitRect& rect)
{
    if (!m_poFrameBuffer)
        return;
    BlitRect source = rect;
    const BlitRect drawing{0, 0, GetWidth(), GetHeight()};
    const BlitRect buffer{0, 0, m_poFrameBuffer->GetWidth(), m_poFrameBuffer->GetHeight()};
    if (!ClipBlitRects(rect, drawing, source, buffer))
        return;
    m_presented.push_back(rect);
    m_presentedArea += static_cast<i64>(rect.Width()) * rect.Height();
}
