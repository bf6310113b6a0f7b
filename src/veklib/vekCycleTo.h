#pragma once
#include "base/Types.h"
#include "veklib/vekCycle.h"

// Cyclers that step to a target cel and end there. The target must lie ahead in the cycle's
// direction: one behind it is never reached.
class vekCycleTo : public vekCycle {
public:
    explicit vekCycleTo(vekScript* caller) : vekCycle(caller) {}
    void DoCycle() override;
    // -1 ends at the first step.
    void SetTarget(i32 cel) { m_iTarget = cel; }
    i32 GetTarget() const { return m_iTarget; }

protected:
    i32 m_iTarget = 0;
};

class vekCycleForwardTo : public vekCycleTo {
public:
    explicit vekCycleForwardTo(vekScript* caller) : vekCycleForwardTo(0, caller) {}
    vekCycleForwardTo(i32 target, vekScript* caller);
};

class vekCycleReverseTo : public vekCycleTo {
public:
    explicit vekCycleReverseTo(vekScript* caller) : vekCycleReverseTo(0, caller) {}
    vekCycleReverseTo(i32 target, vekScript* caller);
};

class vekCycleReverseToZero : public vekCycleTo {
public:
    explicit vekCycleReverseToZero(vekScript* caller) : vekCycleTo(caller) {}
    void Init(vekProp* prop, bool hideWhenDone) override;
};

class vekCycleForwardToEnd : public vekCycleTo {
public:
    explicit vekCycleForwardToEnd(vekScript* caller) : vekCycleTo(caller) {}
    void Init(vekProp* prop, bool hideWhenDone) override;
};
