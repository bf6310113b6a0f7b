#pragma once
#include "veklib/platform/VWindow.h"

#include "veklib/platform/sdl/PictureScaler.h"

#include <SDL.h>

#include <vector>

// The window on SDL2: one SDL window whose own surface (SDL's frame buffer of the window, in
// window pixels) holds the scaled picture, at the largest whole factor that fits, centred on
// black. Windowed, the window is sized for the usable desktop less its frame; full screen uses
// the desktop's own mode. Positions are mapped back to drawing coordinates. Presenting copies rectangles of
// the frame buffer into a copy of what is shown and scales them into the surface; once per pump
// (FlushPresent) only those areas are pushed to the screen, so a still picture costs nothing.
// No renderer: on a machine without a graphics card its whole-window redraw on every present
// was the program's largest cost.
class Window : public VWindow {
public:
    Window();
    ~Window() override;

    void Create(i32 width, i32 height) override;
    void Show() override;
    void Hide() override;
    void EraseRect(const Rect& rect) override;
    void PresentRect(Rect& rect) override;
    void SetTitle(const char* text) override;
    void EnterFullScreen() override;
    void LeaveFullScreen(bool permanent) override;
    void ToggleFullScreen() override;
    bool IsFullScreen() override { return m_bFullScreen; }
    void Destroy() override;

    // Recomputes where the picture lies after a move or size change.
    void UpdateWindowRects();
    // Pushes the areas presented since the last flush to the screen; the whole window (the
    // letterbox too) when asked, or after the window was made or changed size.
    void FlushPresent(bool whole = false);
    // Window coordinates of the SDL window to drawing coordinates, and back.
    void WindowToDrawing(i32* x, i32* y) const;
    void DrawingToWindow(i32* x, i32* y) const;
    bool IsMainWindow() const { return m_bMainWindow; }
    SDL_Window* GetSdlWindow() const { return m_pWindow; }
    u32 GetSdlWindowId() const { return m_pWindow ? SDL_GetWindowID(m_pWindow) : 0; }

    // What the flushes pushed to the screen: how many pushes, how many window pixels, and the
    // rectangles of the last push (window pixels).
    struct Pushes {
        u64 count = 0;
        u64 pixels = 0;
        std::vector<SDL_Rect> last;
    };
    const Pushes& GetPushes() const { return m_pushes; }

    // The window an SDL event names; the application window when the id is unknown (or 0).
    static Window* FromId(u32 windowId);

    // The largest whole factor at which width x height fits the area, at least 1.
    static i32 WholeScale(i32 width, i32 height, i32 areaWidth, i32 areaHeight);
    // Where a width x height picture lies in an output of outW x outH: at the largest whole
    // factor that fits, centred.
    static SDL_Rect FitPicture(i32 width, i32 height, i32 outW, i32 outH);

private:
    bool MakeWindow(bool fullScreen);
    // Sizes the window for the largest whole factor whose window, frame and all, fits the usable
    // desktop, and centres it.
    void FitToDesktop();
    // Shows, restores or maximises the window, fits it to the desktop and raises it.
    void ShowFitted();
    void EnterFullScreenMode();
    void LeaveFullScreenMode(bool permanent);
    void WriteFullScreenSetting();
    // Scales a clipped drawing rectangle of what was presented into the surface and remembers
    // its area for the next flush.
    void ScaleIntoSurface(const Rect& drawing);
    void RedrawWhole();

    SDL_Window* m_pWindow = nullptr;
    SDL_Surface* m_pSurface = nullptr;  // the window's, valid until its size changes
    bool m_bMainWindow = true;
    bool m_bFullScreen = false;
    bool m_bWholePending = false;
    std::vector<u32> m_shown;         // what was presented, one pixel a drawing pixel
    std::vector<SDL_Rect> m_pending;  // surface areas changed since the last flush
    std::vector<u32> m_scaled;        // the scaled picture, for a surface of another pixel format
    Pushes m_pushes;
    PictureScaler m_scaler;
    SDL_Rect m_rPicture{0, 0, 0, 0};  // in surface pixels
    SDL_Rect m_rPictureInWindow{0, 0, 0, 0};  // in window coordinates (mouse positions)
};

// Module state of the window layer.
struct WindowLayerState {
    bool fullScreenSetting = false;
    // Set when full screen is left for a while (help); the next activation re-enters it.
    bool reenterFullScreen = false;
    bool programActive = true;
    bool mouseMoveGuard = false;
    bool swallowNextClick = false;
    u32 activatedAt = 0;  // SDL ticks of the last focus gain
};
extern WindowLayerState windowLayer;
