/*
 * Doit drives the idle remark: it restarts the idle clock while no human is to move, and after a
 * human's idle minute it has a computer seat speak. While the replay picture is up, m_savedPicture
 * holds the table's own background, so reading or choosing a background then works on that copy.
 * ContinueAfter and RunScript both steer the game flow through the room's own script. The plaque
 * methods first place the plate, then centre its two lines on the panel.
 */
#include "card/CardRoom.h"

#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/RandomNumbers.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

constexpr i32 kSeatMarkerView = 3100011;
constexpr i32 kSeatMarkerPriority = 220;
constexpr i32 kDefaultPicture = 2300004;
constexpr i32 kReplayPicture = 3100110;
constexpr u32 kIdleMilliseconds = 60000;
constexpr i32 kItIsEarly = 1039;
constexpr i32 kItIsLate = 1040;
constexpr i32 kItIsLunchtime = 1041;
// First of seven consecutive situations, one for each weekday: tm_wday is 0 on Sunday and 6 on
// Saturday, which gives 1048.
constexpr i32 kSunday = 1042;

constexpr i32 kPlaqueTextMargin = 2;

// The line's box one line of its font high, across the panel less the margins, `top` from the
// plate's corner.
void PlaceOnPlaque(const Plaque* plaque, vekText* line, i32 top)
{
    const Rect& panel = CardRoom::kPlaquePanel;
    line->SetWidth(panel.right - panel.left - 2 * kPlaqueTextMargin);
    line->SetHeight(line->GetLineHeight());
    line->SetPosition(plaque->GetX() + panel.left + kPlaqueTextMargin, plaque->GetY() + top);
}

// The name and the second line stacked in the middle of the panel.
i32 PlaqueLinesTop(const Plaque* plaque)
{
    const Rect& panel = CardRoom::kPlaquePanel;
    const i32 lines = plaque->GetNameText()->GetLineHeight() + plaque->GetSecondLine()->GetLineHeight();
    // The panel is 30 high: two lines of 12 leave 6, so the text starts 3 below the panel's top,
    // at 8. Lines too tall for the panel start at its top edge instead of above it.
    return panel.top + std::max((panel.bottom - panel.top - lines) / 2, 0);
}

u32 SystemClock() { return GetSystemMilliseconds(); }

std::tm LocalClock()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

u32 (*CardRoom::milliseconds)() = SystemClock;
std::tm (*CardRoom::localTime)() = LocalClock;

CardRoom::CardRoom()
{
    // Shown by Init: the picture of the room change stays up while the room is built.
    m_iPicture = GetEntryPicture();
    if (VEKshell && VEKshell->pMainPlane) {
        m_seatMarker = VEKshell->pMainPlane->AddView(nullptr, -1, kSeatMarkerView, 0, 0, kSeatMarkerPriority, 0,
                                                       255, false);
        if (m_seatMarker)
            m_seatMarker->Hide();
    }
    m_savedPicture = GetPicture();
    m_lastInputTime = milliseconds();
}

CardRoom::~CardRoom()
{
    // Another room may already have taken the pointer; only this room's own entry is cleared.
    if (cardRoom == this)
        cardRoom = nullptr;
}

void CardRoom::NoteActivity() { m_lastInputTime = milliseconds(); }

void CardRoom::CloseTableBoxes()
{
    if (!VEKshell)
        return;
    // Counts down so that a plane leaving the list on Close does not shift those still to be
    // visited. Index 0 is not examined.
    for (i32 i = VEKshell->planes.Size() - 1; i > 0; --i) {
        auto* box = dynamic_cast<vekDialogBox*>(static_cast<vekPlane*>(VEKshell->planes.At(i)));
        if (box && !box->IsModal() && box->IsOpen())
            box->Close();
    }
}

void CardRoom::HandleEvent(vekEvent* event)
{
    // Moving the mouse alone does not count as activity, so it does not put off the idle remark.
    if (event && event->type != kEventMouseMove)
        NoteActivity();
    Room::HandleEvent(event);
}

void CardRoom::Doit()
{
    Room::Doit();
    Character* toMove = GetCharacterToMove();
    Player* player = toMove ? toMove->GetPlayer() : nullptr;
    // With nobody or a computer to move the clock keeps restarting, so a human gets the full
    // minute from the start of the turn.
    if (!player || player->GetGameSettings()->seatKind == SEAT_KIND_COMPUTER) {
        NoteActivity();
        return;
    }
    // Unsigned difference: survives the wrap of the clock.
    if (milliseconds() - m_lastInputTime < kIdleMilliseconds)
        return;
    // Restarted before a seat is picked, so a table without a computer seat tries again only after
    // another minute.
    NoteActivity();
    const i32 seat = shell ? shell->PickRandomComputerSeat() : -1;
    if (seat == -1)
        return;
    SpeechRequest request;
    request.seat = seat;
    request.situation = PickIdleSituation();
    request.alternative = -1;
    request.alternativeProbability = 0.0;
    request.importance = 0.5;
    if (request.situation != -1)
        SpeakIdleRemark(request);
}

void CardRoom::SpeakIdleRemark(const SpeechRequest& request)
{
    if (shell)
        shell->SpeakLine(&request, nullptr, 0, true);
}

