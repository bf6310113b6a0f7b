#pragma once
#include "base/Types.h"

#include <SDL.h>

// SDL events turned into the calls the Windows window procedure made: input goes to the event
// builders at once, window events to the window. The pump is re-entrant: a modal box may pump
// from inside an event handler.
void TranslateSdlEvent(const SDL_Event& event);
void PumpSdlEvents();
// Sleeps until an event arrives or the time is up.
void WaitForSdlEvents(u32 milliseconds);
// Posts an event from any thread (the audio thread's notices); a wait for events ends at once.
void PostSdlEvent(SDL_Event& event);

// The program's key code for an SDL key (0 when it has none). Keypad keys follow Num Lock the
// way the system's keypad does: without it they are the navigation keys.
u32 VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode, u16 modifiers);
// The Windows-1252 byte of a Unicode character, or -1 when that character set has none.
i32 Windows1252FromCodePoint(u32 codePoint);

// The modifier keys as the last event left them (key events carry their own state).
u16 CurrentModifiers();
