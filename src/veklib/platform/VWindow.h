#pragma once
#include "veklib/platform/ClipBlitRects.h"
#include "veklib/platform/DirtyRects.h"
#include "veklib/platform/Object.h"
#include "base/Types.h"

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

    i32 GetWindowRectWidth() const { return RectWidth(m_rWindow); }
    i32 GetWindowRectHeight() const { return RectHeight(m_rWindow); }
    i32 GetClientWidth() const { return RectWidth(m_rClient); }
    i32 GetClientHeight() const { return RectHeight(m_rClient); }
    // The drawing rectangle: the frame buffer's size.
    i32 GetWidth() const { return RectWidth(m_rDrawing); }
    i32 GetHeight() const { return RectHeight(m_rDrawing); }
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
    void AddDirtyRect(const Rect& rect) { m_oDirtyRects.AddDirtyRect(rect); }
    void AddDirtyRectUnmerged(const Rect& rect) { m_oDirtyRects.AddDirtyRectUnmerged(rect); }
    void InvalidateAll() { m_oDirtyRects.InvalidateAll(); }
    void ClearDirtyRects() { m_oDirtyRects.Clear(); }
    // Redraws and presents every dirty rectangle, oldest first; once per frame.
    void UpdateDirtyRects();
    // Brings the screen up to date, then presents rect as well.
    void UpdateRect(const Rect& rect);
    void UpdateAll();
    void RedrawDirtyRect(const Rect& rect);
    void DrawRectHook(const Rect& rect) { (void)rect; }
    const DirtyRectList& GetDirtyRects() const { return m_oDirtyRects; }

    // How a window rectangle is redrawn into the frame buffer: the engine installs its walk
    // through the planes; without one, nothing is drawn.
    using RedrawFunction = void (*)(VWindow* window, const Rect& rect);
    static void SetRedrawFunction(RedrawFunction redraw);
    // Where the window's commands go (Alt+Enter is -100): the engine installs the current
    // room's command entry; without one they are dropped.
    using CommandFunction = void (*)(i32 command);
    static void SetCommandFunction(CommandFunction command);
    static void SendCommand(i32 command);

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
    DirtyRectList m_oDirtyRects;
    bool m_bShown = false;
    char* m_pszTitle = nullptr;  // owned
    bool m_bScreenUpdates = true;
};

// The colour factor from the setting "Gamma", read when the window is made (1.0 until then).
extern double displayGamma;
// The colour factors the colour remapping takes; the setting and the player files keep to them.
constexpr double kMinColorFactor = 0.1;
constexpr double kMaxColorFactor = 10.0;
constexpr bool IsColorFactorInRange(double factor) { return factor >= kMinColorFactor && factor <= kMaxColorFactor; }
