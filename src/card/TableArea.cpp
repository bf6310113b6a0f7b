/*
 * Answers the row where the menu bar begins, starting from the main plane's height (480 without
 * one) and letting the shell overwrite it.
 */
#include "card/TableArea.h"

#include "base/Rect.h"
#include "shell/Shell.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"

namespace {
constexpr i32 kScreenHeight = 480;
}  // namespace

i32 GetTableAreaBottom()
{
    const vekPlane* main = VEKshell ? VEKshell->pMainPlane : nullptr;
    ShellPoint bar{0, main ? main->GetHeight() : kScreenHeight};
    if (shell)
        shell->GetMenuBarPosition(&bar);
    return bar.y;
}
