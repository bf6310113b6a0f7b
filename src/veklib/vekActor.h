#pragma once
#include "base/Types.h"
#include "veklib/vekProp.h"

class vekMotion;

// A prop that can also move along a motion, one step every few ticks.
class vekActor : public vekProp {
public:
    vekActor();
    ~vekActor() override;

    void Doit() override;

    // Deletes the current motion (without cueing); the new one starts from where the actor is.
    void SetMotion(vekMotion* motion);
    vekMotion* GetMotion() const { return m_poMotion; }

    // Ticks between two steps of the motion; 0: the motion reaches its goal in one step.
    i32 moveSpeed = 4;
    // Largest distance per step along the longer axis.
    i32 stepSize = 25;

protected:
    vekMotion* m_poMotion = nullptr;  // owned
};
