#pragma once
// The living parts of the underwater table: five fish that stand for the stock (a player goes
// fishing by clicking one), a bottle per seat with which the human sends an asker fishing, a
// crab walking along the bottom, bubbles rising beside each character, and a starfish.
#include "games/gofish/GoFishAI.h"
#include "veklib/vekActor.h"
#include "veklib/vekScript.h"

struct GoFishFishKind {
    int view;
    int leftStartCel, leftStrokeEndCel, leftTurnCel, leftTurnEndCel;
    int rightStartCel, rightStrokeEndCel, rightTurnCel, rightTurnEndCel;
    int speed;  // ticks between steps
};

constexpr int GOFISH_FISH_KINDS = 17;
extern const GoFishFishKind kGoFishFishKinds[GOFISH_FISH_KINDS];

class GoFishFish;

// Swims its fish across the pond: a new fish, gliding, turning, strokes; it flees the pointer
// while the human must fish, and no new fish comes once the stock is empty.
class GoFishFishScript : public vekScript {
public:
    explicit GoFishFishScript(GoFishFish* fish) : m_fish(fish) {}
    // The whole state machine: the state is not stored.
    void ChangeState(i32 state) override;

    bool IsNearMouse() const { return m_nearMouse; }
    // +1 swimming right, -1 left.
    int GetDirection() const { return m_direction; }
    const GoFishFishKind& GetKind() const { return m_kind; }

private:
    void NewFish();
    void Glide(int wait, int dx);
    void Turn(int cel, int wait, int rate);
    void Stroke(int cel, int wait, int dx, int rate);
    void Schedule(i32 state, int ticks) { SetValueAndWait(state, ticks); }

    bool m_nearMouse = false;
    GoFishFishKind m_kind{};
    int m_direction = 1;
    int m_stepCounter = 0;
    GoFishFish* m_fish;
};

class GoFishFish : public vekActor {
public:
    GoFishFish();
    ~GoFishFish() override;

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnLeftMouseUp(vekEvent*) override {}
    void OnRightMouseUp(vekEvent*) override {}

    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    bool IsOnScreen() const { return m_onScreen; }
    void SetOnScreen(bool onScreen) { m_onScreen = onScreen; }
    bool IsLeaving() const { return m_leaving; }
    void SetLeaving(bool leaving) { m_leaving = leaving; }
    GoFishFishScript* GetFishScript() const { return m_fishScript; }
    // Which of the display's fish this is.
    int index = 0;

private:
    bool m_active = true;
    bool m_onScreen = false;
    bool m_leaving = false;
    GoFishFishScript* m_fishScript;  // the prop's script
};

// The seat's bottle: at rest, lit in turn with rest while flashing, animated by the question.
class GoFishBottle : public vekProp {
public:
    explicit GoFishBottle(bool isHuman) : m_isHuman(isHuman) {}

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnLeftMouseUp(vekEvent*) override {}
    void OnRightMouseUp(vekEvent*) override {}
    void Doit() override;

    void SetFlashing(bool flashing) { m_flashing = flashing; }
    bool IsFlashing() const { return m_flashing; }
    // Resting picture, no cycler, not flashing.
    void Rest();

private:
    bool m_isHuman;
    bool m_flashing = false;
    int m_flashCounter = 0;
};

class GoFishCrab : public vekActor {
public:
    // It walks the sand in the bottom left corner, left of South's bottle, so that neither pose
    // (the raised one reaches 82 pixels up) covers South's hand, board or bottle.
    static constexpr i32 kWalkLeft = 4;
    static constexpr i32 kWalkRight = 50;
    static constexpr i32 kStartX = 28;
    static constexpr i32 kWalkY = 405;

    void Doit() override;
    // Back on its walking view; its place along the bottom stays.
    void Reset();

private:
    int m_direction = 1;
    int m_tickCounter = 0;
    int m_pauseTicks = 0;
    int m_celStep = 1;
    int m_loopStartCel = 0;
};

// Bubbles rise beside the seat's character, vanish and come back five to ten seconds later.
class GoFishBubbleScript : public vekScript {
public:
    GoFishBubbleScript(int seat, vekActor* bubbles) : m_seat(seat), m_bubbles(bubbles) {}
    void HandleState() override;

    // Where the seat's bubbles stand beside its character.
    static void Place(int seat, vekActor* bubbles);

private:
    int m_seat;
    vekActor* m_bubbles;
};

// The starfish on the sand: every refresh hides it, so it is never seen in the game.
class GoFishStarfish : public vekProp {
public:
    // Back to its first cel, no cycler.
    void Reset();
};

// The display's fish as the computer player's choice of a fish sees them.
class GoFishScreenPond : public GoFishPond {
public:
    bool IsOnScreen(int fish) const override;
    bool IsHidden(int fish) const override;
    int GetX(int fish) const override;
};
