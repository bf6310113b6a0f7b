#include "shell/DialogFrame.h"

#include "shell/WholeText.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekText.h"

namespace {
// The divider leaves a pixel of panel between it and the rule.
constexpr i32 kDividerInset = kDialogInset + 1;
}  // namespace

vekText* AddDialogTitle(vekDialogBox* dialog, i32 id, const char* text)
{
    const i32 x = kDialogInset + kTitleMargin;
    return dialog->AddText(nullptr, id, text, kDialogTitleFont, dialog->GetWidth() - 2 * x,
                           kDialogTitleBandEnd - kDialogInset, x, kDialogInset, 1, kAlignHCenter | kAlignVCenter, -1);
}

void SetDialogTitleWhole(vekText* title, const char* text)
{
    SetTextWhole(title, text, {kDialogTitleFont, kDialogBoldLabelFont, kDialogLabelFont});
}

void AddDialogDivider(vekDialogBox* dialog, i32 y)
{
    // The highlight line lies a pixel right of the shadow one.
    dialog->DrawEtchedHLine(kDividerInset, y, dialog->GetWidth() - 2 * kDividerInset - 1);
}
