#pragma once
#include "veklib/platform/VWindow.h"

#include <SDL.h>

// The window on SDL2: one SDL window with a renderer and a streaming texture that mirrors the
// frame buffer. Windowed, the picture is scaled by the largest whole factor that fits the usable
// desktop; full screen uses the desktop's own mode with the picture letterboxed. Positions are
// mapped back to drawing coordinates. Presenting copies rectangles into the texture; the screen
// itself is refreshed once per pump (FlushPresent).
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
    // Shows the texture when something was presented since the last flush (or always).
    void FlushPresent(bool always = false);
    // Window coordinates of the SDL window to drawing coordinates, and back.
    void WindowToDrawing(i32* x, i32* y) const;
    void DrawingToWindow(i32* x, i32* y) const;
    bool IsMainWindow() const { return m_bMainWindow; }
    SDL_Window* GetSdlWindow() const { return m_pWindow; }
    u32 GetSdlWindowId() const { return m_pWindow ? SDL_GetWindowID(m_pWindow) : 0; }

    // The window an SDL event names; the application window when the id is unknown (or 0).
    static Window* FromId(u32 windowId);

    // The largest whole factor at which width x height fits the area, at least 1.
    static i32 WholeScale(i32 width, i32 height, i32 areaWidth, i32 areaHeight);
    // Where a width x height picture lies, scaled to fit an output of outW x outH, centred.
    // whole: only whole factors (windowed); otherwise any factor keeping the proportions.
    static SDL_Rect FitPicture(i32 width, i32 height, i32 outW, i32 outH, bool whole);

private:
    bool MakeWindow(bool fullScreen);
    void EnterFullScreenMode();
    void LeaveFullScreenMode(bool permanent);
    void WriteFullScreenSetting();

    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    SDL_Texture* m_pTexture = nullptr;
    bool m_bMainWindow = true;
    bool m_bFullScreen = false;
    bool m_bPresentPending = false;
    SDL_Rect m_rPicture{0, 0, 0, 0};  // in renderer output pixels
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
