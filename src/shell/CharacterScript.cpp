/*
 * Runs a character's animation as a state machine: HandleState performs the current state, and
 * that step sets the next state and the ticks to wait. Blinks, habits, spoken lines and human
 * idles all play from one frame buffer with one index, so only one can run at a time and loading a
 * track replaces the last. Idle picks what comes next, and finished animations lead back to it,
 * habits and lines by way of a blink. A line passes through intro, sound start, mouth frames and
 * outro before its end state.
 */
#include "shell/CharacterScript.h"

#include "shell/Character.h"
#include "shell/CharacterHost.h"
#include "shell/CharacterInfo.h"
#include "shell/GameSettings.h"
#include "shell/Startup.h"
#include "base/RandomNumbers.h"
#include "veklib/vekShell.h"
#include "veklib/vekSound.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kHiddenIdleTicks = 500;
constexpr i32 kIdleTicks = 180;
constexpr i32 kHabitChance = 30;
constexpr i32 kIntroCelTicks = 3;
constexpr i32 kMaxLead = 15;
// Measured on the hold left after the lag is taken off, hence negative.
constexpr i32 kFarBehind = -5;
constexpr i32 kCharacterWithIntroCels = 2;
constexpr i32 kCharacterWithLineView = 22;

// The idle sequences of human pictures: (cel, ticks) frames on the face part.
using Sequence = std::initializer_list<u8>;
const Sequence kDefault = {1, 5, 2, 5, 1, 5};
const Sequence kLongHold = {3, 60};
const Sequence kEightA = {1, 5, 2, 5, 3, 5, 2, 5, 1, 5, 7, 5, 8, 5, 7, 5};
const Sequence kEightB = {4, 5, 5, 5, 6, 5, 5, 5, 4, 5, 7, 5, 8, 5, 7, 5};
const Sequence kShort34 = {3, 5, 4, 5, 3, 5};
const Sequence kShort45 = {4, 5, 5, 5, 4, 5};
const Sequence kShort56 = {5, 5, 6, 5, 5, 5};
const Sequence kSlow58 = {5, 15, 6, 15, 7, 15, 8, 15};
const Sequence kSlow34 = {3, 15, 4, 15, 3, 15, 4, 15, 3, 15, 4, 15};
const Sequence kNone = {};

// Picks the idle frames by the picture's view, at random where a picture has several. The lists
// live at namespace scope, so the returned reference stays valid.
const Sequence& PictureSequence(i32 view)
{
    switch (view) {
    case 1012012:
    case 1012016:
    case 1012025:
    case 1012027:
        return kNone;
    case 1012038:
        return RandomBelow(2) == 0 ? kEightA : kEightB;
    case 1012041:
    case 1012042:
        return RandomBelow(3) == 0 ? kLongHold : kDefault;
    case 1012049: {
        // Drawn once and kept, because a second draw in the next test would upset the equal
        // thirds.
        const i32 r = RandomBelow(3);
        return r == 0 ? kDefault : r == 1 ? kShort34 : kSlow58;
    }
    case 1012050:
        return RandomBelow(2) == 0 ? kDefault : kSlow34;
    case 1012053:
        return RandomBelow(2) == 0 ? kDefault : kShort56;
    case 1012065:
        return RandomBelow(2) == 0 ? kDefault : kShort45;
    default:
        return kDefault;
    }
}

i32 Ticks() { return VEKshell ? VEKshell->GetTicks() : 0; }

}  // namespace

CharacterScript::CharacterScript(Character* character) : m_poCharacter(character) {}

// A refused track leaves the old frames, count and index untouched. The buffer holds 512 frames,
// and an odd last byte is copied but not counted as a frame.
bool CharacterScript::SetTrack(const u8* bytes, i32 size)
{
    if (size < 0 || size > kTrackBytes)
        return false;
    if (size > 0)
        std::memcpy(m_aFrames, bytes, static_cast<size_t>(size));
    m_iFrameCount = size / 2;
    m_iFrameIndex = 0;
    return true;
}

