/*
 * Runs a prop's tick and then its motion's step unless paused, and swaps owned motions so that
 * m_poMotion is null while the old one is deleted.
 */
#include "veklib/vekActor.h"

#include "veklib/vekMotion.h"

vekActor::vekActor() = default;

vekActor::~vekActor() { SetMotion(nullptr); }

void vekActor::Doit()
{
    if (m_bPaused)
        return;
    vekProp::Doit();
    if (m_poMotion)
        m_poMotion->DoMotion();
}

void vekActor::SetMotion(vekMotion* motion)
{
    vekMotion* old = m_poMotion;
    m_poMotion = nullptr;
    delete old;
    m_poMotion = motion;
    if (m_poMotion)
        m_poMotion->Init(this);
}
