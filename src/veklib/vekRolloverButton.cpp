/*
 * Plays a sound on two changes of a button's state and shares one sound object among all
 * instances. The first button constructed creates the object and the last one destroyed deletes
 * it.
 */
#include "veklib/vekRolloverButton.h"

#include "veklib/vekSound.h"

bool shellAlternateMode = false;

vekSound* vekRolloverButton::s_poSound = nullptr;
i32 vekRolloverButton::s_iInstances = 0;

vekRolloverButton::vekRolloverButton(i32 pressSound, i32 hoverSound, i32 alternateHoverSound)
    : m_iPressSound(pressSound), m_iHoverSound(hoverSound), m_iAlternateHoverSound(alternateHoverSound)
{
    if (s_iInstances++ == 0)
        s_poSound = new vekSound;
}

vekRolloverButton::~vekRolloverButton()
{
    if (--s_iInstances == 0) {
        delete s_poSound;
        s_poSound = nullptr;
    }
}

void vekRolloverButton::SetSounds(i32 pressSound, i32 hoverSound, i32 alternateHoverSound)
{
    m_iPressSound = pressSound;
    m_iHoverSound = hoverSound;
    m_iAlternateHoverSound = alternateHoverSound;
}

void vekRolloverButton::SetState(i32 state)
{
    i32 sound = 0;
    // Compares the old state with the new, so the base call that takes over the new state has to
    // come last. Pressed back to hover is silent.
    if (m_iState == kButtonHover && state == kButtonPressed)
        sound = m_iPressSound;
    else if (m_iState == kButtonNormal && state == kButtonHover)
        sound = shellAlternateMode ? m_iAlternateHoverSound : m_iHoverSound;
    if (sound != 0 && s_poSound)
        s_poSound->Play(sound, -1, nullptr, -1);
    vekButton::SetState(state);
}