i32 CardRoom::PickIdleSituation()
{
    const std::tm now = localTime();
    i32 situation = -1;
    const int hour = now.tm_hour;
    // The late span crosses midnight, hence the "or". Hours 4, 10, 11 and 13 to 21 match no branch
    // and leave -1.
    if (hour >= 22 || hour <= 3)
        situation = kItIsLate;
    else if (hour >= 5 && hour <= 9)
        situation = kItIsEarly;
    else if (hour == 12)
        situation = kItIsLunchtime;
    // The weekday fills in when the hour has no remark, and otherwise replaces it about one time
    // in three. At noon on a Wednesday that is 1045 instead of 1041.
    if (situation == -1 || RandomBelow(3) == 0)
        situation = kSunday + now.tm_wday;
    return situation;
}

void CardRoom::SetReplaying(bool on)
{
    if (on) {
        m_savedPicture = GetPicture();
        SetPicture(kReplayPicture);
        EnableMenuItem(kCmdStopReplay, true);
        DisableMenuItem(kCmdBackgrounds);
    } else {
        // The base class gets the new state only at the end, so this still asks whether a replay
        // was running. Switching off without one leaves the picture alone.
        if (IsReplaying() && !HasFixedBackground())
            SetPicture(m_savedPicture);
        EnableMenuItem(kCmdBackgrounds, true);
        DisableMenuItem(kCmdStopReplay);
    }
    Room::SetReplaying(on);
}

i32 CardRoom::GetTableBackground()
{
    // 0 means that there is no background the player could change.
    if (!shell || !shell->IsGameRoom(-1) || HasFixedBackground())
        return 0;
    return IsReplaying() ? m_savedPicture : GetPicture();
}

i32 CardRoom::GetEntryPicture()
{
    return shell && shell->IsGameRoom(-1) ? shell->GetBackgroundPicture() : kDefaultPicture;
}

bool CardRoom::IsTableBackground(i32 picture) { return IsChoosableBackground(picture) && !HasFixedBackground(); }

bool CardRoom::IsChoosableBackground(i32 picture)
{
    if (!shell || !shell->IsGameRoom(-1))
        return false;
    if (picture == shell->GetDefaultBackground())
        return true;
    for (i32 i = 0; i < shell->GetNumBackgrounds(); ++i)
        if (shell->GetBackground(i) == picture)
            return true;
    return false;
}

void CardRoom::SetTableBackground(i32 picture)
{
    if (!IsTableBackground(picture))
        return;
    // The replay picture stays up; the choice appears when SetReplaying(false) restores the saved
    // picture.
    if (IsReplaying())
        m_savedPicture = picture;
    else
        SetPicture(picture);
}

void CardRoom::ContinueAfter(i32 ticks)
{
    if (vekScript* script = GetScript())
        script->SetValueAndWait(1, ticks);
}

bool CardRoom::IsFlowPending() { return GetScript() && GetScript()->GetWakeTick() != 0; }

void CardRoom::RunScript(vekScript* script)
{
    vekScript* own = GetScript();
    if (!own) {
        // The room takes ownership of the script, so callers must not use it after this call.
        delete script;
        return;
    }
    // -1 stands in place of a tick count: the next step waits for the sub-script, not for a time.
    own->SetValueAndWait(1, -1);
    own->SetSubScript(script);
}

void CardRoom::ShowSeatMarker(i32 seat)
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    if (!m_seatMarker || !character)
        return;
    // The marker's offset depends on the half of the table: a character at x 100 gets it at 102 on
    // the left and at 181 otherwise.
    const i32 x = character->GetX() + (character->IsOnLeftHalf() ? 2 : 81);
    m_seatMarker->SetPosition(x, character->GetY() + 68);
    m_seatMarker->Show();
}

void CardRoom::HideSeatMarker()
{
    if (m_seatMarker)
        m_seatMarker->Hide();
}

void CardRoom::PositionPlaque(Plaque* plaque, Character* character)
{
    // Must come first, since the plate's position set here is what the test below reads.
    Room::PositionPlaque(plaque, character);
    if (!plaque || !character)
        return;
    // A figure standing below its own hand, at the foot of the table, has no room for the plate
    // underneath: the plate stands at its left, level with its foot.
    ShellPoint bar{0, 480};
    if (shell)
        shell->GetMenuBarPosition(&bar);
    const i32 foot = plaque->GetY();
    // With the bar at 480, a plate 40 high placed at 450 would reach 490, so its bottom moves up
    // to 450 and its right edge to the character's left. Ending exactly at the bar still fits.
    if (foot + plaque->GetHeight() > bar.y)
        plaque->SetPosition(character->GetX() - plaque->GetWidth(), foot - plaque->GetHeight());
}

void CardRoom::PositionPlaqueName(Plaque* plaque, Character* character)
{
    (void)character;
    // Both lines must exist even to place one, because the centring adds up both heights.
    if (plaque && plaque->GetNameText() && plaque->GetSecondLine())
        PlaceOnPlaque(plaque, plaque->GetNameText(), PlaqueLinesTop(plaque));
}

void CardRoom::PositionPlaqueSecondLine(Plaque* plaque, Character* character)
{
    (void)character;
    // Starts where the name's line ends, from the same computed top, so the two placing methods
    // can run in either order.
    if (plaque && plaque->GetNameText() && plaque->GetSecondLine())
        PlaceOnPlaque(plaque, plaque->GetSecondLine(),
                      PlaqueLinesTop(plaque) + plaque->GetNameText()->GetLineHeight());
}
