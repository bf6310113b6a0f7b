/*
 * Carries out the War flow's requests in the real room. The flow and the room script drive each
 * other: state 1 calls NextAction, the flow asks this host for a play, a remark or a pause, and
 * the script comes back to state 1 for the next step. Player blocks and preset hands come from the
 * shell and the settings file, with nullptr or an empty string when there is none.
 */
#include "games/war/WarRoomHost.h"

#include "card/RoomFlow.h"
#include "games/war/WarDisplay.h"
#include "games/war/WarGame.h"
#include "games/war/WarRoom.h"
#include "games/war/WarScripts.h"
#include "games/war/WarSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

namespace {

constexpr i32 kPresetTextSize = 256;

// A computer's seat, a seat out of range and a missing shell all give nullptr, so statistics go to
// human players alone.
Player* SeatPlayer(int seat)
{
    return shell && seat >= 0 && seat < shell->GetNumSeats() && shell->IsPlayerHuman(seat) ? shell->GetPlayer(seat)
                                                                                          : nullptr;
}

} // namespace

void WarRoomScript::HandleState()
{
    if (!VEK_ASSERT(GetState() == 1, "card\\warroom"))
        return;
    if (warGame)
        warGame->NextAction();
}

void WarRoomHost::Refresh()
{
    if (warDisplay)
        warDisplay->Refresh();
}

void WarRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void WarRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    vekScript* script = m_room.GetScript();
    if (!script || !shell)
        return;
    // The state to follow is set before the line starts, because SpeakLine is handed the script
    // that goes on after it.
    script->SetValue(1);
    shell->SpeakLine(&request, script, delayTicks, true);
}

void WarRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int WarRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

bool WarRoomHost::IsReplaying() { return m_room.IsReplaying(); }

void WarRoomHost::SetReplaying(bool on) { m_room.SetReplaying(on); }

// The script keeps its own copy of the play, so the flow's may go away while the cards still move.
void WarRoomHost::RunWarPlayScript(const WarPlay& play) { m_room.RunScript(new WarPlayACardScript(play)); }

u8* WarRoomHost::GetSeatBlock(int seat)
{
    Player* player = SeatPlayer(seat);
    return player ? player->GetGameBlock(WAR_GAME_ID) : nullptr;
}

void WarRoomHost::SaveSeatPlayer(int seat)
{
    if (Player* player = SeatPlayer(seat))
        player->SaveIfHuman();
}

std::string WarRoomHost::ReadPresetKey(const char* key)
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    if (!ini)
        return {};
    // The empty default makes a missing key read as an empty string, the same answer as having no
    // settings file.
    char text[kPresetTextSize] = "";
    ini->GetString(key, "", text, sizeof text);
    return text;
}
