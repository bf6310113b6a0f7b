/*
 * Carries out the game's requests on screen: deals, peg moves and card flights start as scripts on
 * the room, while dialogs go to the display after a redraw. Control returns to the game through
 * CribRoomScript, which runs the next step when its state is 1 and no modal dialog holds it back.
 * The display, game, application and shell are globals that may be null, so they are tested before
 * use; without a display, the dialog requests do nothing.
 */
#include "games/cribbage/CribRoomHost.h"

#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribRoom.h"
#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribScripts.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

namespace {

constexpr i32 kPresetTextSize = 256;

} // namespace

void CribRoomScript::HandleState()
{
    if (!VEK_ASSERT(GetState() == 1, "card\\roomcrib"))
        return;
    // This test has to come before NextAction, or the game would move on while a dialog is still
    // waiting for its answer.
    if (WaitBehindModalDialog(*this))
        return;
    if (cribGame)
        cribGame->NextAction();
}

void CribRoomHost::Refresh()
{
    if (cribDisplay)
        cribDisplay->Refresh();
}

void CribRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void CribRoomHost::RunDealScript() { m_room.RunScript(new CribDealScript); }

void CribRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void CribRoomHost::ShowStandings()
{
    Refresh();
    if (cribDisplay)
        cribDisplay->ShowStandings();
}

void CribRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int CribRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void CribRoomHost::RunPegMove(int player, int peg) { m_room.RunScript(new MovePegScript(player, peg)); }

void CribRoomHost::RunPlayToRow(int, const CribCard* card)
{
    m_room.RunScript(new CribCardFlightScript(card, TABLE_SOUND_PLAY));
}

void CribRoomHost::RunCardToCrib(int, int card)
{
    // The card arrives as a deck index and is looked up here; with no game the script still
    // starts, with a null card.
    const CribCard* moved = cribGame ? cribGame->Deck().GetCard(card) : nullptr;
    m_room.RunScript(new CribCardFlightScript(moved, CRIB_SOUND_CARD_TO_CRIB));
}

void CribRoomHost::OpenHandScoreDialog(bool isCrib, int size)
{
    Refresh();
    if (cribDisplay)
        cribDisplay->ShowHandScore(isCrib, size);
}

void CribRoomHost::OpenMugginsDialog(i32 points, bool isCrib)
{
    Refresh();
    if (cribDisplay)
        cribDisplay->OpenCountDialog(points, isCrib, false);
}

void CribRoomHost::OpenQuickMugginsDialog(i32 points, bool isCrib)
{
    Refresh();
    if (cribDisplay)
        cribDisplay->OpenCountDialog(points, isCrib, true);
}

void CribRoomHost::ShowQuickCounts()
{
    Refresh();
    if (cribDisplay)
        cribDisplay->ShowQuickCounts();
}

std::string CribRoomHost::ReadPresetKey(const char* key)
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    // No application, no ini file and an empty value all give an empty string, so a caller can't
    // tell them apart.
    if (!ini)
        return {};
    char text[kPresetTextSize] = "";
    ini->GetString(key, "", text, sizeof text);
    return text;
}

void CribRoomHost::PlaySound(i32 number, bool resumeAfter)
{
    // A null script means that the room isn't involved in the sound. Otherwise its value is set to
    // 1 before the sound receives the script, so the sound never gets it with an older value.
    vekScript* script = resumeAfter ? m_room.GetScript() : nullptr;
    if (script)
        script->SetValue(1);
    PlayTableSound(number, script);
}

bool CribRoomHost::IsSpeechOn() { return shell && shell->IsSpeechOn(true); }

void CribRoomHost::SpeakAside(const SpeechRequest& request)
{
    // Unlike SpeakRemark, this bypasses the room and takes no delay.
    if (shell)
        shell->SpeakLine(&request, nullptr, 0, true);
}
