/*
 * Builds a plane around a canvas of the same size, and hands that canvas back typed.
 */
#include "veklib/vekPrintPlane.h"

#include "veklib/vekShell.h"

namespace {
constexpr u32 kWhite = 0xFFFFFFFFu;
}

vekPrintPlane::vekPrintPlane(i32 width, i32 height)
    : vekPlane(false, VEKshell ? VEKshell->pMainPlane : nullptr, width, height)
{
    auto* canvas = new PrintCanvas;
    canvas->Create(width, height);
    SetPlaneWindow(canvas, true);
    SetBackgroundColor(kWhite);
    Open();
}

// The constructor installed a PrintCanvas, which the cast relies on.
PrintCanvas* vekPrintPlane::GetCanvas() const { return static_cast<PrintCanvas*>(GetWindow()); }
