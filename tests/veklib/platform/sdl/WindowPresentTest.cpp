// The SDL window on the dummy driver: the picture scaled into the window's own surface, and
// pushed to the screen only where it changed.
#include "veklib/SceneSupport.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/sdl/PictureScaler.h"
#include "veklib/platform/sdl/SdlEvents.h"
#include "veklib/platform/sdl/Window.h"
#include "veklib/vekProp.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

inline bool operator==(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

using namespace scene;

std::string Area(const SDL_Rect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// The window surface's pixel at a window position, as 0xRRGGBB.
u32 SurfacePixel(const Window& window, i32 x, i32 y)
{
    const SDL_Surface* surface = SDL_GetWindowSurface(window.GetSdlWindow());
    const u8* row = static_cast<const u8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const u32*>(row)[x] & 0xFFFFFF;
}

TEST(WindowGeometry, ScaleAndPlacement)
{
    EXPECT_EQ(Window::WholeScale(640, 480, 1920, 1040), 2);
    EXPECT_EQ(Window::WholeScale(640, 480, 2560, 1400), 2);
    EXPECT_EQ(Window::WholeScale(640, 480, 3840, 2120), 4);
    EXPECT_EQ(Window::WholeScale(640, 480, 800, 440), 1);  // never below 1
    SDL_Rect whole = Window::FitPicture(640, 480, 1300, 1000);
    EXPECT_EQ((std::vector<int>{whole.x, whole.y, whole.w, whole.h}), (std::vector<int>{10, 20, 1280, 960}));
    SDL_Rect full = Window::FitPicture(640, 480, 1920, 1080);  // full screen: no uneven factor
    EXPECT_EQ((std::vector<int>{full.x, full.y, full.w, full.h}), (std::vector<int>{320, 60, 1280, 960}));
}

// Window sizes for 1, 2 and 3 times the picture, and full screen on a 1920 x 1080 desktop.
struct ScaleCase {
    i32 width, height;
};
constexpr ScaleCase kScales[] = {{640, 480}, {1280, 960}, {1440, 1080}, {1920, 1440}};

TEST(PictureScaler, EveryPixelShowsTheDrawingPixelUnderItsCentre)
{
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PictureScaler scaler;
        scaler.SetSizes(640, 480, c.width, c.height);
        // Each drawing pixel holds its own position.
        auto row = [](i32 y) {
            static std::vector<u32> pixels(640);
            for (i32 x = 0; x < 640; ++x)
                pixels[static_cast<size_t>(x)] = static_cast<u32>(y) << 16 | static_cast<u32>(x);
            return pixels.data();
        };
        const u32 untouched = 0xFFFFFFFFu;
        std::vector<u32> out(static_cast<size_t>(c.width) * static_cast<size_t>(c.height), untouched);
        const Rect sources[] = {{0, 0, 640, 480}, {3, 5, 7, 9}, {101, 77, 155, 154}, {639, 479, 640, 480}};
        for (const Rect& source : sources) {
            SCOPED_TRACE(Str(source));
            std::fill(out.begin(), out.end(), untouched);
            scaler.Scale(source, row, reinterpret_cast<u8*>(out.data()), c.width * 4);
            const Rect covering = scaler.Covering(source);
            for (i32 y = 0; y < c.height; ++y)
                for (i32 x = 0; x < c.width; ++x) {
                    const i32 sx = static_cast<i32>(std::floor((x + 0.5) * 640.0 / c.width));
                    const i32 sy = static_cast<i32>(std::floor((y + 0.5) * 480.0 / c.height));
                    const bool inside =
                        sx >= source.left && sx < source.right && sy >= source.top && sy < source.bottom;
                    const bool covered = x >= covering.left && x < covering.right && y >= covering.top &&
                                         y < covering.bottom;
                    ASSERT_EQ(covered, inside) << x << "," << y;
                    const u32 expected = inside ? static_cast<u32>(sy) << 16 | static_cast<u32>(sx) : untouched;
                    ASSERT_EQ(out[static_cast<size_t>(y) * c.width + x], expected) << x << "," << y;
                }
        }
    }
}

class WindowPresentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    // The pixel the screen shows at a drawing position, as 0xRRGGBB.
    u32 Shown(i32 x, i32 y)
    {
        window.DrawingToWindow(&x, &y);
        return SurfacePixel(window, x, y);
    }

    Window window;
};

TEST_F(WindowPresentTest, PresentsOnlyTheClippedRectangleWithRowsTheRightWayUp)
{
    window.Create(640, 480);
    FrameBuffer* frame = window.GetFrameBuffer();
    ASSERT_NE(frame, nullptr);
    // Blue, green, red, unused: row y gets red = y / 2, column x green = x / 3.
    for (i32 y = 0; y < 480; ++y)
        for (i32 x = 0; x < 640; ++x) {
            u8* p = frame->GetRow(y) + x * 4;
            p[0] = 0x40;
            p[1] = static_cast<u8>(x / 3);
            p[2] = static_cast<u8>(y / 2);
            p[3] = 0;
        }
    Rect rect{-10, 470, 50, 490};
    window.PresentRect(rect);
    EXPECT_EQ(rect, (Rect{0, 470, 50, 480}));  // the caller's rectangle is clipped in place
    window.FlushPresent();
    EXPECT_EQ(Shown(0, 470), (235u << 16) | (0u << 8) | 0x40u);
    EXPECT_EQ(Shown(49, 479), (239u << 16) | (16u << 8) | 0x40u);
    EXPECT_EQ(Shown(50, 479), 0u);  // outside the rectangle: still the erased black
    EXPECT_EQ(Shown(0, 469), 0u);
}

