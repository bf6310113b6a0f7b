/*
 * Keeps a prop in its plane's prop list and runs the script and cycler it owns. Init joins the
 * list, SetPlane changes lists, and the destructor leaves before deleting both helpers.
 */
#include "veklib/vekProp.h"

#include "veklib/vekCycle.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"

vekProp::vekProp() = default;

vekProp::~vekProp()
{
    if (m_poPlane)
        m_poPlane->RemoveProp(this);
    SetScript(nullptr);
    SetCycle(nullptr);
}

void vekProp::Init()
{
    vekView::Init();
    if (m_poPlane)
        m_poPlane->AddProp(this);
}

void vekProp::SetPlane(vekPlane* plane)
{
    if (m_poPlane) {
        // Must run while the old plane is still set, or the prop's image would stay there.
        Invalidate();
        m_poPlane->RemoveProp(this);
    }
    vekFeature::SetPlane(plane);
    // Before Init only the pointer changes; Init joins the list.
    if (m_bInitialised && m_poPlane) {
        m_poPlane->AddProp(this);
        Invalidate();
    }
}

void vekProp::SetCel(i32 cel)
{
    const i32 previous = m_iCel;
    vekView::SetCel(cel);
    if (cel != previous)
        OnCelChanged();
}

void vekProp::Doit()
{
    if (m_bPaused)
        return;
    if (m_poScript)
        m_poScript->Doit();
    if (m_poCycle)
        m_poCycle->DoCycle();
}

void vekProp::SetScript(vekScript* script)
{
    vekScript* old = m_poScript;
    // Cleared first, so a destructor that calls back finds no half-deleted script.
    m_poScript = nullptr;
    delete old;
    m_poScript = script;
    if (m_poScript)
        m_poScript->Init(this);
}

void vekProp::SetCycle(vekCycle* cycle)
{
    vekCycle* old = m_poCycle;
    m_poCycle = nullptr;
    delete old;
    m_poCycle = cycle;
    if (m_poCycle)
        m_poCycle->Init(this, false);
}
