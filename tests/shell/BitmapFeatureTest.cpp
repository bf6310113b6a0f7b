#include "shell/BitmapFeature.h"
#include "veklib/platform/Bitmap.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/vekPlane.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class WindowApplication : public VApplication {
public:
    WindowApplication() { application = this; }
    ~WindowApplication() override { application = nullptr; }
    VWindow* NewWindow() override { return new NullWindow; }
};

// Every pixel of the window tells where it is: blue x / 3, green y / 3, red 7.
u32 PlaceColour(i32 x, i32 y) { return 0xFF000007u | static_cast<u32>(x / 3 & 0xFF) << 16 | static_cast<u32>(y / 3) << 8; }

u32 Stored(const u8* p)
{
    u32 v;
    std::memcpy(&v, p, 4);
    return v & 0x00FFFFFF;
}

// A main plane with a dialog plane at (40, 30) holding the thumbnail at (334, 62).
class BitmapFeatureTest : public ::testing::Test {
protected:
    BitmapFeatureTest() : main(false, nullptr, 640, 480), dialog(true, &main, 560, 380)
    {
        main.Open();
        dialog.MoveTo(40, 30);
        thumbnail = new BitmapFeature;
        thumbnail->AssignPlane(&dialog);
        thumbnail->Init();
        thumbnail->SetPosition(334, 62);
        thumbnail->SetSize(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
        thumbnail->SetBitmap(new Bitmap(640, 480));
        frame = main.GetWindow()->GetFrameBuffer();
    }
    ~BitmapFeatureTest() override { delete thumbnail; }

    u32 WindowPixel(i32 x, i32 y) const { return Stored(frame->GetRow(y) + x * 4); }

    WindowApplication app;
    vekPlane main;
    vekPlane dialog;
    BitmapFeature* thumbnail;
    FrameBuffer* frame;
};

TEST_F(BitmapFeatureTest, CapturesTheScreenAtAThirdAndDrawsItAtItsPlace)
{
    for (i32 y = 0; y < 480; ++y)
        for (i32 x = 0; x < 640; ++x)
            frame->SetPixel(x, y, PlaceColour(x, y), kMixBlend);
    thumbnail->CaptureThumbnail(*frame);

    // Thumbnail pixel (x, y) is the screen's pixel (3 x, 3 y), top row first.
    const u8* pixels = thumbnail->GetThumbnail();
    for (auto [x, y] : {std::pair{0, 0}, {211, 0}, {0, 159}, {211, 159}, {100, 50}})
        EXPECT_EQ(Stored(pixels + y * THUMBNAIL_ROW_BYTES + x * 4), WindowPixel(3 * x, 3 * y)) << x << ", " << y;

    // Drawn only where it lies inside the update rectangle, shifted by the dialog's corner.
    frame->FillRect(0, 0, 639, 479, 0xFF000000, kMixBlend);
    thumbnail->Show();
    thumbnail->Draw({0, 0, 400, 100});
    const i32 left = 40 + 334, top = 30 + 62;
    EXPECT_EQ(WindowPixel(left, top), Stored(pixels));
    EXPECT_EQ(WindowPixel(left + 65, top + 37), Stored(pixels + 37 * THUMBNAIL_ROW_BYTES + 65 * 4));
    EXPECT_EQ(WindowPixel(left + 65, top + 38), 0u);  // below the update rectangle (y 100 of the dialog)
    EXPECT_EQ(WindowPixel(left + 66, top + 37), 0u);  // right of it (x 400)
    EXPECT_EQ(WindowPixel(left - 1, top), 0u);

    // Hidden, it draws nothing.
    thumbnail->Hide();
    frame->FillRect(0, 0, 639, 479, 0xFF000000, kMixBlend);
    thumbnail->Draw({0, 0, 640, 480});
    EXPECT_EQ(WindowPixel(left, top), 0u);
}

TEST_F(BitmapFeatureTest, ASavedThumbnailIsShownAndRedrawn)
{
    std::vector<u8> saved(THUMBNAIL_SIZE);
    for (size_t i = 0; i < saved.size(); ++i)
        saved[i] = static_cast<u8>(i % 251);
    thumbnail->Show();
    main.GetWindow()->ClearDirtyRects();
    thumbnail->ShowSavedThumbnail(saved.data());
    EXPECT_FALSE(main.GetWindow()->GetDirtyRects().Count() == 0);
    const Bitmap& bitmap = *thumbnail->GetBitmap();
    EXPECT_EQ(0, std::memcmp(bitmap.GetPixels() + 159 * bitmap.GetStride(), saved.data() + 159 * THUMBNAIL_ROW_BYTES,
                             THUMBNAIL_ROW_BYTES));

    // Showing what is shown, or hiding what is hidden, redraws nothing.
    main.GetWindow()->ClearDirtyRects();
    thumbnail->Show();
    EXPECT_TRUE(main.GetWindow()->GetDirtyRects().Count() == 0);
    thumbnail->Hide();
    main.GetWindow()->ClearDirtyRects();
    thumbnail->Hide();
    EXPECT_TRUE(main.GetWindow()->GetDirtyRects().Count() == 0);
}

}  // namespace
