#pragma once
// A character's whole animation on its figure part: the idle pause, blinks, habits, the
// lip-synced playing of a line and the idle cels of a human's picture.
#include "base/Types.h"
#include "veklib/vekScript.h"

class Character;

enum CharacterScriptState : i32 {
    CS_IDLE = 0,
    CS_BLINK = 1,
    CS_BLINK_FRAME = 2,
    CS_HABIT = 3,
    CS_HABIT_FRAME = 4,
    CS_LINE_INTRO = 5,
    CS_INTRO_CELS = 6,
    CS_START_SOUND = 7,
    CS_LINE_FRAME = 8,
    CS_LINE_OUTRO = 9,
    CS_OUTRO_CELS = 10,
    CS_LINE_END = 11,
    CS_HUMAN_IDLE = 12,
    CS_HUMAN_IDLE_FRAME = 13,
};

class CharacterScript : public vekScript {
public:
    static constexpr i32 kTrackBytes = 1024;

    explicit CharacterScript(Character* character);
    ~CharacterScript() override = default;

    void HandleState() override;

    // A track of two-byte frames {picture code, hold ticks}; false when it does not fit.
    bool SetTrack(const u8* bytes, i32 size);
    i32 GetFrameCount() const { return m_iFrameCount; }
    i32 GetFrameIndex() const { return m_iFrameIndex; }
    const u8* GetFrames() const { return m_aFrames; }
    vekScript* GetRequester() const { return m_poRequester.Get(); }
    void SetRequester(vekScript* requester) { m_poRequester = requester; }
    i32 GetLineNumber() const { return m_iLineNumber; }
    void SetLineNumber(i32 line) { m_iLineNumber = line; }
    i32 GetHabitView() const { return m_iHabitView; }
    void SetHabitView(i32 view) { m_iHabitView = view; }

private:
    void Idle();
    void Blink();
    void BlinkFrame();
    void Habit();
    void HabitFrame();
    // The view a line is brought in (or out) with, for the two characters that have one.
    void BringLine(bool in);
    void IntroCels();
    void StartSound();
    // One frame of the line; true when the mouth lags so far that the next frame is due now.
    bool LineFrame();
    void OutroCels();
    void HumanIdle();
    void HumanIdleFrame();
    // Character 2 brings a line in and out with its own cels when the first frame has an offset.
    i32 FirstFrameOffset() const;
    u8 Cel(i32 frame) const { return m_aFrames[frame * 2]; }
    u8 Hold(i32 frame) const { return m_aFrames[frame * 2 + 1]; }

    Character* m_poCharacter;
    vekScriptRef m_poRequester;
    i32 m_iLineNumber = -1;
    u8 m_aFrames[kTrackBytes] = {};
    i32 m_iFrameCount = 0;
    i32 m_iFrameIndex = 0;
    i32 m_iHabitView = 0;
};
