#pragma once
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "veklib/vekScript.h"

class vekActor;

// Moves an actor's placement point in a straight line to a goal, one step every move-speed
// ticks. On arrival it places the actor exactly on the goal, cues its caller and has the actor
// delete it.
class vekMotion : public vekObject {
public:
    explicit vekMotion(vekScript* caller);
    ~vekMotion() override = default;
    vekMotion(const vekMotion&) = delete;
    vekMotion& operator=(const vekMotion&) = delete;

    // Measures the path from where the actor is now.
    virtual void Init(vekActor* actor);
    virtual void DoMotion();
    virtual void MotionDone();

    // Re-aims a running motion from the actor's present position; without a client only stores.
    void SetGoal(i32 x, i32 y);
    i32 GetGoalX() const { return m_iGoalX; }
    i32 GetGoalY() const { return m_iGoalY; }
    bool IsActive() const { return m_bActive; }
    vekActor* GetClient() const { return m_poClient; }

protected:
    vekActor* m_poClient = nullptr;
    vekScriptRef m_poCaller;
    bool m_bActive = false;
    bool m_bHideWhenDone = false;
    i32 m_iGoalX = 0;
    i32 m_iGoalY = 0;
    float m_fCurrentX = 0;
    float m_fCurrentY = 0;
    float m_fStepX = 0;
    float m_fStepY = 0;
    i32 m_iLastStepTime = 0;
};

// A motion made with its goal.
class vekMotionTo : public vekMotion {
public:
    vekMotionTo(vekScript* caller, i32 x, i32 y, bool hideWhenDone);
    ~vekMotionTo() override = default;
};
