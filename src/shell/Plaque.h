#pragma once
// The name plate under a seat's figure: a plate picture chosen by the room, the player's name
// fitted to it and a second line the game may set. The plate of the seat to move flashes.
#include "base/Types.h"
#include "veklib/vekProp.h"

class Character;
class vekEvent;
class vekPlane;
class vekText;

class Plaque : public vekProp {
public:
    Plaque(Character* character, vekPlane* plane);
    ~Plaque() override;

    void OnLeftMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void Init() override;
    using vekProp::Init;
    void SetPriority(i32 priority) override;
    void Hide() override;
    void Doit() override;

    // view 0: the room's plate for the flash state.
    void Update(i32 view);

    vekText* GetNameText() const { return m_poNameText; }
    vekText* GetSecondLine() const { return m_poSecondLine; }
    bool IsHighlighted() const { return m_bHighlighted; }
    Character* GetCharacter() const { return m_poCharacter; }

private:
    vekText* MakeText(i32 font);

    Character* m_poCharacter;
    bool m_bHighlighted = false;
    vekText* m_poNameText = nullptr;    // owned
    vekText* m_poSecondLine = nullptr;  // owned
    u32 m_uLastToggle = 0;
};
