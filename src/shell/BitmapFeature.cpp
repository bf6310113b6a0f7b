/*
 * Draws an owned bitmap on a plane, clipped to the feature's rectangle, and copies thumbnail rows
 * between that bitmap and plain pixel arrays. CaptureThumbnail goes from the frame buffer through
 * the bitmap into m_aThumbnail; ShowSavedThumbnail goes from saved pixels into the bitmap and
 * leaves m_aThumbnail alone.
 */
#include "shell/BitmapFeature.h"
#include "veklib/platform/Bitmap.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRectArea.h"

#include <cstring>

namespace {

// Whether a bitmap holds the thumbnail's rows.
bool FitsThumbnail(const Bitmap* bitmap)
{
    // The row copies take a fixed number of bytes without checks of their own, so size and pixel
    // format are settled here.
    return bitmap && bitmap->GetPixels() && bitmap->GetWidth() >= THUMBNAIL_WIDTH &&
           bitmap->GetHeight() >= THUMBNAIL_HEIGHT && bitmap->GetBytesPerPixel() == 4;
}

}  // namespace

BitmapFeature::BitmapFeature() = default;

BitmapFeature::~BitmapFeature() { delete m_poBitmap; }

void BitmapFeature::Hide()
{
    if (IsHidden())
        return;
    vekFeature::Hide();
    Invalidate();
}

void BitmapFeature::Show()
{
    if (IsVisible())
        return;
    vekFeature::Show();
    Invalidate();
}

void BitmapFeature::Draw(const Rect& update)
{
    if (!m_poBitmap || !m_poPlane || IsHidden())
        return;
    VWindow* window = m_poPlane->GetWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!frame)
        return;
    const Rect dest = IntersectRects(m_rRect, update);
    if (IsRectEmpty(dest))
        return;
    // Moves the clipped area into bitmap coordinates: with the feature's left at 100 and an update
    // from 130, source.left is 30.
    const Rect source{dest.left - m_rRect.left, dest.top - m_rRect.top, dest.right - m_rRect.left,
                      dest.bottom - m_rRect.top};
    m_poBitmap->DrawTo(*frame, OffsetRect(dest, m_poPlane->GetX(), m_poPlane->GetY()), source);
}

void BitmapFeature::SetBitmap(Bitmap* bitmap)
{
    // Setting the same bitmap again must not delete it.
    if (bitmap == m_poBitmap)
        return;
    delete m_poBitmap;
    m_poBitmap = bitmap;
}

void BitmapFeature::CaptureThumbnail(const FrameBuffer& frameBuffer)
{
    if (!FitsThumbnail(m_poBitmap))
        return;
    frameBuffer.CopyScaledTo(*m_poBitmap, 1.0 / 3, 1.0 / 3);
    // Rows are copied one at a time because the bitmap's stride may be longer than a thumbnail
    // row.
    for (i32 y = 0; y < THUMBNAIL_HEIGHT; ++y)
        std::memcpy(m_aThumbnail + y * THUMBNAIL_ROW_BYTES,
                    m_poBitmap->GetPixels() + static_cast<size_t>(y) * m_poBitmap->GetStride(), THUMBNAIL_ROW_BYTES);
}

void BitmapFeature::ShowSavedThumbnail(const u8* pixels)
{
    // Show does nothing on a visible feature, so hiding first makes sure it is invalidated.
    Hide();
    Show();
    if (!FitsThumbnail(m_poBitmap) || !pixels)
        return;
    for (i32 y = 0; y < THUMBNAIL_HEIGHT; ++y)
        std::memcpy(m_poBitmap->GetPixels() + static_cast<size_t>(y) * m_poBitmap->GetStride(),
                    pixels + y * THUMBNAIL_ROW_BYTES, THUMBNAIL_ROW_BYTES);
}