// The window the test's shell makes for its main plane; the message pump pushes what changed.
class SdlSceneApplication : public SceneApplication {
public:
    VWindow* NewWindow() override { return new ::Window; }
    void ProcessMessages() override { PumpSdlEvents(); }
};

constexpr i32 kFelt = 1;
constexpr i32 kCard = 2;  // 54 x 77

class SdlWindowScene : public BasicSceneTest<SdlSceneApplication> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        BasicSceneTest::SetUp();
        bank.Add(kFelt, MakeSprite({{{640, 480, 0, 0, [](i32 x, i32 y) {
                                          return Pixel{static_cast<u8>(100 + ((x / 16) + (y / 16)) % 4), 255};
                                      }}}}));
        bank.Add(kCard, MakeSprite({{{54, 77, 0, 0, [](i32 x, i32 y) {
                                          return Pixel{static_cast<u8>(x < 2 || y < 2 ? 5 : 60 + (x + y) % 2), 255};
                                      }}}}));
        room->SetPicture(kFelt);
        card = std::make_unique<vekProp>();
        card->AssignPlane(main);
        card->InitView(kCard, 100, 100, 5, -1);
        card->Show();
    }
    void TearDown() override
    {
        card.reset();
        BasicSceneTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    ::Window& Sdl() const { return *static_cast<::Window*>(main->GetWindow()); }
    // Whether the surface shows the frame buffer everywhere (one to one on the dummy display).
    bool SurfaceShowsTheFrame() const
    {
        for (i32 y = 0; y < 480; ++y)
            for (i32 x = 0; x < 640; ++x)
                if (SurfacePixel(Sdl(), x, y) != PixelAt(x, y))
                    return false;
        return true;
    }

    std::unique_ptr<vekProp> card;
};

TEST_F(SdlWindowScene, AStillScreenPushesNothingAndAMovedCardOnlyWhatChanged)
{
    Tick(2);
    ASSERT_TRUE(SurfaceShowsTheFrame());
    const SDL_Surface* surface = SDL_GetWindowSurface(Sdl().GetSdlWindow());
    ASSERT_EQ(surface->w, 640);  // the dummy display fits the picture once
    const Window::Pushes settled = Sdl().GetPushes();
    ASSERT_GT(settled.count, 0u);

    Tick(60);
    EXPECT_EQ(Sdl().GetPushes().count, settled.count);
    EXPECT_EQ(Sdl().GetPushes().pixels, settled.pixels);

    // The card's old and new places overlap enough to make one dirty rectangle.
    card->SetPosition(130, 110);
    Tick();
    const Window::Pushes& moved = Sdl().GetPushes();
    EXPECT_EQ(moved.count, settled.count + 1);
    ASSERT_EQ(moved.last.size(), 1u);
    EXPECT_EQ(Area(moved.last[0]), "100,100 84x87");
    EXPECT_EQ(moved.pixels - settled.pixels, 84u * 87u);
    EXPECT_TRUE(SurfaceShowsTheFrame());

    Tick(60);
    EXPECT_EQ(Sdl().GetPushes().count, settled.count + 1);
}

TEST_F(SdlWindowScene, AnExposedWindowIsPushedWhole)
{
    Tick(2);
    const u64 before = Sdl().GetPushes().pixels;
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = Sdl().GetSdlWindowId();
    SDL_PushEvent(&exposed);
    Tick();
    EXPECT_EQ(Sdl().GetPushes().pixels - before, 640u * 480u);
    ASSERT_EQ(Sdl().GetPushes().last.size(), 1u);
    EXPECT_EQ(Area(Sdl().GetPushes().last[0]), "0,0 640x480");
    EXPECT_TRUE(SurfaceShowsTheFrame());
}

}  // namespace

namespace {

// A window the player has moved and sized stays where he put it when a dialog opens over the
// table: opening a plane shows its window, which must not fit, centre or raise it again.
TEST_F(SdlWindowScene, ADialogOpeningLeavesTheWindowWherePlayerPutIt)
{
    Tick(2);
    SDL_Window* window = Sdl().GetSdlWindow();
    SDL_SetWindowPosition(window, 17, 23);
    SDL_SetWindowSize(window, 700, 520);
    Tick();

    vekPlane dialog(true, main, 200, 120);
    dialog.Open();
    Tick();
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{17, 23, 700, 520}));
    dialog.Close();
}

}  // namespace
