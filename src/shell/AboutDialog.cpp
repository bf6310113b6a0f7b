/*
 * Builds the about box from the contents given to Build and closes it through onClose or, when
 * that is unset, Dispose. The about text is measured first, because the two lines under it are
 * placed by its line count.
 */
#include "shell/AboutDialog.h"
#include "shell/DialogFrame.h"
#include "base/MessageTexts.h"
#include "veklib/vekText.h"

namespace {
constexpr i32 kBackground = 3100244;
// The OK button (84 x 28) centred at the bottom, the divider just above it.
constexpr i32 kButtonWidth = 84;
// Measured to the button's top: with its height of 28, 9 pixels stay free below it.
constexpr i32 kButtonFromBottom = 37;
constexpr i32 kDividerFromBottom = 44;
}  // namespace

AboutDialog::AboutDialog() : vekDialogBox(true, nullptr) {}

void AboutDialog::Build(const AboutDialogContents& contents)
{
    const i32 ox = contents.originX;
    const i32 oy = contents.originY;
    const char* about = contents.aboutText ? contents.aboutText : "";

    SetBackgroundView(kBackground, 0);
    AddView(nullptr, kPictureView, contents.picture, 0, 0, 1, 0, 255, false);
    AddDialogTitle(this, kTitleText, ::GetText(4));

    // The about text laid out once at its width, to learn how far down it reaches.
    i32 lines = 1, lineHeight = 0, height = 0;
    {
        vekText scratch;
        scratch.AssignPlane(this);
        // The width of 180 must match the AddText below, or the lines counted here would not be
        // those shown.
        scratch.InitText(about, 31, 180, 5, 0, 0, 1, 0x11, -1);
        lines = scratch.CountLines();
        lineHeight = scratch.GetLineHeight();
        height = scratch.GetTextHeight();
    }
    AddText(nullptr, kAboutText, about, 31, 180, height, ox + 92, oy + 50, 2, 5, -1);
    // One line gives oy + 70; three lines of 13 pixels give oy + 96.
    const i32 y2 = oy + 70 + (lines - 1) * lineHeight;
    AddText(nullptr, kFirstLine, ::GetText(2), 31, 160, 18, ox + 92, y2, 2, 5, -1);
    AddText(nullptr, kSecondLine, ::GetText(3), 31, 180, 18, ox + 92, y2 + 20, 2, 5, -1);

    AddButton(nullptr, kOkButton, 3300229, (GetWidth() - kButtonWidth) / 2, GetHeight() - kButtonFromBottom, 2,
              ::GetText(5), 72, 75, 74, -1, 13);
    AddDialogDivider(this, GetHeight() - kDividerFromBottom);
}

void AboutDialog::OnButtonClicked(i32)
{
    if (onClose)
        onClose();
    else
        Dispose();
}
