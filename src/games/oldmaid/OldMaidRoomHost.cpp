/*
 * Carries out the flow's requests by handing them to the room, the shell and the table display.
 * Animations start as new scripts given to the room, and Resume has the room continue the flow
 * after a delay. Requests that need the shell or the display do nothing while it does not exist.
 */
#include "games/oldmaid/OldMaidRoomHost.h"

#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/oldmaid/OldMaidDisplay.h"
#include "games/oldmaid/OldMaidRoom.h"
#include "games/oldmaid/OldMaidScripts.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"

namespace {

// Speech needs a seat inside the shell's range and a character sitting there. The range is tested
// before the character is asked for.
bool HasFigure(int seat) { return shell && seat >= 0 && seat < shell->GetNumSeats() && shell->GetCharacter(seat); }

}  // namespace

void OldMaidRoomHost::Refresh()
{
    if (oldMaidDisplay)
        oldMaidDisplay->Refresh();
}

void OldMaidRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void OldMaidRoomHost::RunDealScript() { m_room.RunScript(new OldMaidDealScript); }

void OldMaidRoomHost::RunPairScript(int first, int second)
{
    m_room.RunScript(new OldMaidRemoveSinglePairScript(first, second));
}

void OldMaidRoomHost::RunDrawScript(int display, int slot) { m_room.RunScript(new OldMaidPickCardScript(display, slot)); }

void OldMaidRoomHost::RunHandDoneScript() { m_room.RunScript(new OldMaidHandDoneScript); }

void OldMaidRoomHost::SpeakAside(const SpeechRequest& request)
{
    // The null client means that no script is woken when the line ends, unlike the scripts' own
    // Speak. Without a figure the remark is dropped.
    if (HasFigure(request.seat))
        shell->SpeakLine(&request, nullptr, shell->GetPlayDelay(2), false);
}

void OldMaidRoomHost::ShowStandings()
{
    if (oldMaidDisplay)
        oldMaidDisplay->ShowStandings();
}

int OldMaidRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void OldMaidRoomHost::PlaySound(i32 number) { PlayTableSound(number); }

void OldMaidRoomHost::PlayCardSound(CardCode card)
{
    if (oldMaidDisplay)
        oldMaidDisplay->PlayCardSound(card, nullptr);
}

void OldMaidRoomHost::StopSound(i32 number)
{
    if (shell)
        shell->StopSound(number, true);
}

bool OldMaidRoomHost::IsHighlighted(int seat, int display)
{
    // A missing display or card reads as not highlighted.
    OldMaidCardDisplay* card = oldMaidDisplay ? oldMaidDisplay->GetCard(seat, display) : nullptr;
    return card && card->IsHighlighted();
}

void OldMaidRoomHost::SetHighlight(int seat, int display, bool on)
{
    if (OldMaidCardDisplay* card = oldMaidDisplay ? oldMaidDisplay->GetCard(seat, display) : nullptr)
        card->SetHighlight(on);
}

void OldMaidRoomHost::ShowPrompt(i32 text, int seat)
{
    if (!oldMaidDisplay)
        return;
    // Text 0 clears the prompt. A negative seat shows the text as it stands; otherwise the seat's
    // player name is filled into it, so seat 0 still counts as a named player.
    if (text == 0)
        oldMaidDisplay->ShowPrompt("");
    else if (seat < 0)
        oldMaidDisplay->ShowPrompt(GetText(text));
    else
        oldMaidDisplay->ShowPrompt(FormatTableText(GetText(text), {GetTableContext().GetPlayerName(seat)}));
}

void OldMaidRoomHost::ShowHintsSwitch(i32 cel)
{
    if (oldMaidDisplay && oldMaidDisplay->GetSwitch()) {
        oldMaidDisplay->GetSwitch()->SetCel(cel);
        // The qualified call runs vekView's Show without virtual dispatch, so an override in the
        // switch's own class is passed over here.
        oldMaidDisplay->GetSwitch()->vekView::Show();
    }
}

void OldMaidRoomHost::ResetTable()
{
    if (oldMaidDisplay)
        oldMaidDisplay->Reset();
}

void OldMaidRoomHost::Trace(const char* line)
{
    if (IsSpecialDebugModeActive())
        WriteDebugString(line);
}