// The top three bits of the first picture code, 0 to 7: code 0x41 gives 2. The count is tested
// because an empty track leaves older bytes in the buffer.
i32 CharacterScript::FirstFrameOffset() const { return m_iFrameCount > 0 ? Cel(0) >> 5 : 0; }

void CharacterScript::HandleState()
{
    // No next state or wait is set for an empty seat, so the state stays as it was.
    if (m_poCharacter->GetSeatKind() == SEAT_KIND_EMPTY)
        return;
    switch (GetState()) {
    case CS_IDLE:
        Idle();
        break;
    case CS_BLINK:
        Blink();
        break;
    case CS_BLINK_FRAME:
        BlinkFrame();
        break;
    case CS_HABIT:
        Habit();
        break;
    case CS_HABIT_FRAME:
        HabitFrame();
        break;
    case CS_LINE_INTRO:
        BringLine(true);
        break;
    case CS_INTRO_CELS:
        IntroCels();
        break;
    case CS_START_SOUND:
        StartSound();
        break;
    case CS_LINE_FRAME:
        // A mouth far behind the voice catches up within this tick, frame after frame.
        while (LineFrame()) {
        }
        break;
    case CS_LINE_OUTRO:
        BringLine(false);
        break;
    case CS_OUTRO_CELS:
        OutroCels();
        break;
    case CS_LINE_END:
        // The forced Show ends the line and cues its requester. The next state is set after it, so
        // that this choice is the one that stands.
        m_poCharacter->Show(true, 0);
        SetValueAndWait(CS_BLINK, 0);
        break;
    case CS_HUMAN_IDLE:
        HumanIdle();
        break;
    case CS_HUMAN_IDLE_FRAME:
        HumanIdleFrame();
        break;
    default:
        break;
    }
}

void CharacterScript::Idle()
{
    // Nothing is animated while the figure is hidden or in the viewer room; the script only looks
    // again every 500 ticks.
    if (m_poCharacter->GetFigurePart()->IsHidden() || (VEKshell && VEKshell->GetCurrentRoomNum() == kSyncViewerRoom)) {
        SetValueAndWait(CS_IDLE, kHiddenIdleTicks);
        return;
    }
    if (m_poCharacter->IsHumanSeat()) {
        SetValueAndWait(CS_HUMAN_IDLE, kIdleTicks + RandomBelow(kIdleTicks));
        return;
    }
    // One pause in thirty leads straight to a habit, unless memory is low or chattiness is 0.
    // Otherwise a blink follows after 180 to 359 ticks.
    if (RandomBelow(kHabitChance) == 0 && !lowMemory && GetCharacterHost()->GetChattiness() > 0)
        SetValueAndWait(CS_HABIT, 0);
    else
        SetValueAndWait(CS_BLINK, kIdleTicks + RandomBelow(kIdleTicks));
}

void CharacterScript::Blink()
{
    const CharacterInfo* info = FindCharacterInfo(m_poCharacter->GetCharacterId());
    const i32 variants = info ? info->blinkVariants : 0;
    if (RandomBelow(4) == 0)
        m_poCharacter->DoBlink(RandomBelow(variants), nullptr);
    else
        m_poCharacter->DoBlink(0, nullptr);
}

// The end is tested on entry, after the last frame's hold has run out, so that frame stays up for
// its full time. The figure shows its last cel, the whole figure, while the face part plays the
// blink cels.
void CharacterScript::BlinkFrame()
{
    if (m_iFrameIndex >= m_iFrameCount) {
        m_poCharacter->Show(true, 0);
        SetValueAndWait(CS_IDLE, 0);
        return;
    }
    const i32 view = m_poCharacter->GetCharacterView();
    CharacterPart* figure = m_poCharacter->GetFigurePart();
    CharacterPart* face = m_poCharacter->GetFacePart();
    figure->SetView(view);
    figure->SetCel(figure->GetLastCel());
    face->SetView(view);
    face->SetCel(Cel(m_iFrameIndex));
    face->Show();
    SetValueAndWait(CS_BLINK_FRAME, Hold(m_iFrameIndex));
    ++m_iFrameIndex;
}

