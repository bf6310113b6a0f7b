/*
 * Turns a strength number into the player's strength value, and makes the concrete player, which
 * the caller then owns.
 */
#include "games/bridge/BridgeComputerPlayer.h"

#include "games/bridge/BridgeAIComputerPlayer.h"
#include "games/bridge/BridgeAssert.h"

namespace {

BridgePlayerAIStrength StrengthOf(i32 nStrength)
{
    BRIDGE_ASSERT(nStrength <= ADVANCED);
    // Every other number, negatives included, becomes BEGINNER; one above ADVANCED also trips the
    // check.
    if (nStrength == INTERMEDIATE || nStrength == ADVANCED)
        return static_cast<BridgePlayerAIStrength>(nStrength);
    return BEGINNER;
}

}  // namespace

BridgeComputerPlayer::BridgeComputerPlayer(i32 nStrength) : m_bpasStrength(StrengthOf(nStrength)) {}

std::unique_ptr<BridgeComputerPlayer> MakeBridgeComputerPlayer(i32 nStrength)
{
    return std::make_unique<BridgeAIComputerPlayer>(nStrength);
}
