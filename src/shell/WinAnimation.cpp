#include "shell/WinAnimation.h"

#include "veklib/vekScript.h"

// Until the celebrations' pictures are in the program the game goes straight on, as with
// animations switched off.
WinAnimation::WinAnimation() = default;

WinAnimation::~WinAnimation() = default;

void WinAnimation::Start(vekScript* caller, i32 seat)
{
    (void)seat;
    m_poCaller = caller;
    m_bRunning = true;
    Finish(false);
}

void WinAnimation::Finish(bool byClick)
{
    (void)byClick;
    if (vekScript* caller = m_poCaller) {
        m_poCaller = nullptr;
        caller->Wait(0);
    }
    m_bRunning = false;
}