void CharacterScript::Habit()
{
    const i32 id = m_poCharacter->GetCharacterId();
    const i32 n = GetNumHabits(id);
    // Covers unknown ids too, so the record looked up below is never null.
    if (n == 0) {
        SetValueAndWait(CS_IDLE, 0);
        return;
    }
    const CharacterHabit& habit = FindCharacterInfo(id)->habits[RandomBelow(n)];
    m_poCharacter->DoHabit(habit.resource, RandomBelow(habit.variants), nullptr);
}

// A habit is drawn by the figure part alone, so the face is hidden on each frame. The facing is
// worked out anew each time: resource 2200120 shows as 2200121 on the right half for a character
// with facing views. A blink follows the last frame.
void CharacterScript::HabitFrame()
{
    if (m_iFrameIndex >= m_iFrameCount) {
        m_poCharacter->Show(true, 0);
        SetValueAndWait(CS_BLINK, 0);
        return;
    }
    const CharacterInfo* info = FindCharacterInfo(m_poCharacter->GetCharacterId());
    const bool otherFacing = info && info->facingViews == 1 && !m_poCharacter->IsOnLeftHalf();
    CharacterPart* figure = m_poCharacter->GetFigurePart();
    figure->SetView(m_iHabitView + (otherFacing ? 1 : 0));
    figure->SetCel(Cel(m_iFrameIndex));
    m_poCharacter->GetFacePart()->Hide();
    SetValueAndWait(CS_HABIT_FRAME, Hold(m_iFrameIndex));
    ++m_iFrameIndex;
}

// Called before the sound and again after the mouth frames. Characters without a special view pass
// straight on to the sound or the line's end with no wait.
void CharacterScript::BringLine(bool in)
{
    const i32 id = m_poCharacter->GetCharacterId();
    const CharacterInfo* info = FindCharacterInfo(id);
    CharacterPart* figure = m_poCharacter->GetFigurePart();
    const i32 after = in ? CS_START_SOUND : CS_LINE_END;
    if (id == kCharacterWithLineView && info) {
        figure->SetView(info->viewBase + 2);
        m_poCharacter->GetFacePart()->Hide();
        SetValueAndWait(after, kIntroCelTicks);
    } else if (id == kCharacterWithIntroCels && info && FirstFrameOffset() > 0) {
        // The offset is read from the track still in the buffer, so the way out uses the same view
        // as the way in. For base 2200400 and offset 1 that is 2200404. The cels run upwards going
        // in and downwards going out, hence the different starting cel.
        figure->SetView(info->viewBase + 3 + FirstFrameOffset());
        figure->SetCel(in ? 0 : figure->GetLastCel());
        m_poCharacter->GetFacePart()->Hide();
        SetValueAndWait(in ? CS_INTRO_CELS : CS_OUTRO_CELS, kIntroCelTicks);
    } else {
        SetValueAndWait(after, 0);
    }
}

void CharacterScript::IntroCels()
{
    CharacterPart* figure = m_poCharacter->GetFigurePart();
    // Tested after the wait, so the last cel is also held for its 3 ticks before the sound starts.
    if (figure->GetCel() >= figure->GetLastCel()) {
        SetValueAndWait(CS_START_SOUND, 0);
        return;
    }
    figure->SetCel(figure->GetCel() + 1);
    SetValueAndWait(CS_INTRO_CELS, kIntroCelTicks);
}

void CharacterScript::StartSound()
{
    const i32 length = m_poCharacter->GetSpeechSound()->Play(m_iLineNumber, -1, nullptr, -1);
    // Without mouth frames there is nothing to step through, so the script just waits out the
    // length that Play returned.
    if (m_iFrameCount == 0)
        SetValueAndWait(CS_LINE_END, length);
    else
        SetValueAndWait(CS_LINE_FRAME, 0);
}

