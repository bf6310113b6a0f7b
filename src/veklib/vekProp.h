#pragma once
#include "base/Types.h"
#include "veklib/vekView.h"

class vekCycle;
class vekScript;

// A view that lives: once per tick its plane runs its script, then its cycler.
class vekProp : public vekView {
public:
    vekProp();
    ~vekProp() override;

    void Init() override;
    void SetPlane(vekPlane* plane) override;
    // OnCelChanged follows whenever the requested cel differs from the previous one, even
    // when clamping keeps the cel as it was.
    void SetCel(i32 cel) override;
    // The per-tick work; nothing while paused.
    virtual void Doit();
    virtual void OnCelChanged() {}

    // Deletes the current script; the new one is started with this prop as its client.
    void SetScript(vekScript* script);
    vekScript* GetScript() const { return m_poScript; }
    // Deletes the current cycler (without cueing); the new one starts at once.
    void SetCycle(vekCycle* cycle);
    vekCycle* GetCycle() const { return m_poCycle; }

    // Ticks between two cel steps of the cycler.
    i32 cycleSpeed = 4;

protected:
    vekScript* m_poScript = nullptr;  // owned
    vekCycle* m_poCycle = nullptr;    // owned
};
