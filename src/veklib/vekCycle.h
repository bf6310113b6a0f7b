#pragma once
#include "base/Types.h"
#include "veklib/vekObject.h"
#include "veklib/vekScript.h"

class vekProp;

// Animates a prop by stepping its cel (or its visibility or level) once per cycle-speed ticks
// of the prop. A cycler that ends cues its caller and has the prop delete it.
class vekCycle : public vekObject {
public:
    explicit vekCycle(vekScript* caller);
    ~vekCycle() override = default;
    vekCycle(const vekCycle&) = delete;
    vekCycle& operator=(const vekCycle&) = delete;

    virtual void Init(vekProp* prop, bool hideWhenDone);
    // One tick's work.
    virtual void DoCycle() {}
    // True once per interval; each true answer uses up the interval.
    virtual bool IsTimeToCycle();
    // The cel after one step when it is time, else the current cel.
    virtual i32 NextCel();
    // Cues the caller, ends and deletes the cycler: nothing may touch it afterwards.
    virtual void CycleDone();

    bool IsActive() const { return m_bActive; }
    vekProp* GetClient() const { return m_poClient; }
    i32 GetDirection() const { return m_iDirection; }

protected:
    vekProp* m_poClient = nullptr;
    vekScriptRef m_poCaller;
    i32 m_iDirection = 0;
    i32 m_iLastStepTime;
    i32 m_iLastCel = 0;
    bool m_bActive = false;
    bool m_bHideWhenDone = false;
};

// The shell's game time (0 without a shell).
i32 vekGameTime();
