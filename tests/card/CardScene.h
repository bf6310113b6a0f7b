#pragma once
// A headless table for the card objects: a shell with its main plane, the looks double, card
// pictures of the classic size in memory, and mouse events sent through the plane.
#include "LooksShell.h"
#include "veklib/SceneSupport.h"
#include "veklib/vekEvent.h"

#include <utility>
#include <vector>

constexpr i16 kCardWidth = 54;
constexpr i16 kCardHeight = 77;

class CardScene : public scene::SceneTest {
protected:
    void SetUp() override
    {
        scene::SceneTest::SetUp();
        for (i32 view : {2800, 2801, 2813, 2839, 2850, 2851, 27300, 27301, 3100361, 3100352, 27760})
            bank.AddSolid(view, kCardWidth, kCardHeight, static_cast<u8>(view % 200));
        std::vector<std::pair<i16, i16>> deck(52, {kCardWidth, kCardHeight});
        bank.AddCels(3150000, deck, 20);
        // Pile pictures smaller than a card, so that a point can lie on the top card alone.
        for (i32 view : {27629, 27630, 27631, 27754, 27755, 27756})
            bank.AddSolid(view, 60, 60, static_cast<u8>(view % 100));
    }

    vekEvent Send(i32 type, i32 modifiers, i32 x, i32 y)
    {
        vekEvent e;
        e.type = type;
        e.modifiers = modifiers;
        e.x = x;
        e.y = y;
        main->HandleEvent(&e);
        return e;
    }
    vekEvent LeftDown(i32 x, i32 y) { return Send(kEventButtonDown, kModLeftButton, x, y); }
    vekEvent LeftUp(i32 x, i32 y) { return Send(kEventButtonUp, kModLeftButton, x, y); }
    vekEvent RightDown(i32 x, i32 y) { return Send(kEventButtonDown, kModRightButton, x, y); }
    vekEvent RightUp(i32 x, i32 y) { return Send(kEventButtonUp, kModRightButton, x, y); }
    vekEvent Move(i32 x, i32 y) { return Send(kEventMouseMove, 0, x, y); }

    LooksShell looks;
};
