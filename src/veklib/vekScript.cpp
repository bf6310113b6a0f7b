#include "veklib/vekScript.h"
#include "veklib/vekShell.h"

#include <new>
#include <vector>

namespace {

// Depth of script calls on the stack; memory of scripts deleted meanwhile waits in freeLater.
i32 callDepth = 0;

struct PendingFree {
    void* memory;
    std::size_t size;
};

std::vector<PendingFree>& FreeLater()
{
    static std::vector<PendingFree> pending;
    return pending;
}

// Marks a script call in progress for as long as it lives.
class CallGuard {
public:
    CallGuard() { ++callDepth; }
    ~CallGuard()
    {
        if (--callDepth > 0)
            return;
        // Freeing may run destructors of nothing (the objects are already destroyed), so the
        // list cannot grow while it is emptied.
        std::vector<PendingFree> pending;
        pending.swap(FreeLater());
        for (const PendingFree& entry : pending)
            ::operator delete(entry.memory, entry.size);
    }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;
};

i32 GameTime() { return VEKshell ? VEKshell->GetTime() : 0; }

bool Quitting() { return VEKshell && VEKshell->IsQuitting(); }

}  // namespace

void vekScript::operator delete(void* memory, std::size_t size)
{
    if (callDepth > 0) {
        FreeLater().push_back({memory, size});
        return;
    }
    ::operator delete(memory, size);
}

i32 vekScript::PendingFrees() { return static_cast<i32>(FreeLater().size()); }

void vekScriptRef::Attach(vekScript* script)
{
    m_poScript = script;
    if (!script)
        return;
    m_poPrev = nullptr;
    m_poNext = script->m_poHolders;
    if (m_poNext)
        m_poNext->m_poPrev = this;
    script->m_poHolders = this;
}

void vekScriptRef::Detach()
{
    if (!m_poScript)
        return;
    if (m_poPrev)
        m_poPrev->m_poNext = m_poNext;
    else
        m_poScript->m_poHolders = m_poNext;
    if (m_poNext)
        m_poNext->m_poPrev = m_poPrev;
    m_poScript = nullptr;
    m_poPrev = m_poNext = nullptr;
}

vekScript::vekScript(vekScript* caller) : m_poCaller(caller)
{
    if (m_poCaller)
        m_poCaller->m_poCallee = this;
}

vekScript::~vekScript()
{
    SetSubScript(nullptr);
    // Deleted by another hand than its parent's: the parent runs on without it.
    if (m_poParent && m_poParent->m_poSubScript == this)
        m_poParent->m_poSubScript = nullptr;
    m_poParent = nullptr;
    if (vekScript* caller = m_poCaller) {
        caller->Wait(0);
        if (caller->m_poCallee == this)
            caller->m_poCallee = nullptr;
    }
    m_poCaller = nullptr;
    m_poCallee = nullptr;
    // Whatever still holds this script to cue it (a sound, a motion, a cycler, a speech, the
    // scripts it called) now holds nothing.
    while (m_poHolders)
        m_poHolders->Detach();
}

void vekScript::SetValue(i32 value) { m_iValue = value; }

void vekScript::SetValueAndWait(i32 value, i32 ticks)
{
    m_iValue = value;
    if (ticks >= 0)
        Wait(ticks);
}

void vekScript::SetValueAndWaitSeconds(i32 value, i32 seconds) { SetValueAndWait(value, seconds * 60); }

void vekScript::CancelWait() { m_iWakeTick = 0; }

void vekScript::ChangeState(i32 state)
{
    CallGuard guard;
    m_iState = state;
    HandleState();
}

void vekScript::HandleState() {}

void vekScript::Wait(i32 ticks) { m_iWakeTick = GameTime() + ticks; }

void vekScript::Init(vekObject* client)
{
    m_poClient = client;
    SetValueAndWait(0, 0);
}

void vekScript::Doit()
{
    CallGuard guard;
    if (m_poSubScript) {
        m_poSubScript->Doit();
        return;
    }
    if (m_iWakeTick != 0 && GameTime() >= m_iWakeTick) {
        m_iWakeTick = 0;
        Cue();
    }
}

void vekScript::Cue()
{
    if (Quitting())
        return;
    CallGuard guard;
    if (m_poSubScript)
        m_poSubScript->Cue();
    else
        ChangeState(m_iValue);
}

void vekScript::SetSubScript(vekScript* script)
{
    delete m_poSubScript;
    m_poSubScript = script;
    if (m_poSubScript) {
        m_poSubScript->m_poParent = this;
        m_poSubScript->Init(this);
    }
}
