/*
 * Init and MotionDone bracket the flight: the first saves the actor's priority and raises it, the
 * second restores it.
 */
#include "card/CardMotion.h"

#include "veklib/vekActor.h"
#include "veklib/vekScript.h"

namespace {
constexpr i32 kFlightPriority = 1000;
}

void CardMotion::Init(vekActor* actor)
{
    vekMotion::Init(actor);
    m_savedPriority = actor->GetPriority();
    actor->SetPriority(kFlightPriority);
}

void CardMotion::MotionDone()
{
    if (m_poCaller && m_cueOnArrival)
        m_poCaller->Wait(0);
    m_bActive = false;
    vekActor* client = m_poClient;
    // Set outright, so the card ends exactly on the goal.
    client->SetPosition(m_iGoalX, m_iGoalY);
    client->SetPriority(m_savedPriority);
    // Deletes this motion: nothing may follow.
    client->SetMotion(nullptr);
}
