#pragma once
#include "base/Types.h"
#include "veklib/vekCycle.h"

// Cyclers that loop until the prop gets another one: forward and reverse (with or without a
// cue at every wrap), back and forth, between two cels, and at random.

class vekCycleForward : public vekCycle {
public:
    explicit vekCycleForward(vekScript* caller);
    void DoCycle() override;
    // Wraps to cel 0.
    void CycleDone() override;
};

class vekCycleForwardWithCue : public vekCycleForward {
public:
    explicit vekCycleForwardWithCue(vekScript* caller) : vekCycleForward(caller) {}
    void CycleDone() override;
};

class vekCycleReverse : public vekCycle {
public:
    explicit vekCycleReverse(vekScript* caller);
    void DoCycle() override;
    // Wraps to the last cel.
    void CycleDone() override;
};

class vekCycleReverseWithCue : public vekCycleReverse {
public:
    explicit vekCycleReverseWithCue(vekScript* caller) : vekCycleReverse(caller) {}
    void CycleDone() override;
};

// Each end cel stays for two intervals, because the turn uses one up.
class vekCycleOscillate : public vekCycle {
public:
    vekCycleOscillate();
    void DoCycle() override;
    // Turns round.
    void CycleDone() override;
};

class vekCycleToggle : public vekCycle {
public:
    vekCycleToggle(i32 celA, i32 celB);
    void DoCycle() override;

protected:
    i32 m_iCelA;
    i32 m_iCelB;
};

class vekCycleRandom : public vekCycle {
public:
    vekCycleRandom();
    void DoCycle() override;
    // A random cel once per interval (it may equal the old one), else the current cel.
    i32 RandomCel();
};
