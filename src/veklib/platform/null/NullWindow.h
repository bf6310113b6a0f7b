#pragma once
#include "veklib/platform/VWindow.h"

#include <vector>

// A window with no screen: presenting only records the rectangles (clipped as a real window
// clips them), so that headless runs and tests can read back what reached the screen.
class NullWindow : public VWindow {
public:
    void EraseRect(const Rect& rect) override { (void)rect; }
    void PresentRect(Rect& rect) override;
    void EnterFullScreen() override { m_bFullScreen = true; }
    void LeaveFullScreen(bool permanent) override
    {
        (void)permanent;
        m_bFullScreen = false;
    }
    void ToggleFullScreen() override { m_bFullScreen = !m_bFullScreen; }
    bool IsFullScreen() override { return m_bFullScreen; }

    const std::vector<Rect>& GetPresented() const { return m_presented; }
    i64 GetPresentedArea() const { return m_presentedArea; }
    void ClearPresented()
    {
        m_presented.clear();
        m_presentedArea = 0;
    }

private:
    bool m_bFullScreen = false;
    std::vector<Rect> m_presented;
    i64 m_presentedArea = 0;
};
