/*
 * Turns dirty rectangles into screen updates by way of an off-screen frame buffer.
 * UpdateDirtyRects takes rectangles off the list one at a time, has the installed redraw function
 * paint each into the buffer, then hands it to the subclass's PresentRect. The redraw and command
 * functions are file-level pointers, so all windows share them.
 */
#include "veklib/platform/VWindow.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/FrameBuffer.h"

#include <cstring>

double displayGamma = 1.0;

namespace {
VWindow::RedrawFunction g_redraw = nullptr;
VWindow::CommandFunction g_command = nullptr;
}

VWindow::VWindow() { m_oDirtyRects.SetShown(false); }

VWindow::~VWindow()
{
    ClearDirtyRects();
    delete m_poFrameBuffer;
    delete[] m_pszTitle;
}

void VWindow::SetRedrawFunction(RedrawFunction redraw) { g_redraw = redraw; }

void VWindow::SetCommandFunction(CommandFunction command) { g_command = command; }

void VWindow::SendCommand(i32 command)
{
    if (g_command)
        g_command(command);
}

void VWindow::Create(i32 width, i32 height)
{
    m_rClient = {0, 0, width, height};
    m_rDrawing = {0, 0, width, height};
    m_oDirtyRects.SetClientSize(width, height);
    // A second call replaces the buffer, so pointers taken earlier from GetFrameBuffer no longer
    // hold.
    delete m_poFrameBuffer;
    m_poFrameBuffer = new FrameBuffer(width, height, 4, false);
}

void VWindow::Show()
{
    m_bShown = true;
    m_oDirtyRects.SetShown(true);
}

void VWindow::Hide()
{
    m_bShown = false;
    m_oDirtyRects.SetShown(false);
}

void VWindow::SetTitle(const char* text)
{
    if (!text)
        return;
    size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    // Freed only after the copy is made, so text may be the current title itself.
    delete[] m_pszTitle;
    m_pszTitle = copy;
}

void VWindow::UpdateDirtyRects()
{
    Rect rect;
    while (m_oDirtyRects.TakeOldest(rect)) {
        DrawRectHook(rect);
        RedrawDirtyRect(rect);
        // With updates off, the rectangle is still redrawn and leaves the list, so switching them
        // on later does not present it.
        if (m_bScreenUpdates)
            PresentRect(rect);
    }
}

void VWindow::UpdateRect(const Rect& rect)
{
    UpdateDirtyRects();
    if (m_bScreenUpdates) {
        // PresentRect clips its argument in place, and the caller's rectangle is const.
        Rect copy = rect;
        PresentRect(copy);
    }
}

void VWindow::UpdateAll() { UpdateRect({0, 0, GetClientWidth(), GetClientHeight()}); }

void VWindow::RedrawDirtyRect(const Rect& rect)
{
    CountRedrawn(rect);
    if (g_redraw)
        g_redraw(this, rect);
    if (ShowDirtyRects() && m_poFrameBuffer)
        DrawDirtyRectHatch(*m_poFrameBuffer, rect);
}
