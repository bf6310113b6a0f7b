/*
 * Shows one seat's player at the table: a figure part, a face part in front of or behind it, a
 * made face for seats that use one, a plaque and a speech sound. Init builds these, and a missing
 * figure part means that it has not run. Show picks what to display from the seat kind in the
 * player's settings. A CharacterScript on the figure part runs the tracks for blinks and habits;
 * its state tells Show which parts to leave alone, and its requester is the script to cue when the
 * track is stopped.
 */
#include "shell/Character.h"

#include "shell/CharacterHost.h"
#include "shell/CharacterInfo.h"
#include "shell/CharacterScript.h"
#include "shell/FaceMakerFace.h"
#include "shell/GameSettings.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "base/Assert.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekSound.h"

const char* const kCharacterSource = "card\\shell\\character";

namespace {

constexpr i32 kFacePartPriority = 110;
constexpr i32 kFigurePartPriority = 111;
constexpr i32 kPlaquePriorityStep = 200;
constexpr u8 kHitLevel = 80;
constexpr i32 kCentrePan = 0x8000;
// This character's face lies in front of its figure.
constexpr i32 kCharacterWithFaceInFront = 5;
constexpr u32 kTrackType = MakeResourceType('C', 'D', 'S', ' ');

ResourceManager* Resources() { return application ? application->GetResourceManager() : nullptr; }

i32 MainPlaneWidth()
{
    if (VEKshell && VEKshell->pMainPlane)
        return VEKshell->pMainPlane->GetWidth();
    return VEKshell ? VEKshell->GetWidth() : 640;
}

// The caller owns the part; Character deletes it in the next Init or in its destructor.
CharacterPart* MakePart(Character* owner, vekPlane* plane, i32 priority)
{
    auto* part = new CharacterPart(owner, plane);
    part->SetPriority(priority);
    part->SetPixelHitTest(true);
    part->SetHitLevel(kHitLevel);
    part->Init();
    return part;
}

}  // namespace

// --- CharacterPart ---

CharacterPart::CharacterPart(Character* owner, vekPlane* plane) : m_poOwner(owner) { AssignPlane(plane); }

void CharacterPart::OnLeftMouseDown(vekEvent* event) { PressSeatFigure(this, event, m_poOwner, false); }

void CharacterPart::OnRightMouseDown(vekEvent* event) { PressSeatFigure(this, event, m_poOwner, true); }

void CharacterPart::OnLeftMouseUp(vekEvent* event) { ReleaseSeatFigure(this, event, m_poOwner, false); }

void CharacterPart::OnRightMouseUp(vekEvent* event) { ReleaseSeatFigure(this, event, m_poOwner, true); }

void CharacterPart::HandleEvent(vekEvent* event)
{
    // Init gives a script to the figure part only, so a click is handled once although the face
    // part sees it too. Showing with force also puts the script back to idle and cues its
    // requester. The event then still goes on to vekProp.
    if (event->type == kEventButtonDown && !event->claimed && GetScript() && m_poOwner->IsTalking() &&
        ContainsEvent(event)) {
        m_poOwner->GetSpeechSound()->Stop(false);
        m_poOwner->Show(true, 0);
    }
    vekProp::HandleEvent(event);
}

// --- Character ---

Character::~Character()
{
    delete m_poFacePart;
    delete m_poFigurePart;
    delete m_poFace;
    delete m_poPlaque;
    delete m_poSpeechSound;
}

GameSettings* Character::GetSettings() const { return player ? player->GetGameSettings() : nullptr; }

i32 Character::GetSeatKind() const
{
    const GameSettings* settings = GetSettings();
    // Missing settings count as an empty seat, so code that has found another kind may use
    // GetSettings() unchecked, as Show does.
    return settings ? settings->seatKind : SEAT_KIND_EMPTY;
}

bool Character::IsHumanSeat() const
{
    const i32 kind = GetSeatKind();
    return kind == SEAT_KIND_HUMAN_PICTURE || kind == SEAT_KIND_HUMAN_FACE;
}

