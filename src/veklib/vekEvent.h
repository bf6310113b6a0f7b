#pragma once
#include "base/Types.h"
#include "veklib/vekObject.h"

class vekPlane;

// Event types.
constexpr i32 kEventButtonDown = 1;
constexpr i32 kEventButtonUp = 2;
constexpr i32 kEventMouseMove = 3;
constexpr i32 kEventKeyPress = 4;
constexpr i32 kEventKeyDown = 21;
constexpr i32 kEventKeyUp = 22;
constexpr i32 kEventWheel = 24;

// Modifier bits.
constexpr i32 kModShift = 1;
constexpr i32 kModControl = 2;  // also set for key codes 0 to 26
constexpr i32 kModAlt = 4;
constexpr i32 kModLeftButton = 8;
constexpr i32 kModRightButton = 16;
constexpr i32 kModDoubleClick = 32;
constexpr i32 kModNavigation = 64;  // the key code is a navigation code

// Navigation codes (key code of events carrying kModNavigation).
constexpr u8 kNavUp = 1;
constexpr u8 kNavDown = 2;
constexpr u8 kNavLeft = 3;
constexpr u8 kNavRight = 4;
constexpr u8 kNavHome = 5;
constexpr u8 kNavEnd = 6;
constexpr u8 kNavPageUp = 7;
constexpr u8 kNavPageDown = 8;
constexpr u8 kNavBackspace = 22;
constexpr u8 kNavDelete = 23;

// One input event, built on the stack and handed on at once; x and y are in the coordinates of
// the plane it is being handed to.
class vekEvent : public vekObject {
public:
    vekEvent() = default;
    ~vekEvent() override = default;

    bool claimed = false;
    i32 x = 0;
    i32 y = 0;
    i32 wheelDelta = 0;
    u8 keyCode = 0;
    i32 type = 0;
    i32 modifiers = 0;
    vekPlane* plane = nullptr;
};

// Key codes pass through unchanged: no character-set conversion.
inline u8 TranslateKeyCode(u8 character) { return character; }
