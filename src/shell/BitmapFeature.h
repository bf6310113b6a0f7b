#pragma once
// The saved-game thumbnail on the save and restore dialog: a feature that draws a bitmap, and the
// thumbnail's pixels as the saved-game file holds them.
#include "shell/SavedGame.h"
#include "veklib/vekFeature.h"

class Bitmap;
class FrameBuffer;

class BitmapFeature : public vekFeature {
public:
    BitmapFeature();
    ~BitmapFeature() override;

    // Both redraw the feature, and only when its state changes.
    void Hide() override;
    void Show() override;
    // Bitmap pixel (0, 0) at the feature's top-left corner.
    void Draw(const Rect& update) override;

    // Takes ownership; the bitmap should be at least the thumbnail's size.
    void SetBitmap(Bitmap* bitmap);
    Bitmap* GetBitmap() const { return m_poBitmap; }
    // The frame buffer reduced to a third by nearest pixel into the bitmap; its first rows then
    // become the thumbnail pixels.
    void CaptureThumbnail(const FrameBuffer& frameBuffer);
    // A saved game's thumbnail pixels into the bitmap's first rows, redrawn.
    void ShowSavedThumbnail(const u8* pixels);
    const u8* GetThumbnail() const { return m_aThumbnail; }

private:
    Bitmap* m_poBitmap = nullptr;  // owned
    u8 m_aThumbnail[THUMBNAIL_SIZE] = {};
};