bool Character::IsComputerSeat() const { return GetSeatKind() == SEAT_KIND_COMPUTER; }

i32 Character::GetCharacterId() const { return player ? player->GetCharacterId() : -1; }

bool Character::IsShown() const
{
    // Init makes the face as well as the figure part, so one test covers both pointers.
    return m_poFigurePart && (m_poFigurePart->IsVisible() || m_poFace->IsVisible());
}

CharacterScript* Character::GetScript() const
{
    return m_poFigurePart ? static_cast<CharacterScript*>(m_poFigurePart->GetScript()) : nullptr;
}

i32 Character::GetCharacterView() { return GetCharacterHost()->GetCharacterView(GetCharacterId(), IsOnLeftHalf()); }

void Character::Init(Player* seatPlayer, vekPlane* plane, bool showPlaque)
{
    player = seatPlayer;
    delete m_poFacePart;
    m_poFacePart = MakePart(this, plane, kFacePartPriority);
    delete m_poFigurePart;
    m_poFigurePart = MakePart(this, plane, kFigurePartPriority);

    m_poFigurePart->SetScript(new CharacterScript(this));
    m_poFigurePart->GetScript()->SetValueAndWait(CS_IDLE, 0);
    m_bMirrored = false;

    // The made face is kept when Init runs again, while the parts, the plaque and the sound are
    // replaced.
    if (!m_poFace) {
        m_poFace = new FaceMakerFace;
        m_poFace->Init(m_poFacePart->GetPlane(), this);
        m_poFace->StackUpTo(kFacePartPriority);
    }
    GameSettings* settings = GetSettings();
    if (settings && settings->seatKind == SEAT_KIND_HUMAN_FACE && !m_poFace->Load(settings->faceFile)) {
        // The player shows a picture from now on; the record keeps the change.
        settings->faceFile[0] = '\0';
        settings->seatKind = SEAT_KIND_HUMAN_PICTURE;
    }

    delete m_poPlaque;
    m_poPlaque = new Plaque(this, plane);
    m_poPlaque->Init();
    // GetPriority() returns the face part's 110 here, so the plaque starts at 310.
    m_poPlaque->SetPriority(GetPriority() + kPlaquePriorityStep);
    m_bShowPlaque = showPlaque;
    m_iPlaqueView = 0;

    delete m_poSpeechSound;
    m_poSpeechSound = new vekSound(Resources());
    m_poSpeechSound->SetExclusive(true);
}

void Character::SetPosition(i32 x, i32 y)
{
    if (!m_poFigurePart)
        return;
    m_poFigurePart->SetPosition(x, y);
    m_poFacePart->SetPosition(x, y);
    if (player && IsHumanSeat()) {
        m_poFace->SetPosition(x, y);
        if (m_poFace->IsVisible())
            m_poFace->Show();
    }
    // The host is handed this character and may ask for its position, so the parts are moved
    // before the plaque is placed.
    CharacterHost* host = GetCharacterHost();
    host->PositionPlaque(m_poPlaque, this);
    host->PositionPlaqueName(m_poPlaque, this);
    host->PositionPlaqueSecondLine(m_poPlaque, this);
    m_poSpeechSound->SetPan(kCentrePan);
}

void Character::SetPriority(i32 priority)
{
    if (!m_poFigurePart)
        return;
    const bool faceInFront = IsComputerSeat() && GetCharacterId() == kCharacterWithFaceInFront;
    // With priority 50 the figure lies at 50, the plaque at 250 and the face at 49, or at 51 for
    // character 5 on a computer seat.
    m_poFacePart->SetPriority(faceInFront ? priority + 1 : priority - 1);
    m_poFigurePart->SetPriority(priority);
    // A made face lies where the seat's picture would, all of it: a table's cards that lie over
    // the picture lie over every part of the face too.
    if (IsHumanSeat())
        m_poFace->StackUpTo(priority - 1);
    m_poPlaque->SetPriority(priority + kPlaquePriorityStep);
}

