#pragma once
#include "base/Rect.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"

// A frame buffer with a window's interface that never reaches the screen.
class PrintCanvas : public VWindow {
public:
    void EraseRect(const Rect& rect) override { (void)rect; }
    void PresentRect(Rect& rect) override { (void)rect; }
    void EnterFullScreen() override {}
    void LeaveFullScreen(bool permanent) override { (void)permanent; }
    void ToggleFullScreen() override {}
    bool IsFullScreen() override { return false; }
    void Destroy() override {}
};

// A plane that draws into a canvas of its own on a white background, so that a page can be
// composed with the usual features and printed from the canvas. It opens at once.
class vekPrintPlane : public vekPlane {
public:
    vekPrintPlane(i32 width, i32 height);
    PrintCanvas* GetCanvas() const;
};
