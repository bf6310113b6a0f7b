/*
 * Turns the flow's requests into scripts on the room, calls on the table display and dialogs, or
 * answers from the logged-in player's settings. Animated requests hand a new script to the room;
 * display requests act at once and do nothing while there is no display. Control returns to the
 * flow through Resume, which has the room continue the game after a given number of ticks.
 */
#include "games/skat/SkatRoomHost.h"

#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/skat/SkatDeclareScript.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatEndScripts.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatRamschEffectScript.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatScripts.h"
#include "games/skat/SkatState.h"
#include "base/MessageBox.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <vector>

namespace {

// Gives null when there is no shell or nobody is logged in, so callers must test the result.
const GameSettings* LoggedIn()
{
    const Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    return player ? player->GetGameSettings() : nullptr;
}

}  // namespace

void SkatRoomHost::Resume(int ticks)
{
    // Outdated dialogs are closed before the flow is set going again, so they are not left over
    // its next step.
    dialogs.CloseStale();
    m_room.ContinueGame(ticks);
}

void SkatRoomHost::RefreshTable(bool revealHands)
{
    if (skatDisplay)
        skatDisplay->Refresh(revealHands);
}

void SkatRoomHost::StopAll()
{
    if (skatDisplay)
        skatDisplay->StopAll();
}

void SkatRoomHost::RunDealScript() { m_room.RunScript(new SkatDealScript); }

void SkatRoomHost::RunPlayScript(int player, CardCode card, bool saysKontra)
{
    // The flow knows only the card's code, so no card display is passed; the room's own
    // RunPlayCardScript passes the one it was given.
    m_room.RunScript(new SkatPlayCardScript(player, card, nullptr, saysKontra));
}

void SkatRoomHost::RunTakeTrickScript() { m_room.RunScript(new SkatTakeTrickScript); }

void SkatRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void SkatRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int SkatRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

bool SkatRoomHost::IsReplaying() { return m_room.IsReplaying(); }

void SkatRoomHost::SetReplaying(bool replaying) { m_room.SetReplaying(replaying); }

void SkatRoomHost::RunExchangeSkatScript(CardCode card1, CardCode card2) { m_room.RunExchangeSkatScript(card1, card2); }

void SkatRoomHost::RunDeclareContractScript() { m_room.RunScript(new SkatDeclareContractScript); }

void SkatRoomHost::RunFinishEarlyScript(CardCode card1, CardCode card2)
{
    m_room.RunScript(new SkatFinishEarlyScript(card1, card2));
}

void SkatRoomHost::RunRamschEffectScript() { m_room.RunScript(new SkatRamschEffectScript); }

void SkatRoomHost::RunEndGameScript() { m_room.RunScript(new SkatEndGameScript); }

void SkatRoomHost::HideKontraButton()
{
    if (skatDisplay)
        skatDisplay->HideKontraButton();
}

void SkatRoomHost::StartTrickReview()
{
    // The review opens in its in-play form and does not keep the trick shown before.
    if (skatDisplay && skatDisplay->reviewDialog)
        skatDisplay->reviewDialog->Start(SkatReviewMode::InPlay, false);
}

void SkatRoomHost::EndReplayAfter(int ticks)
{
    // Value 2 is the state in which SkatRoomScript calls EndReplay, here after the given wait.
    // Without a script nothing is scheduled.
    if (vekScript* script = m_room.GetScript())
        script->SetValueAndWait(2, ticks);
}

void SkatRoomHost::UpdatePlaques(bool auction)
{
    if (skatDisplay)
        for (SkatPlayerDisplay* seat : skatDisplay->seatDisplays)
            seat->UpdatePlaqueText(auction);
}

void SkatRoomHost::UpdateTags(int player)
{
    // A player number such as -1 is ignored, because it would index outside seatDisplays.
    if (skatDisplay && player >= 0 && player < SKAT_NUM_PLAYERS)
        skatDisplay->seatDisplays[player]->UpdateTags();
}

void SkatRoomHost::PlaySound(i32 sound) { PlayTableSound(sound); }

bool SkatRoomHost::IsSpeechOn()
{
    // Speech counts as off when no settings are found; IsSoundOn follows the same rule.
    const GameSettings* settings = LoggedIn();
    return settings && settings->speechOn;
}

bool SkatRoomHost::IsSoundOn()
{
    const GameSettings* settings = LoggedIn();
    return settings && settings->soundOn;
}

std::string SkatRoomHost::ReadDebugKey(const char* key)
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    if (!ini)
        return {};
    // Holds up to 255 characters and a closing zero. The buffer starts zeroed, and the returned
    // string is a copy that ends at the first zero, so it does not depend on the buffer's
    // lifetime.
    std::vector<char> text(256, '\0');
    ini->GetString(key, "", text.data(), static_cast<i32>(text.size()));
    return text.data();
}