void Character::Hide(bool stopSpeech)
{
    if (!m_poFigurePart)
        return;
    if (stopSpeech)
        StopSpeech(true);
    m_poFigurePart->Hide();
    m_poFacePart->Hide();
    m_poPlaque->Hide();
    m_poFace->Hide();
}

void Character::Show(bool force, i32 plaqueView)
{
    if (!m_poFigurePart)
        return;
    // force doubles as stopSpeech: with false, the parts are set up again while a running line,
    // blink or habit carries on. An empty seat returns just after this and so stays hidden.
    Hide(force);
    const i32 kind = GetSeatKind();
    if (kind == SEAT_KIND_EMPTY)
        return;
    if (kind == SEAT_KIND_HUMAN_FACE) {
        m_poFace->Show();
    } else if (kind == SEAT_KIND_HUMAN_PICTURE) {
        const i32 view = GetCharacterHost()->GetPlayerPictureView(GetSettings()->pictureIndex, IsOnLeftHalf());
        if (force || m_poFigurePart->GetView() != view) {
            m_poFigurePart->SetView(view);
            m_poFigurePart->SetCel(m_poFigurePart->GetLastCel());
        }
        if (force || m_poFacePart->GetView() != view) {
            m_poFacePart->SetView(view);
            m_poFacePart->SetCel(0);
        }
        m_poFigurePart->Show();
        m_poFacePart->Show();
    } else {
        const i32 view = GetCharacterView();
        const bool habit = IsDoingHabit();
        // A habit in progress keeps the figure's view and cel, and the face part stays hidden
        // because Hide has just hidden it.
        if (force || !habit) {
            m_poFigurePart->SetView(view);
            m_poFigurePart->SetCel(m_poFigurePart->GetLastCel());
        }
        // Blinking and talking keep the face's current view and cel, though the figure behind them
        // is reset. Only an idle character, or force, puts the face back to cel 0.
        if (force || (!habit && !IsBlinking() && !IsTalking())) {
            m_poFacePart->SetView(view);
            m_poFacePart->SetCel(0);
        }
        m_poFigurePart->Show();
        if (force || !habit)
            m_poFacePart->Show();
        // Stacks the parts again, since the character may now be one whose face goes in front.
        // GetPriority() would not do here: it returns the face's priority, one off from the
        // figure's, so the stack would shift with each Show.
        SetPriority(m_poFigurePart->GetPriority());
    }
    // 0 keeps the plaque view that was last asked for.
    if (plaqueView != 0)
        m_iPlaqueView = plaqueView;
    if (m_bShowPlaque)
        m_poPlaque->Update(m_iPlaqueView);
}

// Compares the figure's centre with the middle of the main plane; m_bMirrored reverses the answer.
// On a plane 640 wide, a figure at x 200 with width 100 has its centre at 250, which is left of
// 320.
bool Character::IsOnLeftHalf()
{
    if (!m_poFigurePart)
        return !m_bMirrored;
    const bool left = m_poFigurePart->GetX() + m_poFigurePart->GetWidth() / 2 < MainPlaneWidth() / 2;
    return m_bMirrored ? !left : left;
}

bool Character::ContainsEvent(vekEvent* event)
{
    if (!m_poFigurePart)
        return false;
    return m_poFacePart->ContainsEvent(event) || m_poFigurePart->ContainsEvent(event) ||
           m_poFace->ContainsEvent(event);
}

i32 Character::GetX() const { return m_poFigurePart ? m_poFigurePart->GetX() : 0; }

i32 Character::GetY() const { return m_poFigurePart ? m_poFigurePart->GetY() : 0; }

i32 Character::GetPriority() const { return m_poFacePart ? m_poFacePart->GetPriority() : 0; }

