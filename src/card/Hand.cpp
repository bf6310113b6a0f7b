/*
 * Moves the hand's next-card point by one step along its direction; a direction other than 0 or 1
 * leaves it still.
 */
#include "card/Hand.h"

#include "shell/Shell.h"
#include "veklib/vekShell.h"

namespace {

constexpr i32 kDownStep = 17;
// Face-up hands need room for the corner index.
constexpr i32 kDownStepAllHands = 20;
constexpr i32 kRightStep = 20;
constexpr i32 kSolitaireRoom = 14;

bool ShowsAllHands()
{
    // Without VEKshell the room cannot be asked for, so the option alone decides.
    return shell && shell->GetShowAllHands() && !(VEKshell && VEKshell->GetCurrentRoomNum() == kSolitaireRoom);
}

} // namespace

void Hand::AddCardOffset()
{
    if (m_direction == 0)
        m_nextY += ShowsAllHands() ? kDownStepAllHands : kDownStep;
    else if (m_direction == 1)
        m_nextX += kRightStep;
}

void Hand::RemoveCardOffset()
{
    if (m_direction == 0)
        m_nextY -= kDownStep;
    else if (m_direction == 1)
        m_nextX -= kRightStep;
}
