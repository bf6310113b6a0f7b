#pragma once
#include "base/Types.h"
#include "veklib/vekButton.h"

class vekSound;

// The shell's alternate mode, which the product's shell toggles from the keyboard; rollover
// buttons play their alternate hover sound while it is on.
extern bool shellAlternateMode;

// A button that plays a sound when the pointer comes onto it and when it is pressed from its
// hover look. Every rollover button shares one sound object, so a new sound stops the last one.
class vekRolloverButton : public vekButton {
public:
    // Sound numbers; 0 is none.
    vekRolloverButton(i32 pressSound, i32 hoverSound, i32 alternateHoverSound);
    ~vekRolloverButton() override;

    void SetState(i32 state) override;

    void SetSounds(i32 pressSound, i32 hoverSound, i32 alternateHoverSound);
    i32 GetPressSound() const { return m_iPressSound; }
    i32 GetHoverSound() const { return m_iHoverSound; }
    i32 GetAlternateHoverSound() const { return m_iAlternateHoverSound; }

    // The shared sound object while any rollover button lives.
    static vekSound* GetSharedSound() { return s_poSound; }

private:
    i32 m_iPressSound;
    i32 m_iHoverSound;
    i32 m_iAlternateHoverSound;

    static vekSound* s_poSound;
    static i32 s_iInstances;
};
