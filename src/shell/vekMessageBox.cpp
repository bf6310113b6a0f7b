#include "shell/vekMessageBox.h"

#include <typeinfo>

#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "base/Rect.h"
#include "shell/DialogFrame.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekShell.h"
#include "veklib/vekShellLink.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kBackgroundView = 3100224;
constexpr i32 kFirstButtonView = 3300229;
constexpr i32 kSecondButtonView = 3300222;
constexpr i32 kMessageFont = 31;
constexpr i32 kLabelFont = 72;
constexpr i32 kPressedLabelFont = 75;
constexpr i32 kDisabledLabelFont = 74;
constexpr u32 kCentred = 0x30;
constexpr i32 kOkText = 5;
constexpr i32 kCancelText = 6;
constexpr i32 kYesText = 19;
constexpr i32 kNoText = 20;
constexpr char kEnter = 13;
constexpr char kEscape = 27;

// Defined after the engine's link, so only the message box differs from it.
class MessageBoxShellLink : public vekShellLink {
public:
    int RunMessageBox(const char* text, const char* caption, u32 flags) override
    {
        if (VEKshell && VEKshell->IsQuitting()) {
            // Nothing waits for an answer on the way out; the text is kept in the log.
            DebugPrintf("[%s] %s\n", caption ? caption : "", text ? text : "");
            return vekMessageBox::AnswerWhenQuitting(flags);
        }
        // A box nobody can answer would wait for ever, and a run that names its answer is
        // answered as the system's box answers it.
        if (!application || !application->DeliversInput() || IsMessageBoxAnswerGiven() || !VEKshell ||
            !VEKshell->pMainPlane)
            return vekShellLink::RunMessageBox(text, caption, flags);
        vekMessageBox box(true, nullptr);
        box.DoModal(caption, text, flags);
        return box.result;
    }
};

MessageBoxShellLink messageBoxLink;

}  // namespace

void UseProgramMessageBox()
{
    ShellLink* link = GetShellLink();
    if (link && typeid(*link) == typeid(vekShellLink))
        SetShellLink(&messageBoxLink);
}

vekMessageBox::vekMessageBox(bool modal, vekPlane* parent) : vekDialogBox(modal, parent) {}

void vekMessageBox::OnButtonClicked(i32 id)
{
    if (id == 0)
        result = firstResult;
    else if (id == 1)
        result = secondResult;
    done = true;
}

void vekMessageBox::DoModal(const char* title, const char* message, u32 flags)
{
    SetBackgroundView(kBackgroundView, 0);
    Center(0, 0);
    // Over a table the box gives way upward to what the player must still see below it.
    const i32 bottom = room ? room->GetMessageBoxBottom() : GetY() + GetHeight();
    if (GetY() + GetHeight() > bottom && GetHeight() <= bottom)
        MoveTo(GetX(), bottom - GetHeight());
    Open();

    // Centred in the title band, as every dialog of the house.
    AddDialogTitle(this, 0, title ? title : "");
    AddText(nullptr, 1, message ? message : "", kMessageFont, 230, 100, 13, 30, 1, kCentred, -1);
    vekButton* first =
        AddButton(nullptr, 0, kFirstButtonView, 0, 0, 1, "", kLabelFont, kPressedLabelFont, kDisabledLabelFont, -1, 0);
    vekButton* second =
        AddButton(nullptr, 1, kSecondButtonView, 0, 0, 1, "", kLabelFont, kPressedLabelFont, kDisabledLabelFont, -1, 0);

    i32 w = GetWidth();
    i32 h = GetHeight();
    if (vekView* background = GetBackgroundView()) {
        Rect inner{};
        background->GetInnerRect(&inner);
        w = inner.right - inner.left;
        h = inner.bottom - inner.top;
    }

    bool twoButtons = true;
    if (flags & 4u) {
        firstResult = IDYES;
        secondResult = IDNO;
        first->SetLabelText(::GetText(kYesText));
        second->SetLabelText(::GetText(kNoText));
        first->SetHotkey(kEnter);
        first->SetHotkey2('y');
        second->SetHotkey(kEscape);
        second->SetHotkey2('n');
    } else if (flags & 1u) {
        firstResult = IDOK;
        secondResult = IDCANCEL;
        first->SetLabelText(::GetText(kOkText));
        second->SetLabelText(::GetText(kCancelText));
        first->SetHotkey(kEnter);
        first->SetHotkey2(' ');
        second->SetHotkey(kEscape);
    } else {
        twoButtons = false;
        firstResult = IDOK;
        first->SetLabelText(::GetText(kOkText));
        first->SetHotkey(kEnter);
        first->SetHotkey2(' ');
    }
    if (twoButtons) {
        first->SetPosition((w - first->GetWidth() - second->GetWidth() - 10) / 2, h - first->GetHeight() - 13);
        second->SetPosition(w / 2 + 5, h - first->GetHeight() - 13);
    } else {
        first->SetPosition((w - first->GetWidth()) / 2, h - first->GetHeight() - 13);
        second->Hide();
    }

    // Sleeps between input and ticks; a quit (the signal, the quit-after hook) ends the box.
    i32 lastTick = VEKshell ? VEKshell->GetTicks() : 0;
    while (application) {
        application->ProcessMessages();
        if (VWindow* window = GetWindow())
            window->UpdateDirtyRects();
        if (done)
            break;
        if (!VEKshell || VEKshell->WaitInModalLoop(lastTick)) {
            result = AnswerWhenQuitting(flags);
            done = true;
            break;
        }
    }
    Close();
}

int vekMessageBox::AnswerWhenQuitting(u32 flags)
{
    if (flags & MB_YESNO)
        return IDNO;
    return flags & MB_OKCANCEL ? IDCANCEL : IDOK;
}