// Shows one mouth frame and sets its hold from the sound's clock. True is returned only after the
// index has advanced, so the loop in HandleState ends at the latest when the frames run out.
bool CharacterScript::LineFrame()
{
    vekSound* sound = m_poCharacter->GetSpeechSound();
    // Whichever ends first, the frames or the sound, ends the line.
    if (m_iFrameIndex >= m_iFrameCount || sound->IsDone()) {
        SetValueAndWait(CS_LINE_OUTRO, 0);
        return false;
    }
    const u8 code = Cel(m_iFrameIndex);
    // The code's top three bits choose a view and the low five a cel: 0x43 is view + 2, cel 3.
    const i32 view = m_poCharacter->GetCharacterView() + (code >> 5);
    CharacterPart* figure = m_poCharacter->GetFigurePart();
    CharacterPart* face = m_poCharacter->GetFacePart();
    figure->SetView(view);
    figure->SetCel(figure->GetLastCel());
    face->SetView(view);
    face->SetCel(code & 31);
    face->Show();

    const i32 elapsed = Ticks() - sound->GetStartTick();
    i32 due = 0;
    // The due time is summed from the track on each frame rather than carried along, so small
    // timing errors do not pile up.
    for (i32 i = 0; i < m_iFrameIndex; ++i)
        due += Hold(i);
    i32 hold = Hold(m_iFrameIndex);
    bool farBehind = false;
    // Early frames are held longer, by at most 15 ticks. With a hold of 4, due 12 and elapsed 2,
    // the frame stays for 14.
    if (due > elapsed)
        hold += std::min(due - elapsed, kMaxLead);
    if (elapsed > due) {
        // Late frames are shortened. With a hold of 4 and due 12, elapsed 20 leaves -4, so the
        // next frame follows after a wait of 0; elapsed 21 leaves -5, and the next frame is shown
        // within the same call.
        hold -= elapsed - due;
        if (hold < 0) {
            farBehind = hold <= kFarBehind;
            hold = 0;
        }
    }
    SetValueAndWait(CS_LINE_FRAME, hold);
    ++m_iFrameIndex;
    return farBehind;
}

void CharacterScript::OutroCels()
{
    CharacterPart* figure = m_poCharacter->GetFigurePart();
    // Mirrors IntroCels: cel 0 gets its 3 ticks before the line ends.
    if (figure->GetCel() <= 0) {
        SetValueAndWait(CS_LINE_END, 0);
        return;
    }
    figure->SetCel(figure->GetCel() - 1);
    SetValueAndWait(CS_OUTRO_CELS, kIntroCelTicks);
}

// The longest sequence is 16 bytes, so SetTrack's result needs no test. An empty one gives no
// frames, and HumanIdleFrame then goes straight back to idle.
void CharacterScript::HumanIdle()
{
    const Sequence& sequence = PictureSequence(m_poCharacter->GetFacePart()->GetView());
    SetTrack(sequence.begin(), static_cast<i32>(sequence.size()));
    SetValueAndWait(CS_HUMAN_IDLE_FRAME, 0);
}

void CharacterScript::HumanIdleFrame()
{
    if (m_iFrameIndex >= m_iFrameCount) {
        m_poCharacter->Show(true, 0);
        SetValueAndWait(CS_IDLE, 0);
        return;
    }
    CharacterPart* face = m_poCharacter->GetFacePart();
    // Only the cel changes; the view stays the human's chosen picture, which is also what
    // HumanIdle selects the sequence by.
    face->SetCel(Cel(m_iFrameIndex));
    face->Show();
    SetValueAndWait(CS_HUMAN_IDLE_FRAME, Hold(m_iFrameIndex));
    ++m_iFrameIndex;
}
