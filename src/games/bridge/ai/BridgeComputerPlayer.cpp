/*
 * Folds the requested strength into one of three levels for the base class and creates the
 * concrete player.
 */
#include "games/bridge/ai/BridgeComputerPlayer.h"

#include "games/bridge/ai/BridgeAIComputerPlayer.h"
#include "games/bridge/model/BridgeAssert.h"

namespace {

constexpr i32 BEGINNER = BridgePlayerAIStrength::BEGINNER;
constexpr i32 INTERMEDIATE = BridgePlayerAIStrength::INTERMEDIATE;
constexpr i32 ADVANCED = BridgePlayerAIStrength::ADVANCED;

i32 StrengthOf(i32 nStrength)
{
    // Values above ADVANCED assert, and where execution continues they fall through to BEGINNER,
    // as 0 and negative values do.
    BRIDGE_ASSERT(nStrength <= ADVANCED);
    if (nStrength == INTERMEDIATE || nStrength == ADVANCED)
        return nStrength;
    return BEGINNER;
}

}  // namespace

BridgeComputerPlayer::BridgeComputerPlayer(i32 nStrength) : m_nStrength(StrengthOf(nStrength)) {}

std::unique_ptr<BridgeComputerPlayer> MakeBridgeComputerPlayer(i32 nStrength)
{
    return std::make_unique<BridgeAIComputerPlayer>(nStrength);
}
