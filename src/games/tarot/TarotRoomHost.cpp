/*
 * Turns requests into calls on the room, the table display and the computer player. Animations are
 * new scripts handed to the room, which runs them; bids, discards, declarations, cards and remarks
 * are asked of the computer player. Without a display the requests to it do nothing, and without a
 * computer player the choices fall back to a pass, no card or no remark.
 */
#include "games/tarot/TarotRoomHost.h"

#include "card/CardRoom.h"
#include "card/PresetKey.h"
#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/tarot/TarotAI.h"
#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotReviewDialog.h"
#include "games/tarot/TarotRoom.h"
#include "games/tarot/TarotScripts.h"
#include "base/MessageBox.h"

void TarotRoomHost::Refresh()
{
    if (tarotDisplay)
        tarotDisplay->Refresh();
}

void TarotRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

// This and the other Run methods make a new script each time and keep no pointer to it.
void TarotRoomHost::RunDealScript() { m_room.RunScript(new TarotDealScript); }

void TarotRoomHost::RunPlayCardScript(int seat, CardCode card) { m_room.RunScript(new TarotPlayCardScript(seat, card)); }

void TarotRoomHost::RunSweepCardsScript(int winner) { m_room.RunScript(new TarotSweepCardsScript(winner)); }

void TarotRoomHost::RunInputChienScript() { m_room.RunScript(new TarotInputChienScript); }

void TarotRoomHost::RunOutputChienScript() { m_room.RunScript(new TarotOutputChienScript); }

void TarotRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void TarotRoomHost::ShowBidPanel(int)
{
    // A request while the panel is already open changes nothing, so it is not opened a second
    // time.
    if (tarotDisplay && tarotDisplay->GetBidDialog()->IsClosed())
        tarotDisplay->GetBidDialog()->Open();
}

void TarotRoomHost::ShowStandings()
{
    if (tarotDisplay)
        tarotDisplay->ShowStandings();
}

void TarotRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int TarotRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

bool TarotRoomHost::IsReplaying() { return m_room.IsReplaying(); }

void TarotRoomHost::SetReplaying(bool on) { m_room.SetReplaying(on); }

void TarotRoomHost::ShowRefusal(int reason)
{
    if (tarotDisplay)
        tarotDisplay->ShowRefusal(reason);
}

void TarotRoomHost::PlaySound(i32 sound) { PlayTableSound(sound); }

void TarotRoomHost::ReopenReview()
{
    // Opens on the whole hand and keeps the trick: a review last showing trick 7 comes back at 7,
    // not at 1.
    if (tarotDisplay)
        tarotDisplay->GetReviewDialog()->Open(false, true);
}

// The leading colons reach the free function; without them the name would find this method and
// call itself without end.
std::string TarotRoomHost::ReadPresetKey(const char* key) { return ::ReadPresetKey(key); }

int TarotRoomHost::ChooseBid(int seat, int level) { return tarotAI ? tarotAI->ChooseBid(seat, level) : TAROT_PASS; }

void TarotRoomHost::DiscardChien(int seat, int level)
{
    // Nothing is returned, so the caller cannot tell from this call that no discard was made.
    if (tarotAI)
        tarotAI->DiscardChien(seat, level);
}

void TarotRoomHost::MakeDeclarations(int seat, int level)
{
    if (tarotAI)
        tarotAI->MakeDeclarations(seat, level);
}

CardCode TarotRoomHost::ChooseCard(int seat, int level)
{
    // EMPTY_CARD stands for no choice, so it must not be played as a card.
    return tarotAI ? tarotAI->ChooseCard(seat, level) : EMPTY_CARD;
}

bool TarotRoomHost::ChooseTableTalk(int event, SpeechRequest* request)
{
    // Without a computer player the request is left untouched; read it only when this returns
    // true.
    return tarotAI && tarotAI->ChooseTableTalk(event, request);
}
