#pragma once
#include "veklib/platform/List.h"
#include "veklib/platform/Object.h"
#include "veklib/platform/Rect.h"
#include "veklib/platform/Types.h"

class FrameBuffer;

// The platform-neutral drawing surface: an off-screen frame buffer of a fixed drawing size that
// is presented rectangle by rectangle, the window's rectangles and title, and the list of dirty
// rectangles that are redrawn through the planes once per frame.
class VWindow : public Object {
public:
    VWindow();
    ~VWindow() override;
    VWindow(const VWindow&) = delete;
    VWindow& operator=(const VWindow&) = delete;

    // Client and drawing rectangles become (0, 0, width, height); a new frame buffer of that
    // size, 4 bytes a pixel, bottom-up.
    virtual void Create(i32 width, i32 height);
    virtual void Show();
    virtual void Hide();
    virtual void EraseRect(const Rect& rect) = 0;
    // Copies a frame-buffer rectangle to the screen; the rectangle is clipped in place.
    virtual void PresentRect(Rect& rect) = 0;
    virtual void SetTitle(const char* text);
    virtual void EnterFullScreen() = 0;
    virtual void LeaveFullScreen(bool permanent) = 0;
    virtual void ToggleFullScreen() = 0;
    virtual bool IsFullScreen() = 0;
    virtual void Destroy() {}
    virtual i32 GetWindowWidth() { return GetWidth(); }
    virtual i32 GetWindowHeight() { return GetHeight(); }

    i32 GetWindowRectWidth() const { return m_rWindow.right - m_rWindow.left; }
    i32 GetWindowRectHeight() const { return m_rWindow.bottom - m_rWindow.top; }
    i32 GetClientWidth() const { return m_rClient.right - m_rClient.left; }
    i32 GetClientHeight() const { return m_rClient.bottom - m_rClient.top; }
    // The drawing rectangle: the frame buffer's size.
    i32 GetWidth() const { return m_rDrawing.right - m_rDrawing.left; }
    i32 GetHeight() const { return m_rDrawing.bottom - m_rDrawing.top; }
    const Rect& GetWindowRect() const { return m_rWindow; }
    const Rect& GetClientRect() const { return m_rClient; }
    // Where the frame buffer lies in the client area.
    const Rect& GetDrawingRect() const { return m_rDrawing; }
    FrameBuffer* GetFrameBuffer() const { return m_poFrameBuffer; }
    const char* GetTitle() const { return m_pszTitle ? m_pszTitle : ""; }

    bool IsShown() const { return m_bShown; }
    bool IsHidden() const { return !m_bShown; }
    void EnableScreenUpdates() { m_bScreenUpdates = true; }
    void DisableScreenUpdates() { m_bScreenUpdates = false; }
    bool AreScreenUpdatesEnabled() const { return m_bScreenUpdates; }

    void SetRedrawOnDisplayChange(bool on) { m_bRedrawOnDisplayChange = on; }
    void SetMouseWhenInactive(bool on) { m_bMouseWhenInactive = on; }
    void SetWatchDataDisc(bool on) { m_bWatchDataDisc = on; }
    void SetQuitOnDiscRemoval(bool on) { m_bQuitOnDiscRemoval = on; }
    bool GetRedrawOnDisplayChange() const { return m_bRedrawOnDisplayChange; }
    bool GetMouseWhenInactive() const { return m_bMouseWhenInactive; }

    // Dirty rectangles, in drawing-area coordinates (the frame buffer's).
    void AddDirtyRect(const Rect& rect);
    void AddDirtyRectUnmerged(const Rect& rect);
    void InvalidateAll();
    void ClearDirtyRects();
    // Redraws and presents every dirty rectangle, oldest first; once per frame.
    void UpdateDirtyRects();
    void UpdateRect(const Rect& rect);
    void UpdateAll();
    void RedrawDirtyRect(const Rect& rect);
    void DrawRectHook(const Rect& rect) { (void)rect; }
    List& GetDirtyRects() { return m_oDirtyRects; }

protected:
    Rect m_rWindow;
    Rect m_rClient;
    Rect m_rDrawing;
    FrameBuffer* m_poFrameBuffer = nullptr;  // owned
    bool m_bRedrawOnDisplayChange = true;
    // When off, the click that activates the window is swallowed.
    bool m_bMouseWhenInactive = false;
    bool m_bWatchDataDisc = true;
    bool m_bQuitOnDiscRemoval = false;
    List m_oDirtyRects;  // of VWindowRECT, owned, in the order added
    bool m_bShown = false;
    char* m_pszTitle = nullptr;  // owned
    bool m_bScreenUpdates = true;
};