i32 Character::GetPlaqueX()
{
    if (!m_poPlaque || m_poPlaque->IsHidden())
        return GetX();
    // On the left half the plaque's middle is returned, on the right its left edge: x 40 and width
    // 100 give 90 or 40.
    return m_poPlaque->GetX() + (IsOnLeftHalf() ? m_poPlaque->GetWidth() / 2 : 0);
}

i32 Character::GetPlaqueY()
{
    if (!m_poPlaque || m_poPlaque->IsHidden())
        return GetY();
    return m_poPlaque->GetY();
}

bool Character::IsTalking() const
{
    const CharacterScript* script = GetScript();
    // A range test, which relies on the line states lying together between CS_LINE_INTRO and
    // CS_LINE_END.
    return script && script->GetState() >= CS_LINE_INTRO && script->GetState() <= CS_LINE_END;
}

bool Character::IsBlinking() const
{
    const CharacterScript* script = GetScript();
    return script && script->GetState() == CS_BLINK_FRAME;
}

bool Character::IsDoingHabit() const
{
    const CharacterScript* script = GetScript();
    return script && script->GetState() == CS_HABIT_FRAME;
}

void Character::StopSpeech(bool cueRequester)
{
    if (m_poSpeechSound)
        m_poSpeechSound->Stop(false);
    CharacterScript* script = GetScript();
    if (!script)
        return;
    vekScript* requester = script->GetRequester();
    // Cleared before the cue, so that a later stop cannot cue the same requester again.
    script->SetRequester(nullptr);
    if (cueRequester && requester)
        requester->Wait(0);
    script->SetValueAndWait(CS_IDLE, 0);
}

// Loads a track into the script, records who is to be cued, and only then enters the state. A
// number of 0 or less, or a resource that is not found, gives an empty track and still returns
// true; false means the track was larger than kMaxTrackBytes.
bool Character::StartTrack(i32 trackNumber, i32 state, vekScript* requester)
{
    CharacterScript* script = GetScript();
    ResourceManager* manager = Resources();
    Resource* track = manager && trackNumber > 0 ? manager->GetResource(kTrackType, static_cast<u32>(trackNumber))
                                                 : nullptr;
    const size_t size = track ? track->GetSize() : 0;
    if (size > static_cast<size_t>(kMaxTrackBytes)) {
        Assert("false", kCharacterSource, __LINE__);
        manager->ReleaseResource(track);
        return false;
    }
    const u8* bytes = size ? static_cast<const u8*>(track->GetData()) : nullptr;
    script->SetTrack(bytes, bytes ? static_cast<i32>(size) : 0);
    if (track)
        manager->ReleaseResource(track);
    script->SetRequester(requester);
    script->SetValueAndWait(state, 0);
    return true;
}

void Character::DoBlink(i32 variant, vekScript* requester)
{
    // The request is refused, but the requester is cued at once so that it does not go on waiting.
    if (IsHumanSeat() || !GetScript()) {
        Assert("false", kCharacterSource, __LINE__);
        if (requester)
            requester->Wait(0);
        return;
    }
    // Must come before StartTrack: the forced Show stops what is running, cues the earlier
    // requester and sets the script idle. Done afterwards, it would end the new blink at once.
    Show(true, 0);
    const CharacterInfo* info = FindCharacterInfo(GetCharacterId());
    // A viewBase of 100 with variant 2 asks for track 102; an unknown character asks for 0, the
    // empty track.
    StartTrack(info ? info->viewBase + variant : 0, CS_BLINK_FRAME, requester);
}

void Character::DoHabit(i32 habitResource, i32 variant, vekScript* requester)
{
    if (IsHumanSeat() || !GetScript()) {
        Assert("false", kCharacterSource, __LINE__);
        if (requester)
            requester->Wait(0);
        return;
    }
    Show(true, 0);
    // The variant selects the track but not the view: resource 500 with variant 2 loads track 502
    // and sets habit view 500. The view is left alone when the track is refused.
    if (StartTrack(habitResource + variant, CS_HABIT_FRAME, requester))
        GetScript()->SetHabitView(habitResource);
}
