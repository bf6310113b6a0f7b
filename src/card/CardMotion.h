#pragma once
// The flight of a classic card: above everything else (priority 1000) until it lands on its
// goal and gets its own priority back.
#include "base/Types.h"
#include "veklib/vekMotion.h"

class CardMotion : public vekMotion {
public:
    explicit CardMotion(vekScript* caller) : vekMotion(caller) {}
    ~CardMotion() override = default;

    void Init(vekActor* actor) override;
    void MotionDone() override;

    // Whether the caller's wait ends on arrival (default yes).
    void SetCueOnArrival(bool cue) { m_cueOnArrival = cue; }
    bool GetCueOnArrival() const { return m_cueOnArrival; }

protected:
    bool m_cueOnArrival = true;
    i32 m_savedPriority = 0;
};
