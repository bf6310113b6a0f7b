/*
 * Walks an actor to a goal in equal float steps and finishes on the exact goal. SetGoal fixes the
 * step from the actor's position, DoMotion adds it when the actor's move speed allows, and
 * MotionDone ends the motion.
 */
#include "veklib/vekMotion.h"

#include <cmath>
#include <cstdlib>

#include "veklib/vekActor.h"
#include "veklib/vekCycle.h"
#include "veklib/vekScript.h"

namespace {
constexpr i32 kDefaultStepSize = 25;
// Arrival: this close to the goal on both axes.
constexpr i32 kArrivalDistance = 5;
}  // namespace

vekMotion::vekMotion(vekScript* caller) : m_poCaller(caller) {}

void vekMotion::Init(vekActor* actor)
{
    m_poClient = actor;
    SetGoal(m_iGoalX, m_iGoalY);
}

void vekMotion::SetGoal(i32 x, i32 y)
{
    m_iGoalX = x;
    m_iGoalY = y;
    if (!m_poClient)
        return;
    m_bActive = true;
    m_fCurrentX = static_cast<float>(m_poClient->GetX());
    m_fCurrentY = static_cast<float>(m_poClient->GetY());
    const float dx = static_cast<float>(x) - m_fCurrentX;
    const float dy = static_cast<float>(y) - m_fCurrentY;
    i32 stepSize = std::abs(m_poClient->stepSize);
    if (stepSize == 0)
        stepSize = kDefaultStepSize;
    // The longer axis sets the count. With dx 100, dy 50 and step size 25, 100 / 25 + 0.5
    // truncates to 4 steps of 25 and 12.5.
    i32 steps = static_cast<i32>(std::fmax(std::fabs(dx), std::fabs(dy)) / static_cast<float>(stepSize) + 0.5f);
    // At least one step, so the division below is never by zero; a move speed of 0 goes to the
    // goal in one step.
    if (steps == 0 || m_poClient->moveSpeed == 0)
        steps = 1;
    m_fStepX = dx / static_cast<float>(steps);
    m_fStepY = dy / static_cast<float>(steps);
    m_iLastStepTime = vekGameTime();
}

void vekMotion::DoMotion()
{
    if (!m_bActive)
        return;
    const i32 now = vekGameTime();
    if (std::abs(now - m_iLastStepTime) < m_poClient->moveSpeed)
        return;
    m_iLastStepTime = now;
    m_fCurrentX += m_fStepX;
    m_fCurrentY += m_fStepY;
    // Truncated toward zero.
    const i32 x = static_cast<i32>(m_fCurrentX);
    const i32 y = static_cast<i32>(m_fCurrentY);
    m_poClient->SetPosition(x, y);
    if (std::abs(x - m_iGoalX) < kArrivalDistance && std::abs(y - m_iGoalY) < kArrivalDistance)
        MotionDone();
}

void vekMotion::MotionDone()
{
    if (m_poCaller)
        m_poCaller->Wait(0);
    m_bActive = false;
    // Kept in a local because SetMotion(nullptr) deletes this motion; no member may be touched
    // after it.
    vekActor* client = m_poClient;
    client->SetPosition(m_iGoalX, m_iGoalY);
    if (m_bHideWhenDone)
        client->Hide();
    client->SetMotion(nullptr);
}

vekMotionTo::vekMotionTo(vekScript* caller, i32 x, i32 y, bool hideWhenDone) : vekMotion(caller)
{
    m_iGoalX = x;
    m_iGoalY = y;
    m_bHideWhenDone = hideWhenDone;
}
