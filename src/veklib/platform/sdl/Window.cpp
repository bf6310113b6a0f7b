/*
 * Shows a picture of fixed size in a resizable or full-screen SDL window, enlarged by a whole
 * factor and centred on black. EraseRect and PresentRect store changed pixels in m_shown,
 * ScaleIntoSurface enlarges that part into the window's surface and queues its area, and
 * FlushPresent pushes the queue to the screen. The mode methods go through MakeWindow and share
 * their state in windowLayer. After a change of size UpdateWindowRects must run before more
 * drawing, because the surface, the picture's place and the scaler's sizes all depend on it.
 */
#include "veklib/platform/sdl/Window.h"
#include "base/DebugOutput.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// One state for all windows: the stored full-screen wish and whether a temporary leave is to be
// undone.
WindowLayerState windowLayer;

namespace {

constexpr i32 kMaxWindows = 4;
// Slots rather than a list: a window that goes leaves a null gap for the next one to fill, so
// readers must skip nulls.
Window* g_windows[kMaxWindows] = {};

// Null while there is no application, so callers test the result and fall back to defaults.
VIniFile* Settings() { return application ? application->GetIniFile() : nullptr; }

void Register(Window* window)
{
    for (Window*& slot : g_windows)
        if (!slot) {
            slot = window;
            return;
        }
}

void Unregister(Window* window)
{
    for (Window*& slot : g_windows)
        if (slot == window)
            slot = nullptr;
}

bool EnsureVideo()
{
    // SDL counts the starts of a subsystem, so a second window must not start video again.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        DebugPrintf("SDL video could not start: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

// Falls back from the usable area to the whole display, and to 640 by 480 if SDL can tell neither.
SDL_Rect UsableDesktop()
{
    SDL_Rect area{0, 0, 640, 480};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        SDL_GetDisplayBounds(0, &area);
    return area;
}

// The display the window is on, whole.
SDL_Rect DisplayOf(SDL_Window* window)
{
    SDL_Rect bounds{0, 0, 640, 480};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0)
        SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

// The room the desktop's frame takes around the window: none without a window manager, and none
// known before a window manager has framed it.
void FrameSize(SDL_Window* window, i32* width, i32* height)
{
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    *width = left + right;
    *height = top + bottom;
}

// Division in C++ cuts towards zero, which would put a point just left of the picture into column
// 0. This rounds down instead: -1 / 2 gives 0 with a remainder and differing signs, so the result
// becomes -1.
i32 FloorDiv(i64 a, i64 b)
{
    i64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return static_cast<i32>(q);
}

}  // namespace

Window::Window() { Register(this); }

Window::~Window()
{
    Destroy();
    Unregister(this);
}

// An exact id wins. Otherwise, and for id 0, the application's window is returned if it is
// registered, else the first one registered; null comes back only when no window is.
Window* Window::FromId(u32 windowId)
{
    Window* fallback = nullptr;
    for (Window* window : g_windows) {
        if (!window)
            continue;
        if (windowId != 0 && window->GetSdlWindowId() == windowId)
            return window;
        if (!fallback || (application && application->GetWindow() == window))
            fallback = window;
    }
    return fallback;
}

// The smaller of the two whole quotients, so that both sides fit: 640x480 in 1920x1080 gives
// min(3, 2) = 2. The result is never below 1, even when the area is smaller than the picture.
i32 Window::WholeScale(i32 width, i32 height, i32 areaWidth, i32 areaHeight)
{
    if (width <= 0 || height <= 0)
        return 1;
    return std::max(1, std::min(areaWidth / width, areaHeight / height));
}

// For 640x480 in 1920x1080 the scale is 2, so the picture is 1280x960 at x = 320, y = 60, and the
// rest stays as bars.
SDL_Rect Window::FitPicture(i32 width, i32 height, i32 outW, i32 outH)
{
    SDL_Rect r{0, 0, width, height};
    if (width <= 0 || height <= 0 || outW <= 0 || outH <= 0)
        return r;
    const i32 scale = WholeScale(width, height, outW, outH);
    r.w = width * scale;
    r.h = height * scale;
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

void Window::Create(i32 width, i32 height)
{
    VWindow::Create(width, height);
    // One 32-bit pixel for each point of the drawing, whatever the window's size, so the whole
    // picture can be scaled again after a resize.
    m_shown.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    if (VIniFile* ini = Settings()) {
        displayGamma = ini->GetDouble("Gamma", 1.5, kMinColorFactor, kMaxColorFactor);
        windowLayer.fullScreenSetting = ini->GetBool("FullScreen", false);
    } else {
        displayGamma = 1.5;
    }
    if (!EnsureVideo())
        return;
    // The window's own surface, pushed area by area: SDL would otherwise stand a renderer behind
    // it that redraws the whole window for every push.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keeps a full-screen window up when it loses the focus, where SDL might otherwise minimise
    // it.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (windowLayer.fullScreenSetting)
        EnterFullScreenMode();
    else
        LeaveFullScreenMode(true);
    // Has to follow the mode switch, which makes the surface: without one EraseRect returns at
    // once.
    EraseRect(m_rDrawing);
    SDL_StartTextInput();
}

// Makes the SDL window on the first call, hidden, and afterwards only switches the mode of the
// same one. False means there is no window at all; a refused full-screen request still counts as
// success.
bool Window::MakeWindow(bool fullScreen)
{
    if (!m_pWindow) {
        m_pWindow = SDL_CreateWindow(GetTitle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, GetWidth(), GetHeight(),
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (!m_pWindow) {
            DebugPrintf("SDL window could not be made: %s\n", SDL_GetError());
            return false;
        }
    }
    if (fullScreen) {
        // A borderless window over the whole display first: where no window manager honours the
        // full-screen request that follows, it is the full screen.
        const SDL_Rect display = DisplayOf(m_pWindow);
        SDL_SetWindowBordered(m_pWindow, SDL_FALSE);
        SDL_SetWindowPosition(m_pWindow, display.x, display.y);
        SDL_SetWindowSize(m_pWindow, display.w, display.h);
        if (SDL_SetWindowFullscreen(m_pWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            DebugPrintf("SDL full screen refused, a borderless window stands in: %s\n", SDL_GetError());
    } else {
        // Full screen ends and the border returns before FitToDesktop, which measures the frame.
        SDL_SetWindowFullscreen(m_pWindow, 0);
        SDL_SetWindowBordered(m_pWindow, SDL_TRUE);
        FitToDesktop();
    }
    UpdateWindowRects();
    return true;
}

// The frame is taken off before the scale is chosen. A 480-line picture on 980 usable lines with a
// 30-line frame gets 950 / 480 = 1; without the subtraction it would get 2, and 960 lines plus the
// frame would not fit.
void Window::FitToDesktop()
{
    const SDL_Rect area = UsableDesktop();
    i32 frameWidth = 0, frameHeight = 0;
    FrameSize(m_pWindow, &frameWidth, &frameHeight);
    const i32 scale = WholeScale(GetWidth(), GetHeight(), area.w - frameWidth, area.h - frameHeight);
    SDL_SetWindowSize(m_pWindow, GetWidth() * scale, GetHeight() * scale);
    SDL_SetWindowPosition(m_pWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// On failure it drops the full-screen wish and falls back to a normal window. The setting is
// written in both cases, so the INI file matches the outcome.
void Window::EnterFullScreenMode()
{
    bool ok = MakeWindow(true);
    if (ok) {
        m_bFullScreen = true;
        windowLayer.fullScreenSetting = true;
        windowLayer.programActive = true;
        ShowFitted();
    } else {
        m_bFullScreen = false;
        windowLayer.fullScreenSetting = false;
        LeaveFullScreenMode(true);
    }
    WriteFullScreenSetting();
}

// With permanent false the stored setting stays as it was and reenterFullScreen is raised instead,
// marking the leave as temporary.
void Window::LeaveFullScreenMode(bool permanent)
{
    // Cleared first, because ShowFitted reads it to decide between maximising, fitting and leaving
    // the size alone.
    m_bFullScreen = false;
    MakeWindow(false);
    ShowFitted();
    if (permanent) {
        windowLayer.fullScreenSetting = false;
        WriteFullScreenSetting();
    }
    windowLayer.reenterFullScreen = !permanent;
}

void Window::WriteFullScreenSetting()
{
    if (VIniFile* ini = Settings())
        ini->WriteInt("FullScreen", windowLayer.fullScreenSetting ? 1 : 0);
}

void Window::EnterFullScreen()
{
    if (!m_bFullScreen)
        EnterFullScreenMode();
}

void Window::LeaveFullScreen(bool permanent)
{
    if (m_bFullScreen)
        LeaveFullScreenMode(permanent);
}

// Both directions store the new mode in the INI file.
void Window::ToggleFullScreen()
{
    if (m_bFullScreen)
        LeaveFullScreen(true);
    else
        EnterFullScreen();
}

void Window::Show()
{
    // Every plane that opens shows its window: a window the player already sees keeps the place,
    // size and stacking he gave it.
    const u32 flags = m_pWindow ? SDL_GetWindowFlags(m_pWindow) : 0;
    if (m_pWindow && (!(flags & SDL_WINDOW_SHOWN) || (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))))
        ShowFitted();
    VWindow::Show();
}

void Window::ShowFitted()
{
    if (m_pWindow) {
        if (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(m_pWindow);
        VIniFile* ini = Settings();
        // Only a main window outside full screen is maximised: when the INI file asks for it, or
        // when the desktop is no taller than the unscaled picture and so has no room for a frame.
        bool maximise = m_bMainWindow && !m_bFullScreen &&
                        ((ini && ini->GetBool("MaximizeWindow", false)) || UsableDesktop().h <= GetHeight());
        SDL_ShowWindow(m_pWindow);
        if (maximise)
            SDL_MaximizeWindow(m_pWindow);
        else if (!m_bFullScreen)
            FitToDesktop();  // the frame of a shown window is known
        SDL_RaiseWindow(m_pWindow);
        UpdateWindowRects();
    }
    // Calls the base directly, because this class's own Show leads back here.
    VWindow::Show();
}

void Window::Hide()
{
    if (m_pWindow)
        SDL_HideWindow(m_pWindow);
    VWindow::Hide();
}

void Window::SetTitle(const char* text)
{
    if (!text || std::strcmp(text, GetTitle()) == 0)
        return;
    // The base stores the text first, and GetTitle then supplies it to SDL. Before the SDL window
    // exists only the stored title changes, and MakeWindow uses it later.
    VWindow::SetTitle(text);
    if (m_pWindow)
        SDL_SetWindowTitle(m_pWindow, GetTitle());
}

void Window::UpdateWindowRects()
{
    if (!m_pWindow)
        return;
    i32 x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m_pWindow, &x, &y);
    SDL_GetWindowSize(m_pWindow, &w, &h);
    m_rWindow = {x, y, x + w, y + h};
    // A new surface after each change of size; the same one otherwise.
    m_pSurface = SDL_GetWindowSurface(m_pWindow);
    if (!m_pSurface)
        DebugPrintf("SDL window surface could not be made: %s\n", SDL_GetError());
    // Drawing needs the picture's place in surface pixels, the cursor needs it in window units.
    // The two are kept apart because the sizes can differ.
    const i32 outW = m_pSurface ? m_pSurface->w : w, outH = m_pSurface ? m_pSurface->h : h;
    m_rPicture = FitPicture(GetWidth(), GetHeight(), outW, outH);
    m_rPictureInWindow = FitPicture(GetWidth(), GetHeight(), w, h);
    m_scaler.SetSizes(GetWidth(), GetHeight(), m_rPicture.w, m_rPicture.h);
    // Queued areas refer to the old surface, so they are dropped and the next flush repaints
    // everything.
    m_pending.clear();
    m_bWholePending = true;
}

// With the picture at x = 320 and doubled, window x 321 gives 0 and 319 gives -1. Points on the
// bars therefore land outside the drawing, and callers must expect that. The 64-bit product keeps
// large coordinates from overflowing.
void Window::WindowToDrawing(i32* x, i32* y) const
{
    if (m_rPictureInWindow.w <= 0 || m_rPictureInWindow.h <= 0)
        return;
    *x = FloorDiv(static_cast<i64>(*x - m_rPictureInWindow.x) * GetWidth(), m_rPictureInWindow.w);
    *y = FloorDiv(static_cast<i64>(*y - m_rPictureInWindow.y) * GetHeight(), m_rPictureInWindow.h);
}

// Gives the upper left window point of a drawing pixel: with the picture at x = 320 and doubled, x
// = 10 becomes 340.
void Window::DrawingToWindow(i32* x, i32* y) const
{
    if (GetWidth() <= 0 || GetHeight() <= 0)
        return;
    *x = m_rPictureInWindow.x + FloorDiv(static_cast<i64>(*x) * m_rPictureInWindow.w, GetWidth());
    *y = m_rPictureInWindow.y + FloorDiv(static_cast<i64>(*y) * m_rPictureInWindow.h, GetHeight());
}

void Window::EraseRect(const Rect& rect)
{
    if (!m_pSurface || !m_bScreenUpdates)
        return;
    Rect clipped = rect, ignored = rect;
    // There is no source picture here, so the clipping gets the same bounds twice and its second
    // rectangle goes unused.
    const Rect bounds{0, 0, GetWidth(), GetHeight()};
    if (!ClipBlitRects(clipped, bounds, ignored, bounds))
        return;
    for (i32 y = clipped.top; y < clipped.bottom; ++y)
        std::fill_n(m_shown.begin() + static_cast<ptrdiff_t>(y) * GetWidth() + clipped.left, RectWidth(clipped), 0u);
    ScaleIntoSurface(clipped);
}

// The rectangle has the same coordinates in the frame buffer and in the drawing. It is clipped in
// place, so the caller gets back the part really copied; nothing reaches the screen before
// FlushPresent.
void Window::PresentRect(Rect& rect)
{
    if (!m_pSurface || !m_poFrameBuffer)
        return;
    Rect source = rect;
    const Rect drawing{0, 0, GetWidth(), GetHeight()};
    const Rect buffer{0, 0, m_poFrameBuffer->GetWidth(), m_poFrameBuffer->GetHeight()};
    if (!ClipBlitRects(rect, drawing, source, buffer))
        return;
    // The frame buffer's pixels (blue, green, red, unused) are the surface's usual format.
    const size_t bytes = static_cast<size_t>(RectWidth(rect)) * 4;
    for (i32 row = 0; row < RectHeight(rect); ++row)
        std::memcpy(m_shown.data() + static_cast<ptrdiff_t>(rect.top + row) * GetWidth() + rect.left,
                    m_poFrameBuffer->GetRow(source.top + row) + static_cast<ptrdiff_t>(source.left) * 4, bytes);
    ScaleIntoSurface(rect);
}

// Works in three coordinate systems: drawing is in picture points, out in pixels of the enlarged
// picture, and area in surface pixels, which adds the picture's corner.
void Window::ScaleIntoSurface(const Rect& drawing)
{
    const Rect out = m_scaler.Covering(drawing);
    if (IsRectEmpty(out))
        return;
    SDL_Rect area{m_rPicture.x + out.left, m_rPicture.y + out.top, RectWidth(out), RectHeight(out)};
    m_pending.push_back(area);
    const i32 width = GetWidth();
    const u32* shown = m_shown.data();
    auto sourceRow = [shown, width](i32 y) { return shown + static_cast<ptrdiff_t>(y) * width; };
    if (SDL_MUSTLOCK(m_pSurface) && SDL_LockSurface(m_pSurface) != 0)
        return;
    const i32 pitch = m_pSurface->pitch;
    u8* surfacePixels = static_cast<u8*>(m_pSurface->pixels);
    // This format matches m_shown, so the scaler can write straight into the surface.
    if (m_pSurface->format->format == SDL_PIXELFORMAT_RGB888) {
        // Byte offset of the picture's corner: at (320, 60) with a pitch of 7680 it is 60 * 7680 +
        // 320 * 4 = 462080.
        const ptrdiff_t corner =
            static_cast<ptrdiff_t>(m_rPicture.y) * pitch + static_cast<ptrdiff_t>(m_rPicture.x) * 4;
        m_scaler.Scale(drawing, sourceRow, surfacePixels + corner, pitch);
    } else {
        const i32 scaledPitch = m_rPicture.w * 4;
        // Sized for the whole picture, since the scaler places its output relative to the
        // picture's corner. Only the changed area is then converted, and the target offset uses
        // the surface's own pixel size.
        m_scaled.resize(static_cast<size_t>(m_rPicture.w) * static_cast<size_t>(m_rPicture.h));
        u8* scaled = reinterpret_cast<u8*>(m_scaled.data());
        m_scaler.Scale(drawing, sourceRow, scaled, scaledPitch);
        const ptrdiff_t from = static_cast<ptrdiff_t>(out.top) * scaledPitch + static_cast<ptrdiff_t>(out.left) * 4;
        const ptrdiff_t to = static_cast<ptrdiff_t>(area.y) * pitch +
                             static_cast<ptrdiff_t>(area.x) * m_pSurface->format->BytesPerPixel;
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, scaled + from, scaledPitch,
                          m_pSurface->format->format, surfacePixels + to, pitch);
    }
    if (SDL_MUSTLOCK(m_pSurface))
        SDL_UnlockSurface(m_pSurface);
}

void Window::RedrawWhole()
{
    SDL_FillRect(m_pSurface, nullptr, SDL_MapRGB(m_pSurface->format, 0, 0, 0));
    ScaleIntoSurface({0, 0, GetWidth(), GetHeight()});
    // Replaces the area just queued by the whole surface, so that the black bars are pushed too.
    m_pending.assign(1, SDL_Rect{0, 0, m_pSurface->w, m_pSurface->h});
}

void Window::FlushPresent(bool whole)
{
    if (!m_pWindow || !m_pSurface)
        return;
    if (whole || m_bWholePending) {
        m_bWholePending = false;
        RedrawWhole();
    }
    if (m_pending.empty())
        return;
    if (SDL_UpdateWindowSurfaceRects(m_pWindow, m_pending.data(), static_cast<int>(m_pending.size())) != 0) {
        // The surface went with a change of size not handled yet: a new one, drawn whole at the
        // next flush.
        UpdateWindowRects();
        return;
    }
    ++m_pushes.count;
    for (const SDL_Rect& area : m_pending)
        m_pushes.pixels += static_cast<u64>(area.w) * static_cast<u64>(area.h);
    // The swap keeps the pushed areas for inspection and gives the queue the older list's memory
    // to reuse.
    m_pushes.last.swap(m_pending);
    m_pending.clear();
}

void Window::Destroy()
{
    // The surface is the window's and goes with it.
    if (m_pWindow)
        SDL_DestroyWindow(m_pWindow);
    // Null pointers make later drawing and flushing return early, make a second Destroy harmless
    // and let MakeWindow start afresh.
    m_pSurface = nullptr;
    m_pWindow = nullptr;
    m_pending.clear();
    m_bFullScreen = false;
}
