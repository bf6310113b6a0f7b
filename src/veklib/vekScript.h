#pragma once
#include "base/Types.h"
#include "veklib/vekObject.h"

#include <cstddef>

class vekScript;

// A script to cue later, held by what does not own it: a sound, a motion, a cycler, a character's
// speech, a script called by it. It reads null from the moment the script is destroyed, so a
// holder that outlives the script cues nothing instead of freed memory.
class vekScriptRef {
public:
    vekScriptRef() = default;
    vekScriptRef(vekScript* script) { Attach(script); }  // NOLINT: stands in for the pointer
    vekScriptRef(const vekScriptRef& other) { Attach(other.m_poScript); }
    vekScriptRef& operator=(const vekScriptRef& other) { return *this = other.m_poScript; }
    vekScriptRef& operator=(vekScript* script)
    {
        if (script != m_poScript) {
            Detach();
            Attach(script);
        }
        return *this;
    }
    ~vekScriptRef() { Detach(); }

    vekScript* Get() const { return m_poScript; }
    operator vekScript*() const { return m_poScript; }  // NOLINT
    vekScript* operator->() const { return m_poScript; }

private:
    friend class vekScript;
    void Attach(vekScript* script);
    void Detach();

    vekScript* m_poScript = nullptr;
    // The other holders of the same script.
    vekScriptRef* m_poPrev = nullptr;
    vekScriptRef* m_poNext = nullptr;
};

// A state machine that drives one client object over time. It sits in a numbered state, does
// that state's work in HandleState, and moves to the state held in its value when it is cued:
// after a wait in ticks (or seconds), or directly. A sub-script takes over while it exists; a
// script made with a caller wakes that caller when it is destroyed.
class vekScript : public vekObject {
public:
    explicit vekScript(vekScript* caller = nullptr);
    ~vekScript() override;
    vekScript(const vekScript&) = delete;
    vekScript& operator=(const vekScript&) = delete;

    virtual void SetValue(i32 value);
    // ticks < 0 sets the value without starting a wait.
    virtual void SetValueAndWait(i32 value, i32 ticks);
    virtual void SetValueAndWaitSeconds(i32 value, i32 seconds);
    virtual void CancelWait();
    virtual void ChangeState(i32 state);
    virtual void HandleState();
    virtual void Wait(i32 ticks);

    void Init(vekObject* client);
    void Doit();
    void Cue();
    void SetSubScript(vekScript* script);
    void SetState(i32 state) { m_iState = state; }
    i32 GetState() const { return m_iState; }
    i32 GetValue() const { return m_iValue; }
    void WaitSeconds(i32 seconds) { Wait(seconds * 60); }

    vekScript* GetSubScript() const { return m_poSubScript; }
    vekScript* GetCaller() const { return m_poCaller.Get(); }
    vekScript* GetCallee() const { return m_poCallee; }
    vekObject* GetClient() const { return m_poClient; }
    i32 GetWakeTick() const { return m_iWakeTick; }

    // States often delete their own script (through the owner's SetScript) while the script's
    // code is still on the stack. The destructor unlinks and wakes the caller at once; only the
    // memory is kept until the outermost script call has returned.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* memory, std::size_t size);
    static i32 PendingFrees();

private:
    friend class vekScriptRef;

    vekScript* m_poSubScript = nullptr;  // owned
    vekScript* m_poParent = nullptr;     // the script whose sub-script this one is
    vekScript* m_poCallee = nullptr;     // the script that named this one as its caller
    vekObject* m_poClient = nullptr;
    vekScriptRef m_poCaller;
    vekScriptRef* m_poHolders = nullptr;  // every reference to this script, cleared as it dies
    i32 m_iState = -1;
    i32 m_iWakeTick = 0;  // 0: not waiting
    i32 m_iValue = -1;
};
